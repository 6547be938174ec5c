/*
 * Fills in the defaults of the death-strategy doubles at construction (ticking on, a fixed
 * shock-wave duration, the statue's two field classes) and counts per-frame events in one static
 * total.
 */
#include "AIDeathStrategyTestTypes.h"

#include "FieldSystemActor.h"

int32 UAIDeathStrategyTickOnly::Events = 0;

UAIDeathStrategyTickOnly::UAIDeathStrategyTickOnly(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bIsTickable = true;
}

void UAIDeathStrategyTickOnly::Tick_Implementation(float /*DeltaTime*/)
{
	++Events;
}

UAIDeathTestShockwave::UAIDeathTestShockwave(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bIsTickable = true;
	// Equal bounds leave 0.5 s as the single duration in the range.
	DeathDurationMin = 0.5f;
	DeathDurationMax = 0.5f;
}

AAIDeathTestStatue::AAIDeathTestStatue(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FieldSystemActorClass = AFieldSystemActor::StaticClass();
	MasterFieldSystemActorClass = AFieldSystemActor::StaticClass();
}
