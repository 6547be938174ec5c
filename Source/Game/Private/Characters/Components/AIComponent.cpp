/*
 * Stores a changed attitude before broadcasting it, and stays silent when the value is already
 * held.
 */
#include "Characters/Components/AIComponent.h"

UAIComponent::UAIComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UAIComponent::SetAttitude(EAIAttitude NewAttitude)
{
	if (AIParams.Attitude == NewAttitude)
	{
		return;
	}
	AIParams.Attitude = NewAttitude;
	OnAttitudeChanged.Broadcast(NewAttitude);
}
