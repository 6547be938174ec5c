/*
 * Runs the walker's decisions from possession to end of play. Possession caches the pawn's
 * components weakly and hooks its health and team events; unpossession takes those hooks off.
 * Timers step through BehaviorSequence and end the rocket cooldown, and each new state goes out
 * through UpdateCurrentBehaviorState to the blackboard and to listeners. Both rocket conditions
 * check their own blocking flags and then share one set of target tests, which can itself start a
 * cooldown. An overload start shuts the AI down and its end wakes it with the remembered enemy.
 */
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
#include "Characters/Components/StompComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Character.h"
#include "Kismet/GameplayStatics.h"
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
		// The unique add keeps a repeated possession of the same pawn from calling OnTeamChanged
		// twice.
		AI->OnChangeTeam.AddUniqueDynamic(this, &AM62Controller::OnTeamChanged);
	}
	RocketsShootingComponent = InPawn->FindComponentByClass<URocketsShootingComponent>();
	StompComponent = InPawn->FindComponentByClass<UStompComponent>();
	LookAtControl = AILookAtControlComponent.Get();
	CachedHealthComponent = InPawn->FindComponentByClass<UM62HealthComponent>();
	if (UM62HealthComponent* Health = CachedHealthComponent.Get())
	{
		// These delegates hold a single binding, so binding here replaces whichever one was there
		// before.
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
	// Listeners are told even without a blackboard, and also when the state has not changed since
	// the last call.
	OnBehaviorStateChanged.Broadcast(EGorranBehaviorState(CurrentBehaviorState));
}

void AM62Controller::OnOverloadStarted()
{
	UpdateCurrentBehaviorState();
	// The enemy is read before the shutdown below, because OnOverloadEnded needs it to resume the
	// fight. It is stored even when the controller is inactive and the rest is skipped.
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
	// The qualified call runs the base class's Activate directly, past any override. It comes
	// before the target is set, so the enemy is handed to an AI that is already switched on.
	ABaseAIController::Activate();
	const UM62HealthComponent* Health = CachedHealthComponent.Get();
	AActor* Target = TargetBeforeOverload.Get();
	// The enemy may have been destroyed during the overload; the weak pointer then yields null and
	// the AI starts without a target.
	if (Health && Health->IsAlive() && IsValid(Target) && AITargetsComponent)
	{
		AITargetsComponent->SetNewTarget(Cast<APawn>(Target), false, false, true, false);
	}
}

void AM62Controller::OnUnPossess()
{
	// The pawn must be read before Super::OnUnPossess, which detaches it from the controller.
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
	// Without a targets component hostility cannot be confirmed, so the remembered target is
	// dropped as well.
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
	// The flags are tested before the shared tests, so a blocked call costs no chance roll and
	// cannot restart the cooldown.
	if (bFury || bRocketsOnCooldown || bStompInProgress)
	{
		return false;
	}
	return PassesRocketTargetTests(true);
}

bool AM62Controller::CanShootRockets()
{
	if (bBehaviorLock || bSecondBlocker || bRocketsOnCooldown || bStopped)
	{
		return false;
	}
	return PassesRocketTargetTests(true);
}

bool AM62Controller::PassesRocketTargetTests(bool bUseTriggerDistance)
{
	if (!AITargetsComponent)
	{
		return false;
	}
	APawn* Target = AITargetsComponent->GetTargetCharacter();
	if (!Target || !Cast<APlayerController>(Target->GetController()))
	{
		return false;
	}
	// The roll comes before distance and angle, so a lost roll starts a cooldown even for a target
	// that would have failed those tests. With a probability of 0.25, a roll of 0.4 loses and
	// cools the rockets down, while 0.2 goes on to the distance test.
	if (FMath::FRand() > RocketAttackProbability)
	{
		OnRocketsOnCooldown();
		return false;
	}
	const APawn* Walker = GetPawn();
	const UBlackboardComponent* Board = GetBrainBlackboard();
	// Without a blackboard the trigger distance is 0, so any target not exactly at the walker's
	// location is far enough.
	const float TriggerDistance = Board && bUseTriggerDistance ? Board->GetValueAsFloat(TEXT("DistanceToTriggerRockets")) : 0.f;
	// The target must be strictly beyond the distance: with a trigger of 1000, a target at 1000 is
	// refused and one at 1001 passes.
	if (!Walker || FVector::Dist(Walker->GetActorLocation(), Target->GetActorLocation()) <= TriggerDistance)
	{
		return false;
	}
	const URocketsShootingComponent* Rockets = RocketsShootingComponent.Get();
	return Rockets && Rockets->IsTargetInWeaponAngle(Target);
}

void AM62Controller::ClearRocketsCooldown()
{
	bRocketsOnCooldown = false;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(RocketsCooldownTimer);
	}
}

