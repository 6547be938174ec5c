/*
 * Each tick looks up both pawns afresh and stores the straight-line distance between their actor
 * locations in a float key, keeping no state between ticks.
 */
#include "AI/BehaviorTree/BTS_CheckDistanceFromPlayer.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

UBTS_CheckDistanceFromPlayer::UBTS_CheckDistanceFromPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
}

void UBTS_CheckDistanceFromPlayer::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/, float /*DeltaSeconds*/)
{
	// The engine's tick is not asked for: this runs on every tree update.
	const AAIController* Controller = OwnerComp.GetAIOwner();
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	const UWorld* World = OwnerComp.GetWorld();
	const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	const APawn* PlayerPawn = Player ? Player->GetPawn() : nullptr;
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	// While either pawn or the blackboard is missing, for instance before the player has a pawn,
	// nothing is written and the key keeps its last distance.
	if (Pawn && PlayerPawn && Blackboard)
	{
		// This is the true distance with height included, not a squared one, so readers can
		// compare it directly with a plain range.
		Blackboard->SetValueAsFloat(DistanceFromPlayerKey.SelectedKeyName, static_cast<float>(FVector::Dist(Pawn->GetActorLocation(), PlayerPawn->GetActorLocation())));
	}
}
