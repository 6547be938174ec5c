#include "GameFramework/Volume.h"

#include "Components/BoxComponent.h"

AVolume::AVolume()
{
	// A volume never blocks: it notices what enters and leaves it.
	if (UBoxComponent* Box = GetBrushComponent())
	{
		Box->SetCollisionProfileName(FName(TEXT("Trigger")));
		Box->SetGenerateOverlapEvents(true);
	}
	SetHidden(true);
}

void AVolume::GetVolumeBox(FVector& OutCenter, FVector& OutExtent) const
{
	const UBoxComponent* Box = GetBrushComponent();
	if (!Box)
	{
		OutCenter = GetActorLocation();
		OutExtent = FVector::ZeroVector;
		return;
	}
	OutCenter = Box->GetComponentLocation();
	OutExtent = Box->GetScaledBoxExtent();
}

bool AVolume::EncompassesPoint(FVector Point, float SphereRadius, float* OutDistanceToPoint) const
{
	const UBoxComponent* Box = GetBrushComponent();
	if (!Box)
	{
		if (OutDistanceToPoint)
		{
			*OutDistanceToPoint = -1.0f;
		}
		return false;
	}

	// Work in the box's own frame, so a rotated volume is tested by its real shape.
	const FTransform BoxToWorld = Box->GetComponentTransform();
	const FVector LocalPoint = BoxToWorld.GetRotation().UnrotateVector(Point - BoxToWorld.GetLocation());
	const FVector Extent = Box->GetScaledBoxExtent();

	FVector Outside = FVector::ZeroVector;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		const double Excess = FMath::Abs(LocalPoint[Axis]) - Extent[Axis];
		Outside[Axis] = FMath::Max(Excess, 0.0);
	}
	const float Distance = float(Outside.Size());
	if (OutDistanceToPoint)
	{
		*OutDistanceToPoint = Distance;
	}
	return Distance <= SphereRadius;
}
