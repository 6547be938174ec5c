#pragma once

// What the upscaler stand-in answers: support and the quality mode set. Tests make the "XeSSCore"
// runtime present first.

#include "CoreMinimal.h"
#include "Misc/VendorPluginStandIn.h"

class FXeSSStandIn : public FVendorPluginStandIn
{
public:
	static FXeSSStandIn& Get();

	bool SetSupported(bool bSupported) { return SetFeatureSupported(Upscaler, bSupported, TEXT("support")); }

	bool IsSupported() const { return IsFeatureSupported(Upscaler); }
	void SetQualityMode(int32 Mode) { SetFeatureMode(Upscaler, TEXT("SetXeSSQualityMode"), Mode); }
	int32 GetQualityMode() const { return Upscaler.Mode; }

private:
	FXeSSStandIn() : FVendorPluginStandIn(TEXT("XeSS"), TEXT("XeSSCore")) {}
	void ResetState() override { Upscaler = {}; }

	FVendorPluginFeature Upscaler;
};
