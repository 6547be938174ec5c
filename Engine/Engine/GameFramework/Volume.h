#pragma once

// AVolume: a box region of the level that reacts to actors entering and leaving it (through its
// brush component's overlap events) and answers whether a point lies inside.

#include "CoreMinimal.h"
#include "Engine/Brush.h"

#include "Volume.generated.h"

UCLASS(Blueprintable)
class AVolume : public ABrush
{
	GENERATED_BODY()

public:
	AVolume();

	bool IsStaticBrush() const override { return false; }
	bool IsVolumeBrush() const override { return true; }

	// True when Point (grown by SphereRadius) is inside the volume's box; OutDistanceToPoint gets
	// the distance from the box to the point (0 inside).
	virtual bool EncompassesPoint(FVector Point, float SphereRadius = 0.0f, float* OutDistanceToPoint = nullptr) const;

	// Centre and half size of the volume's box in the world.
	void GetVolumeBox(FVector& OutCenter, FVector& OutExtent) const;
};
