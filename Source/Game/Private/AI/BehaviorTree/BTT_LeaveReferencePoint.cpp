/*
 * Asks the pawn's first reference point component to release its point, then polls until the
 * release shows. ExecuteTask succeeds at once when the blackboard says that no point was chosen or
 * when no component is found, so a tree can run the task without testing first. The component list
 * stays in node memory between runs, and the pawn is searched again only while that list is empty.
 */
#include "AI/BehaviorTree/BTT_LeaveReferencePoint.h"

#include "AI/ReferencePoints/ManageAIRefPointComponent.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "GameFramework/Pawn.h"

namespace LeaveReferencePointPrivate
{
const FName ReferencePointChosenKey(TEXT("AIReferencePointChosen"));
}

UBTT_LeaveReferencePoint::UBTT_LeaveReferencePoint(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
}

void UBTT_LeaveReferencePoint::InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryInit /*InitType*/) const
{
	// The array must be constructed before ExecuteTask asks whether it is empty. Doing it here and
	// not on each run is what lets the list last.
	new (NodeMemory) FBTLeaveReferencePointMemory();
}

void UBTT_LeaveReferencePoint::CleanupMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryClear /*CleanupType*/) const
{
	// Matches the placement new above: raw node memory would not free the array's own allocation.
	reinterpret_cast<FBTLeaveReferencePointMemory*>(NodeMemory)->~FBTLeaveReferencePointMemory();
}

EBTNodeResult::Type UBTT_LeaveReferencePoint::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (!Blackboard || !Blackboard->GetValueAsBool(LeaveReferencePointPrivate::ReferencePointChosenKey))
	{
		return EBTNodeResult::Succeeded;
	}
	FBTLeaveReferencePointMemory* Memory = reinterpret_cast<FBTLeaveReferencePointMemory*>(NodeMemory);
	if (Memory->Components.IsEmpty())
	{
		const AAIController* Controller = OwnerComp.GetAIOwner();
		if (const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr)
		{
			TArray<UManageAIRefPointComponent*> Found;
			Pawn->GetComponents<UManageAIRefPointComponent>(Found);
			for (UManageAIRefPointComponent* Component : Found)
			{
				Memory->Components.Add(Component);
			}
		}
	}
	// The entries are weak, so a filled list can still give null once its component is destroyed;
	// that too ends as a success.
	UManageAIRefPointComponent* First = Memory->Components.IsEmpty() ? nullptr : Memory->Components[0].Get();
	if (!First)
	{
		return EBTNodeResult::Succeeded;
	}
	First->ReleaseReferencePointInternal(false, nullptr);
	return EBTNodeResult::InProgress;
}

void UBTT_LeaveReferencePoint::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	const FBTLeaveReferencePointMemory* Memory = reinterpret_cast<FBTLeaveReferencePointMemory*>(NodeMemory);
	for (const TWeakObjectPtr<UManageAIRefPointComponent>& Entry : Memory->Components)
	{
		const UManageAIRefPointComponent* Component = Entry.Get();
		// One entry that is gone, released or out of its point is enough to finish.
		if (!Component || Component->IsReferencePointReleased() || !Component->bIsInReferencePoint)
		{
			FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
			return;
		}
	}
}
