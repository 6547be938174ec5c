/*
 * Holds the AI's look-at control still from the start of the branch to its end, with no work in
 * between, hence no tick. The control found at the start is kept in node memory, and the same one
 * is released at the end.
 */
#include "AI/BehaviorTree/BTS_LookAtStopForced.h"

#include "AI/AILookAtControlComponent.h"
#include "AI/BaseAIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"

UBTS_LookAtStopForced::UBTS_LookAtStopForced(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = false;
}

void UBTS_LookAtStopForced::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTLookAtStopForcedMemory* Memory = reinterpret_cast<FBTLookAtStopForcedMemory*>(NodeMemory);
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	// Written even when there is no controller, so OnCeaseRelevant finds null and not a leftover
	// pointer.
	Memory->LookAtControl = Controller ? Controller->AILookAtControlComponent.Get() : nullptr;
	if (UAILookAtControlComponent* Control = Memory->LookAtControl)
	{
		if (bResetLookAtOnStart)
		{
			// Comes before the stop, while the control is not yet held by this branch.
			Control->ResetLookAt(true, EGameplaySystemControlScheme::NotDefined);
		}
		Control->SetLookAtStopForced(true);
	}
}

void UBTS_LookAtStopForced::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	const FBTLookAtStopForcedMemory* Memory = reinterpret_cast<FBTLookAtStopForcedMemory*>(NodeMemory);
	if (IsValid(Memory->LookAtControl))
	{
		Memory->LookAtControl->SetLookAtStopForced(false);
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}
