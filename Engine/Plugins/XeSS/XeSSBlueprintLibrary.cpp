#include "XeSSBlueprintLibrary.h"

#include "XeSSStandIn.h"

FXeSSStandIn& FXeSSStandIn::Get()
{
	static FXeSSStandIn StandIn;
	return StandIn;
}

bool UXeSSBlueprintLibrary::IsXeSSSupported()
{
	return FXeSSStandIn::Get().IsSupported();
}

void UXeSSBlueprintLibrary::SetXeSSQualityMode(EXeSSQualityMode QualityMode)
{
	FXeSSStandIn::Get().SetQualityMode(int32(QualityMode));
}

EXeSSQualityMode UXeSSBlueprintLibrary::GetXeSSQualityMode()
{
	return EXeSSQualityMode(FXeSSStandIn::Get().GetQualityMode());
}

EXeSSQualityMode UXeSSBlueprintLibrary::GetDefaultXeSSQualityMode(FIntPoint ScreenResolution)
{
	// Only the height counts: 1080 gives Quality, 1081 to 1440 Balanced, and 1441 upwards
	// Performance.
	if (ScreenResolution.Y <= 1080)
	{
		return EXeSSQualityMode::Quality;
	}
	return ScreenResolution.Y <= 1440 ? EXeSSQualityMode::Balanced : EXeSSQualityMode::Performance;
}
