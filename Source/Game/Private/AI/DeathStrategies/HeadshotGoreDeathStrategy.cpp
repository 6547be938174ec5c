/*
 * Swaps the mesh and materials of the component tagged "head", then rolls whether a death montage
 * plays. A pawn without that component skips only the swap.
 */
#include "AI/DeathStrategies/HeadshotGoreDeathStrategy.h"

#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Materials/MaterialInterface.h"

void UHeadshotGoreDeathStrategy::StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& /*DamageInfo*/)
{
	Pawn = InPawn;
	if (Pawn != nullptr)
	{
		if (USkeletalMeshComponent* Head = Pawn->FindComponentByTag<USkeletalMeshComponent>(FName(TEXT("head"))))
		{
			// Hiding reaches the attached children but showing again does not, so whatever hangs
			// on the head stays hidden.
			Head->SetVisibility(false, true);
			Head->SetSkinnedAssetAndUpdate(GetIfLoaded(HeadAsset), true);
			Head->SetMaterialByName(SkinMaterialSlotName, GetIfLoaded(SkinHeadMaterial));
			Head->SetMaterialByName(DestroyedMaterialSlotName, GetIfLoaded(DestroyedHeadMaterial));
			Head->SetVisibility(true, false);
		}
		// With 0.5, a roll of 0.3 plays the montage and 0.7 skips it; a pawn in the air skips it
		// too.
		if (FMath::FRand() >= PlayHeadshotMontageProbability || IsInAir(Pawn))
		{
			MontageDuration = -1.f;
		}
		else
		{
			StopActiveMontage(Pawn);
			PlayedMontage = GetMontageToPlay(Pawn);
			PlayMontageAndListen(Pawn, PlayedMontage);
		}
	}
	HealthComponent = Cast<UAiHealthComponent>(InHealthComponent);
}
