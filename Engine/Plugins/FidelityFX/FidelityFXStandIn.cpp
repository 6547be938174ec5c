/*
 * Creates the one FidelityFX object on first use and registers its three runtime variables, with
 * upscaling and frame interpolation starting at 0 and the quality mode at 1.
 */
#include "FidelityFXStandIn.h"

FFidelityFXStandIn& FFidelityFXStandIn::Get()
{
	static FFidelityFXStandIn StandIn;
	return StandIn;
}

FFidelityFXStandIn::FFidelityFXStandIn()
	: FVendorPluginStandIn(TEXT("FidelityFX"), TEXT("FFXFSR3"))
{
	AddRuntimeVariable(TEXT("r.FidelityFX.FSR3.Enabled"), 0, TEXT("Upscaling by the plugin: 0 off, 1 on."));
	AddRuntimeVariable(TEXT("r.FidelityFX.FI.Enabled"), 0, TEXT("Frame interpolation: 0 off, 1 on (needs upscaling on)."));
	AddRuntimeVariable(TEXT("r.FidelityFX.FSR3.QualityMode"), 1,
		TEXT("Upscaling quality: 0 native anti-aliasing, 1 quality, 2 balanced, 3 performance, 4 ultra performance."));
}
