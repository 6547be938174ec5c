#include "Enemies/M62Controller.h"

#include "AI/AIBTControlComponent.h"
#include "AI/AIGroupComponent.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/WaypointSystem.h"
#include "Characters/Components/Health/M62HealthComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Math/UnrealMathUtility.h"
#include "TimerManager.h"

AM62Controller::AM62Controller(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AM62Controller::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	if (!InPawn)
	{
		return;
	}
	if (UAIComponent* AI = InPawn->FindComponentByClass<UAIComponent>())
	{
		AI->OnChangeTeam.AddUniqueDynamic(this, &AM62Controller::OnTeamChanged);
	}
	RocketsShootingComponent = InPawn->FindComponentByClass<URocketsShootingComponent>();
	CachedHealthComponent = InPawn->FindComponentByClass<UM62HealthComponent>();
	if (UM62HealthComponent* Health = CachedHealthComponent.Get())
	{
		Health->OverloadStartDelegate.BindUObject(this, &AM62Controller::OnOverloadStarted);
		Health->OverloadEndDelegate.BindUObject(this, &AM62Controller::OnOverloadEnded);
	}
}

void AM62Controller::UpdateCurrentBehaviorState()
{
	if (UBlackboardComponent* Board = GetBlackboardComponent())
	{
		Board->SetValueAsEnum(TEXT("CurrentBehaviorState"), CurrentBehaviorState);
	}
	OnBehaviorStateChanged.Broadcast();
}

void AM62Controller::OnOverloadStarted()
{
	UpdateCurrentBehaviorState();
	TargetBeforeOverload = AITargetsComponent ? AITargetsComponent->GetSpottedEnemy() : nullptr;
	if (!IsActive())
	{
		return;
	}
	StartAIComponents(false);
	StopMovement();
	if (AIBTControlComponent)
	{
		AIBTControlComponent->DeactivateBT();
	}
	if (UM62HealthComponent* Health = CachedHealthComponent.Get())
	{
		Health->bOverloadArmed = false;
	}
	if (AISensesControlComponent && AISensesControlComponent->IsActive())
	{
		AISensesControlComponent->DeactivateSenses();
	}
	StopPawnComponents();
	if (WaypointSystem)
	{
		WaypointSystem->Stop();
	}
	if (AIGroupComponent)
	{
		AIGroupComponent->LeaveGroup();
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(StrafeLockTimer);
	}
}

void AM62Controller::OnOverloadEnded(bool /*bInterrupted*/)
{
	ABaseAIController::Activate();
	const UM62HealthComponent* Health = CachedHealthComponent.Get();
	AActor* Target = TargetBeforeOverload.Get();
	if (Health && Health->IsAlive() && IsValid(Target) && AITargetsComponent)
	{
		AITargetsComponent->SetNewTarget(Cast<APawn>(Target), false, false, true, false);
	}
}

void AM62Controller::OnUnPossess()
{
	if (APawn* Old = GetPawn())
	{
		if (UAIComponent* AI = Old->FindComponentByClass<UAIComponent>())
		{
			AI->OnChangeTeam.RemoveDynamic(this, &AM62Controller::OnTeamChanged);
		}
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(RocketsCooldownTimer);
	}
	RocketsShootingComponent.Reset();
	if (UM62HealthComponent* Health = CachedHealthComponent.Get())
	{
		Health->OverloadStartDelegate.Unbind();
		Health->OverloadEndDelegate.Unbind();
	}
	CachedHealthComponent.Reset();
	Super::OnUnPossess();
}

void AM62Controller::OnTeamChanged(APawn* Pawn)
{
	if (RememberedTarget.IsValid() && (!AITargetsComponent || !AITargetsComponent->IsHostile(RememberedTarget.Get())))
	{
		RememberedTarget.Reset();
	}
}

void AM62Controller::OnRocketsOnCooldown()
{
	bRocketsOnCooldown = true;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(RocketsCooldownTimer, FTimerDelegate::CreateUObject(this, &AM62Controller::ClearRocketsCooldown),
			RocketsCooldown, false);
	}
}

bool AM62Controller::IsSalvoAllowed()
{
	if (bFury || bRocketsOnCooldown || bStompInProgress || !AITargetsComponent)
	{
		return false;
	}
	APawn* Target = AITargetsComponent->GetTargetCharacter();
	if (!Target || !Cast<APlayerController>(Target->GetController()))
	{
		return false;
	}
	if (FMath::FRand() > RocketAttackProbability)
	{
		OnRocketsOnCooldown();
		return false;
	}
	const APawn* Walker = GetPawn();
	const UBlackboardComponent* Board = GetBrainBlackboard();
	const float TriggerDistance = Board ? Board->GetValueAsFloat(TEXT("DistanceToTriggerRockets")) : 0.f;
	if (!Walker || FVector::Dist(Walker->GetActorLocation(), Target->GetActorLocation()) <= TriggerDistance)
	{
		return false;
	}
	const URocketsShootingComponent* Rockets = RocketsShootingComponent.Get();
	return Rockets && Rockets->IsTargetInWeaponAngle(Target);
}
