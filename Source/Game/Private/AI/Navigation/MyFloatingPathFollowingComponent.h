#pragma once

// UMyFloatingPathFollowingComponent: path following of flying AI. On navigation data that is not
// the flying one, a move armed by StartHeightChange gets a height per path point on a curve from
// the start height to the target's (the square of the horizontal progress). Reach tests are made
// at the target's height there, and every segment takes the request's full acceptance radius.

#include "CoreMinimal.h"
#include "AI/Navigation/MyPathFollowingComponent.h"

#include "MyFloatingPathFollowingComponent.generated.h"

UCLASS(ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UMyFloatingPathFollowingComponent : public UMyPathFollowingComponent
{
	GENERATED_BODY()

public:
	void BeginPlay() override;

	// The next segment step on non-flying data builds the heights towards Target.
	void StartHeightChange(FVector Target);
	void ClearPathPoints();

	bool IsVerticalMoveArmed() const { return bVerticalMove; }
	// The target of the last StartHeightChange (kept after the path points are cleared).
	const FVector& GetVerticalMoveTarget() const { return VerticalMoveTarget; }
	bool HasNoFloatingNavData() const { return bNoFloatingNavData; }
	const TArray<float>& GetPathPointHeights() const { return PathPointHeights; }

protected:
	void SetMoveSegment(int32 SegmentStartIndex) override;
	void FollowPathSegment(float DeltaTime) override;
	void UpdatePathSegment() override;
	// The heights of the path's points; false when the profile cannot be built.
	bool BuildPathPointHeights();
	FVector GetReachTestLocation() const;

	bool bVerticalMove = false;
	bool bNoFloatingNavData = false;
	FVector VerticalMoveTarget = FVector::ZeroVector;
	double HeightDifference = 0.0;
	FVector VerticalMoveStart = FVector::ZeroVector;
	TArray<float> PathPointHeights;
};
