#include "AIDeathStrategyTestTypes.h"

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
