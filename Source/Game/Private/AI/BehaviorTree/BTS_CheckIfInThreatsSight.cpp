/*
 * Keeps a creature's view of its threat current on the blackboard. Activation caches the
 * controlled pawn in the node object; each tick then updates the seen flag, clears the flee time
 * when that flag rises if configured to, and writes the distance to the threat.
 */
#include "AI/BehaviorTree/BTS_CheckIfInThreatsSight.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "GameFramework/Pawn.h"

UBTS_CheckIfInThreatsSight::UBTS_CheckIfInThreatsSight(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Pawn is a member of the node, so each AI needs its own node object; a shared one would mix
	// up their pawns.
	bCreateNodeInstance = true;
	bNotifyBecomeRelevant = true;
	bNotifyTick = true;
	BBTargetCharacter.AddObjectFilter(this, TEXT("BBTargetCharacter"), AActor::StaticClass());
	BBNoiseInstigatorLocation.AddVectorFilter(this, TEXT("BBNoiseInstigatorLocation"));
	BBbInThreatsLineOfSight.AddBoolFilter(this, TEXT("BBbInThreatsLineOfSight"));
	BBDistanceToThreat.AddFloatFilter(this, TEXT("BBDistanceToThreat"));
	BBCurrentFleeDuration.AddFloatFilter(this, TEXT("BBCurrentFleeDuration"));
}

void UBTS_CheckIfInThreatsSight::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	const AAIController* Controller = OwnerComp.GetAIOwner();
	Pawn = Controller ? Controller->GetPawn() : nullptr;
}

void UBTS_CheckIfInThreatsSight::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const APawn* Own = Pawn.Get();
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (Own && Blackboard)
	{
		const bool bSeen = Own->WasRecentlyRendered(SeenTolerance);
		// Acting only on a change makes the reset fire once per sighting: over ticks unseen, seen,
		// seen, the flee time is cleared on the second and then runs on.
		if (bSeen != Blackboard->GetValueAsBool(BBbInThreatsLineOfSight.SelectedKeyName))
		{
			Blackboard->SetValueAsBool(BBbInThreatsLineOfSight.SelectedKeyName, bSeen);
			if (bSeen && bResetFleeDurationWhenInThreatsSightAgain)
			{
				Blackboard->ClearValue(BBCurrentFleeDuration.SelectedKeyName);
			}
		}
		const AActor* Threat = Cast<AActor>(Blackboard->GetValueAsObject(BBTargetCharacter.SelectedKeyName));
		// Without a target actor the noise location stands in as the threat's position.
		const FVector ThreatLocation = Threat ? Threat->GetActorLocation() : Blackboard->GetValueAsVector(BBNoiseInstigatorLocation.SelectedKeyName);
		Blackboard->SetValueAsFloat(BBDistanceToThreat.SelectedKeyName, static_cast<float>(FVector::Dist(ThreatLocation, Own->GetActorLocation())));
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
