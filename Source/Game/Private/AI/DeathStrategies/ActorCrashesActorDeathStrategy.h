#pragma once

// UActorCrashesActorDeathStrategy: a dying unit (usually a flyer) drops at constant speed onto a
// member of its own group standing below it, and both die on arrival.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ActorCrashesActorDeathStrategy.generated.h"

class UHealthComponent;

UCLASS(Blueprintable)
class UActorCrashesActorDeathStrategy : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	UActorCrashesActorDeathStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Runs on the class default object: picks the target and leaves it in the pawn's blackboard.
	bool CheckIfCanExecuteDeathStrategy_Implementation(APawn* InPawn, const FDamageInfo& DamageInfo) override;
	void StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& DamageInfo) override;
	void TickStrategy(float DeltaTime) override;

	// Farthest group member (cm) that can be crashed onto.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	float MaxDistanceToCrashTarget = 1000.f;

	// Slack (cm) of the arrival test.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	float AcceptableOffset = 75.f;

	// Speed (cm/s) of the drop.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	float InterpolationSpeed = 400.f;

	// The crushed member dies without a death strategy of its own.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	bool bBlockDeathStrategyOnCrashedActor = true;

	static const FName CrashTargetKey;

	APawn* GetCrashTarget() const { return CrashTarget.Get(); }
	bool HasReachedTarget() const { return bReachedTarget; }

private:
	// The dying unit dies where it is and the strategy ends (no target, or the target went).
	void DieWithoutTarget();

	bool bReachedTarget = false;
	float CrashTargetReachSquared = 0.f;
	float AcceptableOffsetSquared = 0.f;

	UPROPERTY()
	TObjectPtr<APawn> Pawn = nullptr;

	// Held weakly: the target may be removed while the unit drops onto it.
	TWeakObjectPtr<APawn> CrashTarget;

	UPROPERTY()
	TObjectPtr<UHealthComponent> HealthComponent = nullptr;
};
