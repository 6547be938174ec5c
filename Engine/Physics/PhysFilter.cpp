/*
 * Changes one channel's response; channel numbers from 32 up leave the table untouched.
 */
#include "PhysFilter.h"

void FPhysResponses::Set(uint8 Channel, uint8 Response)
{
	if (Channel < PhysChannel::Count)
	{
		Responses[Channel] = Response;
	}
}
