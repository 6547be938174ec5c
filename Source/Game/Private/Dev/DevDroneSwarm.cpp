/*
 * Watches the drones through delegates and a per-frame poll, and turns what it sees into log lines
 * and counters. Tick waits out StartDelay, calls Start once to bind the handlers, and from then on
 * flushes queued state changes, reports offsets at intervals and checks the big drone. Small
 * drones live in Watched; the big drone is held apart with its rocket component and launcher. All
 * references to drones and weapons are weak, so each use checks that the object still exists.
 * EndPlay unbinds the weapon handlers.
 */
#include "Dev/DevDroneSwarm.h"

#include "AI/BaseAIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Enemies/Drones/BigDrone.h"
#include "Enemies/Drones/Drone.h"
#include "Enemies/Drones/DroneHiveComponent.h"
#include "GameFramework/PlayerController.h"
#include "Weapons/Firearms/Rifle.h"

DEFINE_LOG_CATEGORY(LogDevDrones);

namespace DevDroneSwarmPrivate
{
// A value outside the seven named states prints as EMPTY_STATE.
const TCHAR* StateName(EAIState State)
{
	switch (State)
	{
	case EAIState::IDLE: return TEXT("IDLE");
	case EAIState::AWARE: return TEXT("AWARE");
	case EAIState::INTRIGUED: return TEXT("INTRIGUED");
	case EAIState::ALERT: return TEXT("ALERT");
	case EAIState::AGGRESIVE: return TEXT("AGGRESIVE");
	case EAIState::FLEEING: return TEXT("FLEEING");
	case EAIState::DEAD: return TEXT("DEAD");
	default: return TEXT("EMPTY_STATE");
	}
}

FString SetText(const FDroneHiveParameters& Set)
{
	return FString::Printf(TEXT("separation %.0f within %.0f, alignment %.0f, cohesion %.0f within %.0f"), Set.SeparationWeight, Set.SeparationDistance,
		Set.AlignmentWeight, Set.CohesionWeight, Set.NeighbourRadius);
}

// Null when the pawn has no controller or one of another class, so callers must check. The board
// is returned writable even for a const pawn, which WatchBigDrone needs to lower its key.
UBlackboardComponent* BoardOf(const APawn& Pawn)
{
	const ABaseAIController* Controller = Cast<ABaseAIController>(Pawn.GetController());
	return Controller ? Controller->GetBrainBlackboard() : nullptr;
}
}

ADevDroneSwarm::ADevDroneSwarm(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Tick drives the whole report, and actors do not tick unless this is set.
	PrimaryActorTick.bCanEverTick = true;
}

float ADevDroneSwarm::Now() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetTimeSeconds() : 0.f;
}

void ADevDroneSwarm::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Elapsed += DeltaSeconds;
	if (!bStarted)
	{
		// With the default delay of 0.2 s and frames of 0.125 s, the first frame returns here and
		// the second, at 0.25 s, starts the report and goes on to the checks below.
		if (Elapsed < StartDelay)
		{
			return;
		}
		bStarted = true;
		Start();
	}
	ReportStateChanges();
	SinceReport += DeltaSeconds;
	if (SinceReport >= ReportInterval)
	{
		// The surplus is dropped, not carried over: with an interval of 1 s and frames of 0.4 s, a
		// report comes every 1.2 s.
		SinceReport = 0.f;
		ReportOffsets();
	}
	WatchBigDrone();
}

