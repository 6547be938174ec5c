/*
 * Queues damage events and, on the next update, hands them as stimuli to the damaged actor's own
 * listener; other listeners are not told. RegisterEvent completes the locations and asks for the
 * update that empties the queue.
 */
#include "AI/Perception/MyAISense_Damage.h"

#include "AITypes.h"
#include "GameFramework/Actor.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionListenerInterface.h"
#include "Perception/AIPerceptionSystem.h"

const FName UMyAISense_Damage::ExplosionDamageTag(TEXT("TAG_ExplosionDamage"));

FMyAIDamageEvent::FMyAIDamageEvent(AActor* InDamagedActor, AActor* InInstigator, float InAmount, const FVector& InLocation, const FVector& InHitLocation, EWeaponDamageCategory InAmmoCategory)
	: Amount(InAmount)
	, Location(InLocation)
	, HitLocation(InHitLocation)
	, DamagedActor(InDamagedActor)
	, Instigator(InInstigator)
	, AmmoCategory(InAmmoCategory)
{
	Compile();
}

void FMyAIDamageEvent::Compile()
{
	// The zero vector counts as valid here. With an invalid Location and a HitLocation of (100, 0,
	// 0), both end up as (100, 0, 0).
	const bool bLocationValid = FAISystem::IsValidLocation(Location);
	const bool bHitLocationValid = FAISystem::IsValidLocation(HitLocation);
	if (bLocationValid && !bHitLocationValid)
	{
		HitLocation = Location;
	}
	else if (!bLocationValid && bHitLocationValid)
	{
		Location = HitLocation;
	}
	else if (!bLocationValid && !bHitLocationValid && DamagedActor != nullptr)
	{
		Location = HitLocation = DamagedActor->GetActorLocation();
	}
}

void UMyAISense_Damage::RegisterEvent(const FMyAIDamageEvent& Event)
{
	if (!Event.IsValid())
	{
		return;
	}
	// Completed again on the stored copy, because an event filled in field by field has not been
	// through the constructor that does it.
	MyRegisteredEvents.Add_GetRef(Event).Compile();
	RequestImmediateUpdate();
}

float UMyAISense_Damage::Update()
{
	UAIPerceptionSystem* System = GetPerceptionSystem();
	for (const FMyAIDamageEvent& Event : MyRegisteredEvents)
	{
		// The damaged actor listens itself, or a pawn listens through its controller.
		UAIPerceptionComponent* Component = IAIPerceptionListenerInterface::FindListenerComponent(Event.DamagedActor);
		FPerceptionListener* Listener = Component != nullptr && System != nullptr ? System->FindListener(Component->GetListenerId()) : nullptr;
		if (Listener == nullptr || Listener->Listener.Get() != Component)
		{
			continue;
		}
		const FName Tag = Event.AmmoCategory == EWeaponDamageCategory::Explosive ? ExplosionDamageTag : NAME_None;
		Listener->RegisterStimulus(Event.Instigator, FAIStimulus(*this, Event.Amount, Event.Location, Event.HitLocation, FAIStimulus::SensingSucceeded, Tag));
	}
	// Events whose actor had no listener are dropped as well, not retried.
	MyRegisteredEvents.Reset();
	// No timed update is wanted; RegisterEvent asks for the next one.
	return TNumericLimits<float>::Max();
}
