#pragma once

// APlayerCameraManager: computes a player's view every frame. The view comes from the view target
// (its active camera component, else its eyes), blends towards a pending view target, is shaped
// by the camera modifiers (shakes included) in priority order, and is cached for the frame. The
// manager also owns the screen fade and colour scale, and limits the view rotation the player
// controller asks for (ProcessViewRotation).

#include "CoreMinimal.h"
#include "Camera/CameraShakeBase.h"
#include "Camera/CameraTypes.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"

#include "PlayerCameraManager.generated.h"

class APawn;
class APlayerController;
class APlayerState;
class UCameraModifier;
class UCameraModifier_CameraShake;
class UCameraShakeSourceComponent;
class USceneComponent;

// How a view target change blends from the old view to the new one.
UENUM()
enum EViewTargetBlendFunction
{
	// Constant speed.
	VTBlend_Linear,
	// Slow start and end (cubic Hermite).
	VTBlend_Cubic,
	// Slow start, fast end; BlendExp shapes the curve.
	VTBlend_EaseIn,
	// Fast start, slow end; BlendExp shapes the curve.
	VTBlend_EaseOut,
	// Slow start and end; BlendExp shapes the curve.
	VTBlend_EaseInOut,
	// The caller has blended already: the new view is used at full weight from the start.
	VTBlend_PreBlended,
	VTBlend_MAX,
};

USTRUCT(BlueprintType)
struct FViewTargetTransitionParams
{
	GENERATED_BODY()

	// Seconds; 0 switches at once.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ViewTargetTransitionParams")
	float BlendTime = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ViewTargetTransitionParams")
	TEnumAsByte<EViewTargetBlendFunction> BlendFunction = VTBlend_Cubic;

	// Exponent of the ease functions.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ViewTargetTransitionParams")
	float BlendExp = 2.0f;

	// The old view stays frozen while blending (not updated from its target).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ViewTargetTransitionParams")
	uint32 bLockOutgoing : 1 = 0;

	// Weight of the new view TimePct (0..1) into the blend.
	float GetBlendAlpha(const float& TimePct) const;
};

// A view target and the view computed from it.
USTRUCT(BlueprintType)
struct FTViewTarget
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TViewTarget")
	TObjectPtr<AActor> Target;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TViewTarget")
	FMinimalViewInfo POV;

	UPROPERTY(Transient)
	TObjectPtr<APlayerState> PlayerState;

	void SetNewTarget(AActor* NewTarget);
	// The target as a pawn: itself, or the pawn of a controller target.
	APawn* GetTargetPawn() const;
	bool Equal(const FTViewTarget& OtherTarget) const;
	// Replaces a target that is gone (destroyed, or a controller without pawn) by OwningController's
	// pawn, else the controller itself.
	void CheckViewTarget(APlayerController* OwningController);
};

// The view of one frame with the time it was computed.
USTRUCT()
struct FCameraCacheEntry
{
	GENERATED_BODY()

	UPROPERTY()
	float TimeStamp = 0.0f;

	UPROPERTY()
	FMinimalViewInfo POV;
};

UCLASS(NotBlueprintable, Transient, NotPlaceable)
class APlayerCameraManager : public AActor
{
	GENERATED_BODY()

public:
	APlayerCameraManager();

	// ---- Owner ----

	// The controller this camera manager serves (set by InitializeFor).
	UPROPERTY(Transient)
	TObjectPtr<APlayerController> PCOwner;

	UFUNCTION(BlueprintCallable, Category = "Camera")
	APlayerController* GetOwningPlayerController() const { return PCOwner; }

	// Sets up the manager for PC: default FOV, PC as view target, and a first update so the view
	// is right before the first frame.
	virtual void InitializeFor(APlayerController* PC);

	// ---- Settings ----

	// Optional debug styles: "Fixed", "FirstPerson"; anything else uses the view target's camera.
	UPROPERTY()
	FName CameraStyle;

	UPROPERTY(EditDefaultsOnly, Category = "PlayerCameraManager")
	float DefaultFOV = 90.0f;

	UPROPERTY(EditDefaultsOnly, Category = "PlayerCameraManager")
	float DefaultOrthoWidth = 512.0f;

	UPROPERTY(EditDefaultsOnly, Category = "PlayerCameraManager")
	float DefaultAspectRatio = 1.33333f;

