/*
 * Times, limits and records the AI pawns of one point. Tick decides when a pawn is due,
 * SpawnSinglePawn does the bookkeeping for a served request, and SpawnPawnAt builds the pawn for
 * it as well as for a load. SpawnSinglePawn sets the pause when a limit is reached, and OnPawnDead
 * lifts it while capacity is left. SpawnedActors counts lifetime spawns, DeadSpawnedPawns lifetime
 * deaths, and SpawnedPawns holds the living. The two counts go into the save but the list does
 * not, so OnAfterLoad rebuilds the list from their difference.
 */
#include "LevelFlow/SpawnPoint.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/WaypointSystem.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/FloatingPawn.h"
#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "LevelFlow/SpawningManager.h"
#include "LevelFlow/SpawnPointComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/MyCameraComponent.h"
#include "Save/SaveCreatorComponent.h"
#include "Serialization/Archive.h"
#include "Weapons/Loot/LootInteractiveComponent.h"

namespace SpawnPointPrivate
{
bool IsZeroRotation(const FRotator& Rotation)
{
	// The inner Fmod keeps the sign, so 360 is added before the second one: -90 becomes 270, while
	// 360 and -360 both become 0 and count as no rotation.
	auto Wrapped = [](double Angle) { return FMath::Fmod(FMath::Fmod(Angle, 360.0) + 360.0, 360.0); };
	return Wrapped(Rotation.Pitch) == 0.0 && Wrapped(Rotation.Yaw) == 0.0 && Wrapped(Rotation.Roll) == 0.0;
}

const FName SearchFPPTag(TEXT("SearchFPP"));
}

ASpawnPoint::ASpawnPoint(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	// PostInitializeComponents turns the tick on for a point without tags; a tagged one keeps it
	// off there, so its own timer does not run.
	PrimaryActorTick.bStartWithTickEnabled = false;
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("RootComponent"));
	SetRootComponent(Root);
}

// Reads the capsule from the class default object, so the offset is known before any pawn exists.
// A character's location is the middle of its capsule, and without this lift it would start half
// sunk into the floor.
void ASpawnPoint::UpdateSpawnHeightOffset()
{
	// Cleared first, so that no class, or one without a capsule, does not keep the offset of the
	// class before it.
	SpawnHeightOffset = 0.f;
	UClass* Class = AICharacterClass.Get();
	if (!Class)
	{
		return;
	}
	const UCapsuleComponent* Capsule = nullptr;
	if (const ACharacter* Character = Cast<ACharacter>(Class->GetDefaultObject()))
	{
		Capsule = Character->GetCapsuleComponent();
	}
	else if (const AFloatingPawn* Floating = Cast<AFloatingPawn>(Class->GetDefaultObject()))
	{
		Capsule = Floating->GetCapsuleComponent();
	}
	if (Capsule)
	{
		// A half height of 88 with a Z scale of 1.5 gives an offset of 132.
		SpawnHeightOffset = Capsule->GetUnscaledCapsuleHalfHeight() * Capsule->GetComponentScale().Z;
	}
}

void ASpawnPoint::PostLoad()
{
	Super::PostLoad();
	// The offset is not a property and is not stored with the point, so it is worked out again
	// once the class has been loaded.
	UpdateSpawnHeightOffset();
}

void ASpawnPoint::PostActorCreated()
{
	Super::PostActorCreated();
	// A point spawned at run time is never loaded: it takes its offset here instead.
	UpdateSpawnHeightOffset();
}

void ASpawnPoint::Serialize(FArchive& Ar)
{
	// AIParams is not marked SaveGame, so its waypoint and system travel in two marked copies.
	// They must be filled before Super::Serialize, which writes them out; an ordinary package save
	// leaves them alone.
	if (Ar.IsSaving() && Ar.IsSaveGame())
	{
		SavedStartingWaypoint = AIParams.StartingWaypoint;
		SavedWaypointSystem = AIParams.WaypointSystem;
	}
	Super::Serialize(Ar);
}

