/*
 * Chooses once, on entering the branch, between starting the pawn's vent notifications and
 * resetting the cover keys, depending on whether the target is an AFPPCharacter. Leaving the
 * branch stops the notifications.
 */
#include "AI/BehaviorTree/BTS_VentManager.h"

#include "AI/BaseAIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "GameFramework/Pawn.h"
#include "Interaction/VentNotificationInterface.h"
#include "Player/FPPCharacter.h"

const FName UBTS_VentManager::CoverChosenKey(TEXT("CoverChosen"));
const FName UBTS_VentManager::CoverLocationKey(TEXT("CoverLocation"));

UBTS_VentManager::UBTS_VentManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
}

void UBTS_VentManager::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	if (Controller && Cast<AFPPCharacter>(Controller->GetTargetCharacter()))
	{
		if (IVentNotificationInterface* Receiver = Cast<IVentNotificationInterface>(Controller->GetPawn()))
		{
			Receiver->StartVentNotifications();
		}
		// Against the player the cover keys keep their values, even when the pawn does not
		// implement the interface.
		return;
	}
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		Blackboard->SetValueAsBool(CoverChosenKey, false);
		Blackboard->ClearValue(CoverLocationKey);
	}
}

void UBTS_VentManager::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	// The target is not tested here, since it may have changed since the branch began; a receiver
	// can therefore get a stop without a start before it.
	if (IVentNotificationInterface* Receiver = Cast<IVentNotificationInterface>(Controller ? Controller->GetPawn() : nullptr))
	{
		Receiver->StopVentNotifications();
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}
