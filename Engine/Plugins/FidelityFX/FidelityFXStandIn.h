#pragma once

// The third-party upscaler and frame interpolation. It has no blueprint library: the settings
// drive it through the console variables its plugin registers, which exist only while its runtime
// ("FFXFSR3") is present. Tests make the runtime present to play a machine that has it.

#include "CoreMinimal.h"
#include "Misc/VendorPluginStandIn.h"

class FFidelityFXStandIn : public FVendorPluginStandIn
{
public:
	static FFidelityFXStandIn& Get();

private:
	FFidelityFXStandIn();
	void ResetState() override {}
};
