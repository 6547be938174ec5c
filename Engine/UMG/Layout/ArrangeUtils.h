#pragma once

// Placing one child in the room a slot gives it: padding first, then alignment (Fill takes the
// room, the others take the child's desired size and sit left/top, centred or right/bottom).

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

struct FArrangeUtils
{
	// Offset and size of the child inside a room of AllottedSize, in the room's units.
	static void AlignChild(const FVector2D& AllottedSize, const FVector2D& ChildDesiredSize, const FMargin& Padding,
		EHorizontalAlignment HAlign, EVerticalAlignment VAlign, FVector2D& OutOffset, FVector2D& OutSize);
	// One axis of the above.
	static void AlignAxis(float Allotted, float ChildDesired, float PaddingStart, float PaddingEnd, bool bFill, float AlignFraction,
		float& OutOffset, float& OutSize);
};
