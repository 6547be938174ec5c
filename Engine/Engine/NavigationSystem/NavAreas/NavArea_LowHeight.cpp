/*
 * Gives low ground a huge cost and no flags, so HasFlags is false for any mask.
 */
#include "NavAreas/NavArea_LowHeight.h"

#include "Math/UnrealMathUtility.h"

UNavArea_LowHeight::UNavArea_LowHeight(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultCost = UE_BIG_NUMBER;
	AreaFlags = 0;
	DrawColor = FColor(0, 0, 128, 164);
}
