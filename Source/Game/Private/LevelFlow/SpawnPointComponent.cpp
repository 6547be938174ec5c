/*
 * Spawns an actor of one class at its owner and removes it again, at start, by trigger or on
 * request. Requests raise a pending mark and go to the spawning manager; ExecuteSpawnStep and
 * ExecuteDespawnStep do the work and take the mark down. While either mark is up, further requests
 * are dropped. Despawning records the actor's transform for a later spawn, and sets bDestroyed if
 * the actor was dead, which makes CanSpawn refuse. SpawnActor goes round the queue and spawns at
 * once.
 */
#include "LevelFlow/SpawnPointComponent.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/TriggerBox.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "LevelFlow/SpawningManager.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Loot/LootInteractiveComponent.h"

// ASpawnPoint puts this same tag on its pawns, so a change of the text affects both.
const FName USpawnPointComponent::SpawnedChildTag(TEXT("SPChild"));

namespace SpawnPointComponentPrivate
{
// Each of pitch, yaw and roll taken into [0, 360) is 0.
bool IsZeroRotation(const FRotator& Rotation)
{
	auto Wrapped = [](double Angle) { return FMath::Fmod(FMath::Fmod(Angle, 360.0) + 360.0, 360.0); };
	return Wrapped(Rotation.Pitch) == 0.0 && Wrapped(Rotation.Yaw) == 0.0 && Wrapped(Rotation.Roll) == 0.0;
}
}

USpawnPointComponent::USpawnPointComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	// Without this the engine does not call InitializeComponent, the manager stays null and every
	// queued request is dropped.
	bWantsInitializeComponent = true;
}

UClass* USpawnPointComponent::GetPawnClass(const TSubclassOf<APawn>& Class) const
{
	return Class.Get();
}

void USpawnPointComponent::InitializeComponent()
{
	Super::InitializeComponent();
	SpawningManager = UGlobalFunctionLibrary::GetSpawningManager(GetOwner());
}

void USpawnPointComponent::BeginPlay()
{
	// The two modes are independent. TRIGGER without a volume binds nothing, and AUTO for
	// despawning is handled in EndPlay.
	if (SpawnMode == ESpawnerMode::AUTO)
	{
		SpawnRequest();
	}
	else if (SpawnMode == ESpawnerMode::TRIGGER && SpawnTriggerVolume)
	{
		SpawnTriggerVolume->OnActorBeginOverlap.AddUniqueDynamic(this, &USpawnPointComponent::SpawnTriggerOverlap);
	}
	if (DespawnMode == ESpawnerMode::TRIGGER && DespawnTriggerVolume)
	{
		DespawnTriggerVolume->OnActorBeginOverlap.AddUniqueDynamic(this, &USpawnPointComponent::DespawnTriggerOverlap);
	}
	Super::BeginPlay();
}

void USpawnPointComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (DespawnMode == ESpawnerMode::AUTO)
	{
		QueueDespawn();
	}
}

bool USpawnPointComponent::CanSpawn() const
{
	// bDestroyed keeps an actor that was dead when despawned from coming back.
	return GetPawnClass(SpawnActorClass) && !SpawnedActor.IsValid() && !bSpawnRequestPending && !bDespawnRequestPending && !bDestroyed;
}

void USpawnPointComponent::SpawnRequest()
{
	// Another game state gives no manager: nothing could ever serve the request.
	if (!SpawningManager || !CanSpawn())
	{
		return;
	}
	// Raised before the call, since the step that serves the request takes it down again.
	bSpawnRequestPending = true;
	SpawningManager->RequestSpawnStep(this, 1);
}

void USpawnPointComponent::DespawnRequest()
{
	QueueDespawn();
}

void USpawnPointComponent::QueueDespawn()
{
	// A refused despawn is not kept for later: touching the despawn trigger while a spawn still
	// waits has no effect. Whether there is an actor to remove is checked in the step itself.
	if (!SpawningManager || bSpawnRequestPending || bDespawnRequestPending)
	{
		return;
	}
	bDespawnRequestPending = true;
	SpawningManager->RequestDespawn(this);
}

void USpawnPointComponent::SpawnTriggerOverlap(AActor* /*OverlappedActor*/, AActor* OtherActor)
{
	if (Cast<AFPPCharacter>(OtherActor))
	{
		SpawnRequest();
	}
}

void USpawnPointComponent::DespawnTriggerOverlap(AActor* /*OverlappedActor*/, AActor* OtherActor)
{
	if (Cast<AFPPCharacter>(OtherActor))
	{
		QueueDespawn();
	}
}

