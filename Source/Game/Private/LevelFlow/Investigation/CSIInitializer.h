#pragma once

// ACSIInitializer: a crime scene. The player enters it through its interactive component; the view
// blends into the scene's cine camera, which the player turns within limits and zooms while aiming.
// In detective mode the clues (AInvestigationHelper) under the crosshair are scanned one by one;
// each finished clue shows its evidence, and once all are done the scene closes its overlay, shows
// a success message, gives the player back and reports the end. Level blueprints and objectives
// follow it through its two events and its saved flags.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Engine/TimerHandle.h"
#include "TimerManager.h"
#include "GameFramework/Actor.h"
#include "LevelFlow/Investigation/EvidenceDataVisibilityMethod.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"

#include "CSIInitializer.generated.h"

class AFPPCharacter;
class AInvestigationHelper;
class AMyPlayerController;
class UBase3DScreenIcon;
class UBaseCSIOverlay;
class UCineCameraComponent;
class UCurveFloat;
class UInteractiveComponent;
class UMaterialParameterCollection;
class UPlayerContextPreset;
class UPlayerUIContextPreset;
class USceneComponent;
class USoundBase;
class UTexture2D;
class UUserWidget;
class UWidgetComponent;

class ACSIInitializer;
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInvestigationStarted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnInvestigationFinished, ACSIInitializer*, CSIInitializer);

