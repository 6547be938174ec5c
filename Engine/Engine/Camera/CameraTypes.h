#pragma once

// What a camera sees in one frame (FMinimalViewInfo), with the post-process settings it carries.

#include "CoreMinimal.h"
#include "Engine/Scene.h"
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
