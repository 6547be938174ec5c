/*
 * Queues damage events and, at the sense's next update, turns them into stimuli on the damaged
 * actors' listeners. ReportDamageEvent builds an event and passes it to the perception system with
 * the context object's world. RegisterEvent fills the queue and wakes the sense; Update empties
 * the queue and sleeps again.
 */
#include "Perception/AISense_Damage.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionListenerInterface.h"
#include "Perception/AIPerceptionSystem.h"

FAIDamageEvent::FAIDamageEvent(AActor* InDamagedActor, AActor* InInstigator, float InAmount, const FVector& InLocation, const FVector& InHitLocation, FName InTag)
	: Amount(InAmount)
	, Location(InLocation)
	, HitLocation(InHitLocation)
	, DamagedActor(InDamagedActor)
	, Instigator(InInstigator)
	, Tag(InTag)
{
	Compile();
}

void FAIDamageEvent::Compile()
{
	if (HitLocation.IsZero() && DamagedActor != nullptr)
	{
		HitLocation = DamagedActor->GetActorLocation();
	}
}

void UAISense_Damage::RegisterEvent(const FAIDamageEvent& Event)
{
	if (!Event.IsValid())
	{
		return;
	}
	// The queued copy is compiled because an event filled in field by field has not been through
	// the constructor that does it. A second pass leaves a nonzero hit location alone.
	RegisteredEvents.Add_GetRef(Event).Compile();
	RequestImmediateUpdate();
}

void UAISense_Damage::ReportDamageEvent(UObject* WorldContextObject, AActor* DamagedActor, AActor* Instigator, float DamageAmount, FVector EventLocation, FVector HitLocation, FName Tag)
{
	const UWorld* World = WorldContextObject != nullptr ? WorldContextObject->GetWorld() : nullptr;
	UAIPerceptionSystem::OnEvent<FAIDamageEvent, UAISense_Damage>(World, FAIDamageEvent(DamagedActor, Instigator, DamageAmount, EventLocation, HitLocation, Tag));
}

float UAISense_Damage::Update()
{
	UAIPerceptionSystem* System = GetPerceptionSystem();
	for (const FAIDamageEvent& Event : RegisteredEvents)
	{
		UAIPerceptionComponent* Component = IAIPerceptionListenerInterface::FindListenerComponent(Event.DamagedActor);
		FPerceptionListener* Listener = Component != nullptr && System != nullptr ? System->FindListener(Component->GetListenerId()) : nullptr;
		// An id alone is not enough: the record must still point at this component and have this
		// sense enabled.
		if (Listener != nullptr && Listener->Listener.Get() == Component && Listener->HasSense(GetSenseID()))
		{
			Listener->RegisterStimulus(Event.Instigator, FAIStimulus(*this, Event.Amount, Event.Location, Event.HitLocation, FAIStimulus::SensingSucceeded, Event.Tag));
		}
	}
	// Events that found no listener go too; none waits for a later one.
	RegisteredEvents.Reset();
	return TNumericLimits<float>::Max();
}
