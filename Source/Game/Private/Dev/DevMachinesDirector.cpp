/*
 * Works as a clock-driven script: Tick adds up Elapsed, runs Start once after StartDelay, and from
 * then on moves the turret's head, hacks, drives and measures the tank and writes the periodic
 * report. Start picks one turret, one tank and one walker, keeps them as weak pointers and binds
 * to their delegates. The callbacks do the counting and logging between ticks, and one of them
 * keeps the walker's sequence going by asking for the next state. bHacked ties the parts together:
 * it decides which shot counter grows and whether a sighting still alarms the turret. A machine
 * that is absent only silences its own part.
 */
#include "Dev/DevMachinesDirector.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Enemies/M62Controller.h"
#include "Enemies/Machines/AutonomousTurret.h"
#include "Enemies/Machines/BaseEnemyTurretController.h"
#include "Enemies/Machines/TankTrackPlacementComponent.h"
#include "Enemies/SkarnTank.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/HackingInterfaceObject.h"
#include "Interaction/PivotComponent.h"
#include "Player/FPPCharacter.h"
#include "UObject/Class.h"
#include "Weapons/Firearms/Rifle.h"

DEFINE_LOG_CATEGORY(LogDevMachines);

namespace DevMachinesDirectorPrivate
{
// Works for reflected enums only, since StaticEnum needs the type's generated data.
template<class TEnum>
FString EnumName(TEnum Value)
{
	return StaticEnum<TEnum>()->GetNameStringByValue(int64(Value));
}

// Null while there is no world, no player controller or no possessed pawn, so callers have to
// check the result.
APawn* PlayerPawnOf(const UWorld* World)
{
	const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	return Player ? Player->GetPawn() : nullptr;
}
} // namespace DevMachinesDirectorPrivate

ADevMachinesDirector::ADevMachinesDirector(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The whole script is driven from Tick, and an actor does not tick unless this is set.
	PrimaryActorTick.bCanEverTick = true;
}

// World time, used for log stamps only. The script's own schedule runs on Elapsed, which starts at
// this actor's first tick, so the two can differ.
float ADevMachinesDirector::Now() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetTimeSeconds() : 0.f;
}

void ADevMachinesDirector::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Elapsed += DeltaSeconds;
	if (!bStarted)
	{
		// Nothing runs before the delay is over, and the delay counts towards HackTime: with 0.2
		// and 6 the hack comes at 6 s of Elapsed, 5.8 s after Start, not at 6.2 s.
		if (Elapsed < StartDelay)
		{
			return;
		}
		// Set once and not cleared, so the delegates in Start are bound a single time.
		bStarted = true;
		Start();
	}
	SweepTurret(DeltaSeconds);
	if (!bHacked && Elapsed >= HackTime)
	{
		Hack();
	}
	DriveTank();
	WatchTank();
	SinceReport += DeltaSeconds;
	if (SinceReport >= ReportInterval)
	{
		// Starts again from zero and drops any overshoot, so reports are at least ReportInterval
		// apart and drift by up to a frame each time.
		SinceReport = 0.f;
		Report();
	}
}