// Runs once, so only drones present at this moment are bound and watched. The iterator also
// returns subclasses, which is how the big drone turns up among the others.
void ADevDroneSwarm::Start()
{
	using namespace DevDroneSwarmPrivate;
	for (TActorIterator<ADrone> It(GetWorld()); It; ++It)
	{
		ADrone* Drone = *It;
		ReportKeys(*Drone);
		ABaseAIController* Controller = Cast<ABaseAIController>(Drone->GetController());
		if (Controller && Controller->AIStateComponent)
		{
			// The delegate passes only the two states; the weak pointer is bound as an extra
			// argument so that OnStateChanged knows which drone changed.
			Controller->AIStateComponent->OnAIStateChanged.AddUObject(this, &ADevDroneSwarm::OnStateChanged, TWeakObjectPtr<ADrone>(Drone));
			Controller->OnEnemySpotted.AddUniqueDynamic(this, &ADevDroneSwarm::OnDroneSpotted);
		}
		if (ABigDrone* Big = Cast<ABigDrone>(Drone))
		{
			BigDrone = Big;
			Rockets = Big->RocketsShootingComponent;
			if (URocketsShootingComponent* Salvo = Rockets.Get())
			{
				Salvo->OnShootingStarted.AddUniqueDynamic(this, &ADevDroneSwarm::OnSalvoStarted);
				Salvo->OnShootingStopped.AddUniqueDynamic(this, &ADevDroneSwarm::OnSalvoStopped);
				UE_LOG(LogDevDrones, Display, TEXT("%s fires salvos of %d rockets"), *Big->GetName(), Salvo->GetParameters().RocketsPerSet);
			}
			if (ARifle* Pod = Big->RocketWeaponComponent ? Cast<ARifle>(Big->RocketWeaponComponent->GetCurrentWeapon()) : nullptr)
			{
				Launcher = Pod;
				// Each shot of the launcher counts as one rocket. The handle is kept so that
				// EndPlay can remove this binding.
				RocketHandle = Pod->OnShotTaken.AddWeakLambda(this, [this]() {
					++RocketsFired;
					UE_LOG(LogDevDrones, Display, TEXT("%.2f s %s launches rocket %d"), Now(), BigDrone.IsValid() ? *BigDrone->GetName() : TEXT("?"), RocketsFired);
				});
			}
			// The big drone stays out of Watched: its shots count as rockets, not in TotalShots,
			// and ReportOffsets does not list it.
			continue;
		}
		FWatchedDrone& Entry = Watched.AddDefaulted_GetRef();
		Entry.Drone = Drone;
		if (ARifle* Gun = Drone->WeaponComponent ? Cast<ARifle>(Drone->WeaponComponent->GetCurrentWeapon()) : nullptr)
		{
			Entry.Rifle = Gun;
			// The handler keeps an index, not a reference to Entry, because Watched may move its
			// elements as later drones are added. Entries are never removed or reordered, so the
			// index stays right.
			const int32 Index = Watched.Num() - 1;
			Entry.ShotHandle = Gun->OnShotTaken.AddWeakLambda(this, [this, Index]() {
				FWatchedDrone& Shooter = Watched[Index];
				++Shooter.Shots;
				++TotalShots;
				if (Shooter.Shots == 1)
				{
					UE_LOG(LogDevDrones, Display, TEXT("%.2f s %s fires its first shot"), Now(), Shooter.Drone.IsValid() ? *Shooter.Drone->GetName() : TEXT("?"));
				}
			});
		}
	}
	UE_LOG(LogDevDrones, Display, TEXT("%d drones listed as active in this world"), ADrone::GetActiveDrones(this).Num());
}

