/*
 * Ties the turret to its terminal, its damage reactions and its saved state. BeginPlay hooks
 * death, damage and hacking events; a hack's result is stored first and then carried out, so that
 * a save holds it. A matching hit deactivates the controller and may start DisableTimer, which
 * wakes it again. After a load the side change is redone first, then the boosts, then the health,
 * since each step relies on the one before. The cable is rebuilt from its spline at each
 * construction.
 */
#include "Enemies/Machines/AutonomousTurret.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/SplineComponent.h"
#include "Components/SplineMeshComponent.h"
#include "Engine/World.h"
#include "Enemies/LightOwnersUpdateRateManager.h"
#include "Interaction/HackingInterfaceObject.h"
#include "TimerManager.h"
#include "Weapons/Damage/MyDamageType.h"

AAutonomousTurret::AAutonomousTurret(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CableSpline = CreateDefaultSubobject<USplineComponent>(TEXT("Cable"));
	CableSpline->SetupAttachment(GetRootComponent());
}

void AAutonomousTurret::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	// Construction can run many times on one actor, and AddDynamic does not accept a second
	// identical binding, hence the check first.
	if (HackingInterfaceObjectReference
		&& !HackingInterfaceObjectReference->OnHackingObjectConstructed.IsAlreadyBound(this, &AAutonomousTurret::OnHackingObjectConstructed))
	{
		HackingInterfaceObjectReference->OnHackingObjectConstructed.AddDynamic(this, &AAutonomousTurret::OnHackingObjectConstructed);
	}
	UpdateCable();
}

void AAutonomousTurret::OnHackingObjectConstructed()
{
}

void AAutonomousTurret::BeginPlay()
{
	Super::BeginPlay();
	if (HealthComponent)
	{
		HealthComponent->OnDeath.AddUniqueDynamic(this, &AAutonomousTurret::OnDeath);
		// A turret that starts dead keeps its death hook but gets neither the damage hook nor a
		// link to the terminal.
		if (!HealthComponent->IsAlive())
		{
			return;
		}
		// The flag is read once here, so changing it later neither adds nor removes the damage
		// hook.
		if (bDeactivateDueToDamageEvents)
		{
			HealthComponent->OnDamageReceived.AddUniqueDynamic(this, &AAutonomousTurret::OnDamagedReceived);
		}
	}
	// A turret that already has a hacking result is not linked to the terminal again, so the same
	// hack cannot be applied on top of itself.
	if (HackingInterfaceObjectReference && HackingResultBasedOnPerkLevel == EHackingResult::NotDefined)
	{
		HackingInterfaceObjectReference->RegisterOwningObject(this);
		HackingInterfaceObjectReference->OnHackingSucceeded.AddUniqueDynamic(this, &AAutonomousTurret::OnHackingSucceeded);
	}
}

void AAutonomousTurret::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(DisableTimer);
	}
	// The base turret's EndPlay is skipped below, so its step is repeated here. A step added there
	// later has to be added here too.
	ULightOwnersUpdateRateManager::Get()->UnRegisterMember(this);
	// The plain actor's end of play: the base turret's own steps are done above.
	AEnemyAICharacter::EndPlay(EndPlayReason);
}

void AAutonomousTurret::OnHackingSucceeded(AActor* /*InstigatorActor*/, uint8 PerksUnlocked)
{
	// The perk value is cast straight to the enum, so the enum's numbering must match what the
	// terminal sends.
	HackingResultBasedOnPerkLevel = EHackingResult(PerksUnlocked);
	ProcessHackingResult(HackingResultBasedOnPerkLevel);
}

void AAutonomousTurret::ProcessHackingResult(EHackingResult Result)
{
	switch (Result)
	{
	case EHackingResult::DeactivateTurret:
		if (AController* TurretController = GetController())
		{
			// Without its controller the turret has nothing left to drive it, and no timer brings
			// it back.
			TurretController->UnPossess();
		}
		break;
	case EHackingResult::ChangeTeam:
		if (AIComponent)
		{
			AIComponent->ChangeTeam(EAITeamIdByType::FRIENDLY_AI);
		}
		break;
	case EHackingResult::ChangeTeamAndBoost:
		if (AIComponent)
		{
			AIComponent->ChangeTeam(EAITeamIdByType::FRIENDLY_AI);
		}
		// The boost must follow the side change, because ApplyFriendlyMultipliers does nothing for
		// a turret that is not yet friendly to the player.
		ApplyFriendlyMultipliers();
		break;
	default:
		break;
	}
}

