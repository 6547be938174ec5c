/*
 * Makes a box component the brush's root and disables damage.
 */
#include "Engine/Brush.h"

#include "Components/BoxComponent.h"

ABrush::ABrush()
{
	BrushComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BrushComponent0"));
	SetRootComponent(BrushComponent);
	SetCanBeDamaged(false);
}
