#include "AI/AISndMoveToComponent.h"

UAISndMoveToComponent::UAISndMoveToComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UAISndMoveToComponent::SetBlockSecondaryMoveToRequests(bool bState, EBlockSecondaryMoveToReason Reason)
{
	if (bState)
	{
		BlockReasons.AddUnique(Reason);
	}
	else
	{
		BlockReasons.Remove(Reason);
	}
}
