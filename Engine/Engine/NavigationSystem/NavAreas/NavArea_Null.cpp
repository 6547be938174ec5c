/*
 * Pairs a huge cost with empty flags, which no HasFlags mask matches.
 */
#include "NavAreas/NavArea_Null.h"

#include "Math/UnrealMathUtility.h"

UNavArea_Null::UNavArea_Null(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultCost = UE_BIG_NUMBER;
	AreaFlags = 0;
}
