/*
 * Chooses a death montage from the damage direction and the hit bone, then leaves playback, hit
 * handling and the ending to the parent class. The choice needs Pawn, so StartDeathProcedure
 * stores it first.
 */
#include "AI/DeathStrategies/DirectionalAnimDeathStrategy.h"

#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Core/CommonDirection.h"
#include "Core/Library/GlobalFunctionLibrary.h"

UDirectionalAnimDeathStrategy::UDirectionalAnimDeathStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bApplyImpulseAfterStrategy = true;
}

bool UDirectionalAnimDeathStrategy::CheckIfCanExecuteDeathStrategy_Implementation(APawn* InPawn, const FDamageInfo& DamageInfo)
{
	// The hit bone does not decide whether this death may run, only which montage plays. Crouching
	// pawns are accepted too.
	return CheckHit(InPawn, DamageInfo, false, true, false);
}

void UDirectionalAnimDeathStrategy::StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& DamageInfo)
{
	Pawn = InPawn;
	if (Pawn != nullptr)
	{
		MontageToPlay = ChooseDirectionalMontage(DamageInfo.DamageCauser.Get(), DamageInfo.BoneName);
		// Any running montage is stopped before the new one starts. PlayedMontage is not set here,
		// so the parent's tick later stops the active montage.
		StopActiveMontage(Pawn);
		PlayMontageAndListen(Pawn, MontageToPlay);
	}
	HealthComponent = Cast<UAiHealthComponent>(InHealthComponent);
}

UAnimMontage* UDirectionalAnimDeathStrategy::PickFrom(const TArray<TSoftObjectPtr<UAnimMontage>>& List)
{
	// Lists may be left empty; the caller then gets null. With four entries a draw of 0.6 gives
	// 2.4 and so index 2, and the Min keeps a draw of exactly 1 on the last entry.
	if (List.Num() == 0)
	{
		return nullptr;
	}
	// The index is held in a byte: a draw past 127 finds nothing.
	const int32 Drawn = FMath::Min(static_cast<int32>(FMath::FRand() * List.Num()), List.Num() - 1);
	if (Drawn >= 128)
	{
		return nullptr;
	}
	return GetIfLoaded(List[Drawn]);
}

UAnimMontage* UDirectionalAnimDeathStrategy::ChooseDirectionalMontage(AActor* DamageCauser, FName HitBone) const
{
	ECommonDirection Side = ECommonDirection::NONE;
	UGlobalFunctionLibrary::DirectionBetweenTwoActors(Pawn, DamageCauser, Side);
	switch (Side)
	{
	case ECommonDirection::LEFT:
		return GetIfLoaded(LeftMontageToPlay);
	case ECommonDirection::RIGHT:
		return GetIfLoaded(RightMontageToPlay);
	case ECommonDirection::FRONT:
		// The left list is asked first, so a bone present in both counts as left; a bone in
		// neither uses the general front list.
		return PickFrom(LeftSideBones.Contains(HitBone) ? FrontLeftSideMontages
			: RightSideBones.Contains(HitBone)          ? FrontRightSideMontages
														: FrontMontageToPlay);
	case ECommonDirection::BACK:
		return PickFrom(LeftSideBones.Contains(HitBone) ? BackLeftSideMontages
			: RightSideBones.Contains(HitBone)          ? BackRightSideMontages
														: BackMontageToPlay);
	default:
		return nullptr;
	}
}