	UPROPERTY(EditDefaultsOnly, Category = "PlayerCameraManager")
	uint32 bDefaultConstrainAspectRatio : 1 = 0;

	UPROPERTY(EditDefaultsOnly, Category = "PlayerCameraManager")
	uint32 bIsOrthographic : 1 = 0;

	// Modifiers run also for camera actors and the debug styles.
	UPROPERTY(EditAnywhere, Category = "PlayerCameraManager")
	uint32 bAlwaysApplyModifiers : 1 = 0;

	// Limits of the view rotation, in degrees.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "CameraSettings")
	float ViewPitchMin = -89.9f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "CameraSettings")
	float ViewPitchMax = 89.9f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "CameraSettings")
	float ViewYawMin = 0.0f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "CameraSettings")
	float ViewYawMax = 359.999f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "CameraSettings")
	float ViewRollMin = -89.9f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "CameraSettings")
	float ViewRollMax = 89.9f;

	// ---- Per-frame update ----

	// Computes this frame's view (the player controller calls it every frame).
	virtual void UpdateCamera(float DeltaTime);

	// Scales the input rotation through the modifiers, adds it to OutViewRotation and applies the
	// view limits; OutDeltaRot is consumed (zero on return).
	virtual void ProcessViewRotation(float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot);

	virtual void LimitViewPitch(FRotator& ViewRotation, float InViewPitchMin, float InViewPitchMax);
	virtual void LimitViewYaw(FRotator& ViewRotation, float InViewYawMin, float InViewYawMax);
	virtual void LimitViewRoll(FRotator& ViewRotation, float InViewRollMin, float InViewRollMax);

	// ---- View target ----

	// Changes what the camera looks at, blending over TransitionParams.BlendTime.
	virtual void SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams = FViewTargetTransitionParams());
	AActor* GetViewTarget() const;
	APawn* GetViewTargetPawn() const;
	// True while blending towards a pending view target.
	bool IsBlendingViewTarget() const { return PendingViewTarget.Target != nullptr; }

	// Fired when a view target blend completes.
	DECLARE_EVENT(APlayerCameraManager, FOnBlendComplete)
	FOnBlendComplete& OnBlendComplete() const { return OnBlendCompleteEvent; }

	// ---- Results ----

	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual FVector GetCameraLocation() const;

	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual FRotator GetCameraRotation() const;

	void GetCameraViewPoint(FVector& OutCamLoc, FRotator& OutCamRot) const;

	// The locked FOV when one is set (SetFOV), else this frame's.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual float GetFOVAngle() const;

	// Locks the FOV; 0 or less unlocks.
	virtual void SetFOV(float NewFOV);
	virtual void UnlockFOV() { LockedFOV = 0.0f; }
	float GetLockedFOV() const { return LockedFOV; }

	bool IsOrthographic() const { return bIsOrthographic; }
	virtual float GetOrthoWidth() const;
	virtual void SetOrthoWidth(float OrthoWidth);

	const FMinimalViewInfo& GetCameraCacheView() const { return CameraCachePrivate.POV; }
	const FMinimalViewInfo& GetLastFrameCameraCacheView() const { return LastFrameCameraCachePrivate.POV; }
	const FMinimalViewInfo& GetCameraCachePOV() const { return CameraCachePrivate.POV; }
	const FMinimalViewInfo& GetLastFrameCameraCachePOV() const { return LastFrameCameraCachePrivate.POV; }
	float GetCameraCacheTime() const { return CameraCachePrivate.TimeStamp; }
	virtual void SetCameraCachePOV(const FMinimalViewInfo& InPOV) { CameraCachePrivate.POV = InPOV; }
	virtual void SetLastFrameCameraCachePOV(const FMinimalViewInfo& InPOV) { LastFrameCameraCachePrivate.POV = InPOV; }

	// ---- Camera modifiers ----

	// Creates a modifier of ModifierClass and inserts it by priority; null when it may not join.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual UCameraModifier* AddNewCameraModifier(TSubclassOf<UCameraModifier> ModifierClass);

	// The first modifier of exactly ModifierClass, or null.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual UCameraModifier* FindCameraModifierByClass(TSubclassOf<UCameraModifier> ModifierClass);

	// False when the modifier was not in the list.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual bool RemoveCameraModifier(UCameraModifier* ModifierToRemove);

	// Inserts in front of the first modifier with the same or a higher priority number; false when
	// it is already listed or an exclusive modifier holds the priority.
	virtual bool AddCameraModifierToList(UCameraModifier* NewModifier);

	// Modifiers in the order they run.
	const TArray<TObjectPtr<UCameraModifier>>& GetModifierList() const { return ModifierList; }

	// Modifier classes added when the manager is set up.
	UPROPERTY(EditAnywhere, Category = "PlayerCameraManager")
	TArray<TSubclassOf<UCameraModifier>> DefaultModifiers;

	// ---- Camera shakes ----

	// Plays a shake through the shake modifier; null for no class or a scale of 0 or less.
	UFUNCTION(BlueprintCallable, Category = "Camera Shakes")
	virtual UCameraShakeBase* StartCameraShake(TSubclassOf<UCameraShakeBase> ShakeClass, float Scale = 1.0f, ECameraShakePlaySpace PlaySpace = ECameraShakePlaySpace::CameraLocal, FRotator UserPlaySpaceRot = FRotator::ZeroRotator);

	// Plays a shake that belongs to a shake source component. Sources (and their distance
	// attenuation) come with the media work; until then it plays like StartCameraShake.
	virtual UCameraShakeBase* StartCameraShakeFromSource(TSubclassOf<UCameraShakeBase> ShakeClass, UCameraShakeSourceComponent* SourceComponent, float Scale = 1.0f, ECameraShakePlaySpace PlaySpace = ECameraShakePlaySpace::CameraLocal, FRotator UserPlaySpaceRot = FRotator::ZeroRotator);

	UFUNCTION(BlueprintCallable, Category = "Camera Shakes")
	virtual void StopCameraShake(UCameraShakeBase* ShakeInstance, bool bImmediately = true);

	UFUNCTION(BlueprintCallable, Category = "Camera Shakes")
	virtual void StopAllInstancesOfCameraShake(TSubclassOf<UCameraShakeBase> Shake, bool bImmediately = true);

	UFUNCTION(BlueprintCallable, Category = "Camera Shakes")
	virtual void StopAllCameraShakes(bool bImmediately = true);

	// Plays Shake for every player of InWorld, scaled by the distance of each camera from Epicenter.
	static void PlayWorldCameraShake(UWorld* InWorld, TSubclassOf<UCameraShakeBase> Shake, FVector Epicenter, float InnerRadius, float OuterRadius, float Falloff, bool bOrientShakeTowardsEpicenter = false);

	// 1 inside InnerRadius, falling to 0 at OuterRadius with the Falloff exponent (a hard edge at
	// InnerRadius when OuterRadius is not larger).
	static float CalcRadialShakeScale(APlayerCameraManager* Cam, FVector Epicenter, float InnerRadius, float OuterRadius, float Falloff);

	// The modifier StartCameraShake plays through.
	UPROPERTY(Transient)
	TObjectPtr<UCameraModifier_CameraShake> CachedCameraShakeMod;

	// ---- Screen fade ----

	// Fades from FromAlpha to ToAlpha over Duration seconds; 0 is clear, 1 fully Color.
	UFUNCTION(BlueprintCallable, Category = "Camera Fades")
	virtual void StartCameraFade(float FromAlpha, float ToAlpha, float Duration, FLinearColor Color, bool bShouldFadeAudio = false, bool bHoldWhenFinished = false);

	UFUNCTION(BlueprintCallable, Category = "Camera Fades")
	virtual void StopCameraFade();

	// Holds the fade at InFadeAmount until changed or stopped.
	UFUNCTION(BlueprintCallable, Category = "Camera Fades")
	virtual void SetManualCameraFade(float InFadeAmount, FLinearColor Color, bool bInFadeAudio);

	// The fade's audio side: the world's audio volume follows 1 - FadeAmount while bFadeAudio
	// (through the media hooks), and returns to 1 when the fade stops.
	virtual void ApplyAudioFade();
	virtual void StopAudioFade();

	UPROPERTY(Transient, BlueprintReadOnly, Category = "PlayerCameraManager")
	FLinearColor FadeColor = FLinearColor::Black;

	// Current fade, 0 clear to 1 fully FadeColor.
	UPROPERTY(Transient, BlueprintReadOnly, Category = "PlayerCameraManager")
	float FadeAmount = 0.0f;

	// X: alpha at the start of the fade, Y: at the end.
	UPROPERTY(Transient)
	FVector2D FadeAlpha = FVector2D::ZeroVector;

	UPROPERTY(Transient)
	float FadeTime = 0.0f;

	UPROPERTY(Transient)
	float FadeTimeRemaining = 0.0f;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "PlayerCameraManager")
	uint32 bEnableFading : 1 = 0;

	UPROPERTY(Transient)
	uint32 bFadeAudio : 1 = 0;

	// FadeAmount advances over time (a timed fade) rather than being set by hand.
	UPROPERTY(Transient)
	uint32 bAutoAnimateFade : 1 = 0;

	// The fade stays at its end value when it finishes instead of turning off.
	UPROPERTY(Transient)
	uint32 bHoldFadeWhenFinished : 1 = 0;

	// ---- Colour scale ----

	// Blends the scene colour scale to NewColorScale over InterpTime seconds (0: at once).
	virtual void SetDesiredColorScale(FVector NewColorScale, float InterpTime);

	UPROPERTY(Transient)
	uint32 bEnableColorScaling : 1 = 0;

	UPROPERTY(Transient)
	uint32 bEnableColorScaleInterp : 1 = 0;

	UPROPERTY(Transient)
	FVector ColorScale = FVector::OneVector;

	UPROPERTY(Transient)
	FVector DesiredColorScale = FVector::OneVector;

	UPROPERTY(Transient)
	FVector OriginalColorScale = FVector::OneVector;

	UPROPERTY(Transient)
	float ColorScaleInterpDuration = 0.0f;

	UPROPERTY(Transient)
	float ColorScaleInterpStartTime = 0.0f;

	// ---- Actor ----

	void PostInitializeComponents() override;
	void Destroyed() override;

