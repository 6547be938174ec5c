/*
 * Keeps the frame-generation state in one shared object that the static library functions forward
 * to. A mode is stored only if it passes the support check, so a caller that needs to know whether
 * its request took effect reads the mode back.
 */
#include "StreamlineLibraryDLSSG.h"

#include "StreamlineStandIn.h"

FStreamlineStandIn& FStreamlineStandIn::Get()
{
	static FStreamlineStandIn StandIn;
	return StandIn;
}

FStreamlineStandIn::FStreamlineStandIn()
	: FVendorPluginStandIn(TEXT("Streamline"), TEXT("StreamlineCore"))
{
	// A base constructor can't dispatch to this override, so the mode list is filled here; left
	// empty, it would refuse every mode but Off.
	ResetState();
}

void FStreamlineStandIn::ResetState()
{
	FrameGeneration = {};
	Reflex = {};
	DLSSGModes = { EStreamlineDLSSGMode::Auto, EStreamlineDLSSGMode::On2X };
}

bool FStreamlineStandIn::SetSupportedDLSSGModes(const TArray<EStreamlineDLSSGMode>& InModes)
{
	if (!CanChange(TEXT("frame generation modes")))
	{
		return false;
	}
	DLSSGModes = InModes;
	return true;
}

bool FStreamlineStandIn::IsDLSSGModeSupported(EStreamlineDLSSGMode Mode) const
{
	// Off skips both checks, so frame generation can be switched off even without support.
	return Mode == EStreamlineDLSSGMode::Off || (IsDLSSGSupported() && DLSSGModes.Contains(Mode));
}

void FStreamlineStandIn::SetDLSSGMode(EStreamlineDLSSGMode Mode)
{
	// Recorded before the check, so a refused request is still logged while the former mode stays.
	RecordCall(TEXT("SetDLSSGMode"), { LexToString(int32(Mode)) });
	if (IsDLSSGModeSupported(Mode))
	{
		FrameGeneration.Mode = int32(Mode);
	}
}

bool UStreamlineLibraryDLSSG::IsDLSSGSupported()
{
	return FStreamlineStandIn::Get().IsDLSSGSupported();
}

bool UStreamlineLibraryDLSSG::IsDLSSGModeSupported(EStreamlineDLSSGMode Mode)
{
	return FStreamlineStandIn::Get().IsDLSSGModeSupported(Mode);
}

void UStreamlineLibraryDLSSG::SetDLSSGMode(EStreamlineDLSSGMode Mode)
{
	FStreamlineStandIn::Get().SetDLSSGMode(Mode);
}

EStreamlineDLSSGMode UStreamlineLibraryDLSSG::GetDLSSGMode()
{
	return FStreamlineStandIn::Get().GetDLSSGMode();
}
