#pragma once

// UMoveToClosestAI: the dying unit first runs to the nearest friendly pawn that can see it and
// explodes there (or only falls, without bExplosionOnFinish). It explodes on the spot when there
// is no such friend or the run cannot start, and at the latest after MaxMovementTime.

#include "CoreMinimal.h"
#include "AI/DeathStrategies/DeathExplosion.h"
#include "AITypes.h"
#include "Engine/TimerHandle.h"
#include "Navigation/PathFollowingComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "MoveToClosestAI.generated.h"

class AAIController;
class UHealthComponent;

UCLASS(Blueprintable)
class UMoveToClosestAI : public UDeathExplosion
{
	GENERATED_BODY()

public:
	UMoveToClosestAI(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void StartDeathProcedure(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo) override;
	void Finalize() override;
	void BeginDestroy() override;

	UFUNCTION()
	void MoveCompleted(FAIRequestID RequestID, EPathFollowingResult::Type Result);

	UFUNCTION()
	void MovementTimeout();

	// Search radius (cm) for the friend.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	float Radius = 3000.f;

	// The run ends after this many seconds.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	float MaxMovementTime = 5.f;

	// Explode at the end; otherwise the body only falls.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	bool bExplosionOnFinish = true;

	AAIController* GetMovingController() const { return MovingController.Get(); }
	const FTimerHandle& GetMovementTimeoutHandle() const { return MovementTimeoutHandle; }

private:
	void StopListening();

	TWeakObjectPtr<AAIController> MovingController;

	UPROPERTY()
	TObjectPtr<APawn> SavedPawn = nullptr;

	UPROPERTY()
	TObjectPtr<UHealthComponent> SavedHealthComponent = nullptr;

	FDamageInfo SavedDamageInfo;
	FTimerHandle MovementTimeoutHandle;
	// Where the timeout timer lives, for clearing it when the strategy goes.
	TWeakObjectPtr<UWorld> TimerWorld;
};
