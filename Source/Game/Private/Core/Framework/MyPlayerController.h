#pragma once

// AMyPlayerController: the game's player controller. Besides the engine's duties it installs the
// game's player input, camera manager, cheat manager and camera modifiers; creates the main HUD
// widget; wires itself to the possessed player character's health and weapon events; plays
// gamepad feedback for hits and death and fades to black after death; follows whether the player
// uses a gamepad; and every frame runs the look-at trace, gamepad look acceleration, scripted
// following and aim assist.
//
// The implementation is split by area: MyPlayerController.cpp (lifecycle, possession, input,
// feedback, pause, view targets), MyPlayerControllerLook.cpp (look-at trace, look input, aim
// assist) and MyPlayerControllerFollowing.cpp (camera block and limits, component and waypoint
// following).

#include "CoreMinimal.h"
#include "AI/AggressorsInterface.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Camera/CameraShakeBase.h"
#include "CollisionQueryParams.h"
#include "Engine/EngineTypes.h"
#include "Engine/LatentActionManager.h"
#include "GameFramework/PlayerController.h"
#include "GenericTeamAgentInterface.h"
#include "InputCoreTypes.h"
#include "Math/Vector4.h"
#include "Templates/SubclassOf.h"
#include "TimerManager.h"
#include "WorldCollision.h"

#include "MyPlayerController.generated.h"

class AAIWaypoint;
class AActor;
class AFPPCharacter;
class AFriendlyAICharacter;
class APawn;
class AWeapon;
class UBaseMovementComponent;
class UForceFeedbackEffect;
class UHapticFeedbackEffect_Base;
class UHUDWidget;
class UMyPlayerInput;
class UPlayerContextManager;
class URotationLimitCameraModifier;
class USceneComponent;
class USoundBase;
class UWeaponComponent;

// One axis binding of the handed control schemes: which key drives the axis for each hand.
USTRUCT(BlueprintType)
struct FLeftRightHandControl
{
	GENERATED_BODY()

	// An axis mapping name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FName ControlInputName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey RightHandInput;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	float RightHandInputScale = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey LeftHandInput;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	float LeftHandInputScale = 0.0f;
};

UENUM(BlueprintType)
enum class EGamepadTriggerType : uint8
{
	LeftTrigger = 0,
	RightTrigger = 1,
};

// Being carried along with a moving scene component (a lift, a seat).
USTRUCT(BlueprintType)
struct FComponentFollowData
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "Following")
	TObjectPtr<USceneComponent> FollowedComponent;

	bool bFollowing = false;
	// Following starts once the player has landed.
	bool bWaitingForLanding = false;
	bool bNoWeapon = false;
	bool bRotationLimit = true;
	bool bShowHudFrame = false;
	bool bDisableMovementSound = false;
	float ElapsedTime = 0.0f;
	float BlendTime = 0.0f;
	// Root height minus camera height of the player character at the start.
	double HeightOffset = 0.0;
	// The player camera's world location at the start.
	FVector StartLocation = FVector::ZeroVector;
	// The character's velocity at the start, flattened; it dies away during the blend.
	FVector CarriedVelocity = FVector::ZeroVector;
};

// Walking behind a non-player character along a chain of waypoints.
USTRUCT(BlueprintType)
struct FWaypointsFollowData
{
	GENERATED_BODY()

	TWeakObjectPtr<APawn> FollowedPawn;
	TWeakObjectPtr<AAIWaypoint> CurrentWaypoint;
	TWeakObjectPtr<AAIWaypoint> LastWaypoint;
	bool bIsFollowing = false;
	bool bLookingAtNPC = false;
	bool SwingingEnabled = false;
	bool LookAtPointsOfInterest = false;
	bool RotateToCenter = false;
	bool bNoWeapon = false;
	bool bLookSpeedBoosted = false;
	bool bKeepLookAt = true;
	// 0..1: how strongly the mouse sensitivity drops away from the centre.
	float SensivityChangefactor = 0.5f;
	float YawLimit = 0.0f;
	float PitchLimit = 0.0f;
	float MouseSensitivity = 0.25f;
	float RotateToCenterTime = 0.0f;
	float SpeedOfTheSwing = 4.0f;
	float AngleSwinging = 3.0f;
	float WaypointReachDistance = 130.0f;
	float MinDistanceFromNPC = 150.0f;
	float MaxDistanceFromNPC = 300.0f;
	float LookSpeed = 3.0f;
	float FOV = 0.0f;
	float Zoom = 70.0f;
	FName Bone;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnFinishedWaypoints);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPawnPossessed, APawn*, NewPawn);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnPlayerControllerPause, bool /*bPause*/);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnPlayerLookInput, float /*Val*/);

