#pragma once

// AFPPCharacter: the first-person player character, reached from everywhere through the global
// function library. The camera pivot (RotatingComponent) carries the view pitch; the mesh hangs
// from it and the camera from the mesh.

#include "CoreMinimal.h"
#include "AbilitySystemInterface.h"
#include "AI/Perception/AICloseSourceInterface.h"
#include "AI/Navigation/NavigationTypes.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Core/Settings/GameOption.h"
#include "InputCoreTypes.h"
#include "Navigation/CrowdAgentInterface.h"
#include "Perception/AISightTargetInterface.h"
#include "Player/GamepadAxisSettings.h"
#include "Player/LeanState.h"
#include "Player/LightweightPostProcessData.h"
#include "Player/MyCameraComponent.h"
#include "TimerManager.h"

#include "FPPCharacter.generated.h"

class AController;
class UInputComponent;
class UPlayerDetectionComponent;
class AMyPlayerController;
class UAimingComponent;
class UAnimMontage;
class UAudioComponent;
class UBackpack;
class UCameraComponent;
class UCapsuleComponent;
class UCurveFloat;
class UDialogueInteractiveComponent;
class UDialogueVoice;
class UFallingDamageComponent;
class UFlashlightComponent;
class UFPPThrowerComponent;
class UInvestigationPointOverlapClient;
class UMyCameraComponent;
class UMyPhysicsHandleComponent;
class UParticleSystemComponent;
class UPivotComponent;
class UPlayerHighlightObjectComponent;
class UPlayerNightVisionModeComponent;
class UPlayerSkinComponent;
class USoundBase;
class USoundMix;
class USpotLightComponent;
class USpringArmComponent;
class UVRHandsManagerComponent;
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
class UPlayerTargetingModeComponent;
class USceneComponent;
class USlomoModeComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInputAimRelease);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnBattleStateChanged, bool, bInBattle);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnStoppedScanningInput);

UCLASS(Config = Game)
class AFPPCharacter : public ABaseCharacter, public IAbilitySystemInterface, public ICrowdAgentInterface, public IAISightTargetInterface, public IAICloseSourceInterface
{
	GENERATED_BODY()

public:
	AFPPCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Broadcast when the aim input is released.
	UPROPERTY(BlueprintAssignable, Category = "Input")
	FOnInputAimRelease OnInputAimRelease;

	// The held interaction input was let go (or taken by a weapon) before the scan ended.
	UPROPERTY(BlueprintAssignable, Category = "Input")
	FOnStoppedScanningInput OnStoppedScanningInput;

	// ---- Components ----

	// The view-pitch pivot: the mesh and the camera hang from it.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	TObjectPtr<USceneComponent> RotatingComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	TObjectPtr<UMyCameraComponent> Camera;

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

