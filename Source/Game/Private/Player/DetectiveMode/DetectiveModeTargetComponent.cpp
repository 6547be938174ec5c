/*
 * Registers the component with the map's manager while it is initialised, and on request outlines
 * the owner's meshes and later undoes it. ActivateOutline asks the owner for mesh data and hands
 * each live mesh to ApplyOutlineToMesh, which notes the earlier slot materials in SavedMeshes;
 * RemoveAllOutlines walks that map to reverse the changes. The override and activation components
 * take part only once BeginPlay has looked them up.
 */
#include "Player/DetectiveMode/DetectiveModeTargetComponent.h"

#include "AI/MaterialOverrideComponent.h"
#include "Components/MeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/Actor.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Materials/MaterialInterface.h"
#include "Player/DetectiveMode/DetectiveModeInterface.h"
#include "Player/DetectiveMode/PlayerDetectiveModeManager.h"

UDetectiveModeTargetComponent::UDetectiveModeTargetComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	// Without this flag the engine does not call InitializeComponent, and the target would never
	// reach the manager.
	bWantsInitializeComponent = true;
}

void UDetectiveModeTargetComponent::InitializeComponent()
{
	Super::InitializeComponent();
	Manager = UGlobalFunctionLibrary::GetPlayerDetectiveModeManager(this);
	if (Manager)
	{
		Manager->AddTarget(this);
	}
}

void UDetectiveModeTargetComponent::BeginPlay()
{
	Super::BeginPlay();
	if (AActor* Owner = GetOwner())
	{
		// Both lookups may give null: custom depth is then set on the meshes directly, and the
		// target counts as active.
		MaterialOverride = Owner->FindComponentByClass<UMaterialOverrideComponent>();
		ActivationComponent = Owner->FindComponentByClass<UGameplayActivationComponent>();
	}
}

void UDetectiveModeTargetComponent::UninitializeComponent()
{
	if (Manager)
	{
		Manager->RemoveTarget(this);
	}
	Super::UninitializeComponent();
}

bool UDetectiveModeTargetComponent::IsTargetActive() const
{
	return !ActivationComponent || ActivationComponent->IsOwnerActive();
}

void UDetectiveModeTargetComponent::ActivateOutline(UMaterialInterface* Material, float BoundsMultiplier, bool bRefresh)
{
	// A second pass without a removal in between would scale the bounds again and save outline
	// materials as if they were the originals.
	if (bOutlineActive)
	{
		return;
	}
	AActor* Owner = GetOwner();
	bOutlineActive = true;
	const bool bImplements = Owner && Owner->GetClass()->ImplementsInterface(UDetectiveModeInterface::StaticClass());
	if (bImplements)
	{
		IDetectiveModeInterface::Execute_OnDetectiveMode(Owner, true);
		OutlineData.Reset();
		// The last argument is false until one activation has produced data and true after that,
		// unless bRefresh forces false.
		IDetectiveModeInterface::Execute_GetOutlineData(Owner, OutlineData, bRefresh ? false : bOutlineDataGathered);
	}
	if (!bImplements || OutlineData.IsEmpty())
	{
		// With nothing to outline the flag is dropped again, so the next call asks the owner
		// afresh instead of returning at the top.
		bOutlineActive = false;
		return;
	}
	bOutlineDataGathered = true;
	// Kept because the removal must divide by the same factor: 1.0 * 2.0 gives 2.0, and 2.0 / 2.0
	// gives 1.0 back.
	BoundsMultiplierApplied = BoundsMultiplier;
	for (const FDetectiveModeMeshData& Entry : OutlineData)
	{
		if (UMeshComponent* Mesh = Entry.Mesh.Get())
		{
			ApplyOutlineToMesh(Entry, Mesh, Material);
		}
	}
}

void UDetectiveModeTargetComponent::ApplyOutlineToMesh(const FDetectiveModeMeshData& Entry, UMeshComponent* Mesh, UMaterialInterface* Material)
{
	Mesh->SetBoundsScale(Mesh->BoundsScale * BoundsMultiplierApplied);
	FSavedMeshState& Saved = SavedMeshes.FindOrAdd(Mesh);
	Saved.bCustomDepthSwitchedOn = Entry.bUseCustomDepth;
	if (MaterialOverride)
	{
		MaterialOverride->AddNewPrimitiveComponent(Mesh);
		MaterialOverride->OverrideRenderCustomDepth(Entry.bUseCustomDepth, GetClass());
	}
	else
	{
		Mesh->SetRenderCustomDepth(Entry.bUseCustomDepth);
		// The outline pass reads stencil 0 as "outlined by the detective mode".
		UStaticMeshComponent* StaticMesh = Cast<UStaticMeshComponent>(Mesh);
		if (StaticMesh && StaticMesh->CustomDepthStencilValue != 0 && StaticMesh->GetStaticMesh())
		{
			StaticMesh->SetCustomDepthStencilValue(0);
		}
	}

	auto SaveSlot = [&Saved, Mesh](int32 Slot) { Saved.Materials.Add(TPair<int32, TWeakObjectPtr<UMaterialInterface>>(Slot, Mesh->GetMaterial(Slot))); };
	if (Entry.bUseDefaultDetectiveModeMaterial && Material)
	{
		for (int32 Slot = 0; Slot < Mesh->GetNumMaterials(); ++Slot)
		{
			SaveSlot(Slot);
			Mesh->SetMaterial(Slot, Material);
		}
	}
	// Runs after the default material so that a specific one wins its slot. With A and B in slots
	// 0 and 1 and a specific material for slot 1, the saved list becomes (0, A), (1, B), (1,
	// outline material).
	for (const FDetectiveModeSpecificMaterial& Specific : Entry.SpecificMaterials)
	{
		SaveSlot(Specific.SlotIndex);
		Mesh->SetMaterial(Specific.SlotIndex, Specific.Material.Get());
	}
}

void UDetectiveModeTargetComponent::SwitchCustomDepth(UMeshComponent* Mesh, bool bEnable)
{
	if (MaterialOverride)
	{
		MaterialOverride->OverrideRenderCustomDepth(bEnable, GetClass());
	}
	else
	{
		Mesh->SetRenderCustomDepth(bEnable);
	}
}

void UDetectiveModeTargetComponent::RemoveAllOutlines()
{
	for (TPair<TWeakObjectPtr<UMeshComponent>, FSavedMeshState>& Pair : SavedMeshes)
	{
		UMeshComponent* Mesh = Pair.Key.Get();
		if (!Mesh)
		{
			// The mesh is gone, so there is nothing to put back.
			continue;
		}
		Mesh->SetBoundsScale(Mesh->BoundsScale / BoundsMultiplierApplied);
		if (Pair.Value.bCustomDepthSwitchedOn)
		{
			SwitchCustomDepth(Mesh, false);
		}
		// Backwards, so a slot saved twice ends with what it had before the first change.
		for (int32 Index = Pair.Value.Materials.Num() - 1; Index >= 0; --Index)
		{
			const TPair<int32, TWeakObjectPtr<UMaterialInterface>>& Saved = Pair.Value.Materials[Index];
			Mesh->SetMaterial(Saved.Key, Saved.Value.Get());
		}
	}
	// Emptied so that a second call changes no mesh; the flag below likewise keeps the owner from
	// being told twice.
	SavedMeshes.Reset();
	if (bOutlineActive)
	{
		bOutlineActive = false;
		if (AActor* Owner = GetOwner(); Owner && Owner->GetClass()->ImplementsInterface(UDetectiveModeInterface::StaticClass()))
		{
			IDetectiveModeInterface::Execute_OnDetectiveMode(Owner, false);
		}
	}
}
