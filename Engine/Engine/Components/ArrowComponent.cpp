/*
 * Sets up an arrow that has no collision and no overlap events, and derives its bounds from its
 * size and length.
 */
#include "Components/ArrowComponent.h"

namespace ArrowComponentPrivate
{
// Half thickness of the drawn arrow at size 1.
constexpr double ArrowHalfWidth = 16.0;
}

UArrowComponent::UArrowComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bIsScreenSizeScaled(false)
	, bTreatAsASprite(false)
{
	SetCollisionProfileName(FName(TEXT("NoCollision")));
	bHiddenInGame = true;
	bGenerateOverlapEvents = false;
}

void UArrowComponent::SetArrowColor(FLinearColor NewColor)
{
	ArrowColor = NewColor.ToFColor(true);
}

FBoxSphereBounds UArrowComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	const double HalfWidth = ArrowComponentPrivate::ArrowHalfWidth * ArrowSize;
	// The box starts at the local origin and runs along +X: size 2 and length 80 give (0, -32,
	// -32) to (160, 32, 32).
	const FBox LocalBox(FVector(0.0, -HalfWidth, -HalfWidth), FVector(ArrowLength * ArrowSize, HalfWidth, HalfWidth));
	return FBoxSphereBounds(LocalBox).TransformBy(LocalToWorld);
}
