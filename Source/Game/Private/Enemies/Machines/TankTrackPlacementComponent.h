#pragma once

// UTankTrackPlacementComponent: keeps the tracked machine standing on uneven ground. Every frame
// it traces down from four body pivots and tilts the character mesh (pitch and roll) towards the
// ground under them; one track per frame it measures how far that track must move along the
// mesh's up axis to touch the ground. The smoothed track offsets drive the track bones.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Containers/Map.h"
#include "Math/Transform.h"

#include "TankTrackPlacementComponent.generated.h"

class USceneComponent;

UCLASS(ClassGroup = "Machines", meta = (BlueprintSpawnableComponent))
class UTankTrackPlacementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UTankTrackPlacementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		PrimaryComponentTick.bCanEverTick = true;
		PrimaryComponentTick.bStartWithTickEnabled = true;
	}

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// The four body pivots the tilt is measured from.
	void SetBodyPivots(USceneComponent* Front, USceneComponent* Back, USceneComponent* Right, USceneComponent* Left);
	// One track; tracks are measured in the order they are added.
	void AddTrackPivot(USceneComponent* TrackPivot);

	// The smoothed offset of the track (0 for one never added).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Tracks")
	float GetTrackOffset(USceneComponent* TrackPivot) const;

	void UpdateTraces();
	void UpdatePitchAndRoll(float DeltaTime);

	// The ground height last found under a body pivot (0 for one never set).
	double GetBodyPivotHeight(const USceneComponent* Pivot) const;
	float GetMeasuredTrackOffset(const USceneComponent* TrackPivot) const;
	int32 GetNextTrackIndex() const { return NextTrackIndex; }
	double GetFrontBackDistance() const { return FrontBackDistance; }
	double GetRightLeftDistance() const { return RightLeftDistance; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tracks")
	float DownTraceLength = 1000.f;

	// Degrees per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tracks")
	float PitchAndRollInterpSpeed = 10.f;

	// Units per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tracks")
	float TracksInterpSpeed = 200.f;

	// Tracks measured in turn.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tracks")
	int32 TracksCount = 4;

private:
	TMap<USceneComponent*, double> BodyPivotHeights;
	TMap<USceneComponent*, float> MeasuredTrackOffsets;
	TMap<USceneComponent*, float> SmoothedTrackOffsets;
	USceneComponent* FrontPivot = nullptr;
	USceneComponent* BackPivot = nullptr;
	USceneComponent* RightPivot = nullptr;
	USceneComponent* LeftPivot = nullptr;
	double FrontBackDistance = 0.0;
	double RightLeftDistance = 0.0;
	FTransform InitialMeshTransform = FTransform::Identity;
	FTransform InverseInitialMeshTransform = FTransform::Identity;
	int32 NextTrackIndex = 0;
};
