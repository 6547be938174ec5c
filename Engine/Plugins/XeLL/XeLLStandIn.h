#pragma once

// What the low latency stand-in answers: support and the mode set, through the library or the
// plugin's "r.XeLL.Enabled" (there while the runtime is). Tests make the "XeLLCore" runtime present
// first.

#include "CoreMinimal.h"
#include "Misc/VendorPluginStandIn.h"

class FXeLLStandIn : public FVendorPluginStandIn
{
public:
	static FXeLLStandIn& Get();

	bool SetSupported(bool bSupported) { return SetFeatureSupported(Feature, bSupported, TEXT("support")); }

	bool IsSupported() const { return IsFeatureSupported(Feature); }
	void SetMode(int32 Mode) { SetFeatureMode(Feature, TEXT("SetXeLLMode"), Mode); }
	int32 GetMode() const { return Feature.Mode; }

private:
	FXeLLStandIn() : FVendorPluginStandIn(TEXT("XeLL"), TEXT("XeLLCore"))
	{
		// The plugin's own switch; writing it is the same as SetXeLLMode.
		AddRuntimeVariable(TEXT("r.XeLL.Enabled"), 0, TEXT("Low latency of the vendor's plugin: 0 off, 1 on."), [this](int32 Mode) { SetMode(Mode); });
	}
	void ResetState() override { Feature = {}; }

	FVendorPluginFeature Feature;
};
