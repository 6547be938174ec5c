/*
 * Passes construction on to the base class and adds nothing.
 */
#include "AI/AIThreatsManager.h"

UAIThreatsManager::UAIThreatsManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
