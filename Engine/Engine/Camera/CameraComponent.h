#pragma once

// UCameraComponent: a view point attached to an actor. The camera manager looks through the
// first active camera component of its view target.

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "Components/SceneComponent.h"
#include "UObject/ObjectPtr.h"

#include "CameraComponent.generated.h"

UCLASS(ClassGroup = Camera, meta = (BlueprintSpawnableComponent))
class UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UCameraComponent();

	// Horizontal field of view in degrees (perspective).
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "CameraSettings", meta = (UIMin = "5.0", UIMax = "170", ClampMin = "0.001", ClampMax = "360.0"))
	float FieldOfView = 90.0f;

	// View width in world units (orthographic).
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	float OrthoWidth = 512.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	float OrthoNearClipPlane = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	float OrthoFarClipPlane = 2097152.0f;

	// Width / height.
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "CameraSettings", meta = (ClampMin = "0.1", ClampMax = "100.0"))
	float AspectRatio = 1.777778f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	uint8 bConstrainAspectRatio : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	uint8 bUseFieldOfViewForLOD : 1;

	// Follows the owning pawn's control rotation while a local player controls it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	uint8 bUsePawnControlRotation : 1;

	// AdditiveOffset and AdditiveFOVOffset are added to the view.
	UPROPERTY(Transient, BlueprintReadOnly, Category = "CameraSettings")
	uint8 bUseAdditiveOffset : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	TEnumAsByte<ECameraProjectionMode::Type> ProjectionMode = ECameraProjectionMode::Perspective;

	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "PostProcess", meta = (UIMin = "0.0", UIMax = "1.0"))
	float PostProcessBlendWeight = 1.0f;

	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	FPostProcessSettings PostProcessSettings;

	// The view through this camera, the camera manager's source for its view target.
	virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView);

	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }

	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetOrthoWidth(float InOrthoWidth) { OrthoWidth = InOrthoWidth; }

	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetAspectRatio(float InAspectRatio) { AspectRatio = InAspectRatio; }

	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetConstraintAspectRatio(bool bInConstrainAspectRatio) { bConstrainAspectRatio = bInConstrainAspectRatio; }

	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetUseFieldOfViewForLOD(bool bInUseFieldOfViewForLOD) { bUseFieldOfViewForLOD = bInUseFieldOfViewForLOD; }

	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetProjectionMode(ECameraProjectionMode::Type InProjectionMode) { ProjectionMode = InProjectionMode; }

	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetPostProcessBlendWeight(float InPostProcessBlendWeight) { PostProcessBlendWeight = InPostProcessBlendWeight; }

	// Extra offset (in the camera's own frame) and FOV on top of the component's view.
	void AddAdditiveOffset(FTransform const& Transform, float FOV);
	void ClearAdditiveOffset();
	void GetAdditiveOffset(FTransform& OutAdditiveOffset, float& OutAdditiveFOVOffset) const
	{
		OutAdditiveOffset = AdditiveOffset;
		OutAdditiveFOVOffset = AdditiveFOVOffset;
	}

protected:
	FTransform AdditiveOffset = FTransform::Identity;
	float AdditiveFOVOffset = 0.0f;
};
