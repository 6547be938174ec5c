/*
 * Marks the falling damage component of a character inside the owner's volume, so that its landing
 * code knows to kill. The overlap handlers choose and release the tracked character, while
 * Activate and Deactivate rewrite its flag through ApplyActiveState. The tracked pointer is weak,
 * so a destroyed character frees the place for the next.
 */
#include "Characters/Components/Health/FallingKillComponent.h"

#include "Characters/Components/Health/FallingDamageComponent.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

UFallingKillComponent::UFallingKillComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UFallingKillComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	// The first primitive found serves as the volume; on an owner with several, the others are not
	// listened to.
	UPrimitiveComponent* Volume = Owner ? Owner->FindComponentByClass<UPrimitiveComponent>() : nullptr;
	if (!Volume)
	{
		return;
	}
	Volume->OnComponentBeginOverlap.AddUniqueDynamic(this, &UFallingKillComponent::OnVolumeBeginOverlap);
	Volume->OnComponentEndOverlap.AddUniqueDynamic(this, &UFallingKillComponent::OnVolumeEndOverlap);
}

void UFallingKillComponent::OnVolumeBeginOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	if (TrackedFallingDamage.IsValid() || !OtherActor)
	{
		return;
	}
	TrackedFallingDamage = OtherActor->FindComponentByClass<UFallingDamageComponent>();
	// The character is tracked even while this component is inactive, so that a later Activate can
	// still mark it.
	if (UFallingDamageComponent* FallingDamage = TrackedFallingDamage.Get(); FallingDamage && IsActive())
	{
		FallingDamage->bInstantKill = true;
	}
}

void UFallingKillComponent::OnVolumeEndOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/)
{
	UFallingDamageComponent* FallingDamage = TrackedFallingDamage.Get();
	// Another actor leaving must not release the tracked character.
	if (!FallingDamage || !OtherActor || FallingDamage->GetOwner() != OtherActor)
	{
		return;
	}
	FallingDamage->bInstantKill = false;
	TrackedFallingDamage.Reset();
}

void UFallingKillComponent::Activate(bool bReset)
{
	// The base call comes first because ApplyActiveState reads the resulting state from IsActive.
	Super::Activate(bReset);
	ApplyActiveState();
}

void UFallingKillComponent::Deactivate()
{
	Super::Deactivate();
	ApplyActiveState();
}

void UFallingKillComponent::ApplyActiveState()
{
	if (UFallingDamageComponent* FallingDamage = TrackedFallingDamage.Get())
	{
		FallingDamage->bInstantKill = IsActive();
	}
}
