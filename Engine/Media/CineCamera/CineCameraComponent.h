/*
 * Declares the sensor, lens and focus settings as separate structs, and the camera component that
 * combines them into a view. The structs are plain data without checks of their own; the component
 * applies the lens limits when it updates. Its properties can be written directly or through the
 * setters: a direct write takes effect at the next update, while most setters update at once.
 * Field of view and sensor aspect ratio are results, so values written to them are replaced by the
 * next update.
 */
#pragma once

// UCineCameraComponent: a camera described like a film camera (sensor, lens, focus). The field
// of view follows the focal length and the sensor width.

#include "CoreMinimal.h"
#include "Camera/CameraComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/SoftObjectPtr.h"

#include "CineCameraComponent.generated.h"

// The sensor's size. Width with the focal length sets the horizontal angle, and width over height
// sets the aspect ratio: 24.89 / 18.67 is about 1.33.
USTRUCT(BlueprintType)
struct FCameraFilmbackSettings
{
	GENERATED_BODY()

	// Millimetres.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Filmback", meta = (ClampMin = "0.001"))
	float SensorWidth = 24.89f;

	// At 0 or below, the vertical angle is 0 and the aspect ratio is no longer updated.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Filmback", meta = (ClampMin = "0.001"))
	float SensorHeight = 18.67f;

	// Width / height, kept up to date by the component.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Filmback")
	float SensorAspectRatio = 1.33f;
};

// The limits the component holds its current focal length, aperture and focus distance to.
USTRUCT(BlueprintType)
struct FCameraLensSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lens")
	float MinFocalLength = 4.f;

	// Must not be below MinFocalLength, or the focal length is not limited at all.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lens")
	float MaxFocalLength = 1000.f;

	// Limits apertures above 0 only: 1.0 is raised to 1.2, while 0 stays 0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lens")
	float MinFStop = 1.2f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lens")
	float MaxFStop = 22.f;

	// Centimetres.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lens")
	float MinimumFocusDistance = 15.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lens")
	int32 DiaphragmBladeCount = 7;
};

// Where the desired focus distance comes from. Manual and Tracking compute one; the remaining
// values leave the current distance as it is.
UENUM(BlueprintType)
enum class ECameraFocusMethod : uint8
{
	DoNotOverride,
	Manual,
	Tracking,
	Disable,
	MAX UMETA(Hidden)
};

// Names the point to focus on. The actor is a soft reference, so it may be unset or not loaded;
// the manual distance is used then.
USTRUCT(BlueprintType)
struct FCameraTrackingFocusSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tracking Focus")
	TSoftObjectPtr<AActor> ActorToTrack;

	// In the tracked actor's space.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tracking Focus")
	FVector RelativeOffset = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tracking Focus")
	uint8 bDrawDebugTrackingFocusPoint : 1 = 0;
};

// Chooses the focus distance and how it is approached. The offset and the lens minimum apply to
// both the manual and the tracked distance.
USTRUCT(BlueprintType)
struct FCameraFocusSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Focus Method")
	ECameraFocusMethod FocusMethod = ECameraFocusMethod::Manual;

	// Centimetres, for Manual.
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "Manual Focus Settings")
	float ManualFocusDistance = 100000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tracking Focus Settings")
	FCameraTrackingFocusSettings TrackingFocusSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Focus Settings")
	uint8 bDrawDebugFocusPlane : 1 = 0;

	// Takes effect only in an update with a positive frame time; an update with zero sets the
	// distance directly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Focus Settings")
	uint8 bSmoothFocusChanges : 1 = 0;

	// Speed handed to FInterpTo, where higher closes the gap faster and 0 or less jumps to the
	// target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Focus Settings")
	float FocusSmoothingInterpSpeed = 8.f;

	// Centimetres added to the manual or tracked distance; negative values focus nearer, down to
	// the lens minimum.
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "Focus Settings")
	float FocusOffset = 0.f;
};

// Keeps the inherited FieldOfView and AspectRatio in step with the lens, so code that knows only
// the base camera sees the right view.
UCLASS(ClassGroup = Camera, Blueprintable, meta = (BlueprintSpawnableComponent))
class UCineCameraComponent : public UCameraComponent
{
	GENERATED_BODY()

public:
	UCineCameraComponent();

	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "Current Camera Settings")
	FCameraFilmbackSettings Filmback;

	// Narrowing these limits pulls the current focal length and aperture in; widening them again
	// does not bring the old values back.
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "Current Camera Settings")
	FCameraLensSettings LensSettings;

	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "Current Camera Settings")
	FCameraFocusSettings FocusSettings;

	// Millimetres.
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "Current Camera Settings")
	float CurrentFocalLength = 35.f;

	// f-stop.
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "Current Camera Settings")
	float CurrentAperture = 2.8f;

	// Centimetres, worked out from the focus settings every tick.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Current Camera Settings")
	float CurrentFocusDistance = 0.f;

	// The stored value may differ from InFocalLength, as it is limited to the lens at once.
	UFUNCTION(BlueprintCallable, Category = "Cine Camera")
	void SetCurrentFocalLength(float InFocalLength);

	UFUNCTION(BlueprintCallable, Category = "Cine Camera")
	void SetCurrentAperture(float NewCurrentAperture);

	UFUNCTION(BlueprintCallable, Category = "Cine Camera")
	void SetFilmback(const FCameraFilmbackSettings& NewFilmback);

	UFUNCTION(BlueprintCallable, Category = "Cine Camera")
	void SetLensSettings(const FCameraLensSettings& NewLensSettings);

	// Unlike the other setters it leaves the derived values alone until the next update.
	UFUNCTION(BlueprintCallable, Category = "Cine Camera")
	void SetFocusSettings(const FCameraFocusSettings& NewFocusSettings);

	// Degrees, from the focal length and the sensor width.
	UFUNCTION(BlueprintPure, Category = "Cine Camera")
	float GetHorizontalFieldOfView() const;

	// Degrees, from the focal length and the sensor height.
	UFUNCTION(BlueprintPure, Category = "Cine Camera")
	float GetVerticalFieldOfView() const;

	// The result of the latest update, not a fresh measurement of a tracked actor.
	UFUNCTION(BlueprintPure, Category = "Cine Camera")
	float GetLastFocusDistance() const { return CurrentFocusDistance; }

	// Ignores its argument and restores the angle the lens gives.
	void SetFieldOfView(float InFieldOfView) override;
	void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void OnRegister() override;

private:
	// Keeps focal length and aperture inside the lens, the aspect ratio and FOV in step.
	void UpdateCameraLens(float DeltaTime);
	// Centimetres, before any smoothing; changes nothing itself.
	float GetDesiredFocusDistance() const;
};
