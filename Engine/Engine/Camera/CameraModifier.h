#pragma once

// UCameraModifier: a step of the camera manager's pipeline. Every frame the manager offers the
// view to each modifier in priority order (lower Priority first), once for the view rotation
// (ProcessViewRotation, from the player's input) and once for the final view (ModifyCamera).

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include "CameraModifier.generated.h"

class AActor;
class APlayerCameraManager;

UCLASS(BlueprintType, Blueprintable)
class UCameraModifier : public UObject
{
	GENERATED_BODY()

public:
	UCameraModifier();

	// ---- Settings ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug")
	uint32 bDebug : 1;

	// No other modifier of the same priority may be added while this one is in the list.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraModifier")
	uint32 bExclusive : 1;

	// 0 runs first, 255 last; a new modifier goes in front of those with the same priority.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraModifier")
	uint8 Priority = 127;

	// Seconds to blend in when enabled and out when disabled; 0 is instant.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraModifier")
	float AlphaInTime = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraModifier")
	float AlphaOutTime = 0.0f;

	// ---- Pipeline ----

	// Changes the frame's final view; returning true stops the modifiers after this one. The base
	// updates the blend alpha, runs the older form below, and completes a pending disable once
	// the alpha reaches 0.
	virtual bool ModifyCamera(float DeltaTime, FMinimalViewInfo& InOutPOV);

	// Older form of the same step: the base leaves the view as it is.
	virtual void ModifyCamera(float DeltaTime, FVector ViewLocation, FRotator ViewRotation, float FOV, FVector& NewViewLocation, FRotator& NewViewRotation, float& NewFOV);

	// Changes the view rotation and this frame's rotation input; returning true stops the
	// modifiers after this one. The base does nothing and returns false.
	virtual bool ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot);

	// Post-process contribution; the base adds none (weight 0).
	virtual void ModifyPostProcess(float DeltaTime, float& PostProcessBlendWeight, FPostProcessSettings& PostProcessSettings);

	// ---- State ----

	// Called by the camera manager when this modifier joins its list.
	virtual void AddedToCamera(APlayerCameraManager* Camera);

	// Immediately: skipped from now on. Otherwise it blends out first, then disables itself.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual void DisableModifier(bool bImmediate = false);

	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual void EnableModifier();

	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual void ToggleModifier();

	UFUNCTION(BlueprintPure, Category = "Camera")
	virtual bool IsDisabled() const { return bDisabled; }

	bool IsPendingDisable() const { return bPendingDisable; }

	// Current blend weight, 0..1.
	float GetAlpha() const { return Alpha; }

	UFUNCTION(BlueprintPure, Category = "Camera")
	AActor* GetViewTarget() const;

	APlayerCameraManager* GetCameraOwner() const { return CameraOwner; }

	UWorld* GetWorld() const override;

	// The manager this modifier belongs to (set by AddedToCamera).
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Debug")
	TObjectPtr<APlayerCameraManager> CameraOwner;

protected:
	// Moves Alpha towards the target alpha at the blend-in or blend-out rate.
	virtual void UpdateAlpha(float DeltaTime);
	// 1 while enabled, 0 while a disable is pending.
	virtual float GetTargetAlpha();

	UPROPERTY(Transient)
	float Alpha = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "CameraModifier")
	uint32 bDisabled : 1;

	// Blending out before disabling itself.
	uint32 bPendingDisable : 1;
};
