/*
 * Gives a sense its id, finds its world through the perception system that is its outer, and runs
 * its update timer: ProgressTime counts down and Tick restarts the count with what Update returns.
 */
#include "Perception/AISense.h"

#include "Perception/AIPerceptionSystem.h"

UAISense::UAISense(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoRegisterAllPawnsAsSources = false;
}

void UAISense::PostInitProperties()
{
	Super::PostInitProperties();
	// The id goes by the object's actual class, so a subclass has a different id from its parent.
	SenseID = FAISenseID::FromSenseClass(GetClass());
}

UWorld* UAISense::GetWorld() const
{
	const UAIPerceptionSystem* System = GetPerceptionSystem();
	return System != nullptr ? System->GetWorld() : nullptr;
}

UAIPerceptionSystem* UAISense::GetPerceptionSystem() const
{
	return Cast<UAIPerceptionSystem>(GetOuter());
}

bool UAISense::ProgressTime(float DeltaSeconds)
{
	TimeUntilNextUpdate -= DeltaSeconds;
	return TimeUntilNextUpdate <= 0.f;
}

void UAISense::Tick()
{
	TimeUntilNextUpdate = Update();
}