void AAutonomousTurret::OnBeforeSave()
{
	// The value -1 marks that no health was recorded, and OnAfterLoad then leaves the health
	// alone.
	SavedHealth = HealthComponent ? HealthComponent->Health : -1.f;
}

void AAutonomousTurret::OnAfterLoad()
{
	// The saved boosts and health were loaded: the hack's side change is applied again, its
	// boosts counted from the unboosted stats, never on top of what the turret has now.
	const int32 Boosts = FriendlyStatBoosts;
	switch (HackingResultBasedOnPerkLevel)
	{
	case EHackingResult::DeactivateTurret:
		ProcessHackingResult(HackingResultBasedOnPerkLevel);
		break;
	case EHackingResult::ChangeTeam:
	case EHackingResult::ChangeTeamAndBoost:
		// The boosting result takes the plain side change here and does not go through
		// ProcessHackingResult, which would multiply the stats once more.
		if (AIComponent)
		{
			AIComponent->ChangeTeam(EAITeamIdByType::FRIENDLY_AI);
		}
		break;
	default:
		break;
	}
	RestoreFriendlyStatBoosts(Boosts);
	if (HealthComponent && SavedHealth >= 0.f)
	{
		// The clamp needs the restored maximum. With an unboosted maximum of 100, a multiplier of
		// 1.5 and one boost, the maximum is 150 and a saved 140 survives; clamped before the
		// boosts, it would be cut to 100.
		HealthComponent->Health = FMath::Min(SavedHealth, HealthComponent->MaxHealth);
	}
}

void AAutonomousTurret::OnDeath(APawn* /*Pawn*/)
{
	if (HackingInterfaceObjectReference)
	{
		HackingInterfaceObjectReference->UnregisterOwningObject(this);
	}
	if (HealthComponent)
	{
		HealthComponent->OnDeath.RemoveDynamic(this, &AAutonomousTurret::OnDeath);
		// With this hook gone, later hits on the wreck no longer reach DisableTurret.
		HealthComponent->OnDamageReceived.RemoveDynamic(this, &AAutonomousTurret::OnDamagedReceived);
	}
}

void AAutonomousTurret::OnDamagedReceived(const FDamageInfo& DamageInfo)
{
	const UDamageType* DamageType = DamageInfo.DamageType;
	const float Duration = GetDisableDurationForDamageType(DamageType);
	// Zero passes this test and means off without a timer, while -1 is the answer for no matching
	// entry.
	if (Duration > -1.f)
	{
		DisableTurret(DamageType, Duration);
		OnDisableByDamageType.Broadcast(DamageType, true);
	}
}

float AAutonomousTurret::GetDisableDurationForDamageType(const UDamageType* DamageType) const
{
	if (!DamageType)
	{
		return -1.f;
	}
	for (const TPair<TSubclassOf<UDamageType>, float>& Entry : DamageTypesThatDisables)
	{
		const UClass* Key = Entry.Key.Get();
		// A key also matches its subclasses, and keys outside UMyDamageType are ignored. When
		// several keys fit, the first in the map's iteration order gives the duration.
		if (Key && Key->IsChildOf(UMyDamageType::StaticClass()) && DamageType->IsA(Key))
		{
			return Entry.Value;
		}
	}
	return -1.f;
}

void AAutonomousTurret::DisableTurret(const UDamageType* DamageType, float Duration)
{
	if (ABaseAIController* TurretController = AIComponent ? Cast<ABaseAIController>(AIComponent->GetCachedController()) : nullptr)
	{
		TurretController->Deactivate(EDeactivationReason::NotSpecified);
	}
	UPawnFunctionLibrary::PlayAnimMontage(this, DeactivationMontage, 1.f);
	if (Duration > 0.f)
	{
		if (UWorld* World = GetWorld())
		{
			DisablingDamageType = DamageType;
			// Setting the timer on the same handle replaces a running one: a 5 second hit followed
			// by another at second 3 wakes the turret at second 8. The damage type is kept for the
			// broadcast at the end.
			World->GetTimerManager().SetTimer(DisableTimer, this, &AAutonomousTurret::OnDisableTimerEnded, Duration, false);
		}
	}
}