// Returns 0 when an actor was spawned, 1 when the request ended without a new one, and 2 when
// there is no world; in that last case the pending mark stays up.
uint8 USpawnPointComponent::ExecuteSpawnStep()
{
	using namespace SpawnPointComponentPrivate;
	if (!GetWorld())
	{
		return 2;
	}
	if (bSpawned)
	{
		// The request ends here, so its mark goes too; a kept mark would refuse every request.
		bSpawnRequestPending = false;
		return 1;
	}
	const AActor* Owner = GetOwner();
	FVector Location = Owner && Owner->GetRootComponent() ? Owner->GetActorLocation() : FVector::ZeroVector;
	if (UClass* Class = GetPawnClass(SpawnActorClass))
	{
		if (const ACharacter* Character = Cast<ACharacter>(Class->GetDefaultObject()))
		{
			if (const UCapsuleComponent* Capsule = Character->GetCapsuleComponent())
			{
				// Lifts a character from its middle to its feet: an owner at height 200 and a half
				// height of 90 give 290. Other classes spawn at the owner's location.
				Location.Z += Capsule->GetUnscaledCapsuleHalfHeight() * Capsule->GetComponentScale().Z;
			}
		}
	}
	// Zero stands for no recorded location. A recorded one replaces the lifted value whole, as it
	// was read from the actor itself and needs no lift.
	if (bSpawnAtDespawnTransform && !DespawnLocation.IsZero())
	{
		Location = DespawnLocation;
	}
	FRotator Rotation;
	if (bSpawnAtDespawnTransform && !IsZeroRotation(DespawnRotation))
	{
		Rotation = DespawnRotation;
	}
	else
	{
		Rotation = Owner && Owner->GetRootComponent() ? Owner->GetActorRotation() : FRotator::ZeroRotator;
		// The quarter turn applies only to the owner's rotation: a yaw of 30 gives 120. A recorded
		// rotation is used as it is.
		Rotation.Yaw += 90.0;
	}

	// Taken down before the attempt, so a failed spawn does not block later requests.
	bSpawnRequestPending = false;
	AActor* Actor = SpawnActorAtTransform(Location, Rotation);
	if (!Actor)
	{
		return 1;
	}
	// The state is complete before the broadcasts, so a listener may ask for a despawn right away
	// and have it accepted.
	SpawnedActor = Actor;
	bSpawned = true;
	bDestroyed = false;
	OnActorSpawned.Broadcast(this, Actor);
	OnSpawnCompleted.Broadcast(this);
	return 0;
}

AActor* USpawnPointComponent::SpawnActorAtTransform(const FVector& Location, const FRotator& Rotation)
{
	UWorld* World = GetWorld();
	UClass* Class = GetPawnClass(SpawnActorClass);
	if (!World || !Class)
	{
		return nullptr;
	}
	FActorSpawnParameters Params;
	Params.SpawnCollisionHandlingOverride = bDontSpawnWhenCollide ? ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding
																  : ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
	AActor* Actor = World->SpawnActor(Class, &Location, &Rotation, Params);
	if (Actor)
	{
		// The spawn is not deferred: in a running level the actor has already begun play, so the
		// setup changes a live actor.
		SetupSpawnedActor(Actor);
	}
	return Actor;
}

void USpawnPointComponent::SetupSpawnedActor(AActor* Actor)
{
	if (!Actor)
	{
		return;
	}
	if (bDisableLoot)
	{
		TArray<ULootInteractiveComponent*> Loots;
		Actor->GetComponents<ULootInteractiveComponent>(Loots);
		for (ULootInteractiveComponent* Loot : Loots)
		{
			Loot->Slots.Empty();
			if (Loot->Slots.IsEmpty())
			{
				Loot->Deactivate();
			}
		}
	}
	if (UAIComponent* AI = Actor->FindComponentByClass<UAIComponent>())
	{
		// Only the waypoint system and starting waypoint are replaced; the other parameters stay
		// as the actor's class set them.
		AI->AIParams.WaypointSystem = WaypointSystem;
		AI->AIParams.StartingWaypoint = StartingWaypont;
		AI->SetAttitude(AIAttitude);
		AI->SetStance(SensingStance);
		const APawn* Pawn = Cast<APawn>(Actor);
		// A controller that already exists has to be given the changed parameters. Without one
		// they just stay on the component.
		if (ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr)
		{
			Controller->ApplyAIParams(AI->AIParams, false);
		}
	}
	if (UGameplayComponent* Gameplay = Actor->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->PriorityAsTarget = PriorityAsTarget;
	}
	if (UHealthComponent* Health = Actor->FindComponentByClass<UHealthComponent>())
	{
		Health->OnDeath.AddUniqueDynamic(this, &USpawnPointComponent::OnPawnDeath);
	}
	if (UGameplayActivationComponent* Activation = Actor->FindComponentByClass<UGameplayActivationComponent>())
	{
		Activation->ActivationPolicy = ActivationPolicy;
		Activation->OptimizationParams = OptimizationParams;
	}
}

