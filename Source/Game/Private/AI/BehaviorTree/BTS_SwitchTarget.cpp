/*
 * On each service tick, passes bForceSwitch to the targets manager's RequestEvaluation, but only
 * while the controller has a target character; without one, or without a targets component, the
 * tick asks for nothing.
 */
#include "AI/BehaviorTree/BTS_SwitchTarget.h"

#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "BehaviorTree/BehaviorTreeComponent.h"

UBTS_SwitchTarget::UBTS_SwitchTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
}

void UBTS_SwitchTarget::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	if (Controller && Controller->AITargetsComponent && Controller->GetTargetCharacter())
	{
		Controller->AITargetsComponent->GetTargetsManager().RequestEvaluation(bForceSwitch, nullptr);
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