void AAutonomousTurret::OnDisableTimerEnded()
{
	if (ABaseAIController* TurretController = AIComponent ? Cast<ABaseAIController>(AIComponent->GetCachedController()) : nullptr)
	{
		TurretController->Activate();
	}
	UPawnFunctionLibrary::PlayAnimMontage(this, ReactivationMontage, 1.f);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(DisableTimer);
	}
	// The damage type is held weakly, so listeners may receive null if it was collected in the
	// meantime.
	OnDisableByDamageType.Broadcast(DisablingDamageType.Get(), false);
}

// Wakes the turret ahead of its timer, or after a disable that set none. Unlike
// OnDisableTimerEnded it sends no OnDisableByDamageType broadcast.
void AAutonomousTurret::ReactivateTurret()
{
	if (ABaseAIController* TurretController = AIComponent ? Cast<ABaseAIController>(AIComponent->GetCachedController()) : nullptr)
	{
		TurretController->Activate();
	}
	UPawnFunctionLibrary::PlayAnimMontage(this, ReactivationMontage, 1.f);
	if (UWorld* World = GetWorld())
	{
		// Stops a pending timer from activating the turret and playing the montage a second time.
		World->GetTimerManager().ClearTimer(DisableTimer);
	}
}

bool AAutonomousTurret::IsDisableTimerActive() const
{
	const UWorld* World = GetWorld();
	// False also for a turret that was disabled without a duration, so this does not tell whether
	// the turret is on.
	return World && World->GetTimerManager().IsTimerActive(DisableTimer);
}

void AAutonomousTurret::UpdateCable()
{
	if (!CableSpline)
	{
		return;
	}
	// Two points are the least a cable needs. Existing points are kept, and just the first and
	// last are moved below, so a shaped route between them survives.
	if (CableSpline->GetNumberOfSplinePoints() < 2)
	{
		CableSpline->ClearSplinePoints(false);
		CableSpline->AddSplinePoint(GetActorLocation(), ESplineCoordinateSpace::World, false);
		CableSpline->AddSplinePoint(GetActorLocation(), ESplineCoordinateSpace::World, false);
	}
	const int32 Last = CableSpline->GetNumberOfSplinePoints() - 1;
	CableSpline->SetLocationAtSplinePoint(0, GetActorLocation() + BeginningCableMeshOffset, ESplineCoordinateSpace::World, false);
	// Without a terminal both ends sit at the turret, apart from their offsets.
	const FVector End = HackingInterfaceObjectReference ? HackingInterfaceObjectReference->GetActorLocation() : GetActorLocation();
	CableSpline->SetLocationAtSplinePoint(Last, End + EndCableMeshOffset, ESplineCoordinateSpace::World, false);
	// Straight segments.
	for (int32 Point = 0; Point <= Last; ++Point)
	{
		CableSpline->SetTangentsAtSplinePoint(Point, FVector::ZeroVector, FVector::ZeroVector, ESplineCoordinateSpace::Local, false);
	}
	// The edits above pass false for updating, so the spline is recomputed once here; the segment
	// meshes below read from the result.
	CableSpline->UpdateSpline();

	// The segments of the previous run go first, otherwise each construction would leave another
	// set behind.
	for (USplineMeshComponent* Old : CableMeshes)
	{
		if (Old)
		{
			Old->DestroyComponent();
		}
	}
	CableMeshes.Empty();
	if (!CableMesh)
	{
		return;
	}
	// One mesh spans each pair of neighbouring points: four points give Last 3 and segments 0, 1
	// and 2.
	for (int32 Point = 0; Point < Last; ++Point)
	{
		USplineMeshComponent* Segment = NewObject<USplineMeshComponent>(this);
		Segment->SetStaticMesh(CableMesh);
		Segment->SetStartAndEnd(CableSpline->GetLocationAtSplinePoint(Point, ESplineCoordinateSpace::Local),
			CableSpline->GetTangentAtSplinePoint(Point, ESplineCoordinateSpace::Local),
			CableSpline->GetLocationAtSplinePoint(Point + 1, ESplineCoordinateSpace::Local),
			CableSpline->GetTangentAtSplinePoint(Point + 1, ESplineCoordinateSpace::Local));
		Segment->RegisterComponent();
		CableMeshes.Add(Segment);
	}
}