void ADevMachinesDirector::Start()
{
	using namespace DevMachinesDirectorPrivate;
	UWorld* World = GetWorld();
	// Takes the first turret the iterator gives; any further one on the map is neither swept nor
	// logged.
	for (TActorIterator<AAutonomousTurret> It(World); It; ++It)
	{
		Turret = *It;
		break;
	}
	if (AAutonomousTurret* Gun = Turret.Get())
	{
		Terminal = Gun->HackingInterfaceObjectReference;
		ABaseAIController* Controller = Cast<ABaseAIController>(Gun->GetController());
		if (Controller && Controller->AIStateComponent)
		{
			// A native delegate, removed by handle, so the handle is kept for EndPlay. The dynamic
			// delegate on the next line is bound by function name instead and needs none.
			StateHandle = Controller->AIStateComponent->OnAIStateChanged.AddUObject(this, &ADevMachinesDirector::OnTurretStateChanged);
			Controller->OnEnemySpotted.AddUniqueDynamic(this, &ADevMachinesDirector::OnTurretSpotted);
		}
		// Binds to the weapon held at this moment. If that is not a rifle, both shot counters stay
		// at zero.
		if (ARifle* Rifle = Gun->WeaponComponent ? Cast<ARifle>(Gun->WeaponComponent->GetCurrentWeapon()) : nullptr)
		{
			TurretRifle = Rifle;
			ShotHandle = Rifle->OnShotTaken.AddWeakLambda(this, [this]() {
				// Picks the counter by the side the turret is on when the shot falls, so the log
				// line below appears for the first shot before the hack and again for the first
				// one after it.
				int32& Shots = bHacked ? ShotsAfterHack : ShotsBeforeHack;
				if (++Shots == 1)
				{
					UE_LOG(LogDevMachines, Display, TEXT("%.2f s %s fires at %s"), Now(), Turret.IsValid() ? *Turret->GetName() : TEXT("?"),
						bHacked ? TEXT("its new enemies") : TEXT("the player"));
				}
			});
		}
		const UBlackboardComponent* Board = Controller ? Controller->GetBrainBlackboard() : nullptr;
		// The head starts straight ahead and sweeps to the first end.
		SweepYaw = 0.f;
		// Replaces the header's initial value, so the first end is PatrolMinYaw: with ends of -60
		// and 60 the head goes from 0 to -60, then across to 60.
		bSweepTowardsMax = false;
		UE_LOG(LogDevMachines, Display, TEXT("%s sweeps from %.0f to %.0f, waiting %.1f s at each end; hacked from %s"), *Gun->GetName(),
			Board ? Board->GetValueAsFloat(TEXT("PatrolMinYaw")) : 0.f,
			Board ? Board->GetValueAsFloat(TEXT("PatrolMaxYaw")) : 0.f, Board ? Board->GetValueAsFloat(TEXT("PatrolWaitTime")) : 0.f,
			Terminal.IsValid() ? *Terminal->GetName() : TEXT("no terminal"));
	}
	// Binds only to a pawn the player already has at this point; one possessed later is not
	// listened to.
	if (AFPPCharacter* Player = Cast<AFPPCharacter>(PlayerPawnOf(World)))
	{
		Player->OnBattleStateChanged.AddUniqueDynamic(this, &ADevMachinesDirector::OnBattleMusic);
	}
	for (TActorIterator<ASkarnTank> It(World); It; ++It)
	{
		Tank = *It;
		UE_LOG(LogDevMachines, Display, TEXT("%s starts at %s, heading for the ramp"), *It->GetName(), *It->GetActorLocation().ToString());
		break;
	}
	for (TActorIterator<AM62Controller> It(World); It; ++It)
	{
		AM62Controller* Controller = *It;
		Walker = Controller;
		// Bound before the first state is scheduled, because OnWalkerState is what asks for each
		// following state; a missed first call would end the chain.
		Controller->OnBehaviorStateChanged.AddUniqueDynamic(this, &ADevMachinesDirector::OnWalkerState);
		Controller->BehaviorSequence = WalkerSequence;
		// The first state is the sequence's first entry: the index stays where it is.
		Controller->ScheduleNextBehaviorState(StateDuration, true);
		FString Sequence;
		for (const EGorranBehaviorState State : WalkerSequence)
		{
			Sequence += (Sequence.IsEmpty() ? TEXT("") : TEXT(", ")) + EnumName(State);
		}
		UE_LOG(LogDevMachines, Display, TEXT("%s walks the sequence %s, %.1f s a state"), Controller->GetPawn() ? *Controller->GetPawn()->GetName() : TEXT("?"),
			*Sequence, StateDuration);
		break;
	}
}

// False also when the turret, its controller or its blackboard is gone, so false alone does not
// mean that there is a turret to sweep.
bool ADevMachinesDirector::TurretHasTarget() const
{
	const AAutonomousTurret* Gun = Turret.Get();
	const ABaseAIController* Controller = Gun ? Cast<ABaseAIController>(Gun->GetController()) : nullptr;
	const UBlackboardComponent* Board = Controller ? Controller->GetBrainBlackboard() : nullptr;
	return Board && Board->GetValueAsObject(TEXT("TargetCharacter")) != nullptr;
}

