/*
 * Answers the game's upscaler queries from the state of one FDLSSStandIn object. The library
 * functions forward to it; it keeps support and the on/off mode in Upscaler, and a table of render
 * scales by mode.
 */
#include "DLSSLibrary.h"

#include "DLSSStandIn.h"

FDLSSStandIn& FDLSSStandIn::Get()
{
	static FDLSSStandIn StandIn;
	return StandIn;
}

FDLSSStandIn::FDLSSStandIn()
	: FVendorPluginStandIn(TEXT("DLSS"), TEXT("DLSS"))
{
	// Virtual, but called from this constructor it runs this class's version, so the table is
	// filled before anyone can query it.
	ResetState();
}

void FDLSSStandIn::ResetState()
{
	Upscaler = {};
	// The usual render scales of each mode; Off and Auto render at full size.
	Modes.Reset();
	Modes.Add(uint8(UDLSSMode::DLAA), { true, 100.0f });
	Modes.Add(uint8(UDLSSMode::UltraQuality), { true, 77.0f });
	Modes.Add(uint8(UDLSSMode::Quality), { true, 66.7f });
	Modes.Add(uint8(UDLSSMode::Balanced), { true, 58.0f });
	Modes.Add(uint8(UDLSSMode::Performance), { true, 50.0f });
	Modes.Add(uint8(UDLSSMode::UltraPerformance), { true, 33.3f });
}

bool FDLSSStandIn::SetModeInformation(UDLSSMode Mode, bool bModeSupported, float OptimalScreenPercentage)
{
	if (!CanChange(TEXT("mode information")))
	{
		return false;
	}
	// Replaces the mode's entry if it has one, until ResetState fills the table again.
	Modes.Add(uint8(Mode), { bModeSupported, OptimalScreenPercentage });
	return true;
}

FDLSSStandIn::FModeInformation FDLSSStandIn::GetModeInformation(UDLSSMode Mode) const
{
	const FModeInformation* Found = Modes.Find(uint8(Mode));
	// Off and Auto have no entry after a reset, so they report unsupported at 100 percent, as does
	// every mode while the upscaler itself is unsupported.
	if (!IsSupported() || !Found)
	{
		return { false, 100.0f };
	}
	return *Found;
}

bool UDLSSLibrary::IsDLSSSupported()
{
	return FDLSSStandIn::Get().IsSupported();
}

void UDLSSLibrary::GetDLSSModeInformation(UDLSSMode Mode, FVector2D ScreenResolution, bool& bIsSupported, float& OptimalScreenPercentage)
{
	const FDLSSStandIn::FModeInformation Information = FDLSSStandIn::Get().GetModeInformation(Mode);
	// A size such as 1920 by 0 reports unsupported, yet the percentage is still filled in.
	bIsSupported = Information.bSupported && ScreenResolution.X > 0.0 && ScreenResolution.Y > 0.0;
	OptimalScreenPercentage = Information.OptimalScreenPercentage;
}

void UDLSSLibrary::EnableDLSS(bool bEnabled)
{
	FDLSSStandIn::Get().SetEnabled(bEnabled);
}

bool UDLSSLibrary::IsDLSSEnabled()
{
	return FDLSSStandIn::Get().IsEnabled();
}