// Writes one line of blackboard values per drone, and a second for the big drone's rocket keys. A
// key the blackboard lacks reads as zero or false, so the line cannot tell it from a key holding
// that value.
void ADevDroneSwarm::ReportKeys(const ADrone& Drone) const
{
	using namespace DevDroneSwarmPrivate;
	const UBlackboardComponent* Board = BoardOf(Drone);
	const AController* Controller = Drone.GetController();
	if (!Board)
	{
		UE_LOG(LogDevDrones, Warning, TEXT("%s has no blackboard"), *Drone.GetName());
		return;
	}
	UE_LOG(LogDevDrones, Display,
		TEXT("%s (%s): MaxDistance %.0f, MaxDistanceToSprintToPlayerWhileIntigued %.0f, MinDistance %.0f, ChanceToDodge %d, WasOpposite %s, AttackIdleTime %.1f; %s, %s"),
		*Drone.GetName(), Controller ? *Controller->GetClass()->GetName() : TEXT("no controller"), Board->GetValueAsFloat(TEXT("MaxDistance")),
		Board->GetValueAsFloat(TEXT("MaxDistanceToSprintToPlayerWhileIntigued")), Board->GetValueAsFloat(TEXT("MinDistance")),
		Board->GetValueAsInt(TEXT("ChanceToDodge")), Board->GetValueAsBool(TEXT("WasOpposite")) ? TEXT("true") : TEXT("false"),
		Board->GetValueAsFloat(TEXT("AttackIdleTime")), ADrone::IsActiveDrone(&Drone) ? TEXT("an active drone") : TEXT("not in the active drones"),
		Drone.DroneHiveComponent ? *(TEXT("swarm set ") + SetText(Drone.DroneHiveComponent->GetCurrentParameters())) : TEXT("no swarm"));
	if (Drone.IsA<ABigDrone>())
	{
		UE_LOG(LogDevDrones, Display, TEXT("%s: CanShootRockets %s, RocketsTriggerRange %.0f, RocketsCooldownDuration %.1f"), *Drone.GetName(),
			Board->GetValueAsBool(TEXT("CanShootRockets")) ? TEXT("true") : TEXT("false"), Board->GetValueAsFloat(TEXT("RocketsTriggerRange")),
			Board->GetValueAsFloat(TEXT("RocketsCooldownDuration")));
	}
}

// Asks each small drone's hive component for an offset at the drone's top speed, or at speed 0
// without a movement component. Drones that are gone or have no hive are skipped. The distance
// prints as 0 when there is no player pawn.
void ADevDroneSwarm::ReportOffsets()
{
	const APlayerController* Player = GetWorld() ? GetWorld()->GetFirstPlayerController() : nullptr;
	const APawn* PlayerPawn = Player ? Player->GetPawn() : nullptr;
	for (const FWatchedDrone& Entry : Watched)
	{
		ADrone* Drone = Entry.Drone.Get();
		UDroneHiveComponent* Hive = Drone ? Drone->DroneHiveComponent.Get() : nullptr;
		if (!Hive)
		{
			continue;
		}
		const float MaxSpeed = Drone->MovementComponent ? Drone->MovementComponent->GetMaxSpeed() : 0.f;
		const FVector Offset = Hive->CalculateFlockingOffset(MaxSpeed);
		UE_LOG(LogDevDrones, Display, TEXT("%.2f s %s at %s, %.0f from the player, flocking offset %s (%.0f) among %d, %d shots"), Now(), *Drone->GetName(),
			*Drone->GetActorLocation().ToString(), PlayerPawn ? FVector::Dist(Drone->GetActorLocation(), PlayerPawn->GetActorLocation()) : 0.0,
			*Offset.ToString(), Offset.Size(), Hive->GetLastActiveDroneCount(), Entry.Shots);
	}
}

// Polled every frame after the start, not at ReportInterval, so a raised key is answered in the
// next check. The key is left alone while a salvo is under way.
void ADevDroneSwarm::WatchBigDrone()
{
	const ADrone* Big = BigDrone.Get();
	UBlackboardComponent* Board = Big ? DevDroneSwarmPrivate::BoardOf(*Big) : nullptr;
	URocketsShootingComponent* Salvo = Rockets.Get();
	if (!Board || !Salvo || !Board->GetValueAsBool(TEXT("CanShootRockets")) || Salvo->IsShootingRockets())
	{
		return;
	}
	// The tree found a salvo may go: the target stands beyond the trigger range.
	const UObject* Target = Board->GetValueAsObject(TEXT("TargetCharacter"));
	const AActor* TargetActor = Cast<AActor>(Target);
	UE_LOG(LogDevDrones, Display, TEXT("%.2f s %s may fire a salvo: %s is %.0f away, beyond its range %.0f"), Now(), *Big->GetName(),
		TargetActor ? *TargetActor->GetName() : TEXT("no target"), TargetActor ? FVector::Dist(Big->GetActorLocation(), TargetActor->GetActorLocation()) : 0.0,
		Board->GetValueAsFloat(TEXT("RocketsTriggerRange")));
	// Lowering the key makes one raise give one salvo. Left raised, it would pass the check above
	// again as soon as the component stopped shooting.
	Board->SetValueAsBool(TEXT("CanShootRockets"), false);
	Salvo->ShootRockets(false);
}

