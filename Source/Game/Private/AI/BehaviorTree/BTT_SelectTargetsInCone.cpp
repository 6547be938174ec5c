/*
 * Turns a pawn in cover until its target stands in a shoot cone. ExecuteTask settles what can be
 * answered at once; otherwise it starts the turn and leaves the task to TickTask, which repeats
 * the cone test, the re-evaluation and the turn. The cover component is held weakly in node
 * memory, while its reference point is fetched anew on each tick. The target is read again after a
 * re-evaluation, which may have replaced it.
 */
#include "AI/BehaviorTree/BTT_SelectTargetsInCone.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "AI/ReferencePoints/ShootStyleData.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

namespace SelectTargetsInConePrivate
{
AActor* GetTarget(const UBehaviorTreeComponent& OwnerComp)
{
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	return Controller ? Controller->GetTargetCharacter() : nullptr;
}
}

UBTT_SelectTargetsInCone::UBTT_SelectTargetsInCone(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
}

void UBTT_SelectTargetsInCone::TurnToTarget(UCoverComponent& Cover, AActor* Target)
{
	AReferencePointOnMap* Point = Cover.GetReferencePoint();
	if (!Point)
	{
		return;
	}
	const ECommonDirection Side = Point->SelectShootConeForTarget(Target);
	// The cone has been selected by now whatever the cover's state; only the side change needs an
	// idle cover. When it is busy, a later tick can try again.
	if (Side != ECommonDirection::NONE && Cover.IsCoverIdleState())
	{
		// The cast through uint8 relies on both direction enums giving the same number to the same
		// side, as does the comparison in ExecuteTask. Renumbering one of them would turn the pawn
		// the wrong way.
		Cover.SetShootFromCoverStyle(static_cast<ECoverDirection>(static_cast<uint8>(Side)));
	}
}

bool UBTT_SelectTargetsInCone::ReevaluateTarget(UBehaviorTreeComponent& OwnerComp, AActor* Target)
{
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	if (UAITargetsComponent* Targets = Controller ? Controller->AITargetsComponent.Get() : nullptr)
	{
		Targets->GetTargetsManager().RequestEvaluation(true, Cast<APawn>(Target));
	}
	// Without a controller or targets component nothing is weighed again, and the target normally
	// counts as unchanged.
	return SelectTargetsInConePrivate::GetTarget(OwnerComp) == Target;
}

EBTNodeResult::Type UBTT_SelectTargetsInCone::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTSelectTargetsInConeMemory* Memory = new (NodeMemory) FBTSelectTargetsInConeMemory();
	const AAIController* Controller = OwnerComp.GetAIOwner();
	UCoverComponent* Cover = GetComponentByNameOrClass<UCoverComponent>(Controller ? Controller->GetPawn() : nullptr);
	Memory->CoverComponent = Cover;
	AActor* Target = SelectTargetsInConePrivate::GetTarget(OwnerComp);
	AReferencePointOnMap* Point = Cover ? Cover->GetReferencePoint() : nullptr;
	// A null Cover leaves Point null too, so past this check Cover can be dereferenced.
	if (!Target || !Point)
	{
		return EBTNodeResult::Failed;
	}
	if (Point->IsTargetInAnyCone(Target, true))
	{
		// In the cone already: done when the pawn shoots from that cone's side.
		const FShootStyleData* Cone = Point->GetCurrentShootCone();
		// With no current cone there is no side to compare, and the task succeeds. A differing
		// side goes on to the turn below.
		if (!Cone || static_cast<uint8>(Cone->Direction) == static_cast<uint8>(Cover->ShootFromCoverStyle))
		{
			return EBTNodeResult::Succeeded;
		}
	}
	else if (!Point->IsTargetInShootCone(Target, true) && ReevaluateTarget(OwnerComp, Target) && !bWaitForTarget)
	{
		// Reached when no cone holds the target and the new evaluation kept it. If another target
		// was picked, the run goes on with that one.
		return EBTNodeResult::Failed;
	}
	const ACover* AsCover = Cast<ACover>(Point);
	// Asked about the target as it is now, perhaps a new one. Reference points that are not covers
	// skip this test.
	if (!bWaitForTarget && AsCover && !AsCover->IsHideLocationCoveredFrom(SelectTargetsInConePrivate::GetTarget(OwnerComp)))
	{
		return EBTNodeResult::Failed;
	}
	TurnToTarget(*Cover, SelectTargetsInConePrivate::GetTarget(OwnerComp));
	return EBTNodeResult::InProgress;
}

void UBTT_SelectTargetsInCone::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	const FBTSelectTargetsInConeMemory* Memory = reinterpret_cast<FBTSelectTargetsInConeMemory*>(NodeMemory);
	UCoverComponent* Cover = Memory->CoverComponent.Get();
	// While the pawn is changing sides nothing is tested or requested. A lost cover component
	// doesn't wait here but fails below.
	if (Cover && Cover->CoverIdleAction == ECoverActionState::CHANGE_SIDE)
	{
		return;
	}
	AReferencePointOnMap* Point = Cover ? Cover->GetReferencePoint() : nullptr;
	if (!Point)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		return;
	}
	AActor* Target = SelectTargetsInConePrivate::GetTarget(OwnerComp);
	if (Point->IsTargetInAnyCone(Target, true))
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
		return;
	}
	// The order matters: the evaluation is requested only if the current shoot cone doesn't hold
	// the target either.
	if (!Point->IsTargetInShootCone(Target, true) && ReevaluateTarget(OwnerComp, Target))
	{
		if (!bWaitForTarget)
		{
			FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		}
		// When waiting, the task stays in progress and asks for another evaluation on a later
		// tick.
		return;
	}
	TurnToTarget(*Cover, SelectTargetsInConePrivate::GetTarget(OwnerComp));
}
