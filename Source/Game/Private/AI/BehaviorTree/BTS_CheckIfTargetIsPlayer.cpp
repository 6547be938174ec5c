/*
 * Activation finds the targets component on the AI controller and stores it in node memory; each
 * tick asks it for the current target and writes whether a player controller possesses that pawn.
 */
#include "AI/BehaviorTree/BTS_CheckIfTargetIsPlayer.h"

#include "AI/Perception/AITargetsComponent.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

UBTS_CheckIfTargetIsPlayer::UBTS_CheckIfTargetIsPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyTick = true;
	BBTargetIsPlayer.AddBoolFilter(this, TEXT("BBTargetIsPlayer"));
}

void UBTS_CheckIfTargetIsPlayer::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	// Node memory is raw bytes, so the struct is constructed in place before its fields are used.
	FBTCheckIfTargetIsPlayerMemory* Memory = new (NodeMemory) FBTCheckIfTargetIsPlayerMemory();
	Memory->Controller = OwnerComp.GetAIOwner();
	Memory->Targets = Memory->Controller ? Memory->Controller->FindComponentByClass<UAITargetsComponent>() : nullptr;
}

void UBTS_CheckIfTargetIsPlayer::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const FBTCheckIfTargetIsPlayerMemory* Memory = reinterpret_cast<FBTCheckIfTargetIsPlayerMemory*>(NodeMemory);
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	// Without the component the key is left untouched, which differs from having no target: that
	// writes false.
	if (Blackboard && Memory->Targets)
	{
		const APawn* Target = Memory->Targets->GetTargetCharacter();
		// A target with no controller, or with an AI one, fails the cast and also gives false.
		Blackboard->SetValueAsBool(BBTargetIsPlayer.SelectedKeyName, Target && Cast<APlayerController>(Target->GetController()));
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
