/*
 * Looks up the controller and its pawn once when the branch becomes relevant, keeps them in node
 * memory, and on each tick turns the target's and the thrower's state into one blackboard flag.
 */
#include "AI/BehaviorTree/BTS_ThrowConditionCheck.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Enemies/OblivaxAICharacter.h"
#include "Enemies/OblivaxAIController.h"
#include "Interaction/Throwing/ThrowingMechanic.h"

const FName UBTS_ThrowConditionCheck::CanThrowTargetKey(TEXT("CanThrowTarget"));

UBTS_ThrowConditionCheck::UBTS_ThrowConditionCheck(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyTick = true;
}

void UBTS_ThrowConditionCheck::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	// Node memory is raw bytes, so the struct is constructed in place before its fields are used.
	// Either pointer stays null when the owner or pawn is of another class, and TickNode then
	// writes false.
	FBTThrowConditionCheckMemory* Memory = new (NodeMemory) FBTThrowConditionCheckMemory();
	Memory->Controller = Cast<AOblivaxAIController>(OwnerComp.GetOwner());
	Memory->Character = Memory->Controller ? Cast<AOblivaxAICharacter>(Memory->Controller->GetPawn()) : nullptr;
}

void UBTS_ThrowConditionCheck::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const FBTThrowConditionCheckMemory* Memory = reinterpret_cast<FBTThrowConditionCheckMemory*>(NodeMemory);
	const UThrowingMechanic* Thrower = Memory->Character ? Memory->Character->ThrowerComponent.Get() : nullptr;
	const bool bCanThrow = Memory->Controller && Memory->Controller->IsTargetReadyToThrow() && Thrower
		&& Thrower->GetThrowingState() == EThrowingState::IDLE;
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		// Written on false as well as true, so an earlier true does not linger while the service
		// ticks.
		Blackboard->SetValueAsBool(CanThrowTargetKey, bCanThrow);
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
