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
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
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
	const UAISenseConfig_Hearing* Config = Component ? Cast<UAISenseConfig_Hearing>(Component->GetSenseConfig(GetSenseID())) : nullptr;
	if (!Config)
	{
		return;
	}
	FMyDigestedHearingProperties& Digest = MyDigestedProperties.FindOrAdd(NewListener.ListenerID);
	Digest.HearingRange = Config->HearingRange;
	Digest.HearingRangeSq = FMath::Square(Config->HearingRange);
	Digest.AffiliationFlags = Config->DetectionByAffiliation.GetAsFlags();
	if (const UAISenseConfig_MyHearing* Mine = Cast<UAISenseConfig_MyHearing>(Config))
	{
		Digest.AttentionIncreaseWithNoise = Mine->AttentionIncreaseWithNoise;
		Digest.MinNoiseTreshold = Mine->MinNoiseTreshold;
		Digest.InstigatorLocationBoxDisorderSize = Mine->InstigatorLocationBoxDisorderSize;
		Digest.ExplosionIgnoreHearingThreshold = Mine->ExplosionIgnoreHearingThreshold;
	}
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
		const AActor* Body = Listener.GetBodyActor();
		for (const FAINoiseEvent& Event : NoiseEvents)
		{
			if (Event.Instigator && Event.Instigator == Body)
			{
				continue;
			}
			const double DistSq = FVector::DistSquared(Event.NoiseLocation, Listener.CachedLocation);
			const bool bInRange = Event.MaxRange > 0.f
				? DistSq <= Digest->HearingRangeSq && DistSq <= FMath::Square(double(Event.MaxRange) * Event.Loudness)
				: DistSq <= FMath::Square(double(Digest->HearingRange) * Event.Loudness);
			if (!bInRange || !FAISenseAffiliationFilter::ShouldSenseTeam(Listener.TeamIdentifier, Event.TeamIdentifier, Digest->AffiliationFlags))
			{
				continue;
			}
			const float Delay = GetSpeedOfSoundSq() > 0.f ? float(FMath::Sqrt(DistSq / GetSpeedOfSoundSq())) : 0.f;
			System->RegisterDelayedStimulus(Pair.Key, Delay, Event.Instigator,
				FAIStimulus(*this, Event.Loudness, Event.NoiseLocation, Listener.CachedLocation, FAIStimulus::SensingSucceeded, Event.Tag));
		}
	}
	NoiseEvents.Reset();
	return TNumericLimits<float>::Max();
}
