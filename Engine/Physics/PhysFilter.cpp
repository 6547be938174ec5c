#include "PhysFilter.h"

FPhysResponses::FPhysResponses(uint8 InAll)
{
	SetAll(InAll);
}

void FPhysResponses::SetAll(uint8 Response)
{
	for (uint8& Value : Responses)
	{
		Value = Response;
	}
}

void FPhysResponses::Set(uint8 Channel, uint8 Response)
{
	if (Channel < PhysChannel::Count)
	{
		Responses[Channel] = Response;
	}
}
