/*
 * Queues noises and, at the next update, tests them against the listeners that have a digest of
 * their hearing config. The three listener delegates keep DigestedProperties up to date, so Update
 * need not look up configs. A noise that passes the self, range and affiliation tests is handed to
 * the perception system as a stimulus delayed by the time sound takes to arrive. The queue is then
 * emptied and the sense sleeps until another event wakes it.
 */
#include "Perception/AISense_Hearing.h"

#include "AITypes.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISenseConfig_Hearing.h"

FAINoiseEvent::FAINoiseEvent(AActor* InInstigator, const FVector& InNoiseLocation, float InLoudness, float InMaxRange, FName InTag)
	: NoiseLocation(InNoiseLocation)
	, Loudness(InLoudness)
	, MaxRange(InMaxRange)
	, Instigator(InInstigator)
	, Tag(InTag)
{
	Compile();
}

void FAINoiseEvent::Compile()
{
	// The team is stored in the event, so Update compares the one the instigator had when the
	// noise was queued.
	TeamIdentifier = FGenericTeamId::GetTeamIdentifier(Instigator);
	if (!FAISystem::IsValidLocation(NoiseLocation) && Instigator != nullptr)
	{
		NoiseLocation = Instigator->GetActorLocation();
	}
}

UAISense_Hearing::UAISense_Hearing(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The class default object is only a template for instances, so it binds no listener
	// callbacks.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		OnNewListenerDelegate.BindUObject(this, &UAISense_Hearing::OnNewListenerImpl);
		OnListenerUpdateDelegate.BindUObject(this, &UAISense_Hearing::OnListenerUpdateImpl);
		OnListenerRemovedDelegate.BindUObject(this, &UAISense_Hearing::OnListenerRemovedImpl);
	}
}

void UAISense_Hearing::RegisterMakeNoiseDelegate()
{
	AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateStatic(&UAIPerceptionSystem::MakeNoiseImpl));
}

void UAISense_Hearing::RegisterEvent(const FAINoiseEvent& Event)
{
	FAINoiseEvent& Added = NoiseEvents.Add_GetRef(Event);
	// An event filled in field by field gets its team and a fallback place here; for one already
	// compiled, a valid location is kept.
	Added.Compile();
	RequestImmediateUpdate();
}

void UAISense_Hearing::RegisterEventsBatch(const TArray<FAINoiseEvent>& Events)
{
	for (const FAINoiseEvent& Event : Events)
	{
		NoiseEvents.Add_GetRef(Event).Compile();
	}
	// An empty batch leaves the sense asleep.
	if (Events.Num() > 0)
	{
		RequestImmediateUpdate();
	}
}

void UAISense_Hearing::ReportNoiseEvent(UObject* WorldContextObject, FVector NoiseLocation, float Loudness, AActor* Instigator, float MaxRange, FName Tag)
{
	const UWorld* World = WorldContextObject != nullptr ? WorldContextObject->GetWorld() : nullptr;
	UAIPerceptionSystem* System = World != nullptr ? UAIPerceptionSystem::GetCurrent(*World) : nullptr;
	// Every shot and step makes noise, most often in a world where nothing hears: the event (its
	// team and place) is made only for a hearing sense that takes it.
	if (UAISense_Hearing* Sense = System != nullptr ? System->GetSenseInstance<UAISense_Hearing>() : nullptr)
	{
		Sense->RegisterEvent(FAINoiseEvent(Instigator, NoiseLocation, Loudness, MaxRange, Tag));
	}
}

void UAISense_Hearing::OnNewListenerImpl(const FPerceptionListener& NewListener)
{
	const UAIPerceptionComponent* Component = NewListener.Listener.Get();
	const UAISenseConfig_Hearing* Config = Component != nullptr ? Cast<UAISenseConfig_Hearing>(Component->GetSenseConfig(GetSenseID())) : nullptr;
	if (Config != nullptr)
	{
		// Add replaces the value of a key already in the map, which is why OnListenerUpdateImpl
		// can call this for a changed config. The squared range saves a multiplication for each
		// noise that has its own range.
		DigestedProperties.Add(NewListener.ListenerID, {Config->HearingRange, FMath::Square(Config->HearingRange), Config->DetectionByAffiliation.GetAsFlags()});
	}
}

void UAISense_Hearing::OnListenerUpdateImpl(const FPerceptionListener& UpdatedListener)
{
	// A listener that lost the sense must lose its digest as well, or the map would keep settings
	// for a listener that no longer hears.
	if (!UpdatedListener.HasSense(GetSenseID()))
	{
		DigestedProperties.Remove(UpdatedListener.ListenerID);
		return;
	}
	OnNewListenerImpl(UpdatedListener);
}

void UAISense_Hearing::OnListenerRemovedImpl(const FPerceptionListener& RemovedListener)
{
	DigestedProperties.Remove(RemovedListener.ListenerID);
}

float UAISense_Hearing::Update()
{
	UAIPerceptionSystem* System = GetPerceptionSystem();
	if (System == nullptr)
	{
		// With no system there are no listeners to reach, so waiting noises are dropped.
		NoiseEvents.Reset();
		return TNumericLimits<float>::Max();
	}
	for (TPair<FPerceptionListenerID, FPerceptionListener>& Pair : System->GetListenersMap())
	{
		FPerceptionListener& Listener = Pair.Value;
		const FDigestedHearingProperties* Digest = DigestedProperties.Find(Pair.Key);
		if (Digest == nullptr || !Listener.HasSense(GetSenseID()))
		{
			continue;
		}
		const AActor* Body = Listener.GetBodyActor();
		for (const FAINoiseEvent& Event : NoiseEvents)
		{
			// A listener does not hear itself.
			if (Event.Instigator != nullptr && Event.Instigator == Body)
			{
				continue;
			}
			// Distances are compared squared, so noises out of range cost no square root. With a
			// hearing range of 3000, a noise of loudness 0.5 and no range carries 1500, and one of
			// loudness 2 carries 6000. With a MaxRange of 4000 and loudness 1 the listener's 3000
			// is the limit; with a MaxRange of 1000 and loudness 2 it is 2000.
			const double DistSq = FVector::DistSquared(Event.NoiseLocation, Listener.CachedLocation);
			// Without a range of its own a noise carries as far as the listener hears, scaled by how
			// loud it is; with one, the listener's range and the noise's scaled range both bound it.
			const bool bInRange = Event.MaxRange > 0.f
				? DistSq <= Digest->HearingRangeSq && DistSq <= FMath::Square(double(Event.MaxRange) * Event.Loudness)
				: DistSq <= FMath::Square(double(Digest->HearingRange) * Event.Loudness);
			if (!bInRange)
			{
				continue;
			}
			if (!FAISenseAffiliationFilter::ShouldSenseTeam(Listener.TeamIdentifier, Event.TeamIdentifier, Digest->AffiliationFlags))
			{
				continue;
			}
			// The root of the ratio of squares is distance over speed: 9000000 over 2250000 is 4,
			// a delay of 2. A speed of zero or less means no delay.
			const float Delay = SpeedOfSoundSq > 0.f ? float(FMath::Sqrt(DistSq / SpeedOfSoundSq)) : 0.f;
			System->RegisterDelayedStimulus(Pair.Key, Delay, Event.Instigator, FAIStimulus(*this, Event.Loudness, Event.NoiseLocation, Listener.CachedLocation, FAIStimulus::SensingSucceeded, Event.Tag));
		}
	}
	// Cleared only after the listener loop, since one noise may reach several listeners.
	NoiseEvents.Reset();
	return TNumericLimits<float>::Max();
}
