/*
 * Passes construction on to UObject; the base adds no setup.
 */
#include "Components/Visual.h"

UVisual::UVisual(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
