#include "AI/Perception/AIThreatsManager.h"

UAIThreatsManager::UAIThreatsManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
