#pragma once

// What a camera sees in one frame (FMinimalViewInfo) and the few post-process values the game
// adjusts on it.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "CameraTypes.generated.h"

UENUM(BlueprintType)
namespace ECameraProjectionMode
{
	enum Type
	{
		Perspective,
		Orthographic,
	};
}

// Post-process values a view carries. Each value counts only when its override flag is set; the
// headless build renders nothing, so these are data the game reads and writes.
USTRUCT(BlueprintType)
struct FPostProcessSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_MotionBlurAmount : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_MotionBlurMax : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_MotionBlurPerObjectSize : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_SceneFringeIntensity : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_VignetteIntensity : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_AutoExposureBias : 1 = 0;

	// Strength of motion blur, 0 is off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Motion Blur", meta = (ClampMin = "0.0", ClampMax = "1.0"))
	float MotionBlurAmount = 0.5f;

	// Largest blur as a percentage of the screen width.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Motion Blur", meta = (ClampMin = "0.0", ClampMax = "100.0"))
	float MotionBlurMax = 5.0f;

	// Objects smaller than this percentage of the screen are not blurred.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Motion Blur", meta = (ClampMin = "0.0", ClampMax = "100.0"))
	float MotionBlurPerObjectSize = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lens")
	float SceneFringeIntensity = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lens")
	float VignetteIntensity = 0.4f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Exposure")
	float AutoExposureBias = 0.0f;

	// Sets every override flag, so the settings stand on their own as a base.
	void SetBaseValues();
};

// One frame's view: where the camera is, where it looks and how it projects.
USTRUCT(BlueprintType)
struct FMinimalViewInfo
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	FVector Location = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	FRotator Rotation = FRotator::ZeroRotator;

	// Horizontal field of view in degrees (perspective only).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera", meta = (UIMin = "5.0", UIMax = "170", ClampMin = "0.001", ClampMax = "360.0"))
	float FOV = 90.0f;

	// FOV before any adjustment for the aspect ratio.
	UPROPERTY(Transient)
	float DesiredFOV = 90.0f;

	// Width of the view in world units (orthographic only).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float OrthoWidth = 512.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float OrthoNearClipPlane = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float OrthoFarClipPlane = 2097152.0f;

	// Negative: use the engine's default near plane.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float PerspectiveNearClipPlane = -1.0f;

	// Width / height.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera", meta = (ClampMin = "0.1", ClampMax = "100.0"))
	float AspectRatio = 1.33333333f;

	// Black bars keep AspectRatio when the viewport's differs.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	uint32 bConstrainAspectRatio : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	uint32 bUseFieldOfViewForLOD : 1 = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	TEnumAsByte<ECameraProjectionMode::Type> ProjectionMode = ECameraProjectionMode::Perspective;

	// 0: no effect, 1: full effect of PostProcessSettings.
	UPROPERTY(BlueprintReadWrite, Category = "Camera")
	float PostProcessBlendWeight = 0.0f;

	UPROPERTY(BlueprintReadWrite, Category = "Camera")
	FPostProcessSettings PostProcessSettings;

	// Shift of the projection centre, in screen fractions.
	UPROPERTY(Transient)
	FVector2D OffCenterProjectionOffset = FVector2D::ZeroVector;

	// Same view: every field compared exactly.
	bool Equals(const FMinimalViewInfo& OtherInfo) const;

	// Moves this view towards OtherInfo by OtherWeight (0 keeps this, 1 becomes Other); rotation
	// takes the short way round.
	void BlendViewInfo(FMinimalViewInfo& OtherInfo, float OtherWeight);

	// Scales the blendable fields by Weight, to sum several views with AddWeightedViewInfo.
	void ApplyBlendWeight(const float& Weight);

	// Adds OtherView's blendable fields scaled by Weight.
	void AddWeightedViewInfo(const FMinimalViewInfo& OtherView, const float& Weight);
};
