/*
 * Passes the configured reason, to add or to remove, to the secondary move component and finishes
 * in the same call.
 */
#include "AI/BehaviorTree/BTT_ManageBlocksOnSndMoveTo.h"

#include "AI/AISndMoveToComponent.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "GameFramework/Actor.h"

UBTT_ManageBlocksOnSndMoveTo::UBTT_ManageBlocksOnSndMoveTo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Manage Blocks On Snd Move To");
}

EBTNodeResult::Type UBTT_ManageBlocksOnSndMoveTo::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	// The component is searched on the owner of the tree component, not on the pawn; without it
	// the task fails and no block changes.
	const AActor* Owner = OwnerComp.GetOwner();
	UAISndMoveToComponent* SndMoveTo = Owner ? Owner->FindComponentByClass<UAISndMoveToComponent>() : nullptr;
	if (SndMoveTo == nullptr)
	{
		return EBTNodeResult::Failed;
	}
	SndMoveTo->SetBlockSecondaryMoveToRequests(bAddBlocker, Reason);
	return EBTNodeResult::Succeeded;
}
