#include "GameplayAbilitySpecHandle.h"

void FGameplayAbilitySpecHandle::GenerateNewHandle()
{
	// Game thread only; handles are never reused within a run.
	static int32 GNextHandle = 1;
	Handle = GNextHandle++;
}
