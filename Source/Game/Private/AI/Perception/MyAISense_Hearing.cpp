/*
 * Routes make-noise calls into noise events and turns these into delayed stimuli for the
 * listeners. The listener callbacks keep MyDigestedProperties in step with the perception system,
 * one digest per listener ID, and Update works from those digests instead of the configs. A config
 * changed at run time therefore counts once the listener is updated.
 */
#include "AI/Perception/MyAISense_Hearing.h"

#include "AI/Perception/AISenseConfig_MyHearing.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Player/FPPCharacter.h"

UMyAISense_Hearing::UMyAISense_Hearing(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MyDigestedProperties.Empty();
	// The class default object must not take over the noise handler, which is shared by the whole
	// process.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		// These delegates hold one binding, so binding here replaces whatever was bound before and
		// listener changes fill this class's digests.
		OnNewListenerDelegate.BindUObject(this, &UMyAISense_Hearing::OnNewMyListener);
		OnListenerUpdateDelegate.BindUObject(this, &UMyAISense_Hearing::OnMyListenerUpdate);
		OnListenerRemovedDelegate.BindUObject(this, &UMyAISense_Hearing::OnMyListenerRemoved);
		RegisterMakeNoiseDelegate();
	}
}

void UMyAISense_Hearing::RegisterMakeNoiseDelegate()
{
	AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateStatic(&UMyAISense_Hearing::MakeNoiseHandler));
}

void UMyAISense_Hearing::MakeNoiseHandler(AActor* NoiseMaker, float Loudness, APawn* NoiseInstigator, const FVector& NoiseLocation, float MaxRange, FName Tag)
{
	// The pawn noise emitters (what pawn sensing hears) are told of every noise, as by the engine.
	AActor::MakeNoiseImpl(NoiseMaker, Loudness, NoiseInstigator, NoiseLocation, MaxRange, Tag);
	// The AI's hearing listens to the player, not to the AIs.
	if (NoiseInstigator && !NoiseInstigator->IsA<AFPPCharacter>())
	{
		return;
	}
	AActor* Instigator = NoiseInstigator ? static_cast<AActor*>(NoiseInstigator) : NoiseMaker;
	const UWorld* World = NoiseMaker ? NoiseMaker->GetWorld() : nullptr;
	if (!World && NoiseInstigator)
	{
		World = NoiseInstigator->GetWorld();
	}
	UAIPerceptionSystem* System = World ? UAIPerceptionSystem::GetCurrent(*World) : nullptr;
	if (UMyAISense_Hearing* Sense = System ? System->GetSenseInstance<UMyAISense_Hearing>() : nullptr)
	{
		Sense->RegisterEvent(FAINoiseEvent(Instigator, NoiseLocation, Loudness, MaxRange, Tag));
	}
}

void UMyAISense_Hearing::OnNewMyListener(const FPerceptionListener& NewListener)
{
	const UAIPerceptionComponent* Component = NewListener.Listener.Get();
	const UAISenseConfig_MyHearing* Config = Component ? Cast<UAISenseConfig_MyHearing>(Component->GetSenseConfig(GetSenseID())) : nullptr;
	if (!Config)
	{
		// Without the game's config there is nothing to digest: the update skips the listener.
		MyDigestedProperties.Remove(NewListener.ListenerID);
		return;
	}
	FMyDigestedHearingProperties& Digest = MyDigestedProperties.FindOrAdd(NewListener.ListenerID);
	// Squared once here so that Update can compare squared distances: a range of 3000 is stored as
	// 9000000.
	Digest.HearingRangeSq = FMath::Square(Config->HearingRange);
	Digest.AffiliationFlags = Config->DetectionByAffiliation.GetAsFlags();
	Digest.AttentionIncreaseWithNoise = Config->AttentionIncreaseWithNoise;
	Digest.MinNoiseTreshold = Config->MinNoiseTreshold;
	Digest.InstigatorLocationBoxDisorderSize = Config->InstigatorLocationBoxDisorderSize;
	Digest.ExplosionIgnoreHearingThreshold = Config->ExplosionIgnoreHearingThreshold;
}

