/*
 * Keeps a service's tick timer and tells the service when the search reaches its branch. Each base
 * tick draws a random delay and stores it in node memory, so the schedule belongs to one tree
 * instance and not to the shared node. The search calls in through a const entry point that first
 * finds the copy to run, then sends the optional search notice and the optional tick with zero
 * time.
 */
#include "BehaviorTree/BTService.h"

UBTService::UBTService(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
	bTickIntervals = true;
	bNotifyBecomeRelevant = true;
	bNotifyOnSearch = true;
	bCallTickOnSearchStart = false;
	bRestartTimerOnEachActivation = false;
}

FString UBTService::GetStaticDescription() const
{
	FString IntervalDesc = FString::Printf(TEXT("%.2fs"), Interval);
	if (RandomDeviation > 0.f)
	{
		// The lower bound is clamped as in ScheduleNextTick, so the text shows the real range: 0.5
		// with deviation 0.1 reads 0.40..0.60s, and 0.1 with 0.3 reads 0.00..0.40s.
		IntervalDesc = FString::Printf(TEXT("%.2f..%.2fs"), FMath::Max(0.f, Interval - RandomDeviation), Interval + RandomDeviation);
	}
	return FString::Printf(TEXT("%s: tick every %s"), *Super::GetStaticDescription(), *IntervalDesc);
}

void UBTService::NotifyParentActivation(FBehaviorTreeSearchData& SearchData) const
{
	if (!bNotifyOnSearch && !bCallTickOnSearchStart)
	{
		return;
	}
	UBTService* NodeOb = static_cast<UBTService*>(GetNodeInstance(SearchData));
	if (NodeOb == nullptr)
	{
		return;
	}
	if (bNotifyOnSearch)
	{
		NodeOb->OnSearchStart(SearchData);
	}
	if (bCallTickOnSearchStart)
	{
		NodeOb->TickNode(SearchData.OwnerComp, GetNodeMemoryInSearch(SearchData), 0.f);
	}
}

void UBTService::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	if (bRestartTimerOnEachActivation)
	{
		// Overwrites the time left over from the last activation, which otherwise stays in node
		// memory and carries on.
		ScheduleNextTick(OwnerComp, NodeMemory);
	}
}

void UBTService::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	ScheduleNextTick(OwnerComp, NodeMemory);
}

void UBTService::ScheduleNextTick(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory)
{
	const float NextTickTime = FMath::FRandRange(FMath::Max(0.f, Interval - RandomDeviation), Interval + RandomDeviation);
	SetNextTickTime(NodeMemory, NextTickTime);
}
