/*
 * Searches the ignored ids one by one; an empty list ignores no body.
 */
#include "PhysQueryParams.h"

bool FPhysQueryParams::IsIgnored(uint32 UserId) const
{
	for (uint32 Ignored : IgnoredUserIds)
	{
		if (Ignored == UserId)
		{
			return true;
		}
	}
	return false;
}
