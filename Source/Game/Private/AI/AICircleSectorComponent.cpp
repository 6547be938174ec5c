#include "AI/AICircleSectorComponent.h"

UAICircleSectorComponent::UAICircleSectorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UAICircleSectorComponent::SetCircleSector(const FCircleSector& Sector, bool bForce)
{
	if (Sector == CircleSector || (bForcedSectorActive && !bForce))
	{
		return;
	}
	CircleSector = Sector;
	bForcedSectorActive = bForce;
}

FVector UAICircleSectorComponent::GetLocationInCircleSector(float Distance, const FVector& ReferenceA, const FVector& ReferenceB) const
{
	FVector Direction;
	if (CircleSector.IsFullCircle())
	{
		Direction = FVector(ReferenceB.X - ReferenceA.X, ReferenceB.Y - ReferenceA.Y, 0.0).GetSafeNormal();
	}
	else
	{
		// The middle of the sector, also across 0 degrees.
		float Middle = CircleSector.MaxYaw > CircleSector.MinYaw
			? (CircleSector.MinYaw + CircleSector.MaxYaw) * 0.5f
			: CircleSector.MinYaw + (CircleSector.MaxYaw + 360.f - CircleSector.MinYaw) * 0.5f;
		if (Middle > 360.f)
		{
			Middle -= 360.f;
		}
		const float Radians = FMath::DegreesToRadians(Middle);
		Direction = FVector(FMath::Cos(Radians), FMath::Sin(Radians), 0.0);
	}
	return ReferenceA + Direction * double(Distance);
}

void UAICircleSectorComponent::Initialize(APawn* /*Pawn*/)
{
	CircleSector = FCircleSector();
	bForcedSectorActive = false;
}