void ASpawnPoint::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	const AMyGameState* State = Cast<AMyGameState>(GetWorld() ? GetWorld()->GetGameState() : nullptr);
	SpawningManager = State ? State->SpawningManager.Get() : nullptr;
	// Cleared here so that OnPawnDead can test this one flag alone.
	if (!bSpawnAfterDeath)
	{
		bWaitTimeAfterDeath = false;
	}
	// The tags are read once, here. From now on a tagged point fails IsRegistrationConsistent, and
	// ignores starts and stops, until a group calls SetAddedToGroup(true).
	if (!Tags.IsEmpty())
	{
		bBelongsToGroup = true;
	}
	else
	{
		SetActorTickEnabled(true);
	}
	if (bUseNewAIParams && AICharacterClass.Get())
	{
		if (const UAIComponent* AI = AICharacterClass.GetDefaultObject()->FindComponentByClass<UAIComponent>())
		{
			AIParams = AI->AIParams;
		}
		// These three replace what came from the class, so they must follow the whole-struct copy
		// above. If the class has no AI component, they go over the point's own AIParams.
		AIParams.StartingWaypoint = StartingWaypont;
		AIParams.Stance = SensingStance;
		AIParams.WaypointSystem = WaypointSystem;
	}
}

// Affects pawns spawned from now on; living ones stay as they are. A null class zeroes the height
// offset and keeps the old AIParams, and SpawnPawnAt then returns null.
void ASpawnPoint::SetAICharacterClass(TSubclassOf<APawn> Class)
{
	AICharacterClass = Class;
	UpdateSpawnHeightOffset();
	if (!AICharacterClass.Get())
	{
		return;
	}
	if (const UAIComponent* AI = AICharacterClass.GetDefaultObject()->FindComponentByClass<UAIComponent>())
	{
		// The class's parameters replace the point's whole AIParams, even without bUseNewAIParams,
		// so a waypoint set earlier is lost unless it is also held in StartingWaypont.
		AIParams = AI->AIParams;
		if (bUseNewAIParams)
		{
			AIParams.StartingWaypoint = StartingWaypont;
			AIParams.Stance = SensingStance;
			AIParams.WaypointSystem = WaypointSystem;
		}
	}
}

void ASpawnPoint::StartSpawning()
{
	if (!IsRegistrationConsistent() || (SpawnpointCapacity != 0 && SpawnedActors >= SpawnpointCapacity))
	{
		return;
	}
	// Fills the timer so the first pawn need not wait: with an interval of 15, the next tick of
	// 0.016 makes 15.016, which passes the strict test in Tick. bSpawningPaused is not touched, so
	// a point paused at a limit stays paused.
	ActualTimeAfterSpawn = TimeBetweenSpawns;
	bStartSpawning = true;
}

void ASpawnPoint::StopSpawning()
{
	if (!IsRegistrationConsistent())
	{
		return;
	}
	bStartSpawning = false;
	bSpawningPaused = false;
	ActualTimeAfterSpawn = 0.f;
}

void ASpawnPoint::DespawnAllActors()
{
	while (!SpawnedPawns.IsEmpty())
	{
		APawn* Pawn = SpawnedPawns.Last();
		// The pawn leaves the list before it is cleaned up, so every pass shortens the list and
		// the loop ends even on null entries. The lifetime counts are not reset.
		SpawnedPawns.Remove(Pawn);
		if (IsValid(Pawn))
		{
			UPawnFunctionLibrary::InstantCleanBody(Pawn);
		}
	}
	StopSpawning();
}

