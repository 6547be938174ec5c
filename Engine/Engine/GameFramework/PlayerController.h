#pragma once

// APlayerController: the controller of a human player. It takes the player's key events, runs them
// through its input stack every frame (PlayerTick), turns look input into the control rotation,
// owns the player's camera manager, HUD and cheat manager, and handles pause, view targets,
// screen projection, console commands and force feedback.

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Engine/LatentActionManager.h"
#include "GameFramework/Controller.h"
#include "GameFramework/ForceFeedbackParameters.h"
#include "GameFramework/GameModeBase.h"
#include "InputCoreTypes.h"
#include "Misc/Guid.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PlayerController.generated.h"

class AHUD;
class ASpectatorPawn;
class UCheatManager;
class UForceFeedbackEffect;
class UHapticFeedbackEffect_Base;
class UGameViewportClient;
class UInputComponent;
class ULocalPlayer;
class UPlayer;
class UPlayerInput;
struct FHitResult;
struct FInputKeyParams;

DECLARE_LOG_CATEGORY_EXTERN(LogPlayerController, Log, All);

// ---- Input modes ----

// How the game viewport shares input between the game and the UI; applied by SetInputMode.
struct FInputModeDataBase
{
	virtual ~FInputModeDataBase() = default;

	// Puts the mode's settings on the viewport client.
	virtual void ApplyInputMode(UGameViewportClient& GameViewportClient) const = 0;
	virtual const TCHAR* GetDebugDisplayName() const = 0;
};

// Only the UI receives input; the game ignores it.
struct FInputModeUIOnly : public FInputModeDataBase
{
	// The widget that takes the focus (kept weakly until the widget system drives focus).
	FInputModeUIOnly& SetWidgetToFocus(UObject* InWidgetToFocus);
	FInputModeUIOnly& SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode);

	UObject* GetWidgetToFocus() const { return WidgetToFocus.Get(); }
	EMouseLockMode GetMouseLockMode() const { return MouseLockMode; }

	void ApplyInputMode(UGameViewportClient& GameViewportClient) const override;
	const TCHAR* GetDebugDisplayName() const override { return TEXT("UIOnly"); }

protected:
	TWeakObjectPtr<UObject> WidgetToFocus;
	EMouseLockMode MouseLockMode = EMouseLockMode::LockInFullscreen;
};

// The UI has the focus; input the UI does not handle reaches the game.
struct FInputModeGameAndUI : public FInputModeDataBase
{
	FInputModeGameAndUI& SetWidgetToFocus(UObject* InWidgetToFocus);
	FInputModeGameAndUI& SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode);
	FInputModeGameAndUI& SetHideCursorDuringCapture(bool InHideCursorDuringCapture);

	UObject* GetWidgetToFocus() const { return WidgetToFocus.Get(); }
	EMouseLockMode GetMouseLockMode() const { return MouseLockMode; }
	bool GetHideCursorDuringCapture() const { return bHideCursorDuringCapture; }

	void ApplyInputMode(UGameViewportClient& GameViewportClient) const override;
	const TCHAR* GetDebugDisplayName() const override { return TEXT("GameAndUI"); }

protected:
	TWeakObjectPtr<UObject> WidgetToFocus;
	EMouseLockMode MouseLockMode = EMouseLockMode::DoNotLock;
	bool bHideCursorDuringCapture = true;
};

// Only the game receives input; the viewport captures the mouse.
struct FInputModeGameOnly : public FInputModeDataBase
{
	// Whether the mouse-down that captures the mouse is consumed (not passed to the game).
	FInputModeGameOnly& SetConsumeCaptureMouseDown(bool InConsumeCaptureMouseDown);

	bool GetConsumeCaptureMouseDown() const { return bConsumeCaptureMouseDown; }

	void ApplyInputMode(UGameViewportClient& GameViewportClient) const override;
	const TCHAR* GetDebugDisplayName() const override { return TEXT("GameOnly"); }

protected:
	bool bConsumeCaptureMouseDown = true;
};

// Which gamepad stick GetInputAnalogStickState reads.
UENUM(BlueprintType)
namespace EControllerAnalogStick
{
	enum Type : int
	{
		CAS_LeftStick,
		CAS_RightStick,
		CAS_MAX,
	};
}

// ---- Force feedback ----

