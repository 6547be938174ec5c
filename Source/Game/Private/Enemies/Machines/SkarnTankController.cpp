/*
 * Switches the walking machine on and off, picks its aim points and steers its lights. An overload
 * of the head runs through a chain: ProcessHeadDamage saves the waypoint, deactivates the machine
 * and starts a timer; OnFrozenTimeEnded plays the turn-on montage; AfterFrosenTurnOn resets the
 * head, activates the machine and resumes the waypoint. The chain stops at OnFrozenTimeEnded if
 * the machine has died meanwhile. Scanning is a flag that activation sets, while deactivation and
 * aiming the lights at a place clear it.
 */
#include "Enemies/Machines/SkarnTankController.h"

#include "AI/AILookAtControlComponent.h"
#include "AI/AIShootingControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/Perception/SkarnTankSensesControlComponent.h"
#include "AI/WaypointSystem.h"
#include "Animation/AnimInstance.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Characters/Components/Health/SkarnTankHealthComponent.h"
#include "CollisionQueryParams.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Enemies/SkarnTank.h"
#include "Enemies/SkarnTankLookAtControlComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "GameFramework/Character.h"
#include "TimerManager.h"
#include "Weapons/Damage/RadialDamageAreaComponent.h"

namespace SkarnTankControllerPrivate
{
// Beyond this distance the aim point is pulled toward the machine, up to PullMax units.
constexpr double PullFrom = 2500.0;
constexpr double PullMax = 250.0;
// The inverse of 2500, so the pull reaches its full size 2500 units past PullFrom, at a distance
// of 5000.
constexpr double PullPerUnit = 0.0004;
} // namespace SkarnTankControllerPrivate

ASkarnTankController::ASkarnTankController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<USkarnTankLookAtControlComponent>(TEXT("AILookAtControlComponent"))
				.SetDefaultSubobjectClass<USkarnTankSensesControlComponent>(TEXT("AISensesControlComponent")))
{
}

void ASkarnTankController::AssignBlackboardValues(APawn* InPawn)
{
	Super::AssignBlackboardValues(InPawn);
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsBool(TEXT("HasStoppedMovement"), true);
	}
}

void ASkarnTankController::Activate()
{
	if (IsActive())
	{
		return;
	}
	if (ASkarnTank* Tank = Cast<ASkarnTank>(GetPawn()))
	{
		Tank->TurnOnLights();
		SetScanning(true);
	}
	Super::Activate();
}

void ASkarnTankController::Deactivate(EDeactivationReason DeactivationReason)
{
	if (!IsActive())
	{
		return;
	}
	SetScanning(false);
	ClearTargets();
	if (APawn* ControlledPawn = GetPawn())
	{
		TArray<ULookAtComponent*> LookAts;
		ControlledPawn->GetComponents<ULookAtComponent>(LookAts);
		// Every look-at component loses its target, body, guns and lights alike, so no part goes
		// on tracking while the machine is off.
		for (ULookAtComponent* LookAt : LookAts)
		{
			LookAt->LookAtTarget(nullptr);
		}
	}
	if (ASkarnTank* Tank = Cast<ASkarnTank>(GetPawn()))
	{
		Tank->TurnOffLights();
		if (Tank->RocketsShootingComponent)
		{
			Tank->RocketsShootingComponent->StopRockets(false);
		}
		// For good: the head no longer freezes the machine.
		if (DeactivationReason == EDeactivationReason::CharacterDeath && Tank->HeadDamageArea)
		{
			Tank->HeadDamageArea->OnComponentDestroyed.RemoveDynamic(this, &ASkarnTankController::ProcessHeadDamage);
		}
	}
	Super::Deactivate(DeactivationReason);
}

void ASkarnTankController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		// Neither timer may fire into a controller that has left play.
		World->GetTimerManager().ClearTimer(ResetTimer);
		World->GetTimerManager().ClearTimer(TimerHandleFrozen);
	}
	Super::EndPlay(EndPlayReason);
}

