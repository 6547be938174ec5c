/*
 * Keeps health and death in step: start-up fills in an unset health, and ForceDeath passes through
 * MakeHimDead, which records the death before announcing it.
 */
#include "Characters/Components/HealthComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"

UHealthComponent::UHealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bWantsInitializeComponent = true;
}

void UHealthComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (Health < 0.f)
	{
		Health = MaxHealth;
	}
}

// The base ignores the impulse and the bone; ragdolling subclasses use them.
void UHealthComponent::ForceDeath(FVector /*ForceDeathImpulse*/, FName /*BoneToApplyImpulse*/)
{
	if (Health <= 0.f)
	{
		return;
	}
	// Zeroed before the broadcast, so OnDeath handlers already find no health left.
	Health = 0.f;
	MakeHimDead();
}

void UHealthComponent::MakeHimDead()
{
	bIsDead = true;
	const UWorld* World = GetWorld();
	DeathTime = World ? float(World->GetTimeSeconds()) : 0.f;
	OnDeath.Broadcast(Cast<APawn>(GetOwner()));
}