UCLASS(Blueprintable)
class ACSIInitializer : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	ACSIInitializer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Timing ----

	// Seconds from a clue's end until the outcome panel hides.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Timing")
	float DurationDelayToHideOutcome = 3.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Timing")
	float TimeToResetWhenInteractionFailed = 1.0f;

	// The view's blend into the scene camera, and the wait before the player gets control.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Timing")
	float TimeToBlendInCSICamera = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Timing")
	bool bDelayAfterInvestigationHelper = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Timing")
	float DurationDelayAfterInvestigationHelper = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Timing")
	bool bDelayAfterSuccessfulInvestigation = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Timing")
	float DurationDelayAfterSuccessfulInvestigation = 2.0f;

	// ---- Scanning ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI")
	FText MessageWhenSuccessfulScan;

	// Progress follows how long the clue has been looked at; otherwise ScanningVelocity while
	// detective mode is on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI")
	bool bUseTheInvestigationHelpersLookAtTime = true;

	// Percent per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI")
	int32 ScanningVelocity = 200;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|UI")
	TSubclassOf<UUserWidget> CSIWindowWidget;

	// The icon an investigated clue gets.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|UI")
	TObjectPtr<UTexture2D> IconWhenSuccessfulScan;

	// The scanning effect played after each investigated clue.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Effects")
	TObjectPtr<UCurveFloat> ScanningCurveFloat;

	// The effect played when aiming starts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Effects")
	TObjectPtr<UCurveFloat> FirstScanCurveFloat;

	// The zoom: the cine camera's focal length over time. Required.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Camera")
	TObjectPtr<UCurveFloat> MainCamFocusCurveFloat;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Effects")
	TObjectPtr<UMaterialParameterCollection> ScanningCurveCSIScanParam;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Effects")
	FName ScanningCurveParameterNameEffect;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Effects")
	TObjectPtr<UMaterialParameterCollection> FirstScanCurveCSIScanParam;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Effects")
	FName FirstScanCurveParameterNameEffect;

	// ---- Events ----

	UPROPERTY(BlueprintAssignable, Category = "CSI")
	FOnInvestigationStarted OnInvestigationStartedDelegate;

	// Once, when the investigation succeeds.
	UPROPERTY(BlueprintAssignable, Category = "CSI")
	FOnInvestigationFinished OnInvestigationFinishedDelegate;

	// ---- Start and end ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI")
	TObjectPtr<USoundBase> SoundToPlayWhenInvestigating;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI")
	float SoundToPlayWhenInvestigatingVolumeMultiplier = 1.7f;

	// The success message's widget.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|UI")
	TSubclassOf<UUserWidget> InfoWidget;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|UI")
	EEvidenceDataVisibilityMethod EvidenceDataVisibilityMethod = EEvidenceDataVisibilityMethod::OnlyHUD;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Context")
	TSubclassOf<UPlayerContextPreset> OnInteractPlayerContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Context")
	TSubclassOf<UPlayerUIContextPreset> OnInteractPlayerUIContext;

	// On leaving, when the player had no weapon out at entry.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Context")
	TSubclassOf<UPlayerContextPreset> OnLeavingInvestigationPlayerContext;

	// On leaving, when the player had a weapon out at entry.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Context")
	TSubclassOf<UPlayerContextPreset> OnLeavingInvestigationWeaponPlayerContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Context")
	TSubclassOf<UPlayerUIContextPreset> OnLeavingInvestigationPlayerUIContext;

	// The progress shows the share of investigated clues instead of their count.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|UI")
	bool bShowCluesAnalyzedInPercentage = false;

	// For blueprints.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI")
	TArray<TObjectPtr<AActor>> HighlightedActors;

	// The exit input leaves the investigation early.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI")
	bool bAllowToExitFromCSI = false;

	// The scene can be started.
	UPROPERTY(EditInstanceOnly, BlueprintReadOnly, SaveGame, Category = "CSI")
	bool bIsActive = false;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = "CSI")
	TArray<TObjectPtr<AInvestigationHelper>> InvestigationHelpers;

	// ---- Camera ----

	// Degrees the camera may turn from its initial pitch and yaw.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Camera")
	float CameraPitchLimit = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Camera")
	float CameraYawLimit = 100.0f;

	// Degrees per unit of look input, outside and in detective mode.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Camera")
	float CameraVelocity = 0.3f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Camera")
	float ScanningCameraVelocity = 0.75f;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = "CSI|Camera")
	bool bUseCustomInitialCameraTransform = false;

	// Only for the moment of begin play: every gimbal starts at its attach point.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Camera")
	FVector InitialCameraLocation = FVector::ZeroVector;

	// The gimbal's initial pitch and yaw.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI|Camera")
	FRotator InitialCameraRotation = FRotator::ZeroRotator;

	// While investigating, the player's interaction only considers investigation interactives.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = "CSI")
	bool bHideOtherInteractives = false;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "CSI")
	bool bInvestigated = false;

	// ---- Found and made ----

	UPROPERTY(BlueprintReadOnly, Category = "CSI")
	TObjectPtr<UInteractiveComponent> InteractiveComponent;

	// Holds the scene's 3D icon.
	UPROPERTY(BlueprintReadOnly, Category = "CSI")
	TObjectPtr<UWidgetComponent> WidgetComponent;

	// Required.
	UPROPERTY(BlueprintReadOnly, Category = "CSI")
	TObjectPtr<UCineCameraComponent> CineCameraComponent;

	// The cine camera's attach parent; turning rotates it.
	UPROPERTY(BlueprintReadOnly, Category = "CSI")
	TObjectPtr<USceneComponent> CameraGimbalComponent;

	UPROPERTY(BlueprintReadOnly, Category = "CSI")
	TObjectPtr<UBase3DScreenIcon> IconWidget;

	UPROPERTY(BlueprintReadOnly, Category = "CSI")
	TObjectPtr<UBaseCSIOverlay> CSIWidgetPtr;

	UPROPERTY(BlueprintReadOnly, Category = "CSI")
	TObjectPtr<AFPPCharacter> FPPCharacter;

	// The clue being scanned.
	UPROPERTY(BlueprintReadOnly, Category = "CSI")
	TObjectPtr<AInvestigationHelper> FocusedInvestigationHelper;

	// ---- Blueprint interface ----

	// False also stops the search. A scene without its cine camera or zoom curve stays off.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void SetActive(bool bNewActive);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "CSI")
	bool IsCSIActive() const { return bIsActive; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "CSI")
	bool GetIsInvestigated() const { return bInvestigated; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "CSI")
	bool IsPlayerInControl() const { return bPlayerHasControl; }

	// Lets the next clue be scanned after one that blocks.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void ManualUnblockInvestigation() { bInvestigationBlocked = false; }

	UFUNCTION(BlueprintCallable, Category = "CSI")
	void ShowIcon(bool bShow);

	// Hands the progress over all clues to the overlay.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void UpdateProgressBar();

	// Drops the focused clue (its progress back to 0) and resets every clue's outline and interaction.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void DisableInvestigationHelpers();

	// Gives control back after an investigated clue; the last one leads to the success.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void FinishInvestigatingFocusedInvestigationHelper();

	// ---- Handlers ----

	// The player's interaction with the scene: the investigation starts.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void OnInteractFPPSuccess(AFPPCharacter* InteractedFPPCharacter);

	// The end of the blend-in: the player is placed and takes the camera.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void SetupOnFPPSuccess();

	UFUNCTION(BlueprintCallable, Category = "CSI")
	void OnDetectiveModeActivated(bool bActivation, bool bForced, bool bBrutallyForced, int32 Level);

	UFUNCTION(BlueprintCallable, Category = "CSI")
	void OnLookedUp(float Value);

	UFUNCTION(BlueprintCallable, Category = "CSI")
	void OnTurned(float Value);

	// "Aim": zoom in, and out again on release (which also drops the scanned clue).
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void OnRightMouseButtonPressed();

	UFUNCTION(BlueprintCallable, Category = "CSI")
	void OnRightMouseButtonReleased();

	// "ExitCSI": leaves early; the scene can be started again.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void OnExitButtonPressed();

	// A clue's investigation has finished; the focused clue is the one taken.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void OnInvestigationFinished(AInvestigationHelper* InvestigationHelper);

	// The success: the overlay's closing animation, then the end.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void OnScanSuccessful();

	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;

