/*
 * Turns one unscaled half extent into bounds, a query shape and a physics shape.
 */
#include "Components/BoxComponent.h"

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	BoxExtent = InBoxExtent;
	ShapeChanged(bUpdateOverlaps);
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	return BoxExtent * GetComponentTransform().GetScale3D();
}

FBoxSphereBounds UBoxComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// Uses the unscaled extent because TransformBy applies the scale; starting from the scaled one
	// would count it twice.
	return FBoxSphereBounds(FBox(-BoxExtent, BoxExtent)).TransformBy(LocalToWorld);
}

FCollisionShape UBoxComponent::GetCollisionShape(float Inflation) const
{
	// Mirroring makes a scale axis negative; GetAbs keeps the size positive, so 32 at scale -2
	// becomes 64.
	return FCollisionShape::MakeBox(GetScaledBoxExtent().GetAbs()).Inflate(Inflation);
}

FPhysShape UBoxComponent::GetBodyShape() const
{
	return FPhysShape::MakeBox(GetScaledBoxExtent().GetAbs());
}
