#pragma once

// What the low latency stand-in answers: support and the mode set. Tests make the "XeLLCore" runtime
// present first.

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
	FXeLLStandIn() : FVendorPluginStandIn(TEXT("XeLL"), TEXT("XeLLCore")) {}
	void ResetState() override { Feature = {}; }

	FVendorPluginFeature Feature;
};