UENUM()
namespace EDynamicForceFeedbackAction
{
	enum Type : int
	{
		Start,
		Update,
		Stop,
	};
}

// A force-feedback effect the controller is playing.
struct FActiveForceFeedbackEffect
{
	FActiveForceFeedbackEffect() = default;
	FActiveForceFeedbackEffect(UForceFeedbackEffect* InEffect, const FForceFeedbackParameters& InParameters)
		: ForceFeedbackEffect(InEffect)
		, Parameters(InParameters)
	{
	}

	TWeakObjectPtr<UForceFeedbackEffect> ForceFeedbackEffect;
	FForceFeedbackParameters Parameters;
	// Seconds played (of this loop for a looping effect).
	float PlayTime = 0.f;
};

// A haptic effect playing on one motion controller.
struct FActiveHapticFeedbackEffect
{
	TWeakObjectPtr<UHapticFeedbackEffect_Base> HapticEffect;
	EControllerHand Hand = EControllerHand::Left;
	float Scale = 1.f;
	bool bLoop = false;
	// Seconds played (of this loop for a looping effect).
	float PlayTime = 0.f;
};

// The values of a dynamic force feedback (PlayDynamicForceFeedback) while it runs.
struct FDynamicForceFeedbackDetails
{
	float Intensity = 0.f;
	bool bAffectsLeftLarge = true;
	bool bAffectsLeftSmall = true;
	bool bAffectsRightLarge = true;
	bool bAffectsRightSmall = true;
};

// Updates the player's camera after every actor of the frame has ticked.
struct FPlayerControllerCameraTickFunction : public FTickFunction
{
	APlayerController* Target = nullptr;

	void ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type CurrentThread, const FGraphEventRef& MyCompletionGraphEvent) override;
	FString DiagnosticMessage() override { return TEXT("PlayerController camera update"); }
};

