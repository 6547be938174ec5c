#pragma once

// What the DLSS stand-in answers: support, the modes an adapter offers and their screen
// percentages, and whether the game switched it on. Tests make the "DLSS" runtime present first.

#include "CoreMinimal.h"
#include "Misc/VendorPluginStandIn.h"
#include "DLSSLibrary.h"

class FDLSSStandIn : public FVendorPluginStandIn
{
public:
	static FDLSSStandIn& Get();

	struct FModeInformation
	{
		bool bSupported = true;
		float OptimalScreenPercentage = 100.0f;
	};

	// ---- Tests ----

	bool SetSupported(bool bSupported) { return SetFeatureSupported(Upscaler, bSupported, TEXT("support")); }
	bool SetModeInformation(UDLSSMode Mode, bool bModeSupported, float OptimalScreenPercentage);

	// ---- The library ----

	bool IsSupported() const { return IsFeatureSupported(Upscaler); }
	FModeInformation GetModeInformation(UDLSSMode Mode) const;
	// On (1) or off (0); stays off where not supported.
	void SetEnabled(bool bEnabled) { SetFeatureMode(Upscaler, TEXT("EnableDLSS"), bEnabled ? 1 : 0); }
	bool IsEnabled() const { return Upscaler.Mode != 0; }

private:
	FDLSSStandIn();
	void ResetState() override;

	FVendorPluginFeature Upscaler;
	TMap<uint8, FModeInformation> Modes;
};
