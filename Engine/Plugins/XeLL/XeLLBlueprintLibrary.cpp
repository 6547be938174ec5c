#include "XeLLBlueprintLibrary.h"

#include "XeLLStandIn.h"

FXeLLStandIn& FXeLLStandIn::Get()
{
	static FXeLLStandIn StandIn;
	return StandIn;
}

bool UXeLLBlueprintLibrary::IsXeLLSupported()
{
	return FXeLLStandIn::Get().IsSupported();
}

void UXeLLBlueprintLibrary::SetXeLLMode(EXeLLMode Mode)
{
	FXeLLStandIn::Get().SetMode(int32(Mode));
}

EXeLLMode UXeLLBlueprintLibrary::GetXeLLMode()
{
	return EXeLLMode(FXeLLStandIn::Get().GetMode());
}
