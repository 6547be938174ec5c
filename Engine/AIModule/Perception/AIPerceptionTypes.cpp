/*
 * Hands out sense ids from one shared list of classes, ages stimuli and keeps listener records in
 * step with their components. A class's place in the list is its id, and that number is also the
 * bit HasSense tests in a listener's SenseMask. A record holds its component weakly, so the
 * methods that go through that pointer do nothing, or return null, once the component is gone.
 */
#include "Perception/AIPerceptionTypes.h"

#include "GameFramework/Controller.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AISense.h"

DEFINE_LOG_CATEGORY(LogAIPerception);

namespace AIPerceptionTypesPrivate
{
// Sense classes in the order they got their ids; perception runs on the game thread only.
TArray<const UClass*>& SenseClasses()
{
	static TArray<const UClass*> Classes;
	return Classes;
}
}

FAISenseID FAISenseID::FromSenseClass(const UClass* SenseClass)
{
	if (SenseClass == nullptr)
	{
		return FAISenseID();
	}
	TArray<const UClass*>& Classes = AIPerceptionTypesPrivate::SenseClasses();
	const int32 Found = Classes.Find(SenseClass);
	if (Found != INDEX_NONE)
	{
		return FAISenseID(FIndex(Found));
	}
	// Ids given out here run from 0 to 31, which keeps the shift in HasSense inside the 32 bit
	// mask. The third class asked about gets id 2, so its bit is 4.
	if (Classes.Num() >= MaxSenses)
	{
		UE_LOG(LogAIPerception, Error, TEXT("No sense id left for %s: at most %d sense classes"), *SenseClass->GetName(), MaxSenses);
		return FAISenseID();
	}
	// Entries are only ever appended, so an id once given keeps meaning the same class.
	return FAISenseID(FIndex(Classes.Add(SenseClass)));
}

const UClass* FAISenseID::GetSenseClass(FAISenseID Id)
{
	const TArray<const UClass*>& Classes = AIPerceptionTypesPrivate::SenseClasses();
	return Id.IsValid() && Classes.IsValidIndex(Id.Index) ? Classes[Id.Index] : nullptr;
}

// Type stays invalid here, so GetAge gives NeverHappenedAge although Age itself is 0.
FAIStimulus::FAIStimulus()
	: bSuccessfullySensed(false)
	, bExpired(false)
{
}

FAIStimulus::FAIStimulus(const UAISense& Sense, float StimulusStrength, const FVector& InStimulusLocation, const FVector& InReceiverLocation, FResult Result, FName InStimulusTag)
	: Strength(StimulusStrength)
	, StimulusLocation(InStimulusLocation)
	, ReceiverLocation(InReceiverLocation)
	, Tag(InStimulusTag)
	, Type(Sense.GetSenseID())
	, bSuccessfullySensed(Result == SensingSucceeded)
	, bExpired(false)
{
}

bool FAIStimulus::AgeStimulus(float ConstPerceptionAgingRate)
{
	// Reaching the limit counts as expired: age 4.5 plus 0.5 with an expiration age of 5 gives
	// false.
	Age += ConstPerceptionAgingRate;
	return Age < ExpirationAge;
}

FPerceptionListener::FPerceptionListener(UAIPerceptionComponent& InListener)
	: Listener(&InListener)
	, ListenerID(InListener.GetListenerId())
{
	// ListenerID is read only in this constructor; later updates leave it as it is.
	UpdateListenerProperties(InListener);
}

void FPerceptionListener::UpdateListenerProperties(UAIPerceptionComponent& InListener)
{
	Listener = &InListener;
	SenseMask = InListener.GetEnabledSenseMask();
	TeamIdentifier = InListener.GetTeamIdentifier();
	CacheLocation();
}

void FPerceptionListener::CacheLocation()
{
	if (UAIPerceptionComponent* Component = Listener.Get())
	{
		Component->GetLocationAndDirection(CachedLocation, CachedDirection);
	}
}

void FPerceptionListener::RegisterStimulus(AActor* Source, const FAIStimulus& Stimulus)
{
	if (UAIPerceptionComponent* Component = Listener.Get())
	{
		Component->RegisterStimulus(Source, Stimulus);
		bHasStimulusToProcess = true;
	}
}

const AActor* FPerceptionListener::GetBodyActor() const
{
	const UAIPerceptionComponent* Component = Listener.Get();
	return Component != nullptr ? Component->GetBodyActor() : nullptr;
}
