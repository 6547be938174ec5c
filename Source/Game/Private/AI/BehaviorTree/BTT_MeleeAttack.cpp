/*
 * Starts the pawn's melee weapon and polls it until it stops shooting. ExecuteTask makes the
 * checks that can refuse the attack before it starts the weapon or changes a rotation flag, so a
 * refused attack leaves nothing to undo. The old flags and the facing to turn to live in node
 * memory, because AIs running the same tree share the node. TickTask and AbortTask both put the
 * flags back through RestoreRotationFlags.
 */
#include "AI/BehaviorTree/BTT_MeleeAttack.h"

#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Math/UnrealMathUtility.h"
#include "Weapons/Melee/MeleeWeapon.h"

UBTT_MeleeAttack::UBTT_MeleeAttack(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
}

AMeleeWeapon* UBTT_MeleeAttack::GetMeleeWeapon(const APawn* Pawn)
{
	const UWeaponComponent* Weapons = Pawn ? Pawn->FindComponentByClass<UWeaponComponent>() : nullptr;
	// The cast turns any other kind of weapon into null, so callers treat a wrong weapon like a
	// missing one.
	return Weapons ? Cast<AMeleeWeapon>(Weapons->GetCurrentWeapon(false)) : nullptr;
}

float UBTT_MeleeAttack::GetYawDifference(float YawA, float YawB)
{
	// Fmod keeps the sign of its input and stays within 360 either way, so one correction is
	// enough: yaws 170 and -170 differ by 340, which becomes -20 and returns 20.
	float Difference = FMath::Fmod(YawA - YawB, 360.f);
	if (Difference > 180.f)
	{
		Difference -= 360.f;
	}
	else if (Difference <= -180.f)
	{
		Difference += 360.f;
	}
	return FMath::Abs(Difference);
}

EBTNodeResult::Type UBTT_MeleeAttack::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTMeleeAttackMemory* Memory = new (NodeMemory) FBTMeleeAttackMemory();
	const AAIController* Controller = OwnerComp.GetAIOwner();
	ABaseCharacter* Character = Controller ? Cast<ABaseCharacter>(Controller->GetPawn()) : nullptr;
	AMeleeWeapon* Weapon = GetMeleeWeapon(Character);
	if (!Character || !Weapon)
	{
		return EBTNodeResult::Failed;
	}
	if (bRotateToTargetDuringAttack)
	{
		const UAITargetsComponent* Targets = Controller->FindComponentByClass<UAITargetsComponent>();
		// With no target the angle check is skipped too, and the attack goes ahead without a turn.
		if (const APawn* Target = Targets ? Targets->GetTargetCharacter() : nullptr)
		{
			FRotator Rotation = (Target->GetActorLocation() - Character->GetActorLocation()).Rotation();
			// Only the yaw is kept, so the pawn stays upright when the target stands higher or
			// lower.
			Rotation.Pitch = 0.0;
			Rotation.Roll = 0.0;
			Memory->AttackRotation = Rotation;
			Memory->bHasAttackRotation = true;
			if (GetYawDifference(static_cast<float>(Rotation.Yaw), static_cast<float>(Character->GetActorRotation().Yaw)) >= MaxAttackAngle)
			{
				return EBTNodeResult::Failed;
			}
		}
	}
	if (!Weapon->IsShooting())
	{
		Weapon->StartShooting();
	}
	if (bLockRotationDuringAttack)
	{
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		const ULookAtComponent* LookAt = UPawnFunctionLibrary::GetMainLookAtComponent(Character);
		// The flags must be saved before the writes below, or the values to restore would be lost.
		Memory->bSavedUseControllerRotationYaw = Character->bUseControllerRotationYaw;
		Memory->bSavedOrientRotationToMovement = Movement && Movement->bOrientRotationToMovement;
		Memory->bSavedAllowActorRotation = LookAt && LookAt->bAllowActorRotation;
		Character->bUseControllerRotationYaw = false;
		if (Movement)
		{
			Movement->bOrientRotationToMovement = false;
		}
	}
	return EBTNodeResult::InProgress;
}

void UBTT_MeleeAttack::RestoreRotationFlags(APawn* Pawn, const FBTMeleeAttackMemory& Memory) const
{
	ABaseCharacter* Character = Cast<ABaseCharacter>(Pawn);
	// Without the lock nothing was saved, and the memory's default false values would overwrite
	// the pawn's real settings.
	if (!bLockRotationDuringAttack || !Character)
	{
		return;
	}
	Character->bUseControllerRotationYaw = Memory.bSavedUseControllerRotationYaw;
	if (UCharacterMovementComponent* Movement = Character->GetCharacterMovement())
	{
		Movement->bOrientRotationToMovement = Memory.bSavedOrientRotationToMovement;
	}
	if (ULookAtComponent* LookAt = UPawnFunctionLibrary::GetMainLookAtComponent(Character))
	{
		LookAt->bAllowActorRotation = Memory.bSavedAllowActorRotation;
	}
}

void UBTT_MeleeAttack::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const FBTMeleeAttackMemory* Memory = reinterpret_cast<FBTMeleeAttackMemory*>(NodeMemory);
	const AAIController* Controller = OwnerComp.GetAIOwner();
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (Pawn && bRotateToTargetDuringAttack && Memory->bHasAttackRotation)
	{
		// The facing was fixed at the start and does not follow a moving target. At a rate of 30,
		// a tick of 0.1 seconds turns an axis by at most 3 degrees.
		Pawn->SetActorRotation(FMath::RInterpConstantTo(Pawn->GetActorRotation(), Memory->AttackRotation, DeltaSeconds, RotationRate));
	}
	const AMeleeWeapon* Weapon = GetMeleeWeapon(Pawn);
	// A weapon that was removed or swapped for another kind ends the wait just as a finished
	// attack does.
	if (Weapon && Weapon->IsShooting())
	{
		return;
	}
	RestoreRotationFlags(Pawn, *Memory);
	FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
}

EBTNodeResult::Type UBTT_MeleeAttack::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	RestoreRotationFlags(Controller ? Controller->GetPawn() : nullptr, *reinterpret_cast<FBTMeleeAttackMemory*>(NodeMemory));
	return EBTNodeResult::Failed;
}
