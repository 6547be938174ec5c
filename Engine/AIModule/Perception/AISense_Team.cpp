/*
 * Queues reports of enemies and on the next Update hands them to listeners that have this sense.
 * Place, range and team are fixed when the event is built, so a broadcaster that moves on changes
 * nothing about who hears it.
 */
#include "Perception/AISense_Team.h"

#include "GameFramework/Actor.h"
#include "Perception/AIPerceptionSystem.h"

FAITeamStimulusEvent::FAITeamStimulusEvent(AActor* InBroadcaster, AActor* InEnemy, const FVector& InLastKnowLocation, float EventRange, float PassedInfoAge, float InStrength)
	: LastKnowLocation(InLastKnowLocation)
	, BroadcastLocation(InBroadcaster != nullptr ? InBroadcaster->GetActorLocation() : FVector::ZeroVector)
	, RangeSq(FMath::Square(EventRange))
	, InformationAge(PassedInfoAge)
	, Strength(InStrength)
	, Broadcaster(InBroadcaster)
	, Enemy(InEnemy)
	, TeamIdentifier(FGenericTeamId::GetTeamIdentifier(InBroadcaster))
{
}

void UAISense_Team::RegisterEvent(const FAITeamStimulusEvent& Event)
{
	if (Event.Enemy == nullptr)
	{
		return;
	}
	RegisteredEvents.Add(Event);
	RequestImmediateUpdate();
}

float UAISense_Team::Update()
{
	UAIPerceptionSystem* System = GetPerceptionSystem();
	if (System != nullptr)
	{
		for (TPair<FPerceptionListenerID, FPerceptionListener>& Pair : System->GetListenersMap())
		{
			FPerceptionListener& Listener = Pair.Value;
			if (!Listener.HasSense(GetSenseID()))
			{
				continue;
			}
			const AActor* Body = Listener.GetBodyActor();
			for (const FAITeamStimulusEvent& Event : RegisteredEvents)
			{
				// The broadcaster knows already, and the enemy is not told about itself. Range is
				// compared squared: an EventRange of 1000 is stored as 1,000,000, so a friend 800
				// away (640,000) is told.
				if (Body == Event.Broadcaster || Body == Event.Enemy
					|| FGenericTeamId::GetAttitude(Listener.TeamIdentifier, Event.TeamIdentifier) != ETeamAttitude::Friendly
					|| FVector::DistSquared(Event.BroadcastLocation, Listener.CachedLocation) > Event.RangeSq)
				{
					continue;
				}
				FAIStimulus Stimulus(*this, Event.Strength, Event.LastKnowLocation, Listener.CachedLocation);
				Stimulus.SetStimulusAge(Event.InformationAge);
				Listener.RegisterStimulus(Event.Enemy, Stimulus);
			}
		}
	}
	// Each event is offered once; the largest float as the wait leaves the next run to
	// RequestImmediateUpdate.
	RegisteredEvents.Reset();
	return TNumericLimits<float>::Max();
}
