/*
 * Draws a random duration when the task starts and counts it down in node memory, tick by tick,
 * until it succeeds.
 */
#include "BehaviorTree/Tasks/BTTask_Wait.h"

UBTTask_Wait::UBTTask_Wait(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Wait");
	bNotifyTick = true;
}

EBTNodeResult::Type UBTTask_Wait::ExecuteTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory)
{
	FBTWaitTaskMemory* Memory = reinterpret_cast<FBTWaitTaskMemory*>(NodeMemory);
	// The lower bound is held at zero: 5 with a deviation of 2 draws from 3 to 7, while 1 with a
	// deviation of 3 draws from 0 to 4.
	Memory->RemainingWaitTime = FMath::FRandRange(FMath::Max(0.f, WaitTime - RandomDeviation), WaitTime + RandomDeviation);
	return EBTNodeResult::InProgress;
}

void UBTTask_Wait::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FBTWaitTaskMemory* Memory = reinterpret_cast<FBTWaitTaskMemory*>(NodeMemory);
	Memory->RemainingWaitTime -= DeltaSeconds;
	// ExecuteTask never succeeds by itself, so even a wait of zero ends here, on the first tick.
	if (Memory->RemainingWaitTime <= 0.f)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}

FString UBTTask_Wait::GetStaticDescription() const
{
	if (RandomDeviation > 0.f)
	{
		return FString::Printf(TEXT("%s: %.1f+-%.1fs"), *Super::GetStaticDescription(), WaitTime, RandomDeviation);
	}
	return FString::Printf(TEXT("%s: %.1fs"), *Super::GetStaticDescription(), WaitTime);
}

void UBTTask_Wait::DescribeRuntimeValues(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTDescriptionVerbosity::Type Verbosity, TArray<FString>& Values) const
{
	Super::DescribeRuntimeValues(OwnerComp, NodeMemory, Verbosity, Values);
	Values.Add(FString::Printf(TEXT("remaining: %ss"), *FString::SanitizeFloat(reinterpret_cast<const FBTWaitTaskMemory*>(NodeMemory)->RemainingWaitTime)));
}
