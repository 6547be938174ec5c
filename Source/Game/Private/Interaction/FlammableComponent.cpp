/*
 * Runs a fire as a small state machine: TryCatchFire lights it, and the tick then advances
 * separate clocks for burning out, damage and spreading. Fire reaches other actors by calling
 * TryCatchFire on their own flammable component, once for those already overlapping and then
 * through OnOverlap for newcomers. The original instigator's controller is handed along, while the
 * direct instigator becomes the burning owner.
 */
#include "Interaction/FlammableComponent.h"

#include "Engine/DamageEvents.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "Weapons/Damage/FireDamageType.h"

UFlammableComponent::UFlammableComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	SetCollisionObjectType(ECC_WorldDynamic);
	SetCollisionResponseToAllChannels(ECR_Overlap);
	SetGenerateOverlapEvents(true);
	PrimaryComponentTick.bCanEverTick = true;
}

void UFlammableComponent::BeginPlay()
{
	Super::BeginPlay();
	OnComponentBeginOverlap.AddUniqueDynamic(this, &UFlammableComponent::OnOverlap);
	if (bStartOnFire)
	{
		TryCatchFire(GetOwner(), nullptr);
	}
}

void UFlammableComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bOnFire)
	{
		return;
	}
	BurnTime += DeltaTime;
	if (FireTime > 0.f && BurnTime > FireTime)
	{
		// Cleared before the broadcast, so a listener that calls TryCatchFire starts a whole new
		// burn.
		bOnFire = false;
		bSpreadingFire = false;
		OnStopFireDelegate.Broadcast(DirectInstigator.Get(), OriginalInstigatorController.Get());
		return;
	}
	AActor* Owner = GetOwner();
	if (Damage != 0.f && Owner)
	{
		DamageTime += DeltaTime;
		// One pulse per elapsed interval, the rest carried over; without an interval one pulse a
		// frame, never a loop that cannot end.
		while (DamageTime > DamageInterval)
		{
			// With an interval of 1 and 2.5 seconds gathered, this pulses twice and leaves 0.5.
			Owner->TakeDamage(Damage, FDamageEvent(UFireDamageType::StaticClass()), OriginalInstigatorController.Get(), DirectInstigator.Get());
			if (DamageInterval <= 0.f)
			{
				DamageTime = 0.f;
				break;
			}
			DamageTime -= DamageInterval;
		}
	}
	if (bShouldEverSpreadFire && SpreadTime < SpreadFireDelay)
	{
		SpreadTime += DeltaTime;
		if (SpreadTime > SpreadFireDelay)
		{
			bSpreadingFire = true;
			// Actors already inside raise no new begin-overlap event, so they are lit here, once
			// per burn.
			TArray<AActor*> Overlapping;
			GetOverlappingActors(Overlapping);
			for (AActor* Other : Overlapping)
			{
				if (Other == Owner || !IsValid(Other))
				{
					continue;
				}
				if (UFlammableComponent* Flammable = Other->FindComponentByClass<UFlammableComponent>())
				{
					Flammable->TryCatchFire(Owner, OriginalInstigatorController.Get());
				}
			}
		}
	}
}

void UFlammableComponent::OnOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
	int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	if (!bSpreadingFire || !IsValid(OtherActor))
	{
		return;
	}
	// The owner's own flammable is asked too, like any other actor's.
	if (UFlammableComponent* Flammable = OtherActor->FindComponentByClass<UFlammableComponent>())
	{
		Flammable->TryCatchFire(GetOwner(), OriginalInstigatorController.Get());
	}
}

bool UFlammableComponent::CanCatchFire_Implementation(AActor* /*InDirectInstigator*/, AController* /*InOriginalInstigatorController*/)
{
	// Without multiple ignitions, a second call is refused even during the first burn, so it
	// cannot prolong it.
	return bCanCatchFireMultipleTimes || !bHasCaughtFire;
}

void UFlammableComponent::TryCatchFire(AActor* InDirectInstigator, AController* InOriginalInstigatorController)
{
	if (!CanCatchFire(InDirectInstigator, OriginalInstigatorController.Get()))
	{
		return;
	}
	DirectInstigator = InDirectInstigator;
	BurnTime = 0.f;
	OriginalInstigatorController = InOriginalInstigatorController;
	// Already burning: the damage and spread clocks run on, and listeners hear no second
	// catch-fire event.
	if (bOnFire)
	{
		return;
	}
	bHasCaughtFire = true;
	bOnFire = true;
	DamageTime = 0.f;
	SpreadTime = 0.f;
	OnCatchFireDelegate.Broadcast(DirectInstigator.Get(), OriginalInstigatorController.Get());
}
