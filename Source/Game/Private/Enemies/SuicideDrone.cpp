/*
 * The constructor only passes its initializer on to the pawn base.
 */
#include "Enemies/SuicideDrone.h"

ASuicideDrone::ASuicideDrone(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
