/*
 * Changes the draw colour only; cost and flags stay as inherited.
 */
#include "NavAreas/NavArea_Default.h"

UNavArea_Default::UNavArea_Default(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DrawColor = FColor(140, 255, 0, 164);
}
