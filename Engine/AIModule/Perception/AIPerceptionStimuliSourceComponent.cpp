/*
 * Enters the owning actor as a source with the world's perception system and withdraws it again,
 * working from the list in RegisterAsSourceForSenses. BeginPlay and EndPlay drive the whole list,
 * while single senses can be added or dropped in between. bSuccessfullyRegistered links the two
 * directions: the bulk withdrawal contacts the system only after a registration has gone through.
 */
#include "Perception/AIPerceptionStimuliSourceComponent.h"

#include "GameFramework/Actor.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISense.h"

UAIPerceptionStimuliSourceComponent::UAIPerceptionStimuliSourceComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoRegisterAsSource = false;
	bSuccessfullyRegistered = false;
}

void UAIPerceptionStimuliSourceComponent::BeginPlay()
{
	Super::BeginPlay();
	if (bAutoRegisterAsSource)
	{
		RegisterWithPerceptionSystem();
	}
}

void UAIPerceptionStimuliSourceComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Called whatever bAutoRegisterAsSource says, because a registration made by hand has to end
	// with play too.
	UnregisterFromPerceptionSystem();
	Super::EndPlay(EndPlayReason);
}

void UAIPerceptionStimuliSourceComponent::RegisterWithPerceptionSystem()
{
	AActor* Owner = GetOwner();
	UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(this);
	if (Owner == nullptr || System == nullptr)
	{
		return;
	}
	for (const TSubclassOf<UAISense>& SenseClass : RegisterAsSourceForSenses)
	{
		if (SenseClass.Get() != nullptr)
		{
			System->RegisterSourceForSenseClass(SenseClass, *Owner);
		}
	}
	bSuccessfullyRegistered = true;
}

void UAIPerceptionStimuliSourceComponent::UnregisterFromPerceptionSystem()
{
	AActor* Owner = GetOwner();
	UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(this);
	if (Owner != nullptr && System != nullptr && bSuccessfullyRegistered)
	{
		for (const TSubclassOf<UAISense>& SenseClass : RegisterAsSourceForSenses)
		{
			if (SenseClass.Get() != nullptr)
			{
				System->UnregisterSource(*Owner, SenseClass);
			}
		}
	}
	bSuccessfullyRegistered = false;
}

void UAIPerceptionStimuliSourceComponent::RegisterForSense(TSubclassOf<UAISense> SenseClass)
{
	if (SenseClass.Get() == nullptr)
	{
		return;
	}
	RegisterAsSourceForSenses.AddUnique(SenseClass);
	AActor* Owner = GetOwner();
	UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(this);
	// Before play the sense is only listed; BeginPlay then registers it if bAutoRegisterAsSource
	// is set, otherwise it waits for RegisterWithPerceptionSystem.
	if (Owner != nullptr && System != nullptr && HasBegunPlay())
	{
		System->RegisterSourceForSenseClass(SenseClass, *Owner);
		bSuccessfullyRegistered = true;
	}
}

void UAIPerceptionStimuliSourceComponent::UnregisterFromSense(TSubclassOf<UAISense> SenseClass)
{
	RegisterAsSourceForSenses.Remove(SenseClass);
	AActor* Owner = GetOwner();
	UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(this);
	// Not gated on bSuccessfullyRegistered: UnregisterSource ignores a source it does not know and
	// also drops one still queued for a sense without an instance.
	if (Owner != nullptr && System != nullptr && SenseClass.Get() != nullptr)
	{
		System->UnregisterSource(*Owner, SenseClass);
	}
}
