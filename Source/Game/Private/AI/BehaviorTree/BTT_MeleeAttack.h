#pragma once

// UBTT_MeleeAttack: an attack with the pawn's melee weapon, waiting until it ends. Optionally it
// starts only when the target lies within an angle of the pawn's facing and then turns the pawn
// toward it, and optionally it locks the pawn's rotation during the attack.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"

#include "BTT_MeleeAttack.generated.h"

class AMeleeWeapon;
class APawn;

struct FBTMeleeAttackMemory
{
	bool bSavedUseControllerRotationYaw = false;
	bool bSavedOrientRotationToMovement = false;
	bool bSavedAllowActorRotation = false;
	FRotator AttackRotation = FRotator::ZeroRotator;
	// An attack rotation was taken at the start (there was a target): only then does the pawn turn.
	bool bHasAttackRotation = false;
};

UCLASS()
class UBTT_MeleeAttack : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_MeleeAttack(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTMeleeAttackMemory); }

	// The melee weapon in the hand of the pawn's first weapon component, or null.
	static AMeleeWeapon* GetMeleeWeapon(const APawn* Pawn);

	// The size of the yaw difference in degrees, the difference normalised to (-180, 180].
	static float GetYawDifference(float YawA, float YawB);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	bool bLockRotationDuringAttack = false;

	// Degrees per second on each axis.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float RotationRate = 30.f;

	// The attack is refused when the target's yaw differs from the pawn's by this much or more.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float MaxAttackAngle = 90.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	bool bRotateToTargetDuringAttack = false;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	void RestoreRotationFlags(APawn* Pawn, const FBTMeleeAttackMemory& Memory) const;
};
