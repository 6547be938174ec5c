/*
 * Assembles the small drone and keeps its entry in the world's active list in step with its
 * activation. Begin play and the activation event add the drone; deactivation and end of play
 * remove it; all four do so only when it has a hive component. The static functions reach the list
 * through the world of the object they are given and answer with empty or zero values when there
 * is no world or list.
 */
#include "Enemies/Drones/Drone.h"

#include "AI/FightAreaUserComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/OverlapResult.h"
#include "Engine/World.h"
#include "Enemies/Drones/ActiveDronesSubsystem.h"
#include "Enemies/Drones/DroneHealthComponent.h"
#include "Enemies/Drones/DroneHiveComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"

const FName ADrone::DroneHiveComponentName(TEXT("DroneHiveComponent"));

namespace DronePrivate
{
// The result is null without a context, a world or the subsystem, and each caller checks for that.
UActiveDronesSubsystem* ListOf(const UObject* WorldContext)
{
	const UWorld* World = WorldContext ? WorldContext->GetWorld() : nullptr;
	return World ? World->GetSubsystem<UActiveDronesSubsystem>() : nullptr;
}

// A drone without an activation component counts as switched off, so begin play does not list it.
bool IsSwitchedOn(const ADrone& Drone)
{
	return Drone.GameplayActivationComponent && Drone.GameplayActivationComponent->IsOwnerActive();
}
}

ADrone::ADrone(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	EyesSocketName = FName(TEXT("EyesSocket"));
	WeaponComponent = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("WeaponComponent"));
	HealthComponent = CreateDefaultSubobject<UDroneHealthComponent>(TEXT("HealthComponent"));
	CursorSnapComponent = CreateDefaultSubobject<UCursorSnapSphereComponent>(TEXT("CursorSnapComponent"));
	CursorSnapComponent->SetupAttachment(GetRootComponent());
	// Optional, so a subclass can suppress it by name; the pointer may therefore be null and is
	// tested before the list is touched.
	DroneHiveComponent = CreateOptionalDefaultSubobject<UDroneHiveComponent>(DroneHiveComponentName);
	FightAreaUserComponent = CreateDefaultSubobject<UFightAreaUserComponent>(TEXT("FightAreaUserComponent"));
	FightAreaUserComponent->FightingStyle = EAIFightingStyle::FLOATING;
}

void ADrone::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (GameplayActivationComponent)
	{
		// Bound before begin play, so a switch after this point reaches the handlers. The unique
		// form keeps a repeated call from binding twice.
		GameplayActivationComponent->OnActivatedOwner.AddUniqueDynamic(this, &ADrone::OnOwnerActivated);
		GameplayActivationComponent->OnDeactivatedOwner.AddUniqueDynamic(this, &ADrone::OnOwnerDeactivated);
	}
}

void ADrone::BeginPlay()
{
	Super::BeginPlay();
	// Covers a drone that is already on when play begins; one switched on later comes in through
	// OnOwnerActivated.
	if (DroneHiveComponent && DronePrivate::IsSwitchedOn(*this))
	{
		AddActiveDrone(this);
	}
}

void ADrone::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// The entry is taken out while the drone still has its world, from which the list is found. A
	// drone that was deactivated earlier is no longer listed and is skipped.
	if (DroneHiveComponent && IsActiveDrone(this))
	{
		RemoveActiveDrone(this);
	}
	Super::EndPlay(EndPlayReason);
}

void ADrone::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	// Without a mesh there is no socket to ask, so the base's view point is used.
	if (!Mesh)
	{
		Super::GetActorEyesViewPoint(OutLocation, OutRotation);
		return;
	}
	OutLocation = Mesh->GetSocketLocation(EyesSocketName);
	OutRotation = Mesh->GetSocketRotation(EyesSocketName);
}

TArray<ADrone*> ADrone::GetClosebyDrones(float Radius) const
{
	TArray<ADrone*> Drones;
	const UWorld* World = GetWorld();
	const USceneComponent* Root = GetRootComponent();
	if (!World || !Root)
	{
		return Drones;
	}
	TArray<FOverlapResult> Overlaps;
	// Only bodies whose object type is Pawn are found, and the cast below then drops pawns that
	// are not drones.
	World->OverlapMultiByObjectType(Overlaps, Root->GetComponentLocation(), Root->GetComponentQuat(), FCollisionObjectQueryParams(ECC_Pawn),
		FCollisionShape::MakeSphere(Radius));
	for (const FOverlapResult& Overlap : Overlaps)
	{
		// Once per drone, however many of its bodies the sphere touches.
		if (ADrone* Drone = Cast<ADrone>(Overlap.GetActor()))
		{
			Drones.AddUnique(Drone);
		}
	}
	return Drones;
}

void ADrone::OnOwnerActivated(AActor* /*Actor*/)
{
	// Listed once: a drone already listed at begin play is not added again.
	if (DroneHiveComponent)
	{
		AddActiveDrone(this);
	}
}

void ADrone::OnOwnerDeactivated(AActor* /*Actor*/)
{
	if (DroneHiveComponent && IsActiveDrone(this))
	{
		RemoveActiveDrone(this);
	}
}

// ---- The active drones of a world ----

const TArray<TWeakObjectPtr<ADrone>>& ADrone::GetActiveDrones(const UObject* WorldContext)
{
	// The function returns a reference, so the empty answer has to be an object that outlives the
	// call.
	static const TArray<TWeakObjectPtr<ADrone>> None;
	const UActiveDronesSubsystem* List = DronePrivate::ListOf(WorldContext);
	return List ? List->GetDrones() : None;
}

const TArray<FActiveDroneView>& ADrone::GetActiveDroneView(const UObject* WorldContext)
{
	static const TArray<FActiveDroneView> None;
	// Not const, unlike in GetActiveDrones, because GetView may rebuild its cache.
	UActiveDronesSubsystem* List = DronePrivate::ListOf(WorldContext);
	return List ? List->GetView() : None;
}

FVector ADrone::GetActiveDroneLocation(const UObject* WorldContext, int32 Index)
{
	const TArray<TWeakObjectPtr<ADrone>>& Drones = GetActiveDrones(WorldContext);
	// An index holds only until the list changes: after entry 1 of four is removed, the old entry
	// 2 answers to 1. An entry whose drone is gone gives the zero vector, just like an index out
	// of range.
	const ADrone* Drone = Drones.IsValidIndex(Index) ? Drones[Index].Get() : nullptr;
	const USceneComponent* Root = Drone ? Drone->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

FVector ADrone::GetActiveDroneVelocity(const UObject* WorldContext, int32 Index)
{
	const TArray<TWeakObjectPtr<ADrone>>& Drones = GetActiveDrones(WorldContext);
	const ADrone* Drone = Drones.IsValidIndex(Index) ? Drones[Index].Get() : nullptr;
	return Drone ? Drone->GetVelocity() : FVector::ZeroVector;
}

void ADrone::AddActiveDrone(ADrone* Drone)
{
	// The drone is its own world context, so a null drone finds no list and nothing is added.
	if (UActiveDronesSubsystem* List = DronePrivate::ListOf(Drone))
	{
		List->Add(Drone);
	}
}

bool ADrone::IsActiveDrone(const ADrone* Drone)
{
	const UActiveDronesSubsystem* List = DronePrivate::ListOf(Drone);
	return List && List->Contains(Drone);
}

void ADrone::RemoveActiveDrone(const ADrone* Drone)
{
	if (UActiveDronesSubsystem* List = DronePrivate::ListOf(Drone))
	{
		List->Remove(Drone);
	}
}