FVector ASkarnTankController::GetAimTargetLocation(const AActor* Target) const
{
	using namespace SkarnTankControllerPrivate;
	const ASkarnTank* Tank = Cast<ASkarnTank>(GetPawn());
	if (!Target || !Tank)
	{
		return Super::GetAimTargetLocation(Target);
	}
	FVector Aim = Target->GetActorLocation();
	const FVector TankLocation = Tank->GetActorLocation();
	// Taken before Aim is lowered, so the pull runs along the line between the two actors'
	// locations. A target on the machine's own spot gets no direction at all.
	const FVector ToTank = FVector::Dist(Aim, TankLocation) <= 1e-4 ? FVector::ZeroVector : (TankLocation - Aim).GetSafeNormal();
	if (const ACharacter* Character = Cast<ACharacter>(Target))
	{
		if (const UCapsuleComponent* Capsule = Character->GetCapsuleComponent())
		{
			// Lowers the aim from the capsule's centre to its bottom, at the character's feet: a
			// half height of 88 at scale 1 takes 88 off Z.
			Aim.Z -= double(Capsule->GetUnscaledCapsuleHalfHeight()) * Capsule->GetComponentScale().Z;
		}
	}
	const double Distance = FVector::Dist(TankLocation, Target->GetActorLocation());
	if (Distance > PullFrom)
	{
		// At 3750 units the factor is 1250 * 0.0004 = 0.5 and the aim moves 125 units toward the
		// machine; from 5000 units on it moves the full 250.
		Aim += ToTank * (PullMax * FMath::Min(1.0, (Distance - PullFrom) * PullPerUnit));
	}
	const UWorld* World = GetWorld();
	if (World)
	{
		FCollisionQueryParams Params(TEXT("SkarnTankTargetPointTest"), false, Tank);
		// One eye with a clear line is enough. The machine itself is ignored by the trace, as its
		// own body could otherwise block the view. If all lines are blocked, the base class
		// chooses the point.
		for (const ULookAtComponent* Eye : {Tank->BodyLookAtComponent.Get(), Tank->LGunLookAtComponent.Get(), Tank->RGunLookAtComponent.Get()})
		{
			if (Eye && !World->LineTraceTestByChannel(Eye->GetEyePoint(), Aim, ECC_Visibility, Params))
			{
				return Aim;
			}
		}
	}
	return Super::GetAimTargetLocation(Target);
}

void ASkarnTankController::ProcessHeadDamage(AController* /*Instig*/)
{
	ASkarnTank* Tank = Cast<ASkarnTank>(GetPawn());
	if (!Tank)
	{
		return;
	}
	// Read before Deactivate, so the shutdown cannot change which waypoint is resumed later.
	SavedWaypoint = WaypointSystem ? WaypointSystem->GetCurrentAIWaypoint() : nullptr;
	// Only CharacterDeath unbinds the head, so with this reason the next overload can freeze the
	// machine again.
	Deactivate(EDeactivationReason::NotSpecified);
	UPawnFunctionLibrary::PlayAnimMontage(Tank, Tank->SkarnTankParams.FrozenAnimOff, 1.f);
	Tank->OnTankOverloaded.Broadcast();
	if (UWorld* World = GetWorld())
	{
		// FrozenTimeInFight must be above zero: a rate of zero or less makes SetTimer clear the
		// timer, and OnFrozenTimeEnded would not be called.
		World->GetTimerManager().SetTimer(TimerHandleFrozen, this, &ASkarnTankController::OnFrozenTimeEnded, Tank->SkarnTankParams.FrozenTimeInFight, false);
	}
}

// True only while the timer runs. During the turn-on montage that follows it is already false,
// although the controller is not active yet.
bool ASkarnTankController::IsFrozen() const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().IsTimerActive(TimerHandleFrozen);
}

void ASkarnTankController::OnFrozenTimeEnded()
{
	ASkarnTank* Tank = Cast<ASkarnTank>(GetPawn());
	const UAiHealthComponent* Health = Tank ? Tank->HealthComponent.Get() : nullptr;
	if (!Tank || !Health || !Health->IsAlive())
	{
		return;
	}
	if (!Tank->SkarnTankParams.FrozenAnimOff)
	{
		// The null montage tells AfterFrosenTurnOn that nothing was bound to OnMontageEnded, so it
		// has nothing to unbind.
		AfterFrosenTurnOn(nullptr, false);
		return;
	}
	for (ULookAtComponent* Gun : {Tank->LGunLookAtComponent.Get(), Tank->RGunLookAtComponent.Get()})
	{
		if (Gun)
		{
			Gun->ResetLookAt(true);
			// The guns jump straight to their destination offset, so they do not swing there
			// during the montage.
			Gun->CurrentAimOffset = Gun->DestAimOffset;
		}
	}
	UPawnFunctionLibrary::PlayAnimMontage(Tank, Tank->SkarnTankParams.FrozenAnimOn, 1.f);
	if (UAnimInstance* Anim = Tank->GetMesh() ? Tank->GetMesh()->GetAnimInstance() : nullptr)
	{
		Anim->OnMontageEnded.AddUniqueDynamic(this, &ASkarnTankController::AfterFrosenTurnOn);
	}
}

