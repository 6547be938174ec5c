#pragma once

// AFPPCharacter: the first-person player character, reached from everywhere through the global
// function library. The camera pivot (RotatingComponent) carries the view pitch; the mesh hangs
// from it and the camera from the mesh.

#include "CoreMinimal.h"
#include "Characters/BaseCharacter.h"
#include "InputCoreTypes.h"
#include "Player/GamepadAxisSettings.h"
#include "Player/LeanState.h"
#include "TimerManager.h"

#include "FPPCharacter.generated.h"

class AController;
class UInputComponent;
class AMyPlayerController;
class UAimingComponent;
class UCameraComponent;
class UDetectiveModeComponent;
class UFPPCoverComponent;
class UFPPHealthComponent;
class UFPPHudWidget;
class UFPPLookAtComponent;
class UFPPMovementComponent;
class UFPPPawnInteractionComponent;
class UFPPThrowingMechanicReceiverComponent;
class UFPPWeaponComponent;
class ULightweightPostProcess;
class UPostProcessComponent;
class UMyAbilitySystemComponent;
class UPlayerDetectionComponent;
class UPlayerTargetingModeComponent;
class USoundBase;
class USceneComponent;
class USlomoModeComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInputAimRelease);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnBattleStateChanged, bool, bBattle);

UCLASS(Config = Game)
class AFPPCharacter : public ABaseCharacter
{
	GENERATED_BODY()

public:
	AFPPCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Broadcast when the aim input is released.
	UPROPERTY(BlueprintAssignable, Category = "Input")
	FOnInputAimRelease OnInputAimRelease;

	// ---- Components ----

