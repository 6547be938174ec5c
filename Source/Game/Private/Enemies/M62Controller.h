#pragma once

// AM62Controller: the controller of the two-gunned walker machine. It decides when the walker may
// fire a rocket salvo: never in fury, while the rockets cool down or a stomp runs, nor without a
// player-driven target; then by chance, by the target's distance and by the rockets component's
// aim. An overload of its machine's health switches the AI off until the overload animation ends,
// then back on with the enemy it had. Still partial: the behaviour phases, stomp and harassment
// come with the walker.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "M62Controller.generated.h"

class UM62HealthComponent;
class URocketsShootingComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnM62BehaviorStateChanged);

UCLASS(Blueprintable)
class AM62Controller : public ABaseAIController
{
	GENERATED_BODY()

public:
	AM62Controller(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Whether a salvo may start now. A lost chance roll puts the rockets on cooldown.
	bool IsSalvoAllowed();

	// The rockets cool down for RocketsCooldown seconds (a running cooldown starts over).
	UFUNCTION(BlueprintCallable, Category = "M62")
	void OnRocketsOnCooldown();

	// Forgets the remembered target once it is no longer hostile.
	UFUNCTION()
	void OnTeamChanged(APawn* Pawn);

	// Writes the behaviour state to the blackboard's "CurrentBehaviorState" and announces it.
	void UpdateCurrentBehaviorState();

	UPROPERTY(BlueprintAssignable, Category = "M62")
	FOnM62BehaviorStateChanged OnBehaviorStateChanged;

	UPROPERTY(BlueprintReadOnly, Category = "M62")
	uint8 CurrentBehaviorState = 0;

	UM62HealthComponent* GetCachedHealthComponent() const { return CachedHealthComponent.Get(); }
	AActor* GetTargetBeforeOverload() const { return TargetBeforeOverload.Get(); }

	URocketsShootingComponent* GetRocketsShootingComponent() const { return RocketsShootingComponent.Get(); }

	TWeakObjectPtr<AActor> RememberedTarget;
	float RocketsCooldown = 0.f;
	float RocketAttackProbability = 0.f;
	bool bFury = false;
	bool bRocketsOnCooldown = true;
	bool bRocketsEnabledInPhase = true;
	bool bStompInProgress = false;

protected:
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

private:
	// Installed on the machine health's overload delegates, bound weakly to this controller.
	void OnOverloadStarted();
	void OnOverloadEnded(bool bInterrupted);

	TWeakObjectPtr<UM62HealthComponent> CachedHealthComponent;
	TWeakObjectPtr<AActor> TargetBeforeOverload;

	void ClearRocketsCooldown() { bRocketsOnCooldown = false; }

	TWeakObjectPtr<URocketsShootingComponent> RocketsShootingComponent;
	FTimerHandle RocketsCooldownTimer;
};