	// Grenade trajectory preview; the weapon component drives it.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Weapon")
	TObjectPtr<UParticleSystemComponent> TrajectoryParticleSystem;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Effects")
	TObjectPtr<UAudioComponent> AudioComponentHeartBeats;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Health")
	TObjectPtr<UFallingDamageComponent> FallingDamageComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Investigation")
	TObjectPtr<UInvestigationPointOverlapClient> InvestigationPointOverlapClient;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Flashlight")
	TObjectPtr<USpringArmComponent> FlashlightSpringArmComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Flashlight")
	TObjectPtr<UFlashlightComponent> FlashlightComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "NightVision")
	TObjectPtr<USpotLightComponent> NightVisionSpotLightComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "VR")
	TObjectPtr<USceneComponent> VROriginComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "VR")
	TObjectPtr<UVRHandsManagerComponent> VRHandsManagerComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Interaction")
	TObjectPtr<UCapsuleComponent> InteractionShapeSmaller;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Highlight")
	TObjectPtr<UPlayerHighlightObjectComponent> ObjectHighlightShape;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue")
	TObjectPtr<UDialogueInteractiveComponent> DialogueInteractiveComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "NightVision")
	TObjectPtr<UPlayerNightVisionModeComponent> PlayerNightVisionMode;

	// Where dropped items appear.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Backpack")
	TObjectPtr<UPivotComponent> ItemDropLocation;

	// Holds a grabbed physics object at GrabLocation.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Grab")
	TObjectPtr<UMyPhysicsHandleComponent> PhysicsHandle;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Grab")
	TObjectPtr<USceneComponent> GrabLocation;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Skins")
	TObjectPtr<UPlayerSkinComponent> PlayerSkinComponent;

	// Added by the blueprint; found at post-initialisation.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Throwing")
	TObjectPtr<UFPPThrowerComponent> FPPThrowerComponent;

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

	// Data of the two screen effects made at begin play.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	FLightweightPostProcessData PostProcessGrainData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	FLightweightPostProcessData PostProcessBlurData;

	UPROPERTY(BlueprintAssignable, Category = "Detection")
	FOnBattleStateChanged OnBattleStateChanged;

	UPROPERTY(BlueprintReadOnly, Category = "Detection")
	float VisualDetectionLevel = 0.0f;

	UPROPERTY(BlueprintReadOnly, Category = "Detection")
	float SoundDetectionLevel = 0.0f;

	// Below this detection level the battle ends.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Detection")
	float VisualAttentionMusicTurnoffThreshold = 60.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Flashlight")
	FName FlashlightSpringArmSocketName = TEXT("BE_Camera_01");

	// The player's voice in dialogue.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TObjectPtr<UDialogueVoice> DialogueVoice;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Detection")
	TObjectPtr<USoundBase> DetectionSound;

	// Set when a jump starts; the animation blueprints read it.
	UPROPERTY(BlueprintReadWrite, Category = "Movement")
	bool bRightAfetrJump = false;

	// Mesh socket the camera hangs from.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	FName CameraAttachPoint;

	UPROPERTY(BlueprintReadOnly, Category = "Input")
	ELeanState LeanState = ELeanState::None;

	UPROPERTY(BlueprintReadOnly, Category = "Detection")
	bool bAimingAtFriendly = false;

	UPROPERTY(BlueprintReadOnly, Category = "Detection")
	bool bAimingAtEnemy = false;

	// Scales the camera shakes of the player's weapons.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float PlayerCameraShakeScale = 1.0f;

	// Degrees added to the throw pitch, faded out towards looking straight up.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	float GrenadeThrowPitchOffset = 15.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float StartingUnCrouchDelay = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float SprintShakeScaleValue = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	bool bCustomNearDeathEffectEnabled = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<UCurveFloat> HitEffectCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<UCurveFloat> MonitorEffectCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	FName MonitorHitEffectChameleonName = TEXT("Monitor");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	float DamageEffectsLength = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<UCurveFloat> NearDeathEffectCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<UCurveFloat> NearDeathMonitorEffectCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	float NearDeathEffectsInterpolationSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	float ShakeDurationWithoutPointDamage = 0.0f;

	// Pushed when the player dies.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<USoundMix> DeathSoundMixModifier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	float CustomNearDeathRestoreTime = 2.0f;

	// Added to the capsule radius for crowd avoidance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Avoidance")
	float AdditionalCapsuleRadius = 50.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Avoidance")
	FNavAvoidanceMask PlayerAvoidanceGroup;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Avoidance")
	FNavAvoidanceMask GroupsToAvoid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Avoidance")
	FNavAvoidanceMask GroupsToIgnore;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Detection")
	bool bEnablePlayerDetectionLogic = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	bool bShowBloodSplatterOnNearDeath = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	bool bChangeCrosshairColorWhenFriendlyFireIsOn = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Idle")
	float IdleAnimationStartBlendTime = 0.25f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Idle")
	float IdleAnimationStopBlendTime = 0.25f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Idle")
	FName IdleAnimationSlotName = TEXT("FullBody");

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

	// ---- Life cycle ----

	void PostInitializeComponents() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;
	void UnPossessed() override;
	void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.f) override;
	void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false) override;
	float PlayAnimMontage(UAnimMontage* AnimMontage, float InPlayRate = 1.f, FName StartSectionName = NAME_None) override;
	void StopAnimMontage(UAnimMontage* AnimMontage = nullptr) override;
	void LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride) override;
	// From the camera, pitched up by GrenadeThrowPitchOffset (faded out near the vertical).
	void GetThrowStartParameters(FVector& OutLocation, FRotator& OutRotation, FVector& OutVelocity, int32& OutSpeed) const override;

	// ---- Death, damage, grabbing ----

	UFUNCTION(BlueprintCallable, Category = "Health")
	virtual void OnFPPDeath(APawn* Pawn);

	UFUNCTION()
	void OnDamageReceived(const FDamageInfo& DamageInfo);

	// An enemy took hold of the player: detective mode ends at once.
	UFUNCTION()
	void OnGrabbed(AActor* InInstigator);

	// Asked by the AI before it targets the player: not while an enemy holds or throws it.
	virtual bool CanBeGrabbed() const;

	// Detective mode turned on or off; the blueprint shows it.
	UFUNCTION(BlueprintImplementableEvent, Category = "DetectiveMode")
	void OnDetectiveMode(bool bActivation, bool bForced, bool bBrutallyForced, int32 Level);

	// ---- Events the blueprint gives their look and sound ----

	// Where the AI aims at the player.
	UFUNCTION(BlueprintImplementableEvent, Category = "Character")
	FVector GetTargetPivotLocation();

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void HandleEnemyInfoWidgetVisibility();

	UFUNCTION(BlueprintImplementableEvent, Category = "Throwing")
	void HideGrenadeMesh();

	UFUNCTION(BlueprintImplementableEvent, Category = "Effects")
	void HighCaliberAmmoFXEffects();

	UFUNCTION(BlueprintImplementableEvent, Category = "Effects")
	void SmallAmmoFXEffects();

	UFUNCTION(BlueprintImplementableEvent, Category = "Effects")
	void MeleeFXEffects(AActor* DamageCauser);

	// Declared for the VR body; none of the character's own steps raises it.
	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void OnVRSprint(bool bIsSprint);

	// An enemy detected the player (bound to the gameplay component while detection is on).
	UFUNCTION()
	virtual void OnPlayerDetected(AActor* DetectorActor);

	// ---- Weapons ----

	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void OnEquipmentSlot1();
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void OnEquipmentSlot2();
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void OnEquipmentSlot3();
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void OnEquipmentSlot4();

	// The backpack's current weapon changed: the hands follow it.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void OnWeaponChanged();

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void NextWeapon();

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void PreviousWeapon();

	// True when input is on, nothing is being interacted with and no weapon action runs.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	bool CanInteract() const;

	// The held weapon's scope reports scope mode.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsInScopeMode() const;

	// The largest of the name, enemy-health and weapon ranges.
	float GetInfoDisplayDistance() const;

	// ---- World notifications ----

	// Of the registered vent receivers the nearest one to Location gets the vent, the others hear
	// they were passed over.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void OnVentCoverOverlap(const FVector& Location, const FVector& Direction, float VentWaitTime);

	// Every minimap volume the player overlaps applies itself (each only once).
	UFUNCTION(BlueprintCallable, Category = "HUD")
	void UpdateMinimap();

	UFUNCTION()
	void RefreshHighQualityTranslucentReflections(EGameOption GameOptionChanged);

	// ---- Getters and setters ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Slomo")
	USlomoModeComponent* GetSlomoModeComponent() const { return SlomoModeComponent; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "PostProcess")
	ULightweightPostProcess* GetPostProcessBlur() const { return PostProcessBlur; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "PostProcess")
	AActor* GetChameleonPostProcess() const { return ChameleonPostProcessActor.Get(); }

	UFUNCTION(BlueprintCallable, Category = "PostProcess")
	void SetChameleonPostProcess(AActor* Chameleon) { ChameleonPostProcessActor = Chameleon; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Camera")
	float GetSprintShakeScale() const { return SprintShakeScaleValue; }

	UFUNCTION(BlueprintCallable, Category = "Input")
	void SetGamepadInputPitchScale(float Value) { GamepadAxisSettings.GamepadInputPitchScale = Value; }

	UFUNCTION(BlueprintCallable, Category = "Input")
	void SetGamepadInputYawScale(float Value) { GamepadAxisSettings.GamepadInputYawScale = Value; }

	// Null when a subclass suppresses the ability system.
	UAbilitySystemComponent* GetAbilitySystemComponent() const override;

	// ---- How the crowd and the AI see the player ----

	// Crowd avoidance: the capsule widened by AdditionalCapsuleRadius, the movement's top speed and
	// the three avoidance masks.
	FVector GetCrowdAgentLocation() const override;
	FVector GetCrowdAgentVelocity() const override;
	void GetCrowdAgentCollisions(float& CylinderRadius, float& CylinderHalfHeight) const override;
	float GetCrowdAgentMaxSpeed() const override;
	int32 GetCrowdAgentAvoidanceGroup() const override;
	int32 GetCrowdAgentGroupsToAvoid() const override;
	int32 GetCrowdAgentGroupsToIgnore() const override;

	// AI sight and the close sense ask the gameplay component; without one the player is unseen.
	bool CanBeSeenFrom(const FVector& ObserverLocation, FVector& OutSeenLocation, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
		const AActor* IgnoreActor = nullptr, const bool* bWasVisible = nullptr, int32* UserData = nullptr) const override;
	using IAISightTargetInterface::CanBeSeenFrom;
	bool CanBeSensedAsClose(const FVector& ListenerLocation) const override;

	bool ShouldShowAlternateReticle() const { return bChangeCrosshairColorWhenFriendlyFireIsOn; }

	FName GetAimAssistSnapBone() const { return bAimInputHeld ? AimAssistSnapBoneAim : AimAssistSnapBoneHip; }

	// Unlocking hands the actor's rotation back to the controller.
	void SetViewRotationLocked(bool bLocked);
	bool IsViewRotationLocked() const { return bViewRotationLocked; }

	// The possessing controller's scope view is on.
	bool IsViewInScopeMode() const;

	// ---- Input: the bindings and their handlers (FPPCharacterInput.cpp) ----

	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	void EnableInput(APlayerController* PlayerController) override;
	void Landed(const FHitResult& Hit) override;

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

	// The crouch and jump inputs; the tick retries them while they wait for the weapon.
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

	// ---- Aim and detection awareness (FPPCharacterAwareness.cpp) ----

	// A friendly is under the crosshair within Range of the controller's look-at trace.
	UFUNCTION(BlueprintCallable, Category = "Aiming")
	virtual bool IsAimingAtFriendly(float Range);

	// The enemy the player aims at learns that the player is its aggressor; the previous one that
	// it no longer is.
	void SetCurrentAggressor(AActor* Other);
	AActor* GetCurrentAggressor() const { return CurrentAggressor.Get(); }
	AActor* GetFriendlyUnderCrosshair() const { return FriendlyUnderCrosshair; }

	// The per-frame awareness steps, in the order the tick runs them.
	void UpdateFriendlyUnderCrosshair();
	void UpdateWeaponObstructionAndNames(float DeltaSeconds);
	void UpdateAimedEnemy(float DeltaSeconds);
	void UpdatePlayerDetection(float DeltaSeconds);

	float GetMaxRawDetectionLevel() const { return MaxRawDetectionLevel; }
	const TArray<TWeakObjectPtr<UPlayerDetectionComponent>>& GetPlayerDetectors() const { return PlayerDetectors; }

	// ---- Unreflected state ----

	bool bWeaponCircleInputHeld = false;
	bool bGrenadeInputRaised = false;
	bool bCrouchInputHeld = false;
	bool bSprintInputHeld = false;
	float MaxRawDetectionLevel = 0.0f;
	AMyPlayerController* OwningPlayerController = nullptr;
	UFPPMovementComponent* FPPMovement = nullptr;
	UPROPERTY(Transient)
	TObjectPtr<AActor> FriendlyUnderCrosshair;
	TWeakObjectPtr<AActor> CurrentAggressor;
	TArray<TWeakObjectPtr<UPlayerDetectionComponent>> PlayerDetectors;
	FTimerHandle CustomNearDeathTimerHandle;
	bool bCrouchAfterLanding = false;
	bool bViewRotationLocked = false;
	bool bCrouchPending = false;
	bool bJumpPending = false;
	bool bDamageEffectActive = false;
	float DamageEffectTime = 0.0f;
	TWeakObjectPtr<AActor> ChameleonPostProcessActor;
	bool bCustomNearDeathRestoring = false;
	float CustomNearDeathRestoreRemaining = 0.0f;
	float LastTurnInput = 0.0f;
	float LastLookUpInput = 0.0f;
	// Keys whose presses do not count as activity for the idle timer (sticks, triggers, mouse axes).
	TArray<FKey> IdleIgnoredKeys;
	bool bIdleAnimationPlaying = false;
	UBackpack* CachedBackpack = nullptr;
	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessBlur;

private:
	// The alias slot of the backpack's current weapon: its instance, or an item whose associated
	// weapon class the current weapon is; INDEX_NONE when none matches.
	int32 FindCurrentWeaponAliasSlot() const;
	// The common refusal of next and previous weapon.
	bool CanCycleWeapons() const;
	void ChooseEquipmentSlot(int32 Index);

	// Idle time is over; the idle behaviour starts from here.
	void OnIdleTimer();

	bool bAimToggle = false;
	bool bCrouchToggle = false;
	bool bSprintToggle = false;
	bool bFollowingWaypoints = false;
	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessGrain;

	TWeakObjectPtr<AMyPlayerController> MyPlayerController;
	bool bPivotHeldByController = false;
	FTimerHandle IdleTimerHandle;
	int32 PendingInputReleaseCount = 0;
	float RawDetectionLevel = 0.0f;

	// ---- The loot actor class the backpack drops replaced weapons as ----
public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	TSubclassOf<class ALootItemActor> BlueprintLootBaseClass;

	// The screen effects and the heartbeat (FPPCharacterScreenEffects.cpp).
public:
	// Holds the near-death vignette at full for Seconds, then fades it over
	// CustomNearDeathRestoreTime; bShowBlood also bleeds over the HUD for Seconds.
	UFUNCTION(BlueprintCallable, Category = "Effects")
	void CustomNearDeathExperienceEffect(float Seconds, bool bShowBlood);

	// The hold of the scripted near-death effect is over: its fade starts.
	UFUNCTION()
	void OnCustomNearDeathDelay();

	// The per-tick steps, in the order the tick runs them: the vignette follows the near-death
	// state and the heartbeat follows the vignette; then the hit effect plays out, or the
	// vignette and the monitor follow their health curves.
	void UpdateNearDeathEffect(float DeltaSeconds);
	void HandleDamageEffects(float DeltaSeconds);

	// What begin play, end play, death and unpossession do to the screen effects.
	void BeginPlayScreenEffects();
	void EndPlayScreenEffects();
	void OnDeathScreenEffects();
	void OnUnPossessedScreenEffects();

private:
	// The chameleon actor when it is alive and takes effect parameters.
	AActor* GetQualifiedChameleon() const;
};
