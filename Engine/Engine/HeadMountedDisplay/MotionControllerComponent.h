#pragma once

// UMotionControllerComponent: a scene component that follows one tracked controller. Nothing is
// tracked on this machine; the device pose is whatever SetTrackedPose gave, and while it is tracked
// each frame makes it the component's relative transform (relative to the tracking origin the
// component is attached to).

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "HeadMountedDisplay/HeadMountedDisplayTypes.h"
#include "InputCoreTypes.h"

#include "MotionControllerComponent.generated.h"

UCLASS(ClassGroup = MotionController, meta = (BlueprintSpawnableComponent))
class UMotionControllerComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UMotionControllerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Which local player's devices this component follows.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MotionController")
	int32 PlayerIndex = 0;

	// The device followed, by its source name ("Left", "Right", ...).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MotionController")
	FName MotionSource = FName(TEXT("Left"));

	// Follows the device of Hand (its source name becomes MotionSource).
	UFUNCTION(BlueprintCallable, Category = "MotionController")
	void SetTrackingSource(EControllerHand NewSource);
	// The hand MotionSource names; Left for a source that is no hand.
	UFUNCTION(BlueprintPure, Category = "MotionController")
	EControllerHand GetTrackingSource() const;
	UFUNCTION(BlueprintCallable, Category = "MotionController")
	void SetTrackingMotionSource(FName NewSource) { MotionSource = NewSource; }

	UFUNCTION(BlueprintPure, Category = "MotionController")
	bool IsTracked() const { return TrackingStatus != ETrackingStatus::NotTracked; }
	UFUNCTION(BlueprintPure, Category = "MotionController")
	ETrackingStatus GetTrackingStatus() const { return TrackingStatus; }

	// The device's pose relative to the tracking origin and how well it is known; applied from the
	// next frame on. NotTracked leaves the component where it is.
	void SetTrackedPose(const FTransform& Pose, ETrackingStatus Status = ETrackingStatus::Tracked);
	const FTransform& GetTrackedPose() const { return TrackedPose; }

	// The source name of a hand ("Left", "Right", "AnyHand", ...).
	static FName GetSourceName(EControllerHand Hand);

private:
	FTransform TrackedPose = FTransform::Identity;
	ETrackingStatus TrackingStatus = ETrackingStatus::NotTracked;
};
