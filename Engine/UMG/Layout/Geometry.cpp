/*
 * Tests a viewport point against the laid-out box, scaling the local size to pixels before
 * comparing the edges.
 */
#include "Layout/Geometry.h"

bool FGeometry::IsUnderLocation(const FVector2D& AbsoluteCoordinate) const
{
	const FVector2D AbsoluteSize = GetAbsoluteSize();
	return AbsoluteCoordinate.X >= AbsolutePosition.X && AbsoluteCoordinate.X <= AbsolutePosition.X + AbsoluteSize.X
		&& AbsoluteCoordinate.Y >= AbsolutePosition.Y && AbsoluteCoordinate.Y <= AbsolutePosition.Y + AbsoluteSize.Y;
}