// Bound to every drone's controller, the big one's included. A drone that is already aggressive is
// left as it is, so further sightings neither log nor set the state again.
void ADevDroneSwarm::OnDroneSpotted(APawn* SpottedTarget, APawn* ControlledPawn)
{
	ABaseAIController* Controller = ControlledPawn ? Cast<ABaseAIController>(ControlledPawn->GetController()) : nullptr;
	if (!Controller || !SpottedTarget || !Controller->AIStateComponent || Controller->AIStateComponent->IsState(EAIState::AGGRESIVE))
	{
		return;
	}
	UE_LOG(LogDevDrones, Display, TEXT("%.2f s %s spots %s %.0f away"), Now(), *ControlledPawn->GetName(), *SpottedTarget->GetName(),
		FVector::Dist(ControlledPawn->GetActorLocation(), SpottedTarget->GetActorLocation()));
	Controller->SetAIState(EAIState::AGGRESIVE, false);
}

void ADevDroneSwarm::OnSalvoStarted()
{
	// Counted before logging, so the first salvo is number 1 and OnSalvoStopped prints the same
	// number.
	++Salvos;
	UE_LOG(LogDevDrones, Display, TEXT("%.2f s %s's salvo %d starts"), Now(), BigDrone.IsValid() ? *BigDrone->GetName() : TEXT("?"), Salvos);
	if (URocketsShootingComponent* Salvo = Rockets.Get())
	{
		// No salvo montage on the big drone: the pod opens at once.
		Salvo->RocketsReady();
	}
}

// RocketsFired is a running total: after two salvos of four launched rockets each, the second line
// says 8.
void ADevDroneSwarm::OnSalvoStopped()
{
	UE_LOG(LogDevDrones, Display, TEXT("%.2f s %s's salvo %d ends (%d rockets so far)"), Now(), BigDrone.IsValid() ? *BigDrone->GetName() : TEXT("?"), Salvos,
		RocketsFired);
}

void ADevDroneSwarm::OnStateChanged(EAIState OldState, EAIState NewState, TWeakObjectPtr<ADrone> Drone)
{
	if (NewState == EAIState::AGGRESIVE)
	{
		// A set, and nothing is taken out of it: a drone that calms down and turns aggressive
		// again still counts once.
		AggressiveDrones.Add(Drone);
	}
	// The time is stored now because the line is written later, from Tick. The swarm parameters
	// are not stored: ReportStateChanges reads them when it logs.
	PendingStateChanges.Add({Drone, Now(), OldState, NewState});
}

void ADevDroneSwarm::ReportStateChanges()
{
	using namespace DevDroneSwarmPrivate;
	for (const FStateChange& Change : PendingStateChanges)
	{
		const ADrone* Changed = Change.Drone.Get();
		// A drone destroyed between its change and this report has no name left to print, so its
		// entry is dropped.
		if (!Changed)
		{
			continue;
		}
		UE_LOG(LogDevDrones, Display, TEXT("%.2f s %s: %s -> %s, %s"), Change.Time, *Changed->GetName(), StateName(Change.OldState), StateName(Change.NewState),
			Changed->DroneHiveComponent ? *(TEXT("swarm set ") + SetText(Changed->DroneHiveComponent->GetCurrentParameters())) : TEXT("no swarm"));
	}
	PendingStateChanges.Reset();
}

void ADevDroneSwarm::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// The weapons can outlive this actor, so its handlers are taken off them here. Removal by
	// handle leaves other listeners on the same weapon in place.
	for (FWatchedDrone& Entry : Watched)
	{
		if (ARifle* Gun = Entry.Rifle.Get())
		{
			Gun->OnShotTaken.Remove(Entry.ShotHandle);
		}
	}
	if (ARifle* Pod = Launcher.Get())
	{
		Pod->OnShotTaken.Remove(RocketHandle);
	}
	Super::EndPlay(EndPlayReason);
}
