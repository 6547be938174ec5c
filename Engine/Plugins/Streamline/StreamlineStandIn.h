#pragma once

// What the streamline stand-in answers: frame generation (support, the modes offered, the mode
// set) and low latency (support, the mode set). Tests make the "StreamlineCore" runtime present
// first.

#include "CoreMinimal.h"
#include "Misc/VendorPluginStandIn.h"
#include "StreamlineLibraryDLSSG.h"

class FStreamlineStandIn : public FVendorPluginStandIn
{
public:
	static FStreamlineStandIn& Get();

	// ---- Tests ----

	bool SetDLSSGSupported(bool bSupported) { return SetFeatureSupported(FrameGeneration, bSupported, TEXT("frame generation support")); }
	// The frame-generation modes the adapter offers (Off always).
	bool SetSupportedDLSSGModes(const TArray<EStreamlineDLSSGMode>& InModes);
	bool SetReflexSupported(bool bSupported) { return SetFeatureSupported(Reflex, bSupported, TEXT("low-latency support")); }

	// ---- The libraries ----

	bool IsDLSSGSupported() const { return IsFeatureSupported(FrameGeneration); }
	bool IsDLSSGModeSupported(EStreamlineDLSSGMode Mode) const;
	void SetDLSSGMode(EStreamlineDLSSGMode Mode);
	EStreamlineDLSSGMode GetDLSSGMode() const { return EStreamlineDLSSGMode(FrameGeneration.Mode); }

	bool IsReflexSupported() const { return IsFeatureSupported(Reflex); }
	void SetReflexMode(int32 Mode) { SetFeatureMode(Reflex, TEXT("SetReflexMode"), Mode); }
	int32 GetReflexMode() const { return Reflex.Mode; }

private:
	FStreamlineStandIn();
	void ResetState() override;

	FVendorPluginFeature FrameGeneration;
	FVendorPluginFeature Reflex;
	TArray<EStreamlineDLSSGMode> DLSSGModes;
};