void ASpawnPoint::Tick(float DeltaSeconds)
{
	// Time also runs while the point is paused. If the pause began at 0 and a pawn dies 20 seconds
	// later, an interval of 15 has already passed and the next pawn is due at once, unless
	// bWaitTimeAfterDeath resets the timer.
	ActualTimeAfterSpawn += DeltaSeconds;
	if (bStartSpawning && !bSpawningPaused && IsRegistrationConsistent())
	{
		const bool bRoom = MaxSpawnedActorsOnLevel == 0 || SpawnedPawns.Num() < MaxSpawnedActorsOnLevel;
		const bool bDeathAllows = !bSpawnAfterDeath || SpawnedPawns.IsEmpty();
		if (ActualTimeAfterSpawn > TimeBetweenSpawns && bRoom && bDeathAllows)
		{
			// Counts down only while a spawn is otherwise due. It starts at 0, so the first check
			// is immediate; a wait of 0 after being seen means a check on every tick.
			VisibilityCheckTimeLeft -= DeltaSeconds;
			if (VisibilityCheckTimeLeft <= 0.f)
			{
				if (!bCanSpawnWhenVisible && IsVisibleToPlayer())
				{
					VisibilityCheckTimeLeft = TimeBetweenVisibilityChecks;
				}
				else
				{
					// The timer is not reset here but when the pawn exists, so this branch is
					// reached again on later ticks while the request waits. The pending mark keeps
					// the point from being queued twice.
					QueueSpawnRequest();
					VisibilityCheckTimeLeft = 0.f;
				}
			}
		}
	}
	Super::Tick(DeltaSeconds);
}

bool ASpawnPoint::IsVisibleToPlayer()
{
	// The lookup is repeated until there is a player pawn of this class. With no player, camera or
	// world the point counts as unseen, so spawning is not held up.
	if (!CachedPlayerCharacter)
	{
		CachedPlayerCharacter = Cast<AFPPCharacter>(UGameplayStatics::GetPlayerPawn(this, 0));
	}
	const AFPPCharacter* Player = CachedPlayerCharacter;
	const UCameraComponent* Camera = Player ? Player->Camera.Get() : nullptr;
	UWorld* World = GetWorld();
	if (!Player || !Camera || !World)
	{
		return false;
	}
	FVector Direction = GetActorLocation() - Player->GetActorLocation();
	// A player within 0.0001 units gives a zero direction, whose cosine is 0 and angle 90 degrees:
	// unseen at a field of view of 80, passed on to the trace at 100.
	Direction = Direction.SizeSquared() < 1e-8 ? FVector::ZeroVector : Direction.GetUnsafeNormal();
	const double Cosine = FMath::Clamp(FVector::DotProduct(Direction, Camera->GetForwardVector()), -1.0, 1.0);
	// The angle is measured from the view axis, so a value of 80 lets through points up to 80
	// degrees to either side.
	if (FMath::RadiansToDegrees(FMath::Acos(Cosine)) > Camera->FieldOfView)
	{
		return false;
	}
	FCollisionQueryParams Params(SpawnPointPrivate::SearchFPPTag, true, this);
	// The point's own pawns often stand right on it; if they blocked the trace, they would make it
	// look hidden.
	for (const APawn* Pawn : SpawnedPawns)
	{
		Params.AddIgnoredActor(Pawn);
	}
	FHitResult Hit;
	if (World->LineTraceSingleByChannel(Hit, GetActorLocation(), Camera->GetComponentLocation(), ECC_Visibility, Params))
	{
		// The trace ends at the camera, so meeting the player's own body first still means a clear
		// view. Any other first hit hides the point.
		return Hit.GetActor() == Player;
	}
	return true;
}

bool ASpawnPoint::QueueSpawnRequest()
{
	// Another game state has no manager: nothing would ever serve the request.
	if (bSpawnRequestPending || !SpawningManager)
	{
		return false;
	}
	// Marked before the call: were the manager to serve the point at once, a mark set afterwards
	// would stay up and block later requests.
	bSpawnRequestPending = true;
	SpawningManager->RequestPointSpawn(this);
	return true;
}

