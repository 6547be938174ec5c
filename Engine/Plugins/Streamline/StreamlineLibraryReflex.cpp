#include "StreamlineLibraryReflex.h"

#include "StreamlineStandIn.h"

bool UStreamlineLibraryReflex::IsReflexSupported()
{
	return FStreamlineStandIn::Get().IsReflexSupported();
}

void UStreamlineLibraryReflex::SetReflexMode(EStreamlineReflexMode Mode)
{
	FStreamlineStandIn::Get().SetReflexMode(int32(Mode));
}

EStreamlineReflexMode UStreamlineLibraryReflex::GetReflexMode()
{
	return EStreamlineReflexMode(FStreamlineStandIn::Get().GetReflexMode());
}
