/*
 * Relays the health component's death event as the cover's own event, passing the cover instead of
 * the pawn.
 */
#include "AI/Covers/TargetedDestructibleCover.h"

#include "Characters/Components/Health/HealthComponent.h"

ATargetedDestructibleCover::ATargetedDestructibleCover(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
}

void ATargetedDestructibleCover::BeginPlay()
{
	Super::BeginPlay();
	// The unique add keeps a single binding, so one death gives one broadcast.
	HealthComponent->OnDeath.AddUniqueDynamic(this, &ATargetedDestructibleCover::CoverDestroyed);
}

void ATargetedDestructibleCover::CoverDestroyed(APawn* /*Pawn*/)
{
	OnCoverDestroyed.Broadcast(this);
}
