/*
 * Records PostLoad calls for the tests to check, after the parent's own PostLoad, and builds the
 * actor's default components.
 */
#include "ContentTestTypes.h"

void UTestLevelData::PostLoad()
{
	Super::PostLoad();
	++PostLoadCalls;
}

AContentTestActor::AContentTestActor()
{
	Body = CreateDefaultSubobject<USceneComponent>(TEXT("Body"));
	RootComponent = Body;
	Sensor = CreateDefaultSubobject<UTestSensorComponent>(TEXT("Sensor"));
}

void AContentTestActor::PostLoad()
{
	Super::PostLoad();
	bPostLoadCalled = true;
}