void USpawnPointComponent::OnPawnDeath(APawn* Pawn)
{
	// Only reports the death. The actor stays recorded as spawned, and bDestroyed is decided when
	// it is despawned.
	OnSpawnedActorDestroyed.Broadcast(this, Pawn);
}

bool USpawnPointComponent::ExecuteDespawnStep()
{
	AActor* Actor = SpawnedActor.Get();
	// With the actor already gone the request ends without a broadcast, but the mark must still go
	// or later requests would be refused.
	if (!Actor)
	{
		bDespawnRequestPending = false;
		return false;
	}
	// The two members are filled by the call, and ExecuteSpawnStep reads them when
	// bSpawnAtDespawnTransform is set.
	DespawnActor(Actor, DespawnLocation, DespawnRotation);
	bSpawned = false;
	bDespawnRequestPending = false;
	SpawnedActor = nullptr;
	OnDespawnCompleted.Broadcast(this);
	return true;
}

void USpawnPointComponent::DespawnActor(AActor* Actor, FVector& OutLocation, FRotator& OutRotation)
{
	if (UGameplayComponent* Gameplay = Actor->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->BroadcastForceDestroyed();
	}
	bDestroyed = false;
	if (UHealthComponent* Health = Actor->FindComponentByClass<UHealthComponent>())
	{
		// Unbound first, so that removing a living actor is not reported as its death.
		Health->OnDeath.RemoveDynamic(this, &USpawnPointComponent::OnPawnDeath);
		// An actor without a health component counts as not destroyed and can be spawned again.
		bDestroyed = !Health->IsAlive();
	}
	const bool bRooted = Actor->GetRootComponent() != nullptr;
	// Read before the actor is destroyed below, while it still has a place in the level.
	OutLocation = bRooted ? Actor->GetActorLocation() : FVector::ZeroVector;
	OutRotation = bRooted ? Actor->GetActorRotation() : FRotator::ZeroRotator;
	OnActorDespawned.Broadcast(this, Actor);
	// A dead actor is not destroyed here; the component just stops following it.
	if (!bDestroyed)
	{
		UPawnFunctionLibrary::DestroyActorAndChildren(Actor);
	}
}

void USpawnPointComponent::OnAfterLoad()
{
	// Must come before the request below, because CanSpawn refuses while bDestroyed is set.
	if (bShouldSpawnIfDestroyedBeforeSave)
	{
		bDestroyed = false;
	}
	if (bSpawnAfterLoad && bSpawned)
	{
		// The save restores the flag, not the pawn: without clearing it the spawn step would
		// refuse the request it was asked for.
		if (!SpawnedActor.IsValid())
		{
			bSpawned = false;
		}
		SpawnRequest();
	}
}

// Needs no manager and does not ask CanSpawn, so an actor spawned earlier is simply no longer
// followed. It uses the owner's transform, scale included, without the capsule lift or quarter
// turn of the queued way, and does not broadcast OnSpawnCompleted.
AActor* USpawnPointComponent::SpawnActor()
{
	UWorld* World = GetWorld();
	const AActor* Owner = GetOwner();
	UClass* Class = GetPawnClass(SpawnActorClass);
	if (!World || !Class)
	{
		return nullptr;
	}
	const FTransform Transform = Owner ? Owner->GetActorTransform() : FTransform::Identity;
	FActorSpawnParameters Params;
	// Spawns even where something is in the way, whatever bDontSpawnWhenCollide says.
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	AActor* Spawned = World->SpawnActor(Class, &Transform, Params);
	if (!Spawned)
	{
		return nullptr;
	}
	SetupSpawnedActor(Spawned);
	Spawned->Tags.AddUnique(SpawnedChildTag);
	SpawnedActor = Spawned;
	bSpawned = true;
	OnActorSpawned.Broadcast(this, Spawned);
	return Spawned;
}