UCLASS(Config = Game)
class AMyPlayerController : public APlayerController, public IGenericTeamAgentInterface, public IAggressorsInterface
{
	GENERATED_BODY()

public:
	AMyPlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Reflected state ----

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Context")
	TObjectPtr<UPlayerContextManager> PlayerContextManager;

	// The player's damage factor on an AI by its pawn class, one component per difficulty (X easy,
	// Y medium, Z hard, W very hard); the first entry whose class the AI is an instance of counts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TMap<TSubclassOf<APawn>, FVector4> DifficultyDamageMultipliers;

	// The main HUD widget created by this controller.
	UPROPERTY(BlueprintReadWrite, Category = "HUD")
	TObjectPtr<UHUDWidget> HUDObject;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Feedback")
	float XBoxOneGamepadShakeScaler = 0.5f;

	// End point of the last look-at trace.
	UPROPERTY(BlueprintReadOnly, Category = "LookAt")
	FVector WeaponTraceEnd = FVector::ZeroVector;

	// Every hit of the last look-at trace, in the trace's order.
	UPROPERTY(BlueprintReadOnly, Category = "LookAt")
	TArray<FHitResult> FromEyeWeaponTraceResults;

	// Nearest blocking hit with an actor of the last look-at trace.
	UPROPERTY(BlueprintReadOnly, Category = "LookAt")
	FHitResult Closest;

	// The actor of Closest.
	UPROPERTY(BlueprintReadOnly, Category = "LookAt")
	TObjectPtr<AActor> AimingTarget;

	// A character counts for aim assist when the cosine to it exceeds 1 - this value.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float AimingAssistEpsilon = 0.05f;

	// Deceleration of the carried-over velocity while following a component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Following")
	float ComponentFollowDecceleration = 1000.0f;

	UPROPERTY(BlueprintAssignable, Category = "Following")
	FOnFinishedWaypoints OnFinishedWaypoints;

	// Fired at the end of every possession (also for a null or non-player pawn).
	UPROPERTY(BlueprintAssignable, Category = "Pawn")
	FOnPawnPossessed OnPawnPossessed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Feedback")
	TObjectPtr<UForceFeedbackEffect> PointDamageFeedbackEffect;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Feedback")
	TObjectPtr<UForceFeedbackEffect> AreaDamageFeedbackEffect;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Feedback")
	TObjectPtr<UForceFeedbackEffect> DeathShakeFeedbackEffect;

	// Seconds after death at which the death shake stops.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Feedback")
	float DeathShakeGamepadLength = 0.0f;

	// Seconds after death at which the fade to black starts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Death")
	float FadeCameraOnDeathDelay = 2.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Death")
	float CameraFadeDeathDuration = 0.5f;

	// Axis remapping of the right- and left-handed control schemes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	TArray<FLeftRightHandControl> LeftRightHandControls;

	// Kept for the tools; has no effect in this build.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	bool bDrawAimAssistDebug = false;

	// The current view target when it is not the player character.
	UPROPERTY(BlueprintReadOnly, Category = "Camera")
	TObjectPtr<AActor> ViewTargetCache;

	// ---- Blueprint-callable operations ----

	UFUNCTION(BlueprintCallable, Category = "Input")
	void BlockFlushingKeys() { bFlushingKeysBlocked = true; }

