/*
 * Measures every listener that has a close distance against every registered source and registers
 * a success or a failure for each hostile pair. The listener delegates keep the table of squared
 * distances, source registration keeps the table of actors, and Update joins the two. A listener
 * missing from the first table or an actor missing from the second takes no part.
 */
#include "AI/Perception/AISense_Close.h"

#include "AI/Perception/AICloseSourceInterface.h"
#include "AI/Perception/AISenseConfig_Close.h"
#include "CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"

const FName UAISense_Close::CloseCheckTraceTag(TEXT("AISenseCloseCkeck"));

UAISense_Close::UAISense_Close(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Update registers a result for each hostile pair on every pass; this type lets only a change
	// between success and failure reach the listener.
	NotifyType = EAISenseNotifyType::OnPerceptionChange;
	bAutoRegisterAllPawnsAsSources = true;
	// The class default object never runs as a sense, so only real instances bind the delegates.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		OnNewListenerDelegate.BindUObject(this, &UAISense_Close::OnNewListenerImpl);
		OnListenerUpdateDelegate.BindUObject(this, &UAISense_Close::OnListenerUpdateImpl);
		OnListenerRemovedDelegate.BindUObject(this, &UAISense_Close::OnListenerRemovedImpl);
	}
}

void UAISense_Close::OnNewListenerImpl(const FPerceptionListener& NewListener)
{
	const UAIPerceptionComponent* Component = NewListener.Listener.Get();
	if (const UAISenseConfig_Close* Config = Component ? Cast<UAISenseConfig_Close>(Component->GetSenseConfig(GetSenseID())) : nullptr)
	{
		// Squared once here so that Update needs no square roots: 500 cm is stored as 250000. Add
		// overwrites an older value, which lets the update handler reuse this method.
		ListenerDistances.Add(NewListener.ListenerID, FMath::Square(Config->CloseDistanceThreshold));
	}
}

// The distance is a copy, so a changed CloseDistanceThreshold takes effect only when the
// perception system updates the listener.
void UAISense_Close::OnListenerUpdateImpl(const FPerceptionListener& UpdatedListener)
{
	if (!UpdatedListener.HasSense(GetSenseID()))
	{
		ListenerDistances.Remove(UpdatedListener.ListenerID);
		return;
	}
	OnNewListenerImpl(UpdatedListener);
}

void UAISense_Close::OnListenerRemovedImpl(const FPerceptionListener& RemovedListener)
{
	ListenerDistances.Remove(RemovedListener.ListenerID);
}

void UAISense_Close::RegisterSource(AActor& SourceActor)
{
	// Add replaces an entry of the same name, so registering an actor again starts it with no
	// close listeners.
	FCloseSource& Source = Sources.Add(SourceActor.GetFName());
	Source.Actor = &SourceActor;
	Source.CloseInterface = Cast<IAICloseSourceInterface>(&SourceActor);
	Source.CloseListeners.Reset();
}

void UAISense_Close::UnregisterSource(AActor& SourceActor)
{
	const FName Name = SourceActor.GetFName();
	if (!Sources.Contains(Name))
	{
		return;
	}
	// The actor may also be a listener's body, and bodies are recorded by the same object name, so
	// it is taken out of the other sources' lists too.
	for (TPair<FName, FCloseSource>& Pair : Sources)
	{
		if (Pair.Key != Name)
		{
			Pair.Value.CloseListeners.Remove(Name);
		}
	}
	Sources.Remove(Name);
}

bool UAISense_Close::PassesCloseLineCheck(const FPerceptionListener& Listener, const AActor& Body, const AActor& SourceActor, double DistanceSq) const
{
	const UWorld* World = GetWorld();
	if (!World)
	{
		return true;
	}
	// Simple collision only, and the listener's own body is ignored because the line starts at or
	// near it.
	const FCollisionQueryParams Params(CloseCheckTraceTag, false, &Body);
	FHitResult Hit;
	if (!World->LineTraceSingleByChannel(Hit, Listener.CachedLocation, SourceActor.GetActorLocation(), ECC_Visibility, Params))
	{
		return true;
	}
	// DistanceSq runs from body to source while the hit is measured from the listener's cached
	// location. With the source 300 away, a wall hit at 200 fails (90000 > 40000) unless the thing
	// hit is the source.
	return DistanceSq <= FMath::Square(double(Hit.Distance)) || Hit.GetActor() == &SourceActor;
}

float UAISense_Close::Update()
{
	UAIPerceptionSystem* System = GetPerceptionSystem();
	if (!System)
	{
		return UpdateInterval;
	}
	// Each source's actor, place and team once per update, not once per listener.
	PassSources.Reset();
	// Each entry keeps a pointer into Sources, so that map must not change until the pass is over.
	for (TPair<FName, FCloseSource>& SourcePair : Sources)
	{
		if (AActor* SourceActor = SourcePair.Value.Actor.Get())
		{
			PassSources.Add({&SourcePair.Value, SourceActor, SourceActor->GetActorLocation(), FGenericTeamId::GetTeamIdentifier(SourceActor)});
		}
	}
	for (TPair<FPerceptionListenerID, FPerceptionListener>& ListenerPair : System->GetListenersMap())
	{
		const float* ThresholdSq = ListenerDistances.Find(ListenerPair.Key);
		FPerceptionListener& Listener = ListenerPair.Value;
		const AActor* Body = Listener.GetBodyActor();
		// A listener without a team is neutral to everyone and so senses no one.
		if (!ThresholdSq || !Body || Listener.TeamIdentifier == FGenericTeamId::NoTeam)
		{
			continue;
		}
		const FName BodyName = Body->GetFName();
		const FVector BodyLocation = Body->GetActorLocation();
		for (const FPassSource& Pass : PassSources)
		{
			if (Pass.Actor == Body)
			{
				continue;
			}
			// A hostile gives 1 << 2 = 4 and passes the mask; a neutral gives 2 and is skipped
			// without any stimulus.
			if ((AffiliationMask & (1 << FGenericTeamId::GetAttitude(Listener.TeamIdentifier, Pass.Team))) == 0)
			{
				continue;
			}
			FCloseSource& Source = *Pass.Source;
			const double DistanceSq = FVector::DistSquared(Pass.Location, BodyLocation);
			// Cheapest test first, so the trace runs only for sources that are near and willing.
			// The comparison is strict: a threshold of 0 senses nothing.
			const bool bClose = DistanceSq < double(*ThresholdSq)
				&& (!Source.CloseInterface || Source.CloseInterface->CanBeSensedAsClose(Listener.CachedLocation))
				&& PassesCloseLineCheck(Listener, *Body, *Pass.Actor, DistanceSq);
			if (bClose)
			{
				// Once per listener: a source that stays close must not grow its list every pass.
				Source.CloseListeners.AddUnique(BodyName);
				Listener.RegisterStimulus(Pass.Actor, FAIStimulus(*this, 1.f, Pass.Location, Listener.CachedLocation));
			}
			else
			{
				Source.CloseListeners.Remove(BodyName);
				Listener.RegisterStimulus(Pass.Actor, FAIStimulus(*this, 0.f, Pass.Location, Listener.CachedLocation, FAIStimulus::SensingFailed));
			}
		}
	}
	// Drops the raw pointers of this pass but keeps the array's storage.
	PassSources.Reset();
	return UpdateInterval;
}
