#pragma once

// UGroupBeginAttackManagerComponent: a group leader's staggering of its members' attacks. Members
// that are not yet attacking wait on its list; when one of them starts attacking, a random delay
// runs during which the other waiting members' moves to the aggressive state are held back.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GroupBeginAttackManagerComponent.generated.h"

class APawn;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UGroupBeginAttackManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UGroupBeginAttackManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// A waiting member started attacking: it leaves the list and the stagger delay starts, unless
	// one already runs.
	void ReportStartedAttacking(APawn* Member);
	// Member waits for its turn to attack (listed once).
	void AddWaitingMember(APawn* Member);

	bool IsOnWaitingList(const APawn* Member) const;
	bool IsStaggerDelayRunning() const { return RemainingDelay > 0.f; }
	float GetRemainingDelay() const { return RemainingDelay; }

	// The stagger delay is drawn from [BaseDelay - DelayDeviation, BaseDelay + DelayDeviation].
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Group")
	float BaseDelay = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Group")
	float DelayDeviation = 0.5f;

private:
	TArray<TWeakObjectPtr<APawn>> WaitingMembers;
	float RemainingDelay = 0.f;
};
