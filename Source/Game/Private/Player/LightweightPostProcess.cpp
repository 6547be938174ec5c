#include "Player/LightweightPostProcess.h"

void ULightweightPostProcess::Remove()
{
	if (!bActive)
	{
		return;
	}
	// The view blends only active post-processes, so clearing the flag takes it out.
	bActive = false;
}