UCLASS(config = Game, Blueprintable)
class APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Actor ----

	void PostInitializeComponents() override;
	void Destroyed() override;
	void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;
	void RegisterActorTickFunctions(bool bRegister) override;
	void SetPawn(APawn* InPawn) override;
	void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;
	// Sight along the visibility channel from ViewPoint (the player's view point by default) to
	// Other's target point, else to the top of Other's collision cylinder; neither Other nor the
	// pawn blocks it.
	bool LineOfSightTo(const AActor* Other, FVector ViewPoint = FVector(ForceInit), bool bAlternateChecks = false) const override;
	AActor* GetViewTarget() const override;
	void EnableInput(APlayerController* PlayerController) override;
	void DisableInput(APlayerController* PlayerController) override;

	// Whether this controller's own input component is on its input stack.
	bool InputEnabled() const { return bInputEnabled; }

	// ---- Player ----

	// The local player (or connection) this controller belongs to.
	UPROPERTY()
	TObjectPtr<UPlayer> Player;

	// Ties the controller to its player: local players get their input system set up.
	virtual void SetPlayer(UPlayer* InPlayer);
	// The player has been set.
	virtual void ReceivedPlayer();
	ULocalPlayer* GetLocalPlayer() const;
	bool IsPrimaryPlayer() const;

	// ---- Possession ----

	// The pawn is now ours: restart it on this side (input component, view target).
	UFUNCTION(Client, Reliable)
	void ClientRestart(APawn* NewPawn);

	virtual bool CanRestartPlayer();
	// Stays a spectator for the whole game.
	virtual void StartSpectatingOnly();
	void ChangeState(FName NewState) override;

	void Reset() override;

	ASpectatorPawn* GetSpectatorPawn() const { return SpectatorPawn; }
	// The pawn, else the spectator pawn.
	APawn* GetPawnOrSpectator() const;

	// Points the camera at SuggestedTarget when bAutoManageActiveCameraTarget.
	virtual void AutoManageActiveCameraTarget(AActor* SuggestedTarget);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerController")
	uint8 bAutoManageActiveCameraTarget : 1;

	// ---- Input ----

	UPROPERTY(Transient)
	TObjectPtr<UPlayerInput> PlayerInput;

	// The player input class this controller creates (default: the input settings' class).
	UPROPERTY(EditDefaultsOnly, Category = "PlayerController")
	TSubclassOf<UPlayerInput> OverridePlayerInputClass;

	// Creates the player input and the controller's input component; called once a local
	// player is set.
	virtual void InitInputSystem();
	// Creates the controller's own input component (the game binds to it).
	virtual void SetupInputComponent();

	// A key or axis event from the viewport; true when the player input took it.
	virtual bool InputKey(const FInputKeyParams& Params);
	// An axis value from the viewport (sent as an IE_Axis key event).
	virtual bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);

	// One frame of input: player input tick, then the input stack processed.
	virtual void TickPlayerInput(const float DeltaSeconds, const bool bGamePaused);
	virtual void PlayerTick(float DeltaTime);
	// Builds the input stack and lets the player input deliver this frame's events through it.
	virtual void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused);
	// The components that see input, bottom first: the pawn's (unless it has input disabled),
	// each level script actor's, the controller's own, then the pushed ones by priority.
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);
	// Hooks around the player input's processing.
	virtual void PreProcessInput(const float /*DeltaTime*/, const bool /*bGamePaused*/) {}
	virtual void PostProcessInput(const float DeltaTime, const bool bGamePaused);

	// Adds a component above the others of lower or equal priority.
	virtual void PushInputComponent(UInputComponent* Input);
	// Removes it (and clears its binding values); false when it was not on the stack.
	virtual bool PopInputComponent(UInputComponent* Input);
	bool IsInputComponentInStack(const UInputComponent* Input) const;

	// Releases every held key (release events go out on the next processing).
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void FlushPressedKeys();

	UFUNCTION(BlueprintCallable, Category = "Input")
	bool IsInputKeyDown(FKey Key) const;
	UFUNCTION(BlueprintCallable, Category = "Input")
	bool WasInputKeyJustPressed(FKey Key) const;
	UFUNCTION(BlueprintCallable, Category = "Input")
	bool WasInputKeyJustReleased(FKey Key) const;
	UFUNCTION(BlueprintCallable, Category = "Input")
	float GetInputKeyTimeDown(FKey Key) const;
	UFUNCTION(BlueprintCallable, Category = "Input")
	float GetInputAnalogKeyState(FKey Key) const;
	// The stick's deflection as this frame's input left it, each axis in -1..1 (0 without input).
	UFUNCTION(BlueprintCallable, Category = "Input")
	void GetInputAnalogStickState(EControllerAnalogStick::Type WhichStick, float& StickX, float& StickY) const;
	// This frame's mouse movement (the MouseX and MouseY axes).
	UFUNCTION(BlueprintCallable, Category = "Input")
	void GetInputMouseDelta(float& DeltaX, float& DeltaY) const;
	// Moves the cursor of this player's viewport to (X, Y) pixels; nothing without a local player.
	UFUNCTION(BlueprintCallable, Category = "Input")
	void SetMouseLocation(const int32 X, const int32 Y);

	virtual void SetInputMode(const FInputModeDataBase& InData);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MouseInterface")
	uint8 bShowMouseCursor : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MouseInterface")
	uint8 bEnableClickEvents : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MouseInterface")
	uint8 bEnableMouseOverEvents : 1;

	// ---- Look input ----

	// This frame's look input (yaw, pitch, roll in degrees), cleared after the tick.
	UPROPERTY(Transient, BlueprintReadOnly, Category = "PlayerController")
	FRotator RotationInput = FRotator::ZeroRotator;

	UPROPERTY(config, EditAnywhere, BlueprintReadWrite, Category = "PlayerController")
	float InputYawScale = 2.5f;

	UPROPERTY(config, EditAnywhere, BlueprintReadWrite, Category = "PlayerController")
	float InputPitchScale = -2.5f;

	UPROPERTY(config, EditAnywhere, BlueprintReadWrite, Category = "PlayerController")
	float InputRollScale = 1.0f;

	// Look input scaled by the input scale; nothing while look input is ignored.
	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	virtual void AddPitchInput(float Val);
	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	virtual void AddYawInput(float Val);
	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	virtual void AddRollInput(float Val);

	// Applies this frame's rotation input (through the camera manager's limits) to the control
	// rotation and turns the pawn to face it.
	virtual void UpdateRotation(float DeltaTime);

	UFUNCTION(Client, Reliable)
	void ClientIgnoreMoveInput(bool bIgnore);
	UFUNCTION(Client, Reliable)
	void ClientIgnoreLookInput(bool bIgnore);

	// Starts a camera fade from FadeAlpha.X to FadeAlpha.Y, or stops the running one.
	UFUNCTION(Client, Reliable)
	void ClientSetCameraFade(bool bEnableFading, FColor FadeColor = FColor(0, 0, 0), FVector2D FadeAlpha = FVector2D(-1.0, 0.0), float FadeTime = 0.0f, bool bFadeAudio = false, bool bHoldWhenFinished = false);

	// ---- Pause ----

	// Pauses (through the game mode) or unpauses; true when the state changed.
	virtual bool SetPause(bool bPause, FCanUnpause CanUnpauseDelegate = FCanUnpause());
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual bool IsPaused() const;
	// The console's "pause": toggles.
	UFUNCTION(Exec)
	virtual void Pause();
	// Unpausable by default only by whoever paused.
	virtual bool DefaultCanUnpause();
	// Whether the whole tick runs while paused (else only input).
	virtual bool ShouldPerformFullTickWhenPaused() const { return bShouldPerformFullTickWhenPaused; }

	UPROPERTY(EditAnywhere, Category = "PlayerController")
	uint8 bShouldPerformFullTickWhenPaused : 1;

	// ---- Camera ----

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "PlayerController")
	TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;

	UPROPERTY(BlueprintReadOnly, Category = "PlayerController")
	TObjectPtr<APlayerCameraManager> PlayerCameraManager;

	virtual void SpawnPlayerCameraManager();
	// Computes this frame's view (the world calls it for every player after the actors ticked).
	virtual void UpdateCameraManager(float DeltaSeconds);
	virtual void ResetCameraMode() {}

	virtual void SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams = FViewTargetTransitionParams());
	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	virtual void SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime = 0, EViewTargetBlendFunction BlendFunc = VTBlend_Linear, float BlendExp = 0, bool bLockOutgoing = false);

	// The console's "fov": locks the camera's field of view (0 unlocks).
	UFUNCTION(Exec)
	virtual void FOV(float NewFOV);

	// ---- Screen ----

	// The screen position of WorldLocation in the player's view; false when it is behind the view.
	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	bool ProjectWorldLocationToScreen(FVector WorldLocation, FVector2D& ScreenLocation, bool bPlayerViewportRelative = false) const;
	// A controller's last word on a projected screen position (a lens distortion, a HUD offset):
	// it may move ScreenLocation; false marks the position unusable. The engine's answer keeps it.
	virtual bool PostProcessWorldToScreen(FVector WorldLocation, FVector2D& ScreenLocation, bool bPlayerViewportRelative) const;
	// The world ray under a screen position; false without a local player or viewport.
	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	bool DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation, FVector& WorldDirection) const;
	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	void GetViewportSize(int32& SizeX, int32& SizeY) const;
	// There is no collision world yet: nothing is under the cursor.
	bool GetHitResultUnderCursor(ECollisionChannel TraceChannel, bool bTraceComplex, FHitResult& HitResult) const;

	// ---- HUD ----

	UPROPERTY()
	TObjectPtr<AHUD> MyHUD;

	UFUNCTION(BlueprintCallable, Category = "HUD")
	AHUD* GetHUD() const { return MyHUD; }
	template<class T>
	T* GetHUD() const
	{
		return Cast<T>(MyHUD);
	}

	// Replaces the HUD with one of NewHUDClass (a plain AHUD without a class).
	UFUNCTION(Client, Reliable)
	void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);
	virtual void SpawnDefaultHUD();

	// ---- Cheats ----

	UPROPERTY(EditAnywhere, Category = "Cheat Manager")
	TSubclassOf<UCheatManager> CheatClass;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Cheat Manager")
	TObjectPtr<UCheatManager> CheatManager;

	// Creates the cheat manager when the game mode allows cheats (or bForce).
	virtual void AddCheats(bool bForce = false);
	UFUNCTION(Exec)
	virtual void EnableCheats();

	// ---- Console and messages ----

	// Runs a console line ("a | b" runs both) through the player's exec chain: player input,
	// controller, cheat manager, pawn, HUD, game mode, game instance, then console variables and
	// commands. Returns what the commands printed.
	virtual FString ConsoleCommand(const FString& Command, bool bWriteToLog = true);

	// A message for the player (logged; the console widget shows them once there is one).
	UFUNCTION(Client, Reliable)
	void ClientMessage(const FString& S, FName Type = NAME_None, float MsgLifeTime = 0.f);

	// ---- Travel ----

	void ClientTravel(const FString& URL, ETravelType TravelType, bool bSeamless = false, FGuid MapPackageGuid = FGuid());
	// Reloads the current map.
	UFUNCTION(Exec)
	virtual void RestartLevel();

	// ---- Force feedback ----

	UFUNCTION(Client, Unreliable)
	void ClientPlayForceFeedback(UForceFeedbackEffect* ForceFeedbackEffect, FForceFeedbackParameters Params = FForceFeedbackParameters());
	// Stops the effects matching the effect and the tag (null and None match any).
	UFUNCTION(Client, Reliable)
	void ClientStopForceFeedback(UForceFeedbackEffect* ForceFeedbackEffect, FName Tag);

	// A latent rumble of Intensity for Duration seconds (< 0: until stopped), keyed by LatentInfo:
	// Start (re)starts it, Update changes the values of a running one, Stop ends it.
	UFUNCTION(BlueprintCallable, Category = "Game|Feedback", meta = (Latent, LatentInfo = "LatentInfo"))
	void PlayDynamicForceFeedback(float Intensity, float Duration, bool bAffectsLeftLarge, bool bAffectsLeftSmall, bool bAffectsRightLarge, bool bAffectsRightSmall, TEnumAsByte<EDynamicForceFeedbackAction::Type> Action, FLatentActionInfo LatentInfo);

	// Advances the playing effects and drops the finished ones.
	virtual void ProcessForceFeedbackAndHaptics(const float DeltaTime, const bool bGamePaused);

	// What is playing (the rumble of a pad, once there is one).
	TArray<FActiveForceFeedbackEffect> ActiveForceFeedbackEffects;
	// Running dynamic force feedbacks by latent UUID.
	TMap<int32, FDynamicForceFeedbackDetails> DynamicForceFeedbacks;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Game|Feedback")
	uint8 bForceFeedbackEnabled : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Game|Feedback")
	float ForceFeedbackScale = 1.f;

	// ---- Haptics (motion controllers) ----

	// Plays HapticEffect on Hand's controller at Scale (0 to 1), replacing what that hand plays; it
	// ends after the effect's duration unless bLoop. A null effect stops the hand.
	UFUNCTION(BlueprintCallable, Category = "Game|Feedback")
	void PlayHapticEffect(UHapticFeedbackEffect_Base* HapticEffect, EControllerHand Hand, float Scale = 1.f, bool bLoop = false);
	// Stops what Hand plays; false when it played nothing.
	UFUNCTION(BlueprintCallable, Category = "Game|Feedback")
	bool StopHapticEffect(EControllerHand Hand);
	// What Hand plays now; null when nothing.
	const FActiveHapticFeedbackEffect* GetActiveHapticEffect(EControllerHand Hand) const;

	// Playing haptic effects, at most one per hand.
	TArray<FActiveHapticFeedbackEffect> ActiveHapticEffects;
	// Advances them by DeltaTime and drops the finished ones (from ProcessForceFeedbackAndHaptics).
	void TickHapticEffects(float DeltaTime);

