/*
 * Activation caches the controlled pawn, and each tick fetches the target from the blackboard and
 * writes the squared distance between the two actor locations.
 */
#include "AI/BehaviorTree/BTS_CheckSquaredDistanceToTarget.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "GameFramework/Pawn.h"

UBTS_CheckSquaredDistanceToTarget::UBTS_CheckSquaredDistanceToTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The pawn and target are members, so every AI needs its own copy of the node.
	bCreateNodeInstance = true;
	bNotifyBecomeRelevant = true;
	bNotifyTick = true;
	BBTargetCharacter.AddObjectFilter(this, TEXT("BBTargetCharacter"), AActor::StaticClass());
	BBSquaredDistanceToTarget.AddFloatFilter(this, TEXT("BBSquaredDistanceToTarget"));
}

void UBTS_CheckSquaredDistanceToTarget::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	const AAIController* Controller = OwnerComp.GetAIOwner();
	Pawn = Controller ? Controller->GetPawn() : nullptr;
}

void UBTS_CheckSquaredDistanceToTarget::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (Blackboard)
	{
		Target = Cast<AActor>(Blackboard->GetValueAsObject(BBTargetCharacter.SelectedKeyName));
		const APawn* Own = Pawn.Get();
		const AActor* Aimed = Target.Get();
		// If either actor is gone, the key keeps the last value written.
		if (Own && Aimed)
		{
			// Readers must compare with a squared range: offsets of 300 and 400 along two axes
			// give 250000, not 500.
			Blackboard->SetValueAsFloat(BBSquaredDistanceToTarget.SelectedKeyName, static_cast<float>(FVector::DistSquared(Own->GetActorLocation(), Aimed->GetActorLocation())));
		}
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
