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

	// The delay runs down only while members wait.
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Pawn waits for its turn to attack (listed once).
	void RegisterWaitingMember(APawn* Pawn);
	// Free when no delay runs; while one runs, only pawns that are not waiting may attack.
	bool CanBeginAttack(const APawn* Pawn) const;
	// A waiting pawn starts attacking once the delay has run out: it leaves the list and a new
	// random delay starts, which is returned; 0 (and nothing changed) otherwise.
	float StartMemberAttack(APawn* Pawn);

	bool IsWaiting(const APawn* Pawn) const;
	float GetRemainingDelay() const { return RemainingDelay; }

	// The delay between two members turning aggressive is drawn from
	// [BaseDelay - DelayDeviation, BaseDelay + DelayDeviation].
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Group")
	float BaseDelay = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Group")
	float DelayDeviation = 0.2f;

private:
	// A tiny start: nobody attacks before the first tick that finds members waiting.
	float RemainingDelay = 1e-8f;
	TArray<TWeakObjectPtr<APawn>> WaitingMembers;
};
