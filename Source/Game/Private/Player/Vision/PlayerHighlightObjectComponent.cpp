/*
 * Keeps a map from actors to the mesh entries that should glow. InitializeComponent and
 * AddHighlightObject insert actors with empty lists, UpdateHighlightObjects fills and prunes those
 * lists from the actors' reports, and TickComponent writes the pulse to the listed meshes. A due
 * refresh runs before the writing, so a newly reported mesh can light up in the same tick. Actors
 * and meshes are held weakly, so the map does not keep them alive.
 */
#include "Player/Vision/PlayerHighlightObjectComponent.h"

#include "Components/MeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"

namespace PlayerHighlightObjectPrivate
{
// A mesh drawn within this many seconds counts as seen.
constexpr double RecentRenderSeconds = 1.0;

bool IsHighlightable(const AActor* Actor)
{
	// Asking the class also finds interfaces added in a blueprint, which a cast to the C++
	// interface would miss.
	return Actor && Actor->GetClass()->ImplementsInterface(UObjectHighlightInterface::StaticClass());
}

const FMeshHighlightData* FindActiveEntryFor(const TArray<FMeshHighlightData>& Entries, const UMeshComponent* Mesh)
{
	return Entries.FindByPredicate([Mesh](const FMeshHighlightData& Entry) { return Entry.bActive && Entry.Mesh.Get() == Mesh; });
}
} // namespace PlayerHighlightObjectPrivate

UPlayerHighlightObjectComponent::UPlayerHighlightObjectComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bAutoActivate = true;
	// Without this flag the engine would not call InitializeComponent, and the map would start
	// empty.
	bWantsInitializeComponent = true;
}

void UPlayerHighlightObjectComponent::InitializeComponent()
{
	Super::InitializeComponent();
	const AActor* Owner = GetOwner();
	DetectiveMode = Owner ? Owner->FindComponentByClass<UDetectiveModeComponent>() : nullptr;
	if (const UWorld* World = GetWorld())
	{
		for (TActorIterator<AActor> It(World); It; ++It)
		{
			if (PlayerHighlightObjectPrivate::IsHighlightable(*It))
			{
				HighlightObjects.FindOrAdd(*It);
			}
		}
	}
}

void UPlayerHighlightObjectComponent::AddHighlightObject(AActor* Actor)
{
	if (PlayerHighlightObjectPrivate::IsHighlightable(Actor))
	{
		HighlightObjects.FindOrAdd(Actor);
	}
}

FMeshHighlightData UPlayerHighlightObjectComponent::MakeHighlightData(UMeshComponent* _Mesh, bool _bActive, bool _bHighlightOnlySpecifiedMaterials,
	const TArray<int32>& _SpecificMetrialSlots)
{
	FMeshHighlightData Data;
	Data.Mesh = _Mesh;
	Data.bActive = _bActive;
	Data.bHighlightOnlySpecifiedMaterials = _bHighlightOnlySpecifiedMaterials;
	Data.SpecificMetrialSlots = _SpecificMetrialSlots;
	return Data;
}

bool UPlayerHighlightObjectComponent::IsRecentlyRendered(const UMeshComponent& Mesh) const
{
	const UWorld* World = GetWorld();
	// At world time 10.0 a mesh last drawn at 9.4 counts as seen (0.6), one drawn at 8.9 does not
	// (1.1).
	return World && World->GetTimeSeconds() - double(Mesh.GetLastRenderTime()) < PlayerHighlightObjectPrivate::RecentRenderSeconds;
}

void UPlayerHighlightObjectComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	RefreshAccumulator += DeltaTime;
	// With RefreshTime 0.5 and ticks of 0.2 seconds, the third tick (0.6) refreshes; the excess
	// 0.1 is dropped by the reset.
	if (RefreshAccumulator > RefreshTime)
	{
		UpdateHighlightObjects();
		RefreshAccumulator = 0.0f;
	}

	const UDetectiveModeComponent* Detective = DetectiveMode.Get();
	const float Multiplier = Detective && Detective->IsDetectiveModeActive() ? Detective->DetectiveModeHighlightMultiplier : 1.0f;
	float Pulse = 1.0f;
	if (HighlightCurve)
	{
		float FirstKeyTime = 0.0f;
		float LastKeyTime = 0.0f;
		HighlightCurve->GetTimeRange(FirstKeyTime, LastKeyTime);
		CurveTime += DeltaTime;
		// Wraps to the first key without carrying the excess: with keys from 0 to 2, 1.95 plus 0.1
		// becomes 0.
		if (CurveTime > LastKeyTime)
		{
			CurveTime = FirstKeyTime;
		}
		Pulse = HighlightCurve->GetFloatValue(CurveTime);
	}

	// Meshes out of sight keep the value they last had.
	for (const TPair<TWeakObjectPtr<AActor>, TArray<FMeshHighlightData>>& Object : HighlightObjects)
	{
		for (const FMeshHighlightData& Entry : Object.Value)
		{
			const UMeshComponent* Mesh = Entry.Mesh.Get();
			if (Mesh && IsRecentlyRendered(*Mesh))
			{
				ApplyHighlightValue(Entry, Pulse * Multiplier);
			}
		}
	}
}

void UPlayerHighlightObjectComponent::UpdateHighlightObjects()
{
	using namespace PlayerHighlightObjectPrivate;
	for (auto It = HighlightObjects.CreateIterator(); It; ++It)
	{
		AActor* Actor = It->Key.Get();
		if (!Actor)
		{
			// Removing through the iterator keeps the walk over the map valid.
			It.RemoveCurrent();
			continue;
		}
		TArray<FMeshHighlightData>& Stored = It->Value;
		// An actor is asked again once it is known to have nothing, or one of its meshes was seen.
		const bool bAsk = Stored.IsEmpty() || Stored.ContainsByPredicate([this](const FMeshHighlightData& Entry)
		{
			const UMeshComponent* Mesh = Entry.Mesh.Get();
			return Mesh && IsRecentlyRendered(*Mesh);
		});
		if (!bAsk)
		{
			continue;
		}
		TArray<FMeshHighlightData> Reported;
		IObjectHighlightInterface::Execute_GetHighlightMeshes(Actor, Reported);
		// Runs backwards so that RemoveAt shifts only entries already visited.
		for (int32 Index = Stored.Num() - 1; Index >= 0; --Index)
		{
			const UMeshComponent* Mesh = Stored[Index].Mesh.Get();
			if (!Mesh || !FindActiveEntryFor(Reported, Mesh))
			{
				// Zeroed before removal, because later ticks no longer reach this entry and the
				// mesh would keep its last glow. A destroyed mesh is skipped inside the call.
				ApplyHighlightValue(Stored[Index], 0.0f);
				Stored.RemoveAt(Index);
			}
		}
		for (const FMeshHighlightData& Entry : Reported)
		{
			const UMeshComponent* Mesh = Entry.Mesh.Get();
			// Checking against the growing list also keeps a mesh reported twice from being stored
			// twice.
			if (Entry.bActive && !FindActiveEntryFor(Stored, Mesh))
			{
				Stored.Add(Entry);
			}
		}
	}
}

void UPlayerHighlightObjectComponent::ApplyHighlightValue(const FMeshHighlightData& Entry, float Value) const
{
	UMeshComponent* Mesh = Entry.Mesh.Get();
	if (!Mesh)
	{
		return;
	}
	TArray<int32> Slots;
	if (Entry.bHighlightOnlySpecifiedMaterials)
	{
		Slots = Entry.SpecificMetrialSlots;
	}
	else
	{
		for (int32 Slot = 0; Slot < Mesh->GetNumMaterials(); ++Slot)
		{
			Slots.Add(Slot);
		}
	}
	for (const int32 Slot : Slots)
	{
		// Reuses the slot's dynamic instance if it already has one, so repeated ticks do not pile
		// up materials; a slot without a material gives null.
		if (UMaterialInstanceDynamic* Material = Mesh->CreateDynamicMaterialInstance(Slot))
		{
			Material->SetScalarParameterValue(MaterialParameterName, Value);
		}
	}
}
