/*
 * Turns queued touches into stimuli for the listener behind the touched actor. ReportTouchEvent
 * hands a touch to the perception system, RegisterEvent filters and queues, and Update delivers
 * and empties the queue.
 */
#include "Perception/AISense_Touch.h"

#include "Engine/World.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionListenerInterface.h"
#include "Perception/AIPerceptionSystem.h"

void UAISense_Touch::RegisterEvent(const FAITouchEvent& Event)
{
	if (Event.TouchReceiver == nullptr || Event.OtherActor == nullptr)
	{
		return;
	}
	RegisteredEvents.Add(Event);
	RequestImmediateUpdate();
}

void UAISense_Touch::ReportTouchEvent(UObject* WorldContextObject, AActor* TouchReceiver, AActor* OtherActor, FVector Location)
{
	const UWorld* World = WorldContextObject != nullptr ? WorldContextObject->GetWorld() : nullptr;
	UAIPerceptionSystem::OnEvent<FAITouchEvent, UAISense_Touch>(World, FAITouchEvent(TouchReceiver, OtherActor, Location));
}

float UAISense_Touch::Update()
{
	UAIPerceptionSystem* System = GetPerceptionSystem();
	for (const FAITouchEvent& Event : RegisteredEvents)
	{
		UAIPerceptionComponent* Component = IAIPerceptionListenerInterface::FindListenerComponent(Event.TouchReceiver);
		FPerceptionListener* Listener = Component != nullptr && System != nullptr ? System->FindListener(Component->GetListenerId()) : nullptr;
		// The entry must still belong to this component, since an id alone could lead to another
		// listener; touches for a listener without the sense are dropped.
		if (Listener != nullptr && Listener->Listener.Get() == Component && Listener->HasSense(GetSenseID()))
		{
			// Full strength, with the contact point given both as the place sensed and as the
			// receiver's place.
			Listener->RegisterStimulus(Event.OtherActor, FAIStimulus(*this, 1.f, Event.Location, Event.Location));
		}
	}
	RegisteredEvents.Reset();
	return TNumericLimits<float>::Max();
}
