#pragma once

// What the frame generation stand-in answers: support and the mode set. Tests make the "XeFGCore" runtime
// present first.

#include "CoreMinimal.h"
#include "Misc/VendorPluginStandIn.h"

class FXeFGStandIn : public FVendorPluginStandIn
{
public:
	static FXeFGStandIn& Get();

	bool SetSupported(bool bSupported) { return SetFeatureSupported(Feature, bSupported, TEXT("support")); }

	bool IsSupported() const { return IsFeatureSupported(Feature); }
	void SetMode(int32 Mode) { SetFeatureMode(Feature, TEXT("SetXeFGMode"), Mode); }
	int32 GetMode() const { return Feature.Mode; }

private:
	FXeFGStandIn() : FVendorPluginStandIn(TEXT("XeFG"), TEXT("XeFGCore")) {}
	void ResetState() override { Feature = {}; }

	FVendorPluginFeature Feature;
};
