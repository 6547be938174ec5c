#pragma once

// UAimingComponent: the aim-down-the-sights field-of-view blend of the player. It narrows the view
// from its base field of view to the weapon's aim field of view and back, at a speed a curve may
// drive, tells the held rifle when the blend starts, passes half-way and ends, and owns the
// aiming post-process.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "Player/LightweightPostProcessData.h"

#include "AimingComponent.generated.h"

class AMyPlayerCameraManager;
class UCameraComponent;
class UCurveFloat;
class UFPPMovementComponent;
class ULightweightPostProcess;
class UWeaponComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAimStateChanged, bool, bAiming);
DECLARE_MULTICAST_DELEGATE(FOnAimInFinished);
DECLARE_MULTICAST_DELEGATE(FOnAimOutFinished);

UCLASS(ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UAimingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAimingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Degrees per second of the field-of-view change; a curve replaces it every frame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Aiming")
	float AimingSpeed = 133.33333f;

	// Aiming is requested (from the start of aiming, also during the blend).
	UPROPERTY(BlueprintReadWrite, Category = "Aiming")
	bool bAimActive = false;

	// The field of view without aiming: the blend starts from it and returns to it. The player
	// character gives it the user's field of view.
	UPROPERTY(BlueprintReadWrite, Category = "Aiming")
	float OldFovValue = 90.0f;

	// The last blend (in or out) has finished.
	UPROPERTY(BlueprintReadWrite, Category = "Aiming")
	bool bAimBlendFinished = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Aiming")
	FLightweightPostProcessData PostProcessAimGunData;

	// Aiming speed over blend time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Aiming")
	TObjectPtr<UCurveFloat> AimingCurve;

	// The same for scoped weapons.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Aiming")
	TObjectPtr<UCurveFloat> AimingCurveScoped;

	// ---- Blueprint interface ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Aiming")
	float GetAimProgress() const;

	// Aimed and blended in.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Aiming")
	bool IsAiming() const { return bAimActive && bAimBlendFinished; }

	// The blend only runs while an aiming animation is in progress (or a blend-out is forced).
	UFUNCTION(BlueprintCallable, Category = "Aiming")
	void SetAimingAnimationInProgress(bool bState) { bAimingAnimationInProgress = bState; }

	UFUNCTION(BlueprintCallable, Category = "Aiming")
	void SetAimingForScopedWeapon(bool bEquipScopedWeapon);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Aiming")
	ULightweightPostProcess* GetPostProcessAimGun() const { return AimPostProcess; }

	// Bound to the owner's movement events; aiming does not react to them.
	UFUNCTION(BlueprintCallable, Category = "Aiming")
	void OnStartedMoving() {}
	UFUNCTION(BlueprintCallable, Category = "Aiming")
	void OnStoppedMoving() {}

	// ---- Native interface ----

	// 0 only marks the camera to ignore the movement widening.
	void StartAiming(float InTargetFov);
	void StopAiming();
	// Ends aiming; nothing when not aiming unless forced while a blend runs. The blend-out then
	// runs even without an aiming animation.
	void InterruptAiming(bool bForce);
	void ResetAimProgress() { AimingSpeed = DefaultAimingSpeed; }

	// While positive, aiming narrows the view to this field of view instead of the weapon's: a
	// scene camera the player looks through keeps its own. Negative clears it.
	void SetFieldOfViewOverride(float Fov) { FieldOfViewOverride = Fov; }
	float GetFieldOfViewOverride() const { return FieldOfViewOverride; }
	bool HasFieldOfViewOverride() const { return FieldOfViewOverride > 0.0f; }
	// The player's own field of view (the user setting), the one the camera returns to.
	float GetDefaultFieldOfView() const { return DefaultFieldOfView; }
	void SetDefaultFieldOfView(float Fov) { DefaultFieldOfView = Fov; }

	// Aiming requested or a blend still running.
	bool IsInAnyAimingState() const { return bAimActive || !bAimBlendFinished; }

	// Weight of the aiming screen effect: the player character keeps it at 100 while aiming.
	UPROPERTY(BlueprintReadWrite, Category = "Aiming")
	float PostProcessWeight = 0.0f;

	void InitializeComponent() override;
	void UninitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// 0 not aiming, 1 aimed, 2 blending in, 3 blending out; the player's weapon component uses 4
	// while a weapon switch waits for the aim-out.
	uint8 AimState = 0;
	float TargetFov = 60.0f;
	float CurrentFov = 0.0f;
	float StartFov = 0.0f;
	float DefaultAimingSpeed = 0.0f;
	FOnAimStateChanged OnAimStateChanged;
	bool bAimingAnimationInProgress = false;
	bool bForceBlendOut = false;
	bool bAimingForScopedWeapon = false;
	float CurveMinTime = 0.0f;
	float CurveMaxTime = 0.0f;
	float CurveTime = 0.0f;
	// Cleared at every start and stop, so a waiter only hears the blend it waited for.
	FOnAimInFinished OnAimInFinished;
	FOnAimOutFinished OnAimOutFinished;
	FTimerHandle AimOutTimer;
	bool bHalfwayNotified = false;
	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> AimPostProcess;
	TWeakObjectPtr<UFPPMovementComponent> MovementComponent;
	TWeakObjectPtr<UWeaponComponent> WeaponComponent;
	TWeakObjectPtr<AMyPlayerCameraManager> CameraManager;
	float FieldOfViewOverride = -1.0f;
	float DefaultFieldOfView = 90.0f;

private:
	UCurveFloat* ChosenCurve() const;
	void ReadCurveRange();
	// The first active camera of what the owner's player looks through.
	UCameraComponent* FindViewTargetCamera() const;
	// Moves the manager towards Fov at AimingSpeed; a change already running there only gets the speed.
	void DriveCameraManager(float Fov);
	void SetOwnerCameraIgnoresMovementFov(bool bIgnore) const;
	void OnAimOutTimerFinished();
};
