#pragma once

// UCameraShakeBase: a camera shake played by a camera manager. Each instance runs for its
// duration (or until stopped), blends in and out, and offsets the view's location, rotation and
// FOV by sine oscillations scaled by ShakeScale.

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include "CameraShakeBase.generated.h"

class APlayerCameraManager;

// The frame the shake's offsets are expressed in.
UENUM(BlueprintType)
enum class ECameraShakePlaySpace : uint8
{
	// Forward, right and up of the camera itself.
	CameraLocal,
	// World axes.
	World,
	// Axes of the rotation given when the shake starts.
	UserDefined,
};

// Where a sine oscillation starts in its cycle.
UENUM(BlueprintType)
enum EInitialOscillatorOffset
{
	// A random phase, so repeated shakes differ.
	EOO_OffsetRandom,
	// Phase 0: the oscillation starts at its centre.
	EOO_OffsetZero,
	EOO_MAX,
};

// One sine oscillation: Amplitude x sin(phase + Frequency x t), the phase in radians.
USTRUCT(BlueprintType)
struct FFOscillator
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FOscillator")
	float Amplitude = 0.0f;

	// Radians of phase per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FOscillator")
	float Frequency = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FOscillator")
	TEnumAsByte<EInitialOscillatorOffset> InitialOffset = EOO_OffsetRandom;

	// Phase to start from, in radians [0, 2 pi): random or zero per InitialOffset.
	static float GetInitialOffset(const FFOscillator& Osc);
	// The oscillation's value Time seconds after starting at InitialPhase.
	static float Evaluate(const FFOscillator& Osc, float InitialPhase, float Time);
};

USTRUCT(BlueprintType)
struct FROscillator
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ROscillator")
	FFOscillator Pitch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ROscillator")
	FFOscillator Yaw;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ROscillator")
	FFOscillator Roll;
};

USTRUCT(BlueprintType)
struct FVOscillator
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VOscillator")
	FFOscillator X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VOscillator")
	FFOscillator Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VOscillator")
	FFOscillator Z;
};

UCLASS(Blueprintable, EditInlineNew)
class UCameraShakeBase : public UObject
{
	GENERATED_BODY()

public:
	UCameraShakeBase();

	// ---- Settings ----

	// Starting this class again restarts the running instance instead of adding another.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "CameraShake")
	bool bSingleInstance = false;

	// Scale of this instance, set when it starts; may be changed while it plays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraShake")
	float ShakeScale = 1.0f;

	// Seconds the oscillation runs; 0 or less runs until stopped.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Oscillation")
	float OscillationDuration = 0.2f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Oscillation", meta = (ClampMin = "0.0"))
	float OscillationBlendInTime = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Oscillation", meta = (ClampMin = "0.0"))
	float OscillationBlendOutTime = 0.2f;

	// Degrees.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Oscillation")
	FROscillator RotOscillation;

	// World units, in the play space.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Oscillation")
	FVOscillator LocOscillation;

	// Degrees of field of view.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Oscillation")
	FFOscillator FOVOscillation;

	// ---- Playing ----

	// (Re)starts the shake for Camera: elapsed time 0, blend in from the start (or from the
	// current weight when it was blending out).
	void StartShake(APlayerCameraManager* Camera, float Scale, ECameraShakePlaySpace InPlaySpace, FRotator UserPlaySpaceRot = FRotator::ZeroRotator);
	// Advances the shake by DeltaTime and adds its offsets, scaled by ShakeScale x Alpha x the
	// blend weight, to InOutPOV.
	void UpdateAndApplyCameraShake(float DeltaTime, float Alpha, FMinimalViewInfo& InOutPOV);
	// Immediately: finished now. Otherwise it blends out over OscillationBlendOutTime.
	void StopShake(bool bImmediately = true);
	// Called once the shake has left its camera.
	void TeardownShake();

	bool IsFinished() const;
	bool IsActive() const { return bIsActive; }
	bool IsBlendingOut() const { return bBlendingOut; }

	APlayerCameraManager* GetCameraManager() const { return CameraManager; }
	ECameraShakePlaySpace GetPlaySpace() const { return PlaySpace; }
	FRotator GetUserPlaySpaceRotation() const { return UserPlaySpaceRotation; }
	void SetUserPlaySpaceRotation(const FRotator& InRotation) { UserPlaySpaceRotation = InRotation; }
	// Seconds since the shake (re)started.
	float GetElapsedTime() const { return ElapsedTime; }
	// The blend-in/out weight of the last update, 0..1.
	float GetCurrentBlendWeight() const { return CurrentBlendWeight; }

	// Length and blend times of a shake class (its default object's settings).
	static void GetCameraShakeDuration(TSubclassOf<UCameraShakeBase> ShakeClass, float& OutDuration);
	static void GetCameraShakeBlendTimes(TSubclassOf<UCameraShakeBase> ShakeClass, float& OutBlendIn, float& OutBlendOut);

protected:
	// Subclasses with a pattern of their own override these; the base plays the oscillators.
	virtual void DoStartShake();
	// This frame's offsets at full scale, before blending.
	virtual void DoUpdateShake(float DeltaTime, FVector& OutLocationOffset, FRotator& OutRotationOffset, float& OutFOVOffset);
	virtual bool DoIsFinished() const;

	// Adds the scaled offsets to the view in the play space.
	void ApplyOffsets(const FVector& LocationOffset, const FRotator& RotationOffset, float FOVOffset, float Scale, FMinimalViewInfo& InOutPOV) const;

	UPROPERTY(Transient)
	TObjectPtr<APlayerCameraManager> CameraManager;

private:
	ECameraShakePlaySpace PlaySpace = ECameraShakePlaySpace::CameraLocal;
	FRotator UserPlaySpaceRotation = FRotator::ZeroRotator;

	float ElapsedTime = 0.0f;
	// Time into the blend out (valid while bBlendingOut).
	float BlendOutElapsed = 0.0f;
	// Weight at which a restart found the shake blending out, so blend in does not jump.
	float BlendInStartWeight = 0.0f;
	float CurrentBlendWeight = 0.0f;
	bool bIsActive = false;
	bool bBlendingOut = false;
	bool bStoppedImmediately = false;

	// Phases (radians) picked at start: pitch, yaw, roll, x, y, z, fov.
	float InitialPhases[7] = {};
};