protected:
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

	virtual void BeginSpectatingState();
	virtual void EndSpectatingState();
	virtual ASpectatorPawn* SpawnSpectatorPawn();
	virtual void DestroySpectatorPawn();
	void SetSpectatorPawn(ASpectatorPawn* NewSpectatorPawn);

	UPROPERTY()
	TObjectPtr<ASpectatorPawn> SpectatorPawn;

	UPROPERTY()
	uint8 bInputEnabled : 1;

	// Components pushed by actors that take this player's input, in priority order.
	TArray<TWeakObjectPtr<UInputComponent>> CurrentInputStack;

	// Guards ProcessPlayerInput against being entered from inside itself.
	bool bProcessingInput = false;

	// The pawn (and its movement) tick after the controller, so input moves it the same frame.
	void AddPawnTickDependency(APawn* NewPawn);
	void RemovePawnTickDependency(APawn* InOldPawn);

	FPlayerControllerCameraTickFunction CameraTickFunction;

public:
	// Plays the shake through this player's camera manager; null without one.
	UCameraShakeBase* ClientStartCameraShake(TSubclassOf<UCameraShakeBase> Shake, float Scale = 1.f, ECameraShakePlaySpace PlaySpace = ECameraShakePlaySpace::CameraLocal, FRotator UserPlaySpaceRot = FRotator::ZeroRotator);
};
