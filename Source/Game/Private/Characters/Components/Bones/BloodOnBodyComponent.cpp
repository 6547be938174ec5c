/*
 * Turns damage events into wounds by writing numbered position and radius parameters on dynamic
 * materials. InitializeComponent finds the mesh and subscribes to the owner's health component.
 * The shot materials are put on lazily by the first hit that finds them, because the wound
 * parameters are written to instances made from those materials. WoundIndex carries the state from
 * hit to hit: it picks the parameter pair to write and decides when hits stop counting or wrap
 * round.
 */
#include "Characters/Components/Bones/BloodOnBodyComponent.h"

#include "Characters/BoneHierarchyUtils.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/DataTableStore.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Pawn.h"
#include "Materials/MaterialInstance.h"
#include "Materials/MaterialInstanceDynamic.h"

namespace BloodOnBodyPrivate
{
// Has to match the number of Material fields listed in GetSlotMaterial.
constexpr int32 NumShotMaterialSlots = 16;
}

// Slot 0 gives Material1 and slot 15 gives Material16; -1 or 16 gives null instead of reading past
// the array.
UMaterialInstance* FShotMaterialsInfo::GetSlotMaterial(int32 Slot) const
{
	UMaterialInstance* const Materials[BloodOnBodyPrivate::NumShotMaterialSlots] = {Material1, Material2, Material3, Material4, Material5, Material6, Material7, Material8,
		Material9, Material10, Material11, Material12, Material13, Material14, Material15, Material16};
	return Slot >= 0 && Slot < BloodOnBodyPrivate::NumShotMaterialSlots ? Materials[Slot] : nullptr;
}

UBloodOnBodyComponent::UBloodOnBodyComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	// Without this flag the engine does not call InitializeComponent, and no damage would be
	// heard.
	bWantsInitializeComponent = true;
}

void UBloodOnBodyComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	Mesh = Owner->FindComponentByClass<USkeletalMeshComponent>();
	if (UHealthComponent* Health = Owner->FindComponentByClass<UHealthComponent>())
	{
		// The unique form keeps a repeated initialisation from binding twice, which would spend
		// two wounds on one hit.
		Health->OnDamageReceived.AddUniqueDynamic(this, &UBloodOnBodyComponent::DamageReceived);
		Health->OnDeath.AddUniqueDynamic(this, &UBloodOnBodyComponent::OnDeath);
	}
}

void UBloodOnBodyComponent::OnDeath(APawn* /*Pawn*/)
{
	bUseBoneOriginForNextWound = true;
}

const FShotMaterialsInfo* UBloodOnBodyComponent::FindShotMaterials() const
{
	if (bOverrideShotMaterialsInfo)
	{
		return &CustomShotMaterialsInfo;
	}
	const AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	const UDataTable* Table = State && State->DataTableStore ? State->DataTableStore->ShotMaterials.Get() : nullptr;
	const USkeletalMesh* BodyMesh = Mesh.IsValid() ? Mesh->GetSkeletalMeshAsset() : nullptr;
	// The rows are raw memory and are cast below, so the table's row struct must be
	// FShotMaterialsInfo or derive from it.
	if (!Table || Table->GetRowStruct() == nullptr || !Table->GetRowStruct()->IsChildOf(FShotMaterialsInfo::StaticStruct()))
	{
		return nullptr;
	}
	for (const TPair<FName, uint8*>& Pair : Table->GetRowMap())
	{
		const FShotMaterialsInfo* Row = reinterpret_cast<const FShotMaterialsInfo*>(Pair.Value);
		if (Row && Row->Mesh == BodyMesh)
		{
			return Row;
		}
	}
	return nullptr;
}

bool UBloodOnBodyComponent::ApplyShotMaterials()
{
	if (bShotMaterialsApplied)
	{
		return true;
	}
	USkeletalMeshComponent* BodyMesh = Mesh.Get();
	const FShotMaterialsInfo* Info = BodyMesh ? FindShotMaterials() : nullptr;
	if (!Info)
	{
		// A failure is not remembered, so the next hit looks for the materials again.
		return false;
	}
	for (int32 Slot = 0; Slot < BloodOnBodyPrivate::NumShotMaterialSlots; ++Slot)
	{
		// A null entry clears the slot's override, which brings back the mesh asset's own
		// material.
		BodyMesh->SetMaterial(Slot, Info->GetSlotMaterial(Slot));
	}
	WoundMaterials.SetNum(BodyMesh->GetNumMaterials());
	bShotMaterialsApplied = true;
	return true;
}

void UBloodOnBodyComponent::DamageReceived(const FDamageInfo& DamageInfo)
{
	// With a limit of 10, indices 0 to 9 are painted; without cycling the index then rests at 10
	// and later hits are ignored. The unsigned cast makes a negative index huge, so it is refused
	// too.
	if (!ApplyShotMaterials() || uint32(WoundIndex) >= MaxPossibleWounds)
	{
		return;
	}
	USkeletalMeshComponent* BodyMesh = Mesh.Get();
	if (!BodyMesh)
	{
		return;
	}
	// Wounds live in the reference pose, so they stay on the same spot of the body as it moves.
	const FTransform Reference = UBoneHierarchyUtils::GetRefSkeletonBoneTransform(BodyMesh, DamageInfo.BoneName, true);
	FVector Position;
	if (bUseBoneOriginForNextWound)
	{
		// The wound that follows a death sits on the bone's reference origin, and its hit location
		// is not used.
		Position = Reference.GetTranslation();
		bUseBoneOriginForNextWound = false;
	}
	else
	{
		// The hit is expressed relative to the posed bone, then placed at the same offset from the
		// reference bone. With unrotated, unscaled bones, a hit at (103,0,0) on a bone at
		// (100,0,0) has offset (3,0,0); a reference bone at (0,0,50) puts the wound at (3,0,50).
		const FTransform BoneWorld = BodyMesh->GetSocketTransform(DamageInfo.BoneName, RTS_World);
		Position = Reference.TransformPosition(BoneWorld.InverseTransformPosition(DamageInfo.HitLocation));
	}

	const FName PositionName(*FString::Printf(TEXT("%s%d"), *HitPositionMaterialParameter, WoundIndex));
	const FName RadiusName(*FString::Printf(TEXT("%s%d"), *HitRadiusMaterialParameter, WoundIndex));
	for (int32 Slot = 0; Slot < WoundMaterials.Num(); ++Slot)
	{
		UMaterialInstanceDynamic* Material = WoundMaterials[Slot].Get();
		if (!Material)
		{
			// Made once per slot and kept, since a fresh instance for each hit would lose the
			// wounds already written.
			Material = BodyMesh->CreateDynamicMaterialInstance(Slot, BodyMesh->GetMaterial(Slot));
			WoundMaterials[Slot] = Material;
		}
		if (Material)
		{
			Material->SetVectorParameterValue(PositionName, FLinearColor(float(Position.X), float(Position.Y), float(Position.Z), 1.f));
			Material->SetScalarParameterValue(RadiusName, BaseBloodRadiusSize);
		}
	}
	++WoundIndex;
	// With a limit of 10, index 9 becomes 10 and wraps to 0, so the oldest wound is overwritten
	// next. The zero check protects the modulo.
	if (bCycleAfterReachingLimit && MaxPossibleWounds > 0)
	{
		WoundIndex = int32(uint32(WoundIndex) % MaxPossibleWounds);
	}
}