// Moves SweepYaw towards the current end by SweepSpeed * DeltaSeconds, waits there, then turns
// back. At 60 degrees a second and a frame of 0.05 s the step is 3 degrees. While the turret has a
// target neither the yaw nor the wait advances, so the sweep later resumes where it stopped.
void ADevMachinesDirector::SweepTurret(float DeltaSeconds)
{
	AAutonomousTurret* Gun = Turret.Get();
	ABaseEnemyTurretController* Controller = Gun ? Cast<ABaseEnemyTurretController>(Gun->GetController()) : nullptr;
	const UBlackboardComponent* Board = Controller ? Controller->GetBrainBlackboard() : nullptr;
	if (!Board || TurretHasTarget())
	{
		return;
	}
	// The frame that uses up the wait still returns here; the head moves again on the next one.
	if (SweepWait > 0.f)
	{
		SweepWait -= DeltaSeconds;
		return;
	}
	const float End = Board->GetValueAsFloat(bSweepTowardsMax ? TEXT("PatrolMaxYaw") : TEXT("PatrolMinYaw"));
	const float Step = SweepSpeed * DeltaSeconds;
	// Within one step of the end the yaw is set to the end itself. Without this, a yaw of -58 with
	// a step of 3 would pass -60 and then swing to and fro around it.
	if (FMath::Abs(End - SweepYaw) <= Step)
	{
		SweepYaw = End;
		SweepWait = Board->GetValueAsFloat(TEXT("PatrolWaitTime"));
		bSweepTowardsMax = !bSweepTowardsMax;
		++SweepEnds;
		UE_LOG(LogDevMachines, Display, TEXT("%.2f s %s's sweep reaches %.0f"), Now(), *Gun->GetName(), SweepYaw);
	}
	else
	{
		SweepYaw += End > SweepYaw ? Step : -Step;
	}
	Controller->SetPatrolDesiredYaw(SweepYaw);
}

void ADevMachinesDirector::Hack()
{
	using namespace DevMachinesDirectorPrivate;
	// Set before the broadcast, so a shot or sighting raised by a listener already counts as after
	// the hack. It is set without a terminal too, which keeps the warning to one line instead of
	// one a frame.
	bHacked = true;
	AHackingInterfaceObject* Hacked = Terminal.Get();
	if (!Hacked)
	{
		UE_LOG(LogDevMachines, Warning, TEXT("No terminal to hack"));
		return;
	}
	APawn* Player = PlayerPawnOf(GetWorld());
	UE_LOG(LogDevMachines, Display, TEXT("%.2f s %s is hacked with %d perks"), Now(), *Hacked->GetName(), int32(HackPerks));
	// Raises the terminal's own success delegate directly, with no hacking played. Listeners run
	// inside this call, so the attitude and target read below show what they changed at once.
	Hacked->OnHackingSucceeded.Broadcast(Player, HackPerks);
	if (const AAutonomousTurret* Gun = Turret.Get())
	{
		// Any attitude other than friendly, neutral included, is logged as hostile.
		const bool bFriendly = UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Player, Gun) == ETeamAttitude::Friendly;
		UE_LOG(LogDevMachines, Display, TEXT("%.2f s %s is now %s the player, target %s"), Now(), *Gun->GetName(), bFriendly ? TEXT("friendly to") : TEXT("hostile to"),
			TurretHasTarget() ? TEXT("kept") : TEXT("dropped"));
	}
}

void ADevMachinesDirector::DriveTank()
{
	ASkarnTank* Body = Tank.Get();
	if (!Body || bTankArrived)
	{
		return;
	}
	// The arrival is remembered, so a tank that rolls back below TankStopX is not driven again.
	if (Body->GetActorLocation().X >= TankStopX)
	{
		bTankArrived = true;
		UE_LOG(LogDevMachines, Display, TEXT("%.2f s %s has crossed the ramp at %s"), Now(), *Body->GetName(), *Body->GetActorLocation().ToString());
		return;
	}
	// Movement input is used up by each movement update, so it has to be added anew every frame.
	// The direction is world +X, whichever way the tank faces.
	Body->AddMovementInput(FVector::ForwardVector, 1.f);
}

// Runs every frame, also after arrival, so the largest values include peaks that fall between two
// reports. Absolute values are compared: pitches of -12 and 8 give 12.
void ADevMachinesDirector::WatchTank()
{
	const ASkarnTank* Body = Tank.Get();
	if (!Body || !Body->GetMesh() || !Body->TrackPlacementComponent)
	{
		return;
	}
	const FRotator Tilt = Body->GetMesh()->GetRelativeRotation();
	LargestTankPitch = FMath::Max(LargestTankPitch, float(FMath::Abs(Tilt.Pitch)));
	for (const USceneComponent* Track : {Body->TracePivotFrontLeft.Get(), Body->TracePivotFrontRight.Get(), Body->TracePivotBackLeft.Get(), Body->TracePivotBackRight.Get()})
	{
		LargestTrackOffset = FMath::Max(LargestTrackOffset, FMath::Abs(Body->TrackPlacementComponent->GetTrackOffset(const_cast<USceneComponent*>(Track))));
	}
}

