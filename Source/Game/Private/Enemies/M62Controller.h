#pragma once

// AM62Controller: the controller of the two-gunned walker machine. It decides when the walker may
// fire a rocket salvo: never in fury, while the rockets cool down or a stomp runs, nor without a
// player-driven target; then by chance, by the target's distance and by the rockets component's
// aim. An overload of its machine's health switches the AI off until the overload animation ends,
// then back on with the enemy it had. Still partial: the behaviour phases, stomp and harassment
// come with the walker.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "Enemies/Machines/GorranBehaviorState.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "M62Controller.generated.h"

class UAILookAtControlComponent;
class UM62HealthComponent;
class URocketsShootingComponent;
class UStompComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnM62BehaviorStateChanged, EGorranBehaviorState, BehaviorState);

UCLASS(Blueprintable)
class AM62Controller : public ABaseAIController
{
	GENERATED_BODY()

public:
	AM62Controller(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Whether a salvo may start now. A lost chance roll puts the rockets on cooldown.
	bool IsSalvoAllowed();

	// The rocket condition of the behaviour: no lock, blocker, cooldown or stop; a player-driven
	// target; the chance roll (a lost one cools the rockets down); the target beyond the trigger
	// distance and within the rockets' angle.
	bool CanShootRockets();

	// The common keys, then the walker's own.
	void AssignBlackboardValues(APawn* InPawn) override;
	// Not while the rockets fly.
	bool CanTargetPlayer(const AActor* Target) const override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// The next behaviour state of the sequence comes after Duration seconds; bKeepIndex (or the
	// behaviour lock) stays at the current entry.
	void ScheduleNextBehaviorState(float Duration, bool bKeepIndex);

	// "PlayerInRange": the player within the stomp's reach.
	UFUNCTION(BlueprintCallable, Category = "M62")
	void HarassPlayer();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "M62")
	bool bHarassPlayerWhenNeutral = false;
	// Seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "M62")
	float HarassPlayerCheckInterval = 1.f;
	// Seconds (min, max).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "M62")
	FVector2D HostileToPlayerDurationRange = FVector2D(1.0, 10.0);

	// The current phase's sequence, where it stands and the state it goes to next.
	TArray<EGorranBehaviorState> BehaviorSequence;
	uint8 SequenceIndex = 0;
	uint8 NextBehaviorState = 0;
	bool bBehaviorLock = false;
	bool bSecondBlocker = false;
	bool bStateChangeBlocked = false;
	bool bStateChangePending = false;
	bool bStopped = false;
	bool IsBehaviorTimerActive() const;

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

	void ClearRocketsCooldown();
	void OnBehaviorTimer();
	// The chance roll and the target tests both rocket conditions share.
	bool PassesRocketTargetTests(bool bUseTriggerDistance);

	TWeakObjectPtr<UAILookAtControlComponent> LookAtControl;
	TWeakObjectPtr<UStompComponent> StompComponent;
	FTimerHandle BehaviorTimer;
	FTimerHandle HarassTimer;
	FTimerHandle HostileTimer;

	TWeakObjectPtr<URocketsShootingComponent> RocketsShootingComponent;
	FTimerHandle RocketsCooldownTimer;
};