protected:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

public:
	// ---- Run-time state, not saved ----

	// The per-tick search and progress run.
	bool bInvestigationRunning = false;
	// Set after a clue that blocks; cleared by ManualUnblockInvestigation and on leaving.
	bool bInvestigationBlocked = false;
	bool bPlayerHasControl = false;
	// The player's detective mode as last reported.
	bool bDetectiveModeActive = false;
	bool bBlendingIn = false;
	int32 InvestigatedHelpersCount = 0;
	int32 InvestigationHelpersCount = 0;
	FTransform SavedPlayerTransform = FTransform::Identity;
	FRotator SavedControlRotation = FRotator::ZeroRotator;
	float CameraBasePitch = 0.0f;
	float CameraBaseYaw = 0.0f;
	// Seconds the focused clue has been looked at.
	float LookAtTime = 0.0f;
	bool bNoWeaponAtEntry = false;
	float ScanningCurveTime = 0.0f;
	float ScanningCurveEndTime = 0.0f;
	bool bScanningCurveRunning = false;
	float FirstScanCurveTime = 0.0f;
	float FirstScanCurveEndTime = 0.0f;
	bool bFirstScanCurveRunning = false;
	float ZoomTime = 0.0f;
	float ZoomStartTime = 0.0f;
	float ZoomEndTime = 0.0f;
	// The zoom curve's value at its start, taken at entry.
	float ZoomBaseFocalLength = 0.0f;
	bool bZooming = false;
	bool bZoomingOut = false;
	int32 AimPressedBindingHandle = INDEX_NONE;
	int32 AimReleasedBindingHandle = INDEX_NONE;
	int32 ExitBindingHandle = INDEX_NONE;
	FTimerHandle HelperDelayTimer;
	FTimerHandle SuccessDelayTimer;
	FTimerHandle ClosingAnimationTimer;
	FTimerHandle HideOutcomeTimer;
	FTimerHandle BlendInTimer;
	// The player was already given back (an exit) when a pending success ends the investigation.
	bool bPlayerReleased = false;

	// The scene runs on its cine camera and its zoom curve; without them it stays off.
	bool HasCameraAndZoom() const;

	// The crosshair's trace type: the one the collision profile maps the clues' channel to.
	static ETraceTypeQuery GetCrosshairTraceType();

private:
	void SearchForInvestigationHelper();
	void UpdateInvestigationProgress(float DeltaSeconds);
	void TickZoom(float DeltaSeconds);
	void EndZoom();
	void TickEffectCurve(UCurveFloat* Curve, UMaterialParameterCollection* Collection, FName Parameter, float DeltaSeconds, float& Time, float EndTime,
		bool& bRunning, bool bResetParameterAtEnd);
	// Gives the player back: the overlay goes, the player returns to where he entered, the view,
	// detective mode, field of view and contexts are put back and the clues are reset.
	void ReleasePlayer();
	void LeaveInvestigation(bool bFinished);
	void LeaveFinishedInvestigation() { LeaveInvestigation(true); }
	void UnbindInvestigation();
	// Runs Step once after Delay seconds. The engine would drop a timer that is not positive,
	// leaving the scene stuck in its step: such a delay runs it on the next tick.
	void StartStepTimer(FTimerHandle& Handle, const FTimerDelegate& Step, float Delay);
	void BindPlayerControllerLook(AMyPlayerController* Controller);
	void UnbindPlayerControllerLook();

	TWeakObjectPtr<AMyPlayerController> LookController;
	FDelegateHandle LookUpHandle;
	FDelegateHandle TurnHandle;
};
