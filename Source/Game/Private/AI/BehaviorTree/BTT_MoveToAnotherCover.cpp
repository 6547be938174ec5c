/*
 * Looks for a linked cover whose shoot cone holds a known target, starts the move there and polls
 * the cover component until the move state ends. StartMoveToLinkedCover is static and takes only
 * the cover component, so it can start a move without a running task. ExecuteTask turns its answer
 * into InProgress or Failed, and TickTask clears the approach state once the pawn has arrived.
 */
#include "AI/BehaviorTree/BTT_MoveToAnotherCover.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

UBTT_MoveToAnotherCover::UBTT_MoveToAnotherCover(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
}

bool UBTT_MoveToAnotherCover::StartMoveToLinkedCover(UCoverComponent& Cover)
{
	const ACover* Held = Cast<ACover>(Cover.GetReferencePoint());
	const ABaseAIController* Controller = Cover.GetAIController();
	const UAITargetsComponent* Targets = Controller ? Controller->AITargetsComponent.Get() : nullptr;
	if (!Held || !Targets)
	{
		return false;
	}
	// One entry per cover: a cover linked on both sides is tried once, as the left one.
	TArray<TPair<ACover*, ECoverDirection>, TInlineAllocator<2>> Candidates;
	if (Cover.IsLeftCoverAvailable())
	{
		Candidates.Emplace(Held->LeftCover.Get(), ECoverDirection::LEFT);
	}
	// When left and right link to the same cover, the left entry already stands for it and the
	// right one is dropped, which saves a second cone test per target.
	if (Cover.IsRightCoverAvailable() && !(Candidates.Num() == 1 && Candidates[0].Key == Held->RightCover.Get()))
	{
		Candidates.Emplace(Held->RightCover.Get(), ECoverDirection::RIGHT);
	}
	if (Candidates.IsEmpty())
	{
		return false;
	}
	// Targets form the outer loop, so their order counts before the side. If the first target is
	// covered only from the right and the second only from the left, the right cover wins; left
	// goes first only for the same target.
	for (const FTargetInfo& Record : Targets->GetTargets())
	{
		const APawn* Target = Record.Target.Get();
		for (const TPair<ACover*, ECoverDirection>& Candidate : Candidates)
		{
			if (Target && Candidate.Key->IsTargetInShootCone(Target, true))
			{
				Cover.MoveToAnotherCover(Candidate.Value);
				return true;
			}
		}
	}
	return false;
}

EBTNodeResult::Type UBTT_MoveToAnotherCover::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTMoveToAnotherCoverMemory* Memory = new (NodeMemory) FBTMoveToAnotherCoverMemory();
	const AAIController* Controller = OwnerComp.GetAIOwner();
	UCoverComponent* Cover = GetComponentByNameOrClass<UCoverComponent>(Controller ? Controller->GetPawn() : nullptr);
	Memory->CoverComponent = Cover;
	return Cover && StartMoveToLinkedCover(*Cover) ? EBTNodeResult::InProgress : EBTNodeResult::Failed;
}

void UBTT_MoveToAnotherCover::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	const FBTMoveToAnotherCoverMemory* Memory = reinterpret_cast<FBTMoveToAnotherCoverMemory*>(NodeMemory);
	UCoverComponent* Cover = Memory->CoverComponent.Get();
	// The component can be destroyed during the move; there is then no state left to wait for, so
	// the task fails.
	if (!Cover)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		return;
	}
	if (!Cover->IsMoveToLinkedCoverState())
	{
		Cover->SetApproachToCoverState(false);
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}
