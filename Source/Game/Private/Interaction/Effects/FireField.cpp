/*
 * Puts a fire out once, either right away or by a timer that EndPlay clears.
 */
#include "Interaction/Effects/FireField.h"

#include "Engine/World.h"
#include "TimerManager.h"

AFireField::AFireField(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AFireField::PutOutAfterDelay(float Delay)
{
	PutOutDelay = Delay;
	UWorld* World = GetWorld();
	// SetTimer with a rate of zero or less would only clear the timer, so that case ends the fire
	// here.
	if (!World || Delay <= 0.f)
	{
		PutOut();
		return;
	}
	World->GetTimerManager().SetTimer(PutOutTimer, this, &AFireField::PutOut, Delay);
}

void AFireField::PutOut()
{
	// A repeated call, such as a timer firing after a direct PutOut, stops here without a second
	// OnPutOut.
	if (!bBurning)
	{
		return;
	}
	bBurning = false;
	OnPutOut();
}

void AFireField::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(PutOutTimer);
	}
	Super::EndPlay(EndPlayReason);
}