	UFUNCTION(BlueprintCallable, Category = "Input")
	void UnblockFlushingKeys() { bFlushingKeysBlocked = false; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Input")
	bool IsFlushingKeysBlocked() const { return bFlushingKeysBlocked; }

	// Moves the mouse cursor to the centre of the viewport.
	UFUNCTION(BlueprintCallable, Category = "Input")
	void CenterCursor();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Player")
	ULocalPlayer* GetMyLocalPlayer() const;

	// The local player's controller id; INDEX_NONE without a local player.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Player")
	int32 GetMyLocalPlayerControllerId() const;

	// Normalised device coordinates of Translation in the current view; zero without a view.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Camera")
	FVector GetScreenCoords(FVector Translation) const;

	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetFov(float NevFov);

	UFUNCTION(BlueprintCallable, Category = "Camera")
	void PlayCameraAimShake(TSubclassOf<UCameraShakeBase> Shake, float Scale, ECameraShakePlaySpace PlaySpace, FRotator UserPlaySpaceRot);

	UFUNCTION(BlueprintCallable, Category = "Camera")
	void StopCameraAimShake(TSubclassOf<UCameraShakeBase> Shake);

	// Turns the control rotation towards Target by Alpha of the shortest way.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SnapView(float Alpha, AActor* Target, bool bUseCustomControllerRotation, FRotator CustomControllerRotation);

	// Platform statistics progress; implemented by the game's blueprint subclass.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Statistics")
	void AddStatisticProgress(FName StatName, int32 StatValue);

	// ---- Virtual operations (the VR controller overrides several) ----

	UFUNCTION(BlueprintCallable, Category = "Following")
	virtual void FollowComponentWithRotationLimit(USceneComponent* ComponentToFollow, float YawLimit, float PitchLimit, bool bNoWeapon, float BlendTime, bool bRotationLimit, bool bShowHudFrame, bool bDisableMovementSound);

	UFUNCTION(BlueprintCallable, Category = "Following")
	virtual void FollowActorWaypoints(APawn* InPawn, AAIWaypoint* Waypoint, float YawLimit, float PitchLimit, bool bNoWeapon, bool RotateToCenter, bool LookAtPointsOfInterest, bool SwingingEnabled, float RotateToCenterTime, float SpeedOfTheSwing, float AngleSwinging, float MinDistanceFromNPC, float MaxDistanceFromNPC, float MouseSensitivity, float Zoom, float SensivityChangefactor, FName Bone, float FOV);

	UFUNCTION(BlueprintCallable, Category = "Following")
	virtual void StopFollowActorWaypoints(bool WaitForNextWaypoint);

	UFUNCTION(BlueprintCallable, Category = "Following")
	virtual void StopFollowComponent();

	UFUNCTION(BlueprintCallable, Category = "Feedback", meta = (Latent, LatentInfo = "LatentInfo"))
	virtual void ShakeDeviceControllerLatentAction(float Intensity, float Duration, USoundBase* VibrationDesign, FVector ShakeSourceLocation, bool bAffectsLeftLarge, bool bAffectsLeftSmall, bool bAffectsRightLarge, bool bAffectsRightSmall, TEnumAsByte<EDynamicForceFeedbackAction::Type> Action, FLatentActionInfo LatentInfo);

	UFUNCTION(BlueprintCallable, Category = "Feedback")
	virtual void ShakeDeviceController(UForceFeedbackEffect* GamepadForceFeedbackEffect, FName GamepadTag, bool bGamepadIgnoreTimeDilation, bool bGamepadPlayWhilePaused, bool bDeviceLooping, USoundBase* VibrationDesign, UHapticFeedbackEffect_Base* MotionControllerForceFeedbackEffect, float MotionControllerScale);

	UFUNCTION(BlueprintCallable, Category = "Feedback")
	virtual void StopShakeDeviceController(UForceFeedbackEffect* GamepadForceFeedbackEffect, FName GamepadTag, USoundBase* VibrationDesign, UHapticFeedbackEffect_Base* MotionControllerForceFeedbackEffect);

	UFUNCTION(BlueprintCallable, Category = "Feedback")
	virtual void SetGamepadColor(FColor LightbarColor);

	UFUNCTION(BlueprintCallable, Category = "Feedback")
	virtual void SetGamepadTriggerThreshold(bool bEnable, bool bCustomValues, float TriggerThresholdStart, float TriggerThresholdEnd, int32 Strength);

	UFUNCTION()
	virtual void WeaponEquippedCallback(UWeaponComponent* WeaponComponent, AWeapon* Weapon);

	UFUNCTION()
	virtual void WeaponUnequippedCallback(UWeaponComponent* WeaponComponent, AWeapon* Weapon);

	UFUNCTION()
	virtual void OnHealthAmountChangedCallback() {}

	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual void LimitPlayerCameraRotation(float YawLimit, float PitchLimit, float BlendTime);

	UFUNCTION(BlueprintCallable, Category = "Camera")
	virtual void StopLimitPlayerCameraRotation();

	// The per-frame waypoint-following update.
	virtual void UpdateFollowing(float DeltaTime);

	// ---- Camera block ----

	// Look input is clamped to +-Yaw and +-Pitch around the current control rotation.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void BlockCamera(float Yaw, float Pitch);

	UFUNCTION(BlueprintCallable, Category = "Camera")
	void UnblockCamera() { bCameraBlocked = false; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Camera")
	bool IsCameraBlocked() const { return bCameraBlocked; }

	// Factors of the look input, horizontal and vertical; a conversation lowers them while it
	// limits the look.
	UPROPERTY(BlueprintReadWrite, Category = "Camera")
	float LookSensitivityX = 1.0f;

	UPROPERTY(BlueprintReadWrite, Category = "Camera")
	float LookSensitivityY = 1.0f;

	// ---- Handed controls and HUD ----

	// Swaps the handed axis bindings of the project's input settings to the chosen hand.
	void ApplyHandedControls(bool bRightHanded);

	// Creates the main HUD widget from the game mode's class when there is none yet.
	void CreateHUDWidget();

	// ---- State read by other code ----

	AFPPCharacter* GetPlayerCharacter() const { return PlayerCharacter.Get(); }
	UBaseMovementComponent* GetPlayerMovementComponent() const { return MovementComponent.Get(); }
	UMyPlayerInput* GetMyPlayerInput() const { return MyPlayerInput; }
	URotationLimitCameraModifier* GetRotationLimitModifier() const { return RotationLimitModifier.Get(); }

	// Broadcast at every pause change, before the engine pauses.
	FOnPlayerControllerPause& OnPauseChanged() { return PauseEvent; }
	// Broadcast with every pitch or yaw value that reaches the engine while look input counts.
	FOnPlayerLookInput& OnPitchInput() { return PitchInputEvent; }
	FOnPlayerLookInput& OnYawInput() { return YawInputEvent; }

	float GetClosestDistance() const { return ClosestDistance; }

	// Set while the view shows a friendly character's camera in place of the player's own.
	bool bScopeViewActive = false;
	float GetAimAssistFactor() const { return AimAssistDeviation; }
	FVector GetAimAssistTargetLocation() const { return AimAssistTargetLocation; }
	USceneComponent* GetAimAssistTargetMesh() const { return AimAssistTargetMesh.Get(); }
	bool IsLookAtTracePending() const;

	const FComponentFollowData& GetComponentFollowData() const { return ComponentFollowData; }
	const FWaypointsFollowData& GetWaypointsFollowData() const { return WaypointsFollowData; }
	FRotator GetLookOffset() const { return LookOffset; }
	FRotator GetBlockRotation() const { return BlockRotation; }
	float GetBlockYawLimit() const { return BlockYawLimit; }
	float GetBlockPitchLimit() const { return BlockPitchLimit; }
	float GetClampedYawOffset() const { return ClampedYawOffset; }
	float GetClampedPitchOffset() const { return ClampedPitchOffset; }
	float GetLookInputIdleTime() const { return LookInputIdleTime; }
	bool IsWaitingForNextWaypoint() const { return bWaiting; }

	// Gamepad look boost: Value times (1 + |the look stick's other axis|).
	float BoostByOtherAxis(FKey Key, float Value) const;
	bool bBoostLookByOtherAxis = true;

	// ---- Team ----

	void SetGenericTeamId(const FGenericTeamId& NewTeamId) override { TeamId = NewTeamId; }
	FGenericTeamId GetGenericTeamId() const override { return TeamId; }

	// ---- Engine overrides ----

	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Destroyed() override;
	void Tick(float DeltaSeconds) override;
	void InitInputSystem() override;
	bool InputKey(const FInputKeyParams& Params) override;
	void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused) override;
	void FlushPressedKeys() override;
	void SetInputMode(const FInputModeDataBase& InData) override;
	bool SetPause(bool bPause, FCanUnpause CanUnpauseDelegate = FCanUnpause()) override;
	void SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams = FViewTargetTransitionParams()) override;
	void SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime = 0, EViewTargetBlendFunction BlendFunc = VTBlend_Linear, float BlendExp = 0, bool bLockOutgoing = false) override;
	void AddPitchInput(float Val) override;
	void AddYawInput(float Val) override;

	// Aim assist on; the developer console switches it off and on again.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	bool bAimAssistEnabled = true;

	// ---- Gamepad look scaling ----

	// How far the aim assist lets the look input through: 1 unassisted, toward 0 on a target.
	UPROPERTY(BlueprintReadWrite, Category = "AimAssist")
	float AimAssistDeviation = 1.0f;

	// A gamepad look value as the character hands it on; mouse values pass unchanged.
	float ScaleGamepadRotationInput(float Value) const;

	// ---- Vent receivers and the scope view ----

	// Objects implementing IVentNotificationInterface that want to hear of the player's vents,
	// kept in registration order, each once.
	void RegisterVentNotificationReceiver(UObject* Receiver);
	void UnregisterVentNotificationReceiver(UObject* Receiver);
	const TArray<TWeakObjectPtr<UObject>>& GetVentNotificationReceivers() const { return VentNotificationReceivers; }


