/*
 * Replaces the configured limb with a stump on the main mesh and then starts the death montage.
 * The visuals and the sound need a main mesh; the montage step needs only a pawn.
 */
#include "AI/DeathStrategies/LimbDetachmentDeathStrategy.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/EngineTypes.h"
#include "Kismet/GameplayStatics.h"

bool ULimbDetachmentDeathStrategy::CheckIfCanExecuteDeathStrategy_Implementation(APawn* InPawn, const FDamageInfo& DamageInfo)
{
	return CheckHit(InPawn, DamageInfo, true, false, false);
}

void ULimbDetachmentDeathStrategy::StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& /*DamageInfo*/)
{
	Pawn = InPawn;
	USkeletalMeshComponent* MainMesh = UPawnFunctionLibrary::GetMainMesh(Pawn);
	if (Pawn != nullptr && MainMesh != nullptr)
	{
		// PBO_Term also destroys the bone's physics body, so the hidden limb no longer collides.
		MainMesh->HideBoneByName(BoneToHide, PBO_Term);
		USkeletalMeshComponent* Stump = NewObject<USkeletalMeshComponent>(Pawn, TEXT("DetachedLimbMesh"));
		Stump->SetSkinnedAssetAndUpdate(GetIfLoaded(LimbReplacementSkinnedAsset));
		Stump->AttachToComponent(MainMesh, FAttachmentTransformRules::SnapToTargetIncludingScale);
		// The stump copies the main mesh's bone transforms and needs no animation of its own.
		Stump->SetLeaderPoseComponent(MainMesh, true, false);
		Stump->RegisterComponent();
		// Placed at the hidden bone but attached to the parent bone; a life span of 0 means no
		// timed removal.
		UGameplayStatics::SpawnDecalAttached(DecalMaterial, DecalSize, MainMesh, ParentBoneToDrawDecalAt, MainMesh->GetSocketLocation(BoneToHide),
			FRotator::ZeroRotator, EAttachLocation::KeepWorldPosition, 0.f);
		PlayDeathStrategySound();
	}
	if (Pawn != nullptr)
	{
		PlayMontageUnlessInAir(Pawn);
	}
	HealthComponent = Cast<UAiHealthComponent>(InHealthComponent);
}