protected:
	// One frame of the pipeline: colour scale, view target (and pending blend), fade, cache.
	virtual void DoUpdateCamera(float DeltaTime);

	// ---- Steps of DoUpdateCamera ----
	// Moves the colour scale towards DesiredColorScale.
	void UpdateColorScaleInterpolation();
	// Updates the view target and any pending one and returns the frame's (blended) view.
	FMinimalViewInfo UpdateViewTargets(float DeltaTime);
	// Advances a timed screen fade, stopping it when done unless held; the audio is left alone.
	void UpdateScreenFade(float DeltaTime);
	// Fills OutVT.POV from its target, then runs the modifiers on it.
	virtual void UpdateViewTarget(FTViewTarget& OutVT, float DeltaTime);
	// The target's own view: its first active camera component, else its eyes.
	virtual void UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime);
	// Offers the view to each enabled modifier in list order until one returns true.
	virtual void ApplyCameraModifiers(float DeltaTime, FMinimalViewInfo& InOutPOV);
	// Stores the frame's view (and keeps the previous one).
	virtual void FillCameraCache(const FMinimalViewInfo& NewInfo);
	// Points VT at NewTarget and tells the old and new targets.
	virtual void AssignViewTarget(AActor* NewTarget, FTViewTarget& VT, FViewTargetTransitionParams TransitionParams = FViewTargetTransitionParams());

	UPROPERTY(Transient)
	TObjectPtr<USceneComponent> TransformComponent;

	// Modifiers in run order.
	UPROPERTY(Transient)
	TArray<TObjectPtr<UCameraModifier>> ModifierList;

	UPROPERTY(Transient)
	FTViewTarget ViewTarget;

	UPROPERTY(Transient)
	FTViewTarget PendingViewTarget;

	UPROPERTY(Transient)
	FViewTargetTransitionParams BlendParams;

	float BlendTimeToGo = 0.0f;

	UPROPERTY(Transient)
	float LockedFOV = 0.0f;

	UPROPERTY(Transient)
	float LockedOrthoWidth = 0.0f;

private:
	UPROPERTY(Transient)
	FCameraCacheEntry CameraCachePrivate;

	UPROPERTY(Transient)
	FCameraCacheEntry LastFrameCameraCachePrivate;

	mutable FOnBlendComplete OnBlendCompleteEvent;
};