protected:
	void OnPossess(APawn* InPawn) override;
	// The camera manager and its modifiers as the player starts with them, for the run log.
	void LogPlayerCamera() const;
	void OnUnPossess() override;

private:
	// ---- Handlers bound by name to the player character ----

	UFUNCTION()
	void OnDamageReceived(const FDamageInfo& DamageInfo);

	UFUNCTION()
	void OnPawnDeath(APawn* FPPPawn);

	UFUNCTION()
	void FadeCameraOnDeath();

	UFUNCTION()
	void OnSettingsApplied();

	// The view-target step of OnSettingsApplied for an explicit view target.
	void ApplySettingsToViewTarget(AActor* ViewTarget);
	void StopDeathShake();

	// ---- Look (MyPlayerControllerLook.cpp) ----

	void RequestLookAtTrace();
	void OnLookAtTraceDone(const FTraceHandle& TraceHandle, FTraceDatum& TraceData);
	void UpdateGamepadLookAcceleration(float DeltaTime);
	void UpdateAimAssist();
	// The camera-block clamp of one look axis; false when the input was clamped (and the rest of
	// the look step is skipped).
	bool ClampLookInput(float& Val, bool bPitch);

	// ---- Following (MyPlayerControllerFollowing.cpp) ----

	void StartFollowingComponent();
	void UpdateComponentFollowing(float DeltaTime);
	void StartWaypointFollowing();
	// The simple move of the player's controller to the current waypoint.
	void MoveToCurrentWaypoint();
	// The end sequence of waypoint following: turns the pivot towards the body, and once they are
	// aligned hands everything back.
	void UpdateWaypointFollowingEnd(AFPPCharacter& Character, float DeltaTime);

	// ---- Plain members ----

	TWeakObjectPtr<AFPPCharacter> PlayerCharacter;
	TWeakObjectPtr<UBaseMovementComponent> MovementComponent;
	UPROPERTY(Transient)
	TObjectPtr<UMyPlayerInput> MyPlayerInput;
	TWeakObjectPtr<URotationLimitCameraModifier> RotationLimitModifier;
	bool bFlushingKeysBlocked = false;
	FGenericTeamId TeamId;

	FOnPlayerControllerPause PauseEvent;
	FOnPlayerLookInput PitchInputEvent;
	FOnPlayerLookInput YawInputEvent;

	FTimerHandle DeathShakeTimer;
	FTimerHandle DeathFadeTimer;

	// Look-at trace and aim assist.
	FTraceHandle LookAtTraceHandle;
	FTraceDelegate LookAtTraceDelegate;
	float ClosestDistance = 0.0f;
	TMap<FKey, float> PreviousAxisValues;
	FVector AimAssistTargetLocation = FVector::ZeroVector;
	TWeakObjectPtr<USceneComponent> AimAssistTargetMesh;

	// Camera block.
	bool bCameraBlocked = false;
	float BlockYawLimit = 60.0f;
	float BlockPitchLimit = 30.0f;
	FRotator BlockRotation = FRotator::ZeroRotator;
	FRotator LookOffset = FRotator::ZeroRotator;
	float ClampedYawOffset = 0.0f;
	float ClampedPitchOffset = 0.0f;
	float LookInputIdleTime = 0.0f;

	// Following.
	FComponentFollowData ComponentFollowData;
	FWaypointsFollowData WaypointsFollowData;
	TWeakObjectPtr<AFriendlyAICharacter> FollowedCharacter;
	float SwayTime = 0.0f;
	float SavedWalkSpeed = 0.0f;
	float SavedRunningSpeed = 0.0f;
	float SavedYawScale = 0.0f;
	float SavedPitchScale = 0.0f;
	bool bLookingAtPOI = false;
	bool bDontRepeatMove = false;
	bool bMoveIssued = false;
	bool bStopRequested = false;
	bool bWaiting = false;

	TArray<TWeakObjectPtr<UObject>> VentNotificationReceivers;

public:
	// ---- Aim-assist target for the camera modifiers ----

	// The point the aim-assist camera modifiers turn to; the aim-assist update sets it every
	// gamepad frame, this sets it where no look-at trace runs.
	void SetAimAssistTargetLocation(const FVector& Location) { AimAssistTargetLocation = Location; }

	// How far the player looks: the distance of Closest while it is a blocking hit, else the
	// possessed character's information display distance, else the largest float.
	float GetLookDistance() const;

public:
	// ---- Aggressors: the AIs fighting the player's pawn now ----

	void AddAggressor(APawn* Pawn) override;
	void RemoveAggressor(APawn* Pawn) override;
	const TSet<TWeakObjectPtr<APawn>>& GetAggressors() const override { return Aggressors; }

private:
	TSet<TWeakObjectPtr<APawn>> Aggressors;
};