void ASpawnPoint::SpawnSinglePawn()
{
	if (APawn* Pawn = SpawnPawnAt(FVector::ZeroVector, FRotator::ZeroRotator))
	{
		// Listed before the broadcasts, so listeners find the pawn in SpawnedPawns. SpawnedActors
		// still has the old count then, and the pending mark is still up, so QueueSpawnRequest
		// called from a listener returns false.
		SpawnedPawns.Add(Pawn);
		ActualTimeAfterSpawn = 0.f;
		OnPawnSpawned.Broadcast(Pawn, SpawnGroupIndex);
		OnPawnSpawnedNative.Broadcast(this, Pawn);
		++SpawnedActors;
		// The count is at least 1 here, so a capacity of 0 never matches and stays unlimited.
		if (SpawnedActors == SpawnpointCapacity)
		{
			OnAllObjectsSpawned.Broadcast();
			bSpawningPaused = true;
			ActualTimeAfterSpawn = 0.f;
		}
		// With a limit of 2 and a capacity of 5, the second pawn pauses the point and a death
		// resumes it; after the fifth, OnPawnDead no longer lifts the pause.
		if (MaxSpawnedActorsOnLevel == SpawnedPawns.Num())
		{
			bSpawningPaused = true;
			ActualTimeAfterSpawn = 0.f;
		}
		if (UHealthComponent* Health = Pawn->FindComponentByClass<UHealthComponent>())
		{
			Health->OnDeath.AddUniqueDynamic(this, &ASpawnPoint::OnPawnDead);
		}
		if (UGameplayComponent* Gameplay = Pawn->FindComponentByClass<UGameplayComponent>())
		{
			Gameplay->PriorityAsTarget = PriorityAsTarget;
		}
		if (UGameplayActivationComponent* Activation = Pawn->FindComponentByClass<UGameplayActivationComponent>())
		{
			Activation->OptimizationParams = OptimizationParams;
			Activation->ActivationPolicy = ActivationPolicy;
		}
		bSpawnRequestPending = false;
		return;
	}
	// The mark goes before the broadcast, so a listener may queue the point again. The timer keeps
	// its value, so a ticking point asks again on its next tick.
	bSpawnRequestPending = false;
	OnSpawnRefusedNative.Broadcast(this);
}

APawn* ASpawnPoint::SpawnPawnAt(FVector Location, FRotator Rotation)
{
	UWorld* World = GetWorld();
	UClass* Class = AICharacterClass.Get();
	if (!Class || !World || World->bIsTearingDown)
	{
		return nullptr;
	}
	// Zero means "at the point", so the world origin itself cannot be asked for. A point at height
	// 100 with an offset of 88 spawns at 193.
	if (Location.IsZero())
	{
		Location = GetActorLocation() + FVector(0.0, 0.0, 5.0 + SpawnHeightOffset);
	}
	if (SpawnPointPrivate::IsZeroRotation(Rotation))
	{
		Rotation = GetActorRotation();
	}
	const FTransform Transform(Rotation, Location);
	const ESpawnActorCollisionHandlingMethod Handling = bDontSpawnWhenCollide ? ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding
																			  : ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
	// Deferred, so the tags and the weapon drop flag are in place before the pawn finishes
	// construction and begins play.
	APawn* Pawn = World->SpawnActorDeferred<APawn>(Class, Transform, this, nullptr, Handling);
	if (!Pawn)
	{
		return nullptr;
	}
	Pawn->Tags.Append(TagsForSpawnedActor);
	Pawn->Tags.Add(USpawnPointComponent::SpawnedChildTag);
	if (bDisableLoot)
	{
		if (UAIWeaponComponent* Weapons = Pawn->FindComponentByClass<UAIWeaponComponent>())
		{
			Weapons->bShouldDropWeaponOnDeath = false;
		}
	}
	Pawn->FinishSpawning(Transform);
	// Code that runs while spawning finishes can destroy the pawn again, so the pointer is checked
	// a second time.
	if (!IsValid(Pawn))
	{
		return nullptr;
	}
	if (bDisableLoot)
	{
		// Done after FinishSpawning, because components added in a Blueprint exist only from then
		// on.
		TArray<ULootInteractiveComponent*> Loots;
		Pawn->GetComponents<ULootInteractiveComponent>(Loots);
		for (ULootInteractiveComponent* Loot : Loots)
		{
			Loot->Slots.Empty();
			Loot->Deactivate();
		}
	}
	if (UAIComponent* AI = Pawn->FindComponentByClass<UAIComponent>())
	{
		if (AController* Controller = Pawn->GetController())
		{
			if (ABaseAIController* AIController = Cast<ABaseAIController>(Controller))
			{
				// A pawn that already has a controller may be following a route, which is stopped
				// before the point's parameters are applied.
				if (AIController->WaypointSystem)
				{
					AIController->WaypointSystem->Stop();
				}
				AIController->ApplyAIParams(AIParams, true);
			}
		}
		else
		{
			// Set before the controller is created, so the parameters are in place when it takes
			// over the pawn.
			AI->SetAIParams(AIParams);
			Pawn->SpawnDefaultController();
		}
		AI->SetAttitude(AIAttitude);
	}
	return Pawn;
}

