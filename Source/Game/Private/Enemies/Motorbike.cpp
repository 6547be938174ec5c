/*
 * Releases the rider a single time, then either hands the mesh to physics or turns its collision
 * off until a timer restores it.
 */
#include "Enemies/Motorbike.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

AMotorbike::AMotorbike(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AMotorbike::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	BikeMesh = FindComponentByClass<USkeletalMeshComponent>();
}

void AMotorbike::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(CollisionTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void AMotorbike::ReleaseBiker(bool bCrash)
{
	if (bBikerReleased)
	{
		return;
	}
	// Set before the broadcast, so a listener that calls ReleaseBiker again returns at once.
	bBikerReleased = true;
	OnBikerReleased.Broadcast();
	if (bCrash)
	{
		if (BikeMesh)
		{
			BikeMesh->SetSimulatePhysics(true);
		}
		return;
	}
	const UHealthComponent* RiderHealth = Rider ? Rider->FindComponentByClass<UHealthComponent>() : nullptr;
	UWorld* World = GetWorld();
	// Without a living rider there is nobody to keep clear of the bike, so its collision stays as
	// it is.
	if (!RiderHealth || !RiderHealth->IsAlive() || !BikeMesh || !World)
	{
		return;
	}
	// Must be read before the next line changes it, because RestoreCollision puts this value back.
	SavedCollisionEnabled = BikeMesh->GetCollisionEnabled();
	BikeMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	// A duration of 0 or less arms nothing: the mesh stays without collision.
	World->GetTimerManager().SetTimer(CollisionTimer, this, &AMotorbike::RestoreCollision, DisabledCollisionDuration, false);
}

void AMotorbike::RestoreCollision()
{
	if (BikeMesh)
	{
		BikeMesh->SetCollisionEnabled(SavedCollisionEnabled);
	}
}
