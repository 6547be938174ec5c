/*
 * Implements nodes that leave a trace of what the engine does with them. The plain task journals
 * its start, abort and finish, while the instanced task, the service and the decorator keep
 * counters in their members. A task with a duration answers InProgress, counts down in node memory
 * on each tick and then finishes itself. The journal is one list for the whole process, so it has
 * to be reset between cases.
 */
#include "BehaviorTreeTestTypes.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"

#include <new>

// Counts over all trees and maps, so a test sets it to zero before it starts.
int32 UBTTestInstancedTask::Created = 0;

TArray<FString>& FBTTestJournal::Entries()
{
	static TArray<FString> Journal;
	return Journal;
}

FString FBTTestJournal::Joined()
{
	return FString::Join(Entries(), TEXT(" "));
}

int32 FBTTestJournal::Count(const FString& Entry)
{
	int32 Count = 0;
	for (const FString& Each : Entries())
	{
		// Compares whole entries: counting "A" leaves "A:aborted" out.
		Count += Each == Entry ? 1 : 0;
	}
	return Count;
}

UBTTestTask::UBTTestTask(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Result = EBTNodeResult::Succeeded;
	// Without these two flags the engine would not call TickTask and OnTaskFinished.
	bNotifyTick = true;
	bNotifyTaskFinished = true;
}

int32 UBTTestTask::GetRuns(const UBehaviorTreeComponent& OwnerComp) const
{
	const int32 InstanceIdx = OwnerComp.FindInstanceContainingNode(this);
	// The count lives in the memory of the instance on the stack, so it reads 0 once the node's
	// tree is no longer there.
	return InstanceIdx != INDEX_NONE ? GetNodeMemory<FBTTestTaskMemory>(OwnerComp.InstanceStack[InstanceIdx])->Runs : 0;
}

EBTNodeResult::Type UBTTestTask::ExecuteTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory)
{
	FBTTestTaskMemory* Memory = reinterpret_cast<FBTTestTaskMemory*>(NodeMemory);
	++Memory->Runs;
	++SharedRuns;
	FBTTestJournal::Add(Label);
	if (Duration > 0.f)
	{
		// Set on each start, so a restarted task waits its full duration again, while Runs keeps
		// counting.
		Memory->RemainingTime = Duration;
		return EBTNodeResult::InProgress;
	}
	return Result;
}

EBTNodeResult::Type UBTTestTask::AbortTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/)
{
	FBTTestJournal::Add(Label + TEXT(":aborted"));
	return bLatentAbort ? EBTNodeResult::InProgress : EBTNodeResult::Aborted;
}

void UBTTestTask::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FBTTestTaskMemory* Memory = reinterpret_cast<FBTTestTaskMemory*>(NodeMemory);
	// A task waiting in a latent abort must not count down, or it would finish with Result instead
	// of through FinishLatentAbort.
	if (Duration <= 0.f || OwnerComp.GetTaskStatus(this) != EBTTaskStatus::Active)
	{
		return;
	}
	Memory->RemainingTime -= DeltaSeconds;
	if (Memory->RemainingTime <= 0.f)
	{
		FinishLatentTask(OwnerComp, Result);
	}
}

void UBTTestTask::OnTaskFinished(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, EBTNodeResult::Type TaskResult)
{
	// Indexed by the enum's value, so the names must stay in the order of EBTNodeResult.
	static const TCHAR* const Names[] = {TEXT("Succeeded"), TEXT("Failed"), TEXT("Aborted"), TEXT("InProgress")};
	FBTTestJournal::Add(FString::Printf(TEXT("%s:finished:%s"), *Label, Names[int32(TaskResult)]));
}

UBTTestInstancedTask::UBTTestInstancedTask(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Makes the engine execute a copy for each AI, so Runs on the asset's own node stays 0.
	bCreateNodeInstance = true;
}

void UBTTestInstancedTask::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	++InitializedFromAsset;
}

void UBTTestInstancedTask::OnInstanceCreated(UBehaviorTreeComponent& OwnerComp)
{
	Super::OnInstanceCreated(OwnerComp);
	++Created;
}

EBTNodeResult::Type UBTTestInstancedTask::ExecuteTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/)
{
	++Runs;
	return EBTNodeResult::Succeeded;
}

UBTTestService::UBTTestService(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Needed for OnCeaseRelevant to be called.
	bNotifyCeaseRelevant = true;
}

void UBTTestService::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	// Recorded before the base tick, which schedules the next one.
	TickTimes.Add(OwnerComp.GetWorld()->GetTimeSeconds());
	if (!bSkipBaseTick)
	{
		Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	}
}

void UBTTestService::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	++BecameRelevant;
}

void UBTTestService::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
	++CeasedRelevant;
}

void UBTTestService::OnSearchStart(FBehaviorTreeSearchData& SearchData)
{
	Super::OnSearchStart(SearchData);
	++SearchStarts;
}

UBTTestDecorator::UBTTestDecorator(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The two relevance counters move only with these flags set.
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
}

ABTTestBlock::ABTTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// A default cube 100 units wide; the test map resizes it after spawning.
	Box->InitBoxExtent(FVector(50.0));
	Box->SetCollisionProfileName(TEXT("BlockAll"));
	SetRootComponent(Box);
}
