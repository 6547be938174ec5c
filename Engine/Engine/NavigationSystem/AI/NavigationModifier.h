#pragma once

// FAreaNavModifier: a convex prism of the world that gives the navigation inside it an area class.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"

class UNavArea;

struct FAreaNavModifier
{
	// Convex footprint in the XY plane (world space).
	TArray<FVector2D> Footprint;
	double MinZ = 0.0;
	double MaxZ = 0.0;
	TSubclassOf<UNavArea> AreaClass;
	// The prism reaches down by the agent's height, so ground under a floating box is marked too.
	bool bIncludeAgentHeight = false;

	FAreaNavModifier() = default;
	// The box (in the transform's local space) placed by the transform.
	FAreaNavModifier(const FBox& LocalBox, const FTransform& LocalToWorld, TSubclassOf<UNavArea> InAreaClass);
	FAreaNavModifier(const FVector& Center, const FVector& Extent, const FQuat& Rotation, TSubclassOf<UNavArea> InAreaClass);
	// The prism around the points (world space).
	FAreaNavModifier(const TArray<FVector>& Points, TSubclassOf<UNavArea> InAreaClass);

	FAreaNavModifier& SetIncludeAgentHeight(bool bInclude) { bIncludeAgentHeight = bInclude; return *this; }
	FBox GetBounds() const;
	bool IsValid() const { return Footprint.Num() >= 3 && MaxZ >= MinZ; }

private:
	void SetFromPoints(const TArray<FVector>& Points);
};