void ASpawnPoint::OnPawnDead(APawn* Pawn)
{
	SpawnedPawns.Remove(Pawn);
	OnSpawnedPawnDied.Broadcast(Pawn);
	++DeadSpawnedPawns;
	// The last death of a limited point ends here, with the pause left on. A capacity of 0 never
	// matches, since the count is at least 1.
	if (DeadSpawnedPawns == SpawnpointCapacity)
	{
		OnSpawnPointFinished.Broadcast();
		OnSpawnPointDepleted.Broadcast(this);
		return;
	}
	if (bSpawningPaused && (SpawnpointCapacity == 0 || SpawnedActors < SpawnpointCapacity))
	{
		bSpawningPaused = false;
	}
	if (bWaitTimeAfterDeath)
	{
		ActualTimeAfterSpawn = 0.f;
	}
}

void ASpawnPoint::SetNewStartingWaypoint(AAIWaypoint* Waypoint)
{
	AIParams.StartingWaypoint = Waypoint;
	AIParams.WaypointSystem = EWaypointSystem::PREDEFINED;
	if (bUseNewAIParams)
	{
		// Kept here too, because SetAICharacterClass rebuilds AIParams from this field.
		StartingWaypont = Waypoint;
	}
}

void ASpawnPoint::SetNewBackgroundStartingWaypoint(AAIWaypoint* Waypoint)
{
	AIParams.StartingWaypoint = Waypoint;
	AIParams.WaypointSystem = EWaypointSystem::PREDEFINED_BACKGROUD;
	if (bUseNewAIParams)
	{
		StartingWaypont = Waypoint;
	}
}

void ASpawnPoint::RequestWaypointForAllActors(AAIWaypoint* Waypoint, bool bForced, bool bSetAsStarting)
{
	if (bSetAsStarting)
	{
		// Reaches pawns still to be spawned; the loop below redirects the living ones.
		SetNewStartingWaypoint(Waypoint);
	}
	for (APawn* Pawn : SpawnedPawns)
	{
		if (ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr)
		{
			Controller->RequestNewWaypoint(Waypoint, bForced, EStance::DEFAULT, EAIAttitude::DEFAULT);
		}
	}
}

void ASpawnPoint::RequestBackgroundWaypointForAllActors(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, bool bSetAsStarting)
{
	if (bSetAsStarting)
	{
		SetNewBackgroundStartingWaypoint(Waypoint);
	}
	for (APawn* Pawn : SpawnedPawns)
	{
		if (ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr)
		{
			Controller->RequestNewBackgroundWaypoint(Waypoint, bResetForegroundWaypoints, EStance::DEFAULT, EAIAttitude::DEFAULT, false);
		}
	}
}

