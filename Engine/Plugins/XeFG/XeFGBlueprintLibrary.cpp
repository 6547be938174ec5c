#include "XeFGBlueprintLibrary.h"

#include "XeFGStandIn.h"

FXeFGStandIn& FXeFGStandIn::Get()
{
	static FXeFGStandIn StandIn;
	return StandIn;
}

bool UXeFGBlueprintLibrary::IsXeFGSupported()
{
	return FXeFGStandIn::Get().IsSupported();
}

void UXeFGBlueprintLibrary::SetXeFGMode(EXeFGMode Mode)
{
	FXeFGStandIn::Get().SetMode(int32(Mode));
}

EXeFGMode UXeFGBlueprintLibrary::GetXeFGMode()
{
	return EXeFGMode(FXeFGStandIn::Get().GetMode());
}
