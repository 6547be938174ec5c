#pragma once

// The combat task tests' types: a throwing strategy with a throw animation of a known length,
// one that never throws, the melee task with its abort callable, and death strategies that refuse or accept every hit and count how
// often they were asked.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"
#include "AI/BehaviorTree/BTT_MeleeAttack.h"
#include "Interaction/Throwing/ThrowingStrategy.h"

#include "CombatTaskTestTypes.generated.h"

UCLASS()
class UCombatTaskTestThrowStrategy : public UThrowingStrategy
{
	GENERATED_BODY()

public:
	static constexpr float AnimationLength = 1.75f;
	float GetThrowAnimationLength() const override { return AnimationLength; }
};

UCLASS()
class UCombatTaskTestUnfitThrowStrategy : public UThrowingStrategy
{
	GENERATED_BODY()

public:
	bool CanThrow(UThrowerComponent* /*Thrower*/) override { return false; }
};

UCLASS()
class UCombatTaskTestRefusingDeath : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	bool CheckIfCanExecuteDeathStrategy_Implementation(APawn* /*Pawn*/, const FDamageInfo& /*DamageInfo*/) override
	{
		++Asked;
		return false;
	}

	static int32 Asked;
};

UCLASS()
class UCombatTaskTestAcceptingDeath : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	bool CheckIfCanExecuteDeathStrategy_Implementation(APawn* /*Pawn*/, const FDamageInfo& /*DamageInfo*/) override
	{
		++Asked;
		return true;
	}

	static int32 Asked;
};

// The melee task whose abort a test can call and read the answer of.
UCLASS()
class UCombatTaskTestMeleeAttack : public UBTT_MeleeAttack
{
	GENERATED_BODY()

public:
	EBTNodeResult::Type AbortForTest(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) { return AbortTask(OwnerComp, NodeMemory); }
};
