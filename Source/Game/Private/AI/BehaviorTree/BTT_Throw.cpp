/*
 * Checks that a throw can begin, starts it and reports success without waiting for it to end. The
 * target comes from the controller's targets component and the thrower from the pawn; the tree can
 * use the published animation length to time what follows.
 */
#include "AI/BehaviorTree/BTT_Throw.h"

#include "AI/Perception/AITargetsComponent.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Interaction/Throwing/FPPThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/ThrowerComponent.h"
#include "Interaction/Throwing/ThrowingStrategy.h"
#include "Player/FPPCharacter.h"

UBTT_Throw::UBTT_Throw(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Gives each behavior tree component its own copy of this node instead of one shared object.
	bCreateNodeInstance = true;
}

EBTNodeResult::Type UBTT_Throw::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	const UAITargetsComponent* Targets = Controller ? Controller->FindComponentByClass<UAITargetsComponent>() : nullptr;
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	UThrowerComponent* Thrower = Pawn ? Pawn->FindComponentByClass<UThrowerComponent>() : nullptr;
	if (!Targets || !Thrower)
	{
		return EBTNodeResult::Failed;
	}
	const AFPPCharacter* Player = Cast<AFPPCharacter>(Targets->GetTargetCharacter());
	// A busy thrower is not told anything: its running throw or cooldown goes on.
	if (Thrower->GetThrowingState() != EThrowingState::IDLE || !Player)
	{
		return EBTNodeResult::Failed;
	}
	UFPPThrowingMechanicReceiverComponent* Receiver = Player->ThrowMechanicReceiverComponent;
	if (Receiver && Receiver->IsReadyToBeThrown())
	{
		Thrower->Throw(Receiver, false, nullptr);
		if (const UThrowingStrategy* Strategy = Thrower->GetThrowingStrategy())
		{
			if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
			{
				// Written by key name, so the selector needs no resolving. Without a strategy or
				// blackboard the key keeps its former value and the task still succeeds.
				Blackboard->SetValueAsFloat(BBMontageDuration.SelectedKeyName, Strategy->GetThrowAnimationLength());
			}
		}
		return EBTNodeResult::Succeeded;
	}
	// Reached only with an idle thrower and a player as target, when the receiver is missing or
	// not ready; the earlier failures leave the thrower uninformed.
	Thrower->FailedToStartThrow();
	return EBTNodeResult::Failed;
}