// Logs the values of this moment, not the largest ones; a missing head, mesh or track component is
// logged as zeros.
void ADevMachinesDirector::Report()
{
	if (const AAutonomousTurret* Gun = Turret.Get())
	{
		const ULookAtComponent* Head = Gun->GetMainLookAtComponent();
		UE_LOG(LogDevMachines, Display, TEXT("%.2f s %s head yaw %.0f, %s, %d shots"), Now(), *Gun->GetName(), Head ? Head->GetCurrentAimOffset().Yaw : 0.0,
			TurretHasTarget() ? TEXT("on its target") : TEXT("sweeping"), ShotsBeforeHack + ShotsAfterHack);
	}
	if (const ASkarnTank* Body = Tank.Get())
	{
		const UTankTrackPlacementComponent* Tracks = Body->TrackPlacementComponent;
		const FRotator Tilt = Body->GetMesh() ? Body->GetMesh()->GetRelativeRotation() : FRotator::ZeroRotator;
		const auto Offset = [Tracks](USceneComponent* Pivot) { return Tracks ? Tracks->GetTrackOffset(Pivot) : 0.f; };
		UE_LOG(LogDevMachines, Display, TEXT("%.2f s %s at X %.0f Z %.0f, body pitch %.1f roll %.1f, tracks %.1f %.1f %.1f %.1f"), Now(), *Body->GetName(),
			Body->GetActorLocation().X, Body->GetActorLocation().Z, Tilt.Pitch, Tilt.Roll, Offset(Body->TracePivotFrontLeft), Offset(Body->TracePivotFrontRight),
			Offset(Body->TracePivotBackLeft), Offset(Body->TracePivotBackRight));
	}
}

void ADevMachinesDirector::OnTurretSpotted(APawn* SpottedTarget, APawn* ControlledPawn)
{
	ABaseAIController* Controller = ControlledPawn ? Cast<ABaseAIController>(ControlledPawn->GetController()) : nullptr;
	// After the hack a sighting no longer alarms the turret, and a turret that is already
	// aggressive is not set so again.
	if (bHacked || !Controller || !SpottedTarget || !Controller->AIStateComponent || Controller->AIStateComponent->IsState(EAIState::AGGRESIVE))
	{
		return;
	}
	UE_LOG(LogDevMachines, Display, TEXT("%.2f s %s spots %s %.0f away"), Now(), *ControlledPawn->GetName(), *SpottedTarget->GetName(),
		FVector::Dist(ControlledPawn->GetActorLocation(), SpottedTarget->GetActorLocation()));
	Controller->SetAIState(EAIState::AGGRESIVE, false);
}

void ADevMachinesDirector::OnTurretStateChanged(EAIState OldState, EAIState NewState)
{
	using namespace DevMachinesDirectorPrivate;
	UE_LOG(LogDevMachines, Display, TEXT("%.2f s %s: %s -> %s"), Now(), Turret.IsValid() ? *Turret->GetName() : TEXT("?"), *EnumName(OldState), *EnumName(NewState));
}

// Counts starts only: start, end, start gives 2.
void ADevMachinesDirector::OnBattleMusic(bool bInBattle)
{
	BattleMusicStarts += bInBattle ? 1 : 0;
	UE_LOG(LogDevMachines, Display, TEXT("%.2f s battle music %s"), Now(), bInBattle ? TEXT("starts") : TEXT("ends"));
}

void ADevMachinesDirector::OnWalkerState(EGorranBehaviorState State)
{
	using namespace DevMachinesDirectorPrivate;
	// Records every state as it comes, repeats included, so the array shows the order actually
	// run.
	WalkerStates.Add(State);
	AM62Controller* Controller = Walker.Get();
	UE_LOG(LogDevMachines, Display, TEXT("%.2f s %s behaviour state %s"), Now(), Controller && Controller->GetPawn() ? *Controller->GetPawn()->GetName() : TEXT("walker"),
		*EnumName(State));
	if (Controller)
	{
		// Keeps the sequence going: each state heard asks for the next. False lets the index move
		// on, unlike the first call in Start.
		Controller->ScheduleNextBehaviorState(StateDuration, false);
	}
}

void ADevMachinesDirector::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Uses the rifle remembered in Start rather than the turret's current weapon, since the handle
	// belongs to that rifle's delegate.
	if (ARifle* Rifle = TurretRifle.Get())
	{
		Rifle->OnShotTaken.Remove(ShotHandle);
	}
	if (const AAutonomousTurret* Gun = Turret.Get())
	{
		const ABaseAIController* Controller = Cast<ABaseAIController>(Gun->GetController());
		if (Controller && Controller->AIStateComponent)
		{
			Controller->AIStateComponent->OnAIStateChanged.Remove(StateHandle);
		}
	}
	if (AM62Controller* Controller = Walker.Get())
	{
		Controller->OnBehaviorStateChanged.RemoveDynamic(this, &ADevMachinesDirector::OnWalkerState);
	}
	Super::EndPlay(EndPlayReason);
}
