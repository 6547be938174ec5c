/*
 * Sums the margins along one axis; any orientation but horizontal counts as vertical.
 */
#include "Layout/Margin.h"

float FMargin::GetTotalSpaceAlong(EOrientation Orientation) const
{
	return Orientation == Orient_Horizontal ? Left + Right : Top + Bottom;
}
