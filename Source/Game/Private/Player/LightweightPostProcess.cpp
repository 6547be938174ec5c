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

void ULightweightPostProcess::Apply(const FLightweightPostProcessData& Data)
{
	if (bActive)
	{
		return;
	}
	Settings = Data.Settings;
	Priority = Data.Priority;
	BlendRadius = Data.BlendRadius;
	BlendWeight = Data.BlendWeight;
	bIsEnabled = Data.bIsEnabled;
	bIsUnbound = Data.bIsUnbound;
	bActive = true;
}