void UMyAISense_Hearing::OnMyListenerUpdate(const FPerceptionListener& UpdatedListener)
{
	if (!UpdatedListener.HasSense(GetSenseID()))
	{
		MyDigestedProperties.Remove(UpdatedListener.ListenerID);
		return;
	}
	OnNewMyListener(UpdatedListener);
}

void UMyAISense_Hearing::OnMyListenerRemoved(const FPerceptionListener& RemovedListener)
{
	MyDigestedProperties.Remove(RemovedListener.ListenerID);
}

float UMyAISense_Hearing::Update()
{
	UAIPerceptionSystem* System = GetPerceptionSystem();
	if (!System)
	{
		// Dropped, or the queue would grow while there is no system to deliver to.
		NoiseEvents.Reset();
		return TNumericLimits<float>::Max();
	}
	for (TPair<FPerceptionListenerID, FPerceptionListener>& Pair : System->GetListenersMap())
	{
		FPerceptionListener& Listener = Pair.Value;
		const FMyDigestedHearingProperties* Digest = MyDigestedProperties.Find(Pair.Key);
		if (!Digest || !Listener.HasSense(GetSenseID()))
		{
			continue;
		}
		const FVector Receiver = Listener.CachedLocation;
		for (const FAINoiseEvent& Event : NoiseEvents)
		{
			const FVector Source = Event.Instigator ? Event.Instigator->GetActorLocation() : Event.NoiseLocation;
			// A zero noise location means the noise was made where the instigator stands.
			FVector Point = Event.NoiseLocation.IsZero() ? Source : Event.NoiseLocation;
			const float DistSq = float(FVector::DistSquared(Receiver, Point));
			if (DistSq > Digest->HearingRangeSq)
			{
				continue;
			}
			if (!FAISenseAffiliationFilter::ShouldSenseTeam(Listener.TeamIdentifier, Event.TeamIdentifier, Digest->AffiliationFlags))
			{
				continue;
			}
			// At 1000 units this is 500000 / 1000000 = 0.5; at 500 it would be 2 and is capped at
			// 1. At distance 0 the float division gives infinity, which the cap also turns into 1.
			const float Falloff = FMath::Min(FalloffNumerator / DistSq, 1.f);
			const float Loudness = FMath::Max(Event.Loudness, 0.f);
			// With a falloff of 0.5, an attention increase of 20 and a loudness of 1 the product
			// is 10, which must exceed the threshold; a threshold of exactly 10 drops the noise.
			if (!(Falloff > 0.f) || !(Falloff * Digest->AttentionIncreaseWithNoise * Loudness > Digest->MinNoiseTreshold))
			{
				continue;
			}
			const float BoxSize = Digest->InstigatorLocationBoxDisorderSize;
			// With a box size of 200, a noise 300 away from its instigator (90000 > 40000) is
			// moved to a random point within 100 of the instigator on each axis. The loudness
			// compared here is the one at the source, before falloff.
			if (float(FVector::DistSquared(Source, Point)) > FMath::Square(BoxSize) && Loudness < Digest->ExplosionIgnoreHearingThreshold)
			{
				// Far from its instigator and not explosion-loud: it gives the instigator away roughly.
				const FVector Half(BoxSize * 0.5f);
				Point = Source + FMath::RandPointInBox(FBox(-Half, Half));
			}
			const float SpeedSq = GetSpeedOfSoundSq();
			// The root of the ratio is distance over speed: 2000 units at a speed of 1000 give 2
			// seconds. It uses the moved Point, so the delay fits the location reported. A speed
			// of 0 delivers without delay.
			const float Delay = SpeedSq > 0.f ? FMath::Sqrt(float(FVector::DistSquared(Receiver, Point)) / SpeedSq) : 0.f;
			System->RegisterDelayedStimulus(Pair.Key, Delay, Event.Instigator,
				FAIStimulus(*this, Falloff * Loudness, Point, Receiver, FAIStimulus::SensingSucceeded, Event.Tag));
		}
	}
	// Cleared after the outer loop, since every listener has to go through the same events.
	NoiseEvents.Reset();
	return TNumericLimits<float>::Max();
}