void AM62Controller::AssignBlackboardValues(APawn* InPawn)
{
	// The walker's keys are written after the common ones, so its own values win where both set
	// the same key.
	Super::AssignBlackboardValues(InPawn);
	UBlackboardComponent* Board = GetBrainBlackboard();
	if (!Board)
	{
		return;
	}
	Board->SetValueAsBool(TEXT("BlockedFireForward"), true);
	Board->SetValueAsFloat(TEXT("DistanceToHostile"), AIParams.DistanceToHostile);
	Board->SetValueAsFloat(TEXT("RocketsTimestamp"), 0.f);
	Board->SetValueAsFloat(TEXT("FuryDuration"), 5.f);
	Board->SetValueAsBool(TEXT("FuryInProgress"), false);
	Board->SetValueAsBool(TEXT("CanUseRockets"), false);
	Board->SetValueAsBool(TEXT("StompUnlocked"), true);
}

bool AM62Controller::CanTargetPlayer(const AActor* Target) const
{
	const APawn* Walker = GetPawn();
	// The component is looked up on the current pawn, not taken from the cached pointer, so the
	// answer does not depend on OnPossess having filled the cache.
	const URocketsShootingComponent* Rockets = Walker ? GetComponentByNameOrClass<URocketsShootingComponent>(Walker) : nullptr;
	if (Rockets && Rockets->IsShootingRockets())
	{
		return false;
	}
	return Super::CanTargetPlayer(Target);
}

// Moves the index at once and leaves the state change to OnBehaviorTimer, so SequenceIndex already
// names the coming entry while the timer runs. A Duration of zero or less starts no timer.
void AM62Controller::ScheduleNextBehaviorState(float Duration, bool bKeepIndex)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	World->GetTimerManager().ClearTimer(BehaviorTimer);
	if (!bBehaviorLock && !bKeepIndex)
	{
		// An empty sequence keeps the index at 0.
		const int32 Next = int32(SequenceIndex) + 1;
		// Wraps at the end: with three entries, index 2 gives Next 3 and goes back to 0. The sum
		// is made in int32 so that 255 plus 1 does not wrap before the comparison.
		SequenceIndex = Next >= BehaviorSequence.Num() ? 0 : uint8(Next);
	}
	World->GetTimerManager().SetTimer(BehaviorTimer, this, &AM62Controller::OnBehaviorTimer, Duration, false);
}

void AM62Controller::OnBehaviorTimer()
{
	if (bStateChangeBlocked)
	{
		// A blocked change is only noted as pending; the one-shot timer is not started again here,
		// and the lock and current state stay untouched.
		bStateChangePending = true;
		return;
	}
	bStateChangePending = false;
	// The behaviour lock lasts until a timer gets through, so the next ScheduleNextBehaviorState
	// can advance the index again.
	bBehaviorLock = false;
	// Nothing to take from an empty sequence: the state stays as it is.
	if (!BehaviorSequence.IsValidIndex(SequenceIndex))
	{
		return;
	}
	NextBehaviorState = uint8(BehaviorSequence[SequenceIndex]);
	CurrentBehaviorState = NextBehaviorState;
	UpdateCurrentBehaviorState();
}

bool AM62Controller::IsBehaviorTimerActive() const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().IsTimerActive(BehaviorTimer);
}

void AM62Controller::HarassPlayer()
{
	const APawn* Walker = GetPawn();
	const ACharacter* Player = UGameplayStatics::GetPlayerCharacter(this, 0);
	const UStompComponent* Stomp = StompComponent.Get();
	UBlackboardComponent* Board = GetBrainBlackboard();
	if (bStopped || !Walker || !Player || !Stomp || !Board)
	{
		// With anything missing, or while stopped, the key keeps its last value instead of turning
		// false.
		return;
	}
	const FVector From = Walker->GetActorLocation();
	const FVector To = Player->GetActorLocation();
	// Both limits are strict, and the distance is three-dimensional, so height counts in it as
	// well as in its own test. With a radius of 500 and a height limit of 100, a player 300 away
	// and 150 higher is out of range.
	const bool bInRange = FVector::Dist(From, To) < Stomp->AffectedAreaRadius && FMath::Abs(To.Z - From.Z) < Stomp->AcceptableHeightDifference;
	Board->SetValueAsBool(TEXT("PlayerInRange"), bInRange);
}

void AM62Controller::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		// The handles are walked by address so that ClearTimer invalidates the members themselves
		// and not copies of them.
		for (FTimerHandle* Handle : {&BehaviorTimer, &RocketsCooldownTimer, &HarassTimer, &HostileTimer})
		{
			if (Timers.TimerExists(*Handle) && !Timers.IsTimerPaused(*Handle))
			{
				Timers.ClearTimer(*Handle);
			}
		}
	}
	Super::EndPlay(EndPlayReason);
}
