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

	bool SetSupported(bool bInSupported);
	bool SetModeInformation(UDLSSMode Mode, bool bModeSupported, float OptimalScreenPercentage);

	// ---- The library ----

	bool IsSupported() const { return bSupported && IsRuntimePresent(); }
	FModeInformation GetModeInformation(UDLSSMode Mode) const;
	bool bEnabled = false;

private:
	FDLSSStandIn();
	void ResetState() override;

	bool bSupported = false;
	TMap<uint8, FModeInformation> Modes;
};
