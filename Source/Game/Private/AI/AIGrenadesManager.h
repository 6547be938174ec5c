#pragma once

// UAIGrenadesManager: the AI manager's book of grenade throws. Any AI throw starts one global
// cooldown during which no AI throws; the aggressive AIs' throw controls report to it through the
// aggressive activity manager's member events. It also runs the ally-safety test of a throw: an
// asynchronous sphere overlap around the target, whose result is used for a short while.

#include "CoreMinimal.h"
#include "AI/GrenadeTestResult.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIGrenadesManager.generated.h"

class AAIController;
class AGrenade;
class UAIGrenadeThrowControlComponent;

UCLASS(ClassGroup = "AI")
class UAIGrenadesManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIGrenadesManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Answers of GetGrenadeThrowTestResult.
	static constexpr uint8 TestPending = 0;
	static constexpr uint8 TestHurtsAlly = 1;
	static constexpr uint8 TestSafe = 2;

	// Seconds after any AI throw during which no AI throws.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Grenades")
	float GlobalGrenadeThrowingCooldown = 5.f;

	// How long a completed ally-safety test is used, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Grenades")
	float GrenadeTestValidtyTime = 0.5f;

	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	UFUNCTION()
	void OnAggressiveMemberAdded(AAIController* AIController);
	UFUNCTION()
	void OnAggressiveMemberRemoved(AAIController* AIController);
	UFUNCTION()
	void OnAIGrenadeThrown(UAIGrenadeThrowControlComponent* AIGrenadeThrowControlComponent);

	// TestPending while no fresh result is at hand (a test is then queued), TestHurtsAlly when a
	// living pawn friendly to Thrower stood in the last test's sphere, TestSafe otherwise.
	uint8 GetGrenadeThrowTestResult(AActor* Target, AGrenade* Grenade, AActor* Thrower, float RangeMultiplier);
	// Queues the overlap of Result: a sphere of the grenade's damage radius × RangeMultiplier around
	// Target, on the grenade's radial damage channel.
	void RequestGrenadeThrowTest(AActor* Target, AGrenade* Grenade, FGrenadeTestResult& Result, float RangeMultiplier);
	// Stores the completed test in the entry that waits for Handle; other handles are ignored.
	void OnGrenadeTestOverlapCompleted(const FTraceHandle& Handle, FOverlapDatum& OverlapData);

	bool IsGrenadeThrowAvailable() const { return bGrenadeThrowAvailable; }
	UAIGrenadeThrowControlComponent* GetLastThrower() const { return LastThrower.Get(); }
	const FGrenadeTestResult* FindTestResult(const AActor* Target) const;

private:
	void OnGlobalCooldownFinished();

	bool bGrenadeThrowAvailable = true;
	FTimerHandle GlobalCooldownTimer;
	TWeakObjectPtr<UAIGrenadeThrowControlComponent> LastThrower;
	FOverlapDelegate OverlapCompletedDelegate;
	TMap<TWeakObjectPtr<AActor>, FGrenadeTestResult> GrenadeTestResults;
};
