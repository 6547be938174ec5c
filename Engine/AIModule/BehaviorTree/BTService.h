#pragma once

// UBTService: work that runs while its branch is relevant, ticked every Interval seconds with a
// random deviation. Only the base TickNode schedules the next tick, so an override that does not
// call it ticks on every tree update.

#include "CoreMinimal.h"
#include "BehaviorTree/BTAuxiliaryNode.h"

#include "BTService.generated.h"

UCLASS(Abstract)
class UBTService : public UBTAuxiliaryNode
{
	GENERATED_BODY()

public:
	UBTService(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FString GetStaticDescription() const override;

	// The search entered the service's composite (or reached its task).
	void NotifyParentActivation(FBehaviorTreeSearchData& SearchData) const;

	float GetInterval() const { return Interval; }
	float GetRandomDeviation() const { return RandomDeviation; }

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	// Before the search looks below the service's node.
	virtual void OnSearchStart(FBehaviorTreeSearchData& /*SearchData*/) {}

	// Next tick in Interval +- RandomDeviation (never below 0).
	void ScheduleNextTick(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);

	UPROPERTY(EditAnywhere, Category = "Service", meta = (ClampMin = "0.001"))
	float Interval = 0.5f;

	UPROPERTY(EditAnywhere, Category = "Service", meta = (ClampMin = "0.0"))
	float RandomDeviation = 0.1f;

	// Tick once when the search starts (with no time passed).
	UPROPERTY(EditAnywhere, Category = "Service")
	uint8 bCallTickOnSearchStart : 1;

	// Every activation waits a full interval before the first tick, instead of the time left.
	UPROPERTY(EditAnywhere, Category = "Service")
	uint8 bRestartTimerOnEachActivation : 1;

	uint8 bNotifyOnSearch : 1;
};