void ASkarnTankController::AfterFrosenTurnOn(UAnimMontage* Montage, bool /*bInterrupted*/)
{
	ASkarnTank* Tank = Cast<ASkarnTank>(GetPawn());
	if (!Tank)
	{
		return;
	}
	if (Montage)
	{
		if (UAnimInstance* Anim = Tank->GetMesh() ? Tank->GetMesh()->GetAnimInstance() : nullptr)
		{
			// Without this, the end of each later montage on this mesh would run the whole wake-up
			// again.
			Anim->OnMontageEnded.RemoveDynamic(this, &ASkarnTankController::AfterFrosenTurnOn);
		}
	}
	if (URadialDamageAreaComponent* Head = Tank->HeadDamageArea)
	{
		// Cleared before Activate, so the head starts the new active spell without the count that
		// led to the freeze.
		Head->AppliedCount = 0;
		Head->bFired = false;
	}
	if (AIStateComponent)
	{
		AIStateComponent->BP_SetAIState(EAIState::IDLE, false);
	}
	Activate();
	if (AAIWaypoint* Waypoint = SavedWaypoint.Get())
	{
		RequestNewBackgroundWaypoint(Waypoint, true, EStance(3), EAIAttitude(3), false);
	}
	else if (WaypointSystem)
	{
		// With no waypoint to go back to, the waypoint system is stopped rather than left on its
		// former course.
		WaypointSystem->Stop();
	}
	SavedWaypoint.Reset();
	Tank->OnTankOverloadFinished.Broadcast();
}

void ASkarnTankController::SetScanning(bool bNewScanning)
{
	bScanning = bNewScanning;
}

void ASkarnTankController::LookAtLights(FVector Location)
{
	// Also makes CanScan false for as long as the flag stays down; LookAtLightsLocation on its own
	// leaves the flag as it is.
	bLightsFollowTarget = false;
	LookAtLightsLocation(Location);
}

void ASkarnTankController::LookAtLightsLocation(const FVector& Location)
{
	ASkarnTank* Tank = Cast<ASkarnTank>(GetPawn());
	if (!Tank)
	{
		return;
	}
	SetScanning(false);
	for (ULookAtComponent* Light : {Tank->LLightLookAtComponent.Get(), Tank->RLightLookAtComponent.Get()})
	{
		if (Light)
		{
			Light->LookAtLocation(Location, false);
		}
	}
	Tank->bForcedLightAnim = false;
}

// Either hands the lights back to scanning, which only sets the flag, or turns them to their rest
// pose. The second is skipped while scanning is on, so it cannot disturb a sweep.
void ASkarnTankController::ResetLightsLookAt(bool bStartScanning)
{
	if (bStartScanning)
	{
		SetScanning(true);
		return;
	}
	ASkarnTank* Tank = Cast<ASkarnTank>(GetPawn());
	if (!Tank || bScanning)
	{
		return;
	}
	for (ULookAtComponent* Light : {Tank->LLightLookAtComponent.Get(), Tank->RLightLookAtComponent.Get()})
	{
		if (Light)
		{
			Light->ResetLookAt(true);
		}
	}
}

bool ASkarnTankController::CanScan() const
{
	const EStance Stance = AIParams.Stance;
	// A missing shooting component counts as not shooting, so it does not prevent scanning.
	const bool bShootingEnabled = AIShootingControlComponent && AIShootingControlComponent->IsShootingEnabled();
	return bLightsFollowTarget && Stance != EStance::CARELESS && Stance != EStance::SAFE && IsActive() && !bShootingEnabled;
}
