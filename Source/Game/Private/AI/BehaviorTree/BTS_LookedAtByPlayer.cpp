/*
 * Projects the AI's location onto the first player's screen and writes to a blackboard key whether
 * it falls close enough to the centre. It keeps no node memory: the key is the only result, and it
 * is cleared when the branch ends so that an old true does not outlive it.
 */
#include "AI/BehaviorTree/BTS_LookedAtByPlayer.h"

#include "AI/PawnFunctionLibrary.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

UBTS_LookedAtByPlayer::UBTS_LookedAtByPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
}

void UBTS_LookedAtByPlayer::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/, float /*DeltaSeconds*/)
{
	// Every update: the next tick is not scheduled through the service's interval.
	const AAIController* Controller = Cast<AAIController>(OwnerComp.GetOwner());
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	const UWorld* World = OwnerComp.GetWorld();
	APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	UBlackboardComponent* Board = OwnerComp.GetBlackboardComponent();
	if (!Pawn || !Player || !Board || UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Player->GetPawn(), Pawn) != ETeamAttitude::Hostile)
	{
		return;
	}
	FVector2D Screen = FVector2D::ZeroVector;
	Player->ProjectWorldLocationToScreen(Pawn->GetActorLocation(), Screen);
	int32 SizeX = 0;
	int32 SizeY = 0;
	Player->GetViewportSize(SizeX, SizeY);
	// In a 1920 by 1080 viewport the centre is (960, 540). A pawn drawn at (1000, 570) is off by
	// (40, 30), which squares to 2500: a limit of 2501 sets the key, while a limit of 2500 clears
	// it, because the edge counts as outside.
	const FVector2D Offset = Screen - FVector2D(double(SizeX), double(SizeY)) * 0.5;
	if (Offset.SizeSquared() >= DesiredDistFromCenterSqr)
	{
		Board->ClearValue(LookedAtByPlayer.SelectedKeyName);
	}
	else
	{
		Board->SetValueAsBool(LookedAtByPlayer.SelectedKeyName, true);
	}
}

void UBTS_LookedAtByPlayer::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	if (UBlackboardComponent* Board = OwnerComp.GetBlackboardComponent())
	{
		Board->ClearValue(LookedAtByPlayer.SelectedKeyName);
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}