TArray<AActor*> ASpawnPoint::GetSpawnedActorsForSaving() const
{
	// Same order as SpawnedPawns, so a position here equals the Index that
	// RegisterSpawnedActorsForSaving passes on.
	TArray<AActor*> Result;
	for (APawn* Pawn : SpawnedPawns)
	{
		Result.Add(Pawn);
	}
	return Result;
}

void ASpawnPoint::RegisterPawnForSaving(APawn* Pawn, int32 Index, AMyGameStateBase* GameStateBase)
{
	USaveCreatorComponent* Creator = GameStateBase ? GameStateBase->SaveCreator.Get() : nullptr;
	if (!Creator || !Pawn)
	{
		return;
	}
	// The point spawned it, whoever owns it now (its controller, once possessed).
	UObject* Owner = this;
	auto RegisterWithComponents = [Creator, Owner, Index](AActor* Actor)
	{
		Creator->RegisterSaveableObject(Actor, Owner, Index);
		TArray<UActorComponent*> Components;
		Actor->GetComponents(Components);
		for (UActorComponent* Component : Components)
		{
			Creator->RegisterSaveableObject(Component, Owner, Index);
		}
	};
	RegisterWithComponents(Pawn);
	if (AController* Controller = Pawn->GetController())
	{
		RegisterWithComponents(Controller);
	}
}

void ASpawnPoint::RegisterSpawnedActorsForSaving(AMyGameStateBase* GameStateBase)
{
	if (!GameStateBase)
	{
		return;
	}
	for (int32 Index = 0; Index < SpawnedPawns.Num(); ++Index)
	{
		RegisterPawnForSaving(SpawnedPawns[Index], Index, GameStateBase);
	}
}

void ASpawnPoint::OnAfterLoad()
{
	if (SavedStartingWaypoint)
	{
		if (bUseNewAIParams)
		{
			StartingWaypont = SavedStartingWaypoint;
		}
		AIParams.StartingWaypoint = SavedStartingWaypoint;
		SavedStartingWaypoint = nullptr;
	}
	if (!AIParams.bSaveTransform)
	{
		// Without saved transforms the living are not restored but forgotten: 5 spawned and 2 dead
		// becomes 2 spawned, so nothing is re-created below and the other 3 can be spawned anew.
		SpawnedActors = DeadSpawnedPawns;
		// Capacity 0 is unlimited: it never pauses the point.
		bSpawningPaused = SpawnpointCapacity > 0 && DeadSpawnedPawns >= SpawnpointCapacity;
	}
	AIParams.WaypointSystem = SavedWaypointSystem;
	SavedWaypointSystem = EWaypointSystem::EMPTY;

	// A corrupt or hand-edited save must not make the point spawn without end.
	int32 ToRestore = FMath::Max(0, SpawnedActors - DeadSpawnedPawns);
	if (SpawnpointCapacity > 0)
	{
		ToRestore = FMath::Min(ToRestore, SpawnpointCapacity);
	}
	if (MaxSpawnedActorsOnLevel > 0)
	{
		// With capacity 5 and a level limit of 2, a saved 40 spawned and 1 dead gives 39, then 5,
		// then 2.
		ToRestore = FMath::Min(ToRestore, MaxSpawnedActorsOnLevel);
	}
	AMyGameStateBase* State = Cast<AMyGameStateBase>(GetWorld() ? GetWorld()->GetGameState() : nullptr);
	for (int32 Each = 0; Each < ToRestore; ++Each)
	{
		if (APawn* Pawn = SpawnPawnAt(FVector::ZeroVector, FRotator::ZeroRotator))
		{
			if (UHealthComponent* Health = Pawn->FindComponentByClass<UHealthComponent>())
			{
				Health->OnDeath.AddUniqueDynamic(this, &ASpawnPoint::OnPawnDead);
			}
			// Registered before it is added, so Num() is the index the pawn is about to take.
			// SpawnedActors is not raised, as the saved count already includes it.
			RegisterPawnForSaving(Pawn, SpawnedPawns.Num(), State);
			SpawnedPawns.Add(Pawn);
		}
	}
}
