#pragma once

// Nodes for the behaviour tree frame benchmark. They do the small work game nodes do (read and
// write blackboard keys, wait, finish) and count it, so the benchmark can show that its frames
// evaluate decorators, tick services, search and finish tasks.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"

#include "BehaviorTreeBenchmarkTypes.generated.h"

// What the benchmark nodes did, summed over every AI since the last Reset.
struct FBenchBTWork
{
	static inline int64 DecoratorEvaluations = 0;
	static inline int64 ServiceTicks = 0;
	// Every search that finds a task starts it, so task starts count the searches that chose one.
	static inline int64 TaskStarts = 0;
	static inline int64 TasksFinished = 0;
	static inline int64 TasksAborted = 0;

	static void Reset()
	{
		DecoratorEvaluations = 0;
		ServiceTicks = 0;
		TaskStarts = 0;
		TasksFinished = 0;
		TasksAborted = 0;
	}
};

// Adds the time it saw to a float key on each tick, the kind of small work a sensing service does.
UCLASS()
class UBenchBTService : public UBTService
{
	GENERATED_BODY()

public:
	UBenchBTService(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeFromAsset(UBehaviorTree& Asset) override;

	void SetTiming(float InInterval, float InRandomDeviation)
	{
		Interval = InInterval;
		RandomDeviation = InRandomDeviation;
	}

	UPROPERTY()
	FBlackboardKeySelector Seen;

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};

// The engine's blackboard condition, counting each time it is evaluated (in a search or by its
// observer after a change of its key).
UCLASS()
class UBenchBTDecorator : public UBTDecorator_Blackboard
{
	GENERATED_BODY()

public:
	UBenchBTDecorator(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;
};

// The engine's wait, counting its starts, its ends and its aborts.
UCLASS()
class UBenchBTWait : public UBTTask_Wait
{
	GENERATED_BODY()

public:
	UBenchBTWait(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult) override;
};

// Steps an int key through 0 .. Count - 1 and succeeds at once: picking the next patrol point or
// target.
UCLASS()
class UBenchBTStepKey : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBenchBTStepKey(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeFromAsset(UBehaviorTree& Asset) override;

	UPROPERTY()
	FBlackboardKeySelector Key;

	UPROPERTY()
	int32 Count = 4;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult) override;
};

// Every benchmark program reflects this header, so the bodies live here.
inline UBenchBTService::UBenchBTService(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Seen.AddFloatFilter(this, TEXT("Seen"));
}

inline void UBenchBTService::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset != nullptr)
	{
		Seen.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}

inline void UBenchBTService::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	++FBenchBTWork::ServiceTicks;
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		Blackboard->SetValueAsFloat(Seen.GetSelectedKeyID(), Blackboard->GetValueAsFloat(Seen.GetSelectedKeyID()) + DeltaSeconds);
	}
}

inline UBenchBTDecorator::UBenchBTDecorator(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

inline bool UBenchBTDecorator::CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	++FBenchBTWork::DecoratorEvaluations;
	return Super::CalculateRawConditionValue(OwnerComp, NodeMemory);
}

inline UBenchBTWait::UBenchBTWait(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTaskFinished = true;
}

inline EBTNodeResult::Type UBenchBTWait::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	++FBenchBTWork::TaskStarts;
	return Super::ExecuteTask(OwnerComp, NodeMemory);
}

inline void UBenchBTWait::OnTaskFinished(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, EBTNodeResult::Type TaskResult)
{
	++(TaskResult == EBTNodeResult::Aborted ? FBenchBTWork::TasksAborted : FBenchBTWork::TasksFinished);
}

inline UBenchBTStepKey::UBenchBTStepKey(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Step Key");
	bNotifyTaskFinished = true;
	Key.AddIntFilter(this, TEXT("Key"));
}

inline void UBenchBTStepKey::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset != nullptr)
	{
		Key.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}

inline EBTNodeResult::Type UBenchBTStepKey::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	++FBenchBTWork::TaskStarts;
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (Blackboard == nullptr)
	{
		return EBTNodeResult::Failed;
	}
	const FBlackboard::FKey KeyID = Key.GetSelectedKeyID();
	Blackboard->SetValueAsInt(KeyID, (Blackboard->GetValueAsInt(KeyID) + 1) % FMath::Max(1, Count));
	return EBTNodeResult::Succeeded;
}

inline void UBenchBTStepKey::OnTaskFinished(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, EBTNodeResult::Type TaskResult)
{
	++(TaskResult == EBTNodeResult::Aborted ? FBenchBTWork::TasksAborted : FBenchBTWork::TasksFinished);
}
