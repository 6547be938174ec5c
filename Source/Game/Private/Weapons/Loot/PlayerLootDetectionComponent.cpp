/*
 * Polls for loot around the owner and keeps a list of the markers in range. Each tick asks for an
 * overlap, then refreshes the icons of active markers already listed. The answer comes later in
 * OnLootOverlapDone, which drops markers whose actor is gone from the result and adds new ones;
 * their icons follow on a later tick. OverlapHandle links the two halves and allows one query at a
 * time.
 */
#include "Weapons/Loot/PlayerLootDetectionComponent.h"

#include "CollisionQueryParams.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/OverlapResult.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "HUD/HUDWidget.h"
#include "HUD/Markers/ObjectOnMapComponent.h"

UPlayerLootDetectionComponent::UPlayerLootDetectionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	PrimaryComponentTick.TickInterval = 0.5f;
	OverlapDoneDelegate = FOverlapDelegate::CreateUObject(this, &UPlayerLootDetectionComponent::OnLootOverlapDone);
}

void UPlayerLootDetectionComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	StartLootOverlap();
	// Walking backwards lets RemoveAt drop a dead marker without skipping the one after it.
	for (int32 Index = DetectedLootMarkers.Num() - 1; Index >= 0; --Index)
	{
		UObjectOnMapComponent* Marker = DetectedLootMarkers[Index].Get();
		if (!Marker)
		{
			DetectedLootMarkers.RemoveAt(Index);
		}
		else if (Marker->IsActive())
		{
			Marker->ActivateIcon();
		}
	}
}

void UPlayerLootDetectionComponent::StartLootOverlap()
{
	UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	if (OverlapHandle.IsValid() || !World || !Owner)
	{
		return;
	}
	FCollisionQueryParams Params(TEXT("LootDetection"), false, Owner);
	// Loot is found only if its collision object type is WorldDynamic.
	const FCollisionObjectQueryParams ObjectParams(ECC_WorldDynamic);
	const USceneComponent* Root = Owner->GetRootComponent();
	const FVector Location = Root ? Root->GetComponentLocation() : Owner->GetActorLocation();
	const FQuat Rotation = Root ? Root->GetComponentQuat() : Owner->GetActorQuat();
	OverlapHandle = World->AsyncOverlapByObjectType(Location, Rotation, ObjectParams, FCollisionShape::MakeSphere(DetectionSphereRadius), Params, &OverlapDoneDelegate);
}

// Marker must not be null. One marked by the player keeps its minimap entry but still leaves the
// list.
void UPlayerLootDetectionComponent::ForgetMarker(UObjectOnMapComponent* Marker)
{
	if (!Marker->bIsMarkedByPlayer)
	{
		Marker->bShownOnMinimap = false;
		if (Marker->MinimapIndex >= 0)
		{
			if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
			{
				HUD->RemoveFromMinimap(Marker->MinimapIndex, Marker);
			}
			// Reset only after the HUD call, which needs the old index; -1 means there is no
			// minimap entry to remove.
			Marker->MinimapIndex = -1;
		}
	}
	DetectedLootMarkers.Remove(Marker);
}

void UPlayerLootDetectionComponent::OnLootOverlapDone(const FTraceHandle& Handle, FOverlapDatum& Data)
{
	if (Handle != OverlapHandle)
	{
		return;
	}
	// StartLootOverlap refuses to run while the handle is valid, so without this no further query
	// would start.
	OverlapHandle.Invalidate();

	// An actor with several overlapping components is reported once for each; the set folds them
	// into one.
	TSet<const AActor*> Overlapped;
	for (const FOverlapResult& Result : Data.OutOverlaps)
	{
		if (const AActor* Actor = Result.GetActor())
		{
			Overlapped.Add(Actor);
		}
	}

	// Every tracked marker is checked, not only the first, and the answer's new markers are taken
	// in whatever the tracked ones did: one marker staying in range must not keep the others on
	// the minimap nor hide the loot that just came into range.
	const TArray<TWeakObjectPtr<UObjectOnMapComponent>> Tracked = DetectedLootMarkers;
	// Walks a copy, because ForgetMarker removes from DetectedLootMarkers.
	for (const TWeakObjectPtr<UObjectOnMapComponent>& Weak : Tracked)
	{
		UObjectOnMapComponent* Marker = Weak.Get();
		if (Marker && !Overlapped.Contains(Marker->GetOwner()))
		{
			ForgetMarker(Marker);
		}
	}

	for (const AActor* Actor : Overlapped)
	{
		TArray<UObjectOnMapComponent*> Markers;
		Actor->GetComponents(Markers);
		for (UObjectOnMapComponent* Marker : Markers)
		{
			if (Marker->Type == EMapPOIType::VE_Loot && !DetectedLootMarkers.Contains(Marker))
			{
				DetectedLootMarkers.Add(Marker);
			}
		}
	}
}
