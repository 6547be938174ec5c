/*
 * Makes a condition fail once TimeLimit seconds have passed since the decorator became relevant.
 * Becoming relevant clears bElapsed and schedules a tick at the limit; TickNode sets the flag and
 * requests execution, and the condition reads the flag. This state lives in node memory, while the
 * decorator object holds only settings.
 */
#include "BehaviorTree/Decorators/BTDecorator_TimeLimit.h"

#include "BehaviorTree/BehaviorTreeComponent.h"

#include <new>

namespace BTDecoratorTimeLimitPrivate
{
// After the limit the node waits for its abort; it need not tick again.
constexpr float NoMoreTicks = 1000000.f;
}

UBTDecorator_TimeLimit::UBTDecorator_TimeLimit(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("TimeLimit");
	bNotifyBecomeRelevant = true;
	bNotifyTick = true;
	// TickNode treats its first call as the end of the limit, so it must run on the scheduled
	// interval and not every frame.
	bTickIntervals = true;
	bAllowAbortNone = false;
	bAllowAbortLowerPri = false;
	bAllowAbortChildNodes = true;
	FlowAbortMode = EBTFlowAbortMode::Self;
}

void UBTDecorator_TimeLimit::InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryInit /*InitType*/) const
{
	// Node memory is raw bytes, so the struct is constructed in place. Its destructor is trivial
	// and needs no matching cleanup.
	new (NodeMemory) FBTTimeLimitMemory();
}

bool UBTDecorator_TimeLimit::CalculateRawConditionValue(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory) const
{
	return !reinterpret_cast<const FBTTimeLimitMemory*>(NodeMemory)->bElapsed;
}

void UBTDecorator_TimeLimit::OnBecomeRelevant(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory)
{
	reinterpret_cast<FBTTimeLimitMemory*>(NodeMemory)->bElapsed = false;
	FBTAuxiliaryMemory* AuxMemory = GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory);
	// With TimeLimit at 5 the tick falls due after 5 seconds. Zeroing the accumulated time keeps
	// leftovers of an earlier run out.
	AuxMemory->NextTickRemainingTime = TimeLimit;
	AuxMemory->AccumulatedDeltaTime = 0.f;
}

void UBTDecorator_TimeLimit::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	// The flag is set before the request, so that the condition is already false when the tree
	// evaluates it.
	reinterpret_cast<FBTTimeLimitMemory*>(NodeMemory)->bElapsed = true;
	SetNextTickTime(NodeMemory, BTDecoratorTimeLimitPrivate::NoMoreTicks);
	OwnerComp.RequestExecution(this);
}

FString UBTDecorator_TimeLimit::GetStaticDescription() const
{
	return FString::Printf(TEXT("%s: %s after %.1fs"), *Super::GetStaticDescription(), TEXT("Failed"), TimeLimit);
}

void UBTDecorator_TimeLimit::DescribeRuntimeValues(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTDescriptionVerbosity::Type Verbosity, TArray<FString>& Values) const
{
	Super::DescribeRuntimeValues(OwnerComp, NodeMemory, Verbosity, Values);
	if (OwnerComp.GetWorld() != nullptr)
	{
		Values.Add(FString::Printf(TEXT("%s in %.1fs"), TEXT("Failed"), GetNextTickRemainingTime(NodeMemory)));
	}
}