	// The view-pitch pivot: the mesh and the camera hang from it.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	TObjectPtr<USceneComponent> RotatingComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	TObjectPtr<UCameraComponent> Camera;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	TObjectPtr<UFPPLookAtComponent> LookAt;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Aiming")
	TObjectPtr<UAimingComponent> AimingComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Weapon")
	TObjectPtr<UFPPWeaponComponent> WeaponComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Interaction")
	TObjectPtr<UFPPPawnInteractionComponent> PawnInteractionComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "DetectiveMode")
	TObjectPtr<UDetectiveModeComponent> DetectiveModeComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Abilities")
	TObjectPtr<UMyAbilitySystemComponent> AbilitySystemComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Targeting")
	TObjectPtr<UPlayerTargetingModeComponent> PlayerTargetingModeComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Health")
	TObjectPtr<UFPPHealthComponent> HealthComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Slomo")
	TObjectPtr<USlomoModeComponent> SlomoModeComponent;

	// Being grabbed and thrown by enemies.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Throwing")
	TObjectPtr<UFPPThrowingMechanicReceiverComponent> ThrowMechanicReceiverComponent;

	// Whether the weapon is blocked by an obstacle in front of the player.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Cover")
	TObjectPtr<UFPPCoverComponent> CoverComponent;

	// ---- Settings ----

	// Gamepad look scaling; the user settings write its two input scales, the player controller
	// its acceleration state.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FGamepadAxisSettings GamepadAxisSettings;

	// Aim-assist bone while the aim input is not held.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	FName AimAssistSnapBoneHip = TEXT("spine_02");

	// Aim-assist bone while the aim input is held.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	FName AimAssistSnapBoneAim = TEXT("head");

	// The player HUD widget, set at possession.
	UPROPERTY(Transient, BlueprintReadWrite, Category = "HUD")
	TObjectPtr<UFPPHudWidget> FPPHUDWidget;

	// Lowest view pitch, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float ViewPitchMin = -75.0f;

	// False while a cutscene holds the player.
	UPROPERTY(BlueprintReadOnly, Category = "Input")
	bool bInputEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	float DisplayFriendlyNameDistance = 1000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	float DisplayEnemyHealthMinDistance = 5000.0f;

	// Idle time before the idle animation, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Idle")
	float TimeBeforeIdle = 15.0f;

	// ---- Possession and pause ----

	void PossessedBy(AController* NewController) override;
	void DisableInput(APlayerController* PlayerController) override;

	// The game's player controller that possesses this character; null otherwise.
	AMyPlayerController* GetMyPlayerController() const { return MyPlayerController.Get(); }

	// Added to the possessing controller's pause event; unpausing lets go of what the pause may
	// have left held.
	void OnControllerPauseChanged(bool bPause);

	// ---- Input state ----

	// (Re)arms the one-shot idle timer of TimeBeforeIdle seconds.
	UFUNCTION(BlueprintCallable, Category = "Idle")
	void ResetIdleTimer();
	bool IsIdleTimerActive() const;

	// Ends aiming, targeting and detective mode as releasing their inputs would.
	UFUNCTION(BlueprintCallable, Category = "Input")
	void ReleaseAimingDetectiveAndTargeting();

	// Lets go of held inputs whose release the character may have missed (the window lost the
	// focus, the pad went away). The releases are counted.
	virtual void ReleasePendingInputs();
	int32 GetPendingInputReleaseCount() const { return PendingInputReleaseCount; }

	// Keys held since the last idle reset, kept for the idle timer.
	TArray<FKey> HeldKeys;

	// The aim input is held.
	bool bAimInputHeld = false;

	// While set, the player walks behind a scripted leader; clearing it hands the body's rotation
	// back to the controller.
	void SetFollowingWaypoints(bool bFollowing);
	bool IsFollowingWaypoints() const { return bFollowingWaypoints; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	UFPPMovementComponent* GetFPPMovementComponent() const;

	// The largest raw detection level among the enemies that perceive the player; 0 when none does.
	// Saving waits for it to be exactly 0. Enemy perception writes it (SetRawDetectionLevel).
	float GetCurrentHighestRawDetectionLevel() const { return FMath::Max(RawDetectionLevel, MaxRawDetectionLevel); }
	void SetRawDetectionLevel(float Level) { RawDetectionLevel = Level; }

	// ---- What the user settings set on the player ----

	virtual void BeginPlay() override;

	// Aim, crouch and sprint toggle instead of being held.
	void SetToggleOptions(bool bInAimToggle, bool bInCrouchToggle, bool bInSprintToggle);
	bool IsAimToggle() const { return bAimToggle; }
	bool IsCrouchToggle() const { return bCrouchToggle; }
	bool IsSprintToggle() const { return bSprintToggle; }

	// The user's field of view goes to the camera and is where aiming zooms from.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void ApplyFieldOfViewSetting();

	// The primary screen effect of the player; made at begin play.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "PostProcess")
	ULightweightPostProcess* GetPostProcessGrain() const { return PostProcessGrain; }

	// ---- The friendly character whose name the HUD shows (the enemy bar falls back to it) ----

	UPROPERTY(Transient, BlueprintReadWrite, Category = "HUD")
	TObjectPtr<AActor> CurrentFriendlyDisplayingName;

	// ---- What scripts switch on the player ----

	// Blend weights of the character's post-process components while scripts have them off.
	UPROPERTY(Transient, BlueprintReadWrite, Category = "PostProcess")
	TMap<TObjectPtr<UPostProcessComponent>, float> PostProcessBlendWeights;

	// Scripted scenes may turn the movement input around (a dizzy or mirrored walk).
	UPROPERTY(BlueprintReadWrite, Category = "Movement")
	bool bShouldInvertForwardMovement = false;

	UPROPERTY(BlueprintReadWrite, Category = "Movement")
	bool bShouldInvertRightMovement = false;

	// The movement input along the view's forward and right, inverted when the flags say so.
	virtual void MoveForward(float Value);
	virtual void MoveRight(float Value);


	// ---- Input: the bindings and their handlers (FPPCharacterInput.cpp) ----

	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	void EnableInput(APlayerController* PlayerController) override;
	void Landed(const FHitResult& Hit) override;
	void Tick(float DeltaSeconds) override;

	// Switch the movement component's bCanEverCrouch / bCanEverSprint, letting go of a crouch or
	// sprint the switch takes away and taking up one whose input is held.
	UFUNCTION(BlueprintCallable, Category = "Input")
	void EnableCrouch(bool bEnable);
	UFUNCTION(BlueprintCallable, Category = "Input")
	void EnableSprint(bool bEnable);

	// Runs every handler bound to that action, in binding order, pressed and released alike.
	UFUNCTION(BlueprintCallable, Category = "Input")
	void ExecuteInputAction(FName InputAction);

	// The first "Aim" binding: the aim input also drives detective mode.
	UFUNCTION()
	void OnDetectiveModeInputPressed();
	UFUNCTION()
	void OnDetectiveModeInputReleased();

	// The idle listener, on every key event of the possessing controller's player input.
	void OnAnyKeyPressed(EInputEvent InputEvent, FKey KeyPressed, bool bIsGamepad);

	virtual void LookUpGamepad(float Value);
	virtual void LookUpMouse(float Value);
	virtual void LookUp(float Value);
	virtual void Turn(float Value);
	void FlyUp(float Value);

	virtual void OnEquipmentSlot1();
	virtual void OnEquipmentSlot2();
	virtual void OnEquipmentSlot3();
	virtual void OnEquipmentSlot4();
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void NextWeapon();
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void PreviousWeapon();

	void JumpPressed();
	void CrouchPressed();
	void CrouchReleased();
	// Crouches, stands up, or defers the request (busy weapon, in the air).
	void OnCrouchPressed();
	void WeaponCirclePressed();
	void WeaponCircleReleased();
	void SprintPressed();
	void SprintReleased();
	void ToggleSprint();
	void AimPressed();
	void AimReleased();
	void MeleeAttackPressed();
	void LeanLeftPressed();
	void LeanRightPressed();
	void LeanReleased();
	void FlashlightPressed();
	void NightVisionPressed();
	// Plays one of the held weapon's idle animations when nothing keeps the player busy.
	void PlayIdleAnimation();
	// The aim-in share of the weapon's look multiplier.
	float ApplyAimingRotationScale(float Value) const;

	UPROPERTY(BlueprintReadOnly, Category = "Input")
	ELeanState LeanState = ELeanState::None;

	// Set when a jump starts; the animation blueprints read and clear it.
	UPROPERTY(BlueprintReadWrite, Category = "Movement")
	bool bRightAfetrJump = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Idle")
	float IdleAnimationStartBlendTime = 0.25f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Idle")
	float IdleAnimationStopBlendTime = 0.25f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Idle")
	FName IdleAnimationSlotName = TEXT("FullBody");

	bool bWeaponCircleInputHeld = false;
	// Raised by the weapon component when a grenade throw starts or cooking stops.
	bool bGrenadeInputRaised = false;
	bool bCrouchInputHeld = false;
	bool bSprintInputHeld = false;
	// Requests the tick retries until they go through.
	bool bCrouchPending = false;
	bool bJumpPending = false;
	bool bCrouchAfterLanding = false;
	// The last raw look values; the weapon sway and the HUD read them.
	float LastTurnInput = 0.0f;
	float LastLookUpInput = 0.0f;
	// Analog keys never stop the idle animation: the mouse and the sticks drift.
	TArray<FKey> IdleIgnoredKeys = {EKeys::Gamepad_LeftTriggerAxis, EKeys::Gamepad_RightTriggerAxis, EKeys::Gamepad_RightX,
		EKeys::Gamepad_LeftX, EKeys::Gamepad_RightY, EKeys::Gamepad_LeftY, EKeys::Gamepad_Left2D, EKeys::Gamepad_Right2D,
		EKeys::MouseX, EKeys::MouseY, EKeys::MouseWheelAxis, EKeys::Mouse2D};
	bool bIdleAnimationPlaying = false;

	// ---- Aim and detection awareness (FPPCharacterAwareness.cpp) ----

	// Battle started (true) or ended (false); the music and the HUD follow it.
	UPROPERTY(BlueprintAssignable, Category = "Detection")
	FOnBattleStateChanged OnBattleStateChanged;

	// The largest displayed and sound levels among the enemies that detect the player (0 to 100).
	UPROPERTY(BlueprintReadOnly, Category = "Detection")
	float VisualDetectionLevel = 0.0f;

	UPROPERTY(BlueprintReadOnly, Category = "Detection")
	float SoundDetectionLevel = 0.0f;

	// The battle ends when the visual level drops from above this to this or below.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Detection")
	float VisualAttentionMusicTurnoffThreshold = 60.0f;

	// Played at a detector, at most, while the HUD asks for it; no step plays it yet.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Detection")
	TObjectPtr<USoundBase> DetectionSound;

	UPROPERTY(BlueprintReadOnly, Category = "Aiming")
	bool bAimingAtFriendly = false;

	UPROPERTY(BlueprintReadOnly, Category = "Aiming")
	bool bAimingAtEnemy = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Detection")
	bool bEnablePlayerDetectionLogic = true;

	// A friendly is under the crosshair within Range of the controller's look-at trace.
	UFUNCTION(BlueprintCallable, Category = "Aiming")
	virtual bool IsAimingAtFriendly(float Range);

	// The enemy the player aims at learns that the player is its aggressor; the previous one that
	// it no longer is.
	void SetCurrentAggressor(AActor* Other);
	AActor* GetCurrentAggressor() const { return CurrentAggressor.Get(); }
	AActor* GetFriendlyUnderCrosshair() const { return FriendlyUnderCrosshair; }

	// An AI perceived the player; hostile living ones with an indicator become detectors.
	UFUNCTION(BlueprintCallable, Category = "Detection")
	virtual void OnPlayerDetected(APawn* Detector);

	// The per-frame awareness steps, in the order the tick runs them.
	void UpdateFriendlyUnderCrosshair();
	void UpdateWeaponObstructionAndNames(float DeltaSeconds);
	void UpdateAimedEnemy(float DeltaSeconds);
	void UpdatePlayerDetection(float DeltaSeconds);

	float GetMaxRawDetectionLevel() const { return MaxRawDetectionLevel; }
	const TArray<TWeakObjectPtr<UPlayerDetectionComponent>>& GetPlayerDetectors() const { return PlayerDetectors; }

	// The controller shows a friendly's camera; the look-at leaves the field of view alone then.
	bool IsViewInScopeMode() const;

private:
	// Idle time is over; the idle behaviour starts from here.
	void OnIdleTimer();

	bool bAimToggle = false;
	bool bCrouchToggle = false;
	bool bSprintToggle = false;
	bool bFollowingWaypoints = false;
	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessGrain;

	TWeakObjectPtr<AMyPlayerController> MyPlayerController;
	FTimerHandle IdleTimerHandle;
	int32 PendingInputReleaseCount = 0;
	float RawDetectionLevel = 0.0f;

	// Awareness state.
	float MaxRawDetectionLevel = 0.0f;
	TArray<TWeakObjectPtr<UPlayerDetectionComponent>> PlayerDetectors;
	UPROPERTY(Transient)
	TObjectPtr<AActor> FriendlyUnderCrosshair;
	TWeakObjectPtr<AActor> CurrentAggressor;
};
