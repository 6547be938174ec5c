/*
 * Marks the blackboard when the spider is attacked or given a forced target, and holds ally alerts
 * back until the target is seen well. AlertAllies works in two stages: an unarmed call only stores
 * its arguments, and a later one gathers nearby spiders as followers before the base class passes
 * the alert on. Spiders read and set bClaimed directly on each other's components.
 */
#include "AI/SpiderAlertComponent.h"

#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIProperties.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"

USpiderAlertComponent::USpiderAlertComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USpiderAlertComponent::AlertWithInstigator(APawn* InstigPawn, float LifetimeInSec, bool bAlertAllies, EInstigatorAlertType AlertType)
{
	const bool bAttackAlert = AlertType == EInstigatorAlertType::ATTACKED || AlertType == EInstigatorAlertType::FORCED_TARGET;
	const AAIController* Controller = Cast<AAIController>(GetOwner());
	if (bAttackAlert && !bAttackFlag && Controller)
	{
		if (UBlackboardComponent* Board = Controller->GetBlackboardComponent())
		{
			Board->SetValueAsBool(TEXT("AttackTarget"), true);
		}
	}
	Super::AlertWithInstigator(InstigPawn, LifetimeInSec, bAlertAllies, AlertType);
}

void USpiderAlertComponent::AlertAllies(APawn* InstigPawn, bool bDirect)
{
	if (!bAllyAlertArmed)
	{
		bAllyAlertArmed = true;
		ArmedInstigator = InstigPawn;
		bArmedDirect = bDirect;
		return;
	}
	const ABaseAIController* Controller = Cast<ABaseAIController>(GetOwner());
	const UAITargetsComponent* Targets = Controller ? Controller->AITargetsComponent.Get() : nullptr;
	const FTargetInfo* Current = Targets ? Targets->GetTargetInfo() : nullptr;
	// FollowAttention is 50: a target at 49.9 returns here with the alert still armed for another
	// try, one at 50 goes on.
	if (!Current || Current->VisualAttention < FollowAttention)
	{
		return;
	}
	// Controller needs no further null check, because Current can only be set when it was valid.
	const APawn* OwnPawn = Controller->GetPawn();
	UWorld* World = GetWorld();
	const float Radius = Controller->AIParams.AlertBroadcastRadius;
	if (World && OwnPawn)
	{
		for (TActorIterator<ABaseAIController> It(World); It; ++It)
		{
			ABaseAIController* Ally = *It;
			USpiderAlertComponent* AllyAlert = Ally != Controller ? Cast<USpiderAlertComponent>(Ally->AIAlertComponent.Get()) : nullptr;
			const APawn* AllyPawn = Ally->GetPawn();
			// A claimed spider already has a leader, and one with followers is a leader itself, so
			// neither is taken.
			if (!AllyAlert || !AllyPawn || AllyAlert->bClaimed || AllyAlert->Followers.Num() > 0 || !Targets->IsFriendly(AllyPawn)
				|| FVector::Dist(AllyPawn->GetActorLocation(), OwnPawn->GetActorLocation()) >= Radius)
			{
				continue;
			}
			AllyAlert->bClaimed = true;
			Followers.Add(AllyAlert);
		}
	}
	// Disarmed after gathering, so the next call arms again instead of gathering at once.
	bAllyAlertArmed = false;
	Super::AlertAllies(InstigPawn, bDirect);
}
