/*
 * Puts the game's own classes and steps around the engine's player controller. The constructor
 * names the classes the engine later creates objects from, and InitInputSystem puts the game's
 * input object in the slot the engine would otherwise fill itself. ProcessPlayerInput then runs
 * two passes over one input stack, the engine's and the game's, under a single re-entry flag.
 * Possession and pause are also told to listeners, at different moments: possession after the
 * engine has acted, pause before it.
 */
#include "Core/MyPlayerController.h"

#include "AI/GameTeamAttitudeSolver.h"
#include "Core/MyPlayerCameraManager.h"
#include "Core/MyPlayerInput.h"
#include "Debug/MyCheatManager.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"
#include "HUD/HUDWidget.h"
#include "Player/PlayerContextManager.h"

// Runs for the class default object too, so the process-wide attitude solver is set as soon as the
// class is loaded, before a controller is spawned.
AMyPlayerController::AMyPlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// These are classes, not objects. The engine spawns the camera manager from its class during
	// PostInitializeComponents, so a change after that does not reach this controller.
	CheatClass = UMyCheatManager::StaticClass();
	PlayerCameraManagerClass = AMyPlayerCameraManager::StaticClass();
	// Every question of attitude between teams, AI's included, goes through the game's rule.
	FGenericTeamId::SetAttitudeSolver(&GameTeamAttitudeSolver);
	// Subclass assets match their saved component data by this name; renaming it would drop that
	// data.
	PlayerContextManager = CreateDefaultSubobject<UPlayerContextManager>(TEXT("PlayerContextManager"));
}

void AMyPlayerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
}

void AMyPlayerController::BeginPlay()
{
	Super::BeginPlay();
}

void AMyPlayerController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
}

void AMyPlayerController::Destroyed()
{
	Super::Destroyed();
}

void AMyPlayerController::Tick(float DeltaSeconds)
{
	// For a local player the engine has already run PlayerTick, and the input with it, earlier in
	// the same actor tick.
	Super::Tick(DeltaSeconds);
	RequestLookAtTrace();
	UpdateGamepadLookAcceleration(DeltaSeconds);
	UpdateComponentFollowing(DeltaSeconds);
	UpdateFollowing(DeltaSeconds);
	UpdateAimAssist();
}

void AMyPlayerController::InitInputSystem()
{
	// The engine creates its default input object only when PlayerInput is still null, so the
	// game's has to be in place before the Super call. If one exists already, MyPlayerInput is
	// left as it was.
	if (!PlayerInput)
	{
		MyPlayerInput = NewObject<UMyPlayerInput>(this);
		PlayerInput = MyPlayerInput;
	}
	Super::InitInputSystem();
}

void AMyPlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	// The flag turns away a nested call, made for instance by an input handler that runs during
	// the passes below.
	if (PlayerInput == nullptr || bProcessingInput)
	{
		return;
	}
	TArray<UInputComponent*> InputStack;
	BuildInputStack(InputStack);
	// Stays set across both passes. A return added before it is cleared would block this
	// controller's input from then on.
	bProcessingInput = true;
	PlayerInput->ProcessInputStack(InputStack, DeltaTime, bGamePaused);
	// The game's hold, tap and shared-key actions, on the same stack after the engine's.
	if (MyPlayerInput)
	{
		MyPlayerInput->ProcessHeldInput(InputStack, DeltaTime, bGamePaused);
	}
	bProcessingInput = false;
}

bool AMyPlayerController::InputKey(const FInputKeyParams& Params)
{
	return Super::InputKey(Params);
}

void AMyPlayerController::FlushPressedKeys()
{
	// A flush asked for while blocked is dropped, not postponed: keys held at that moment stay
	// down until their own release or a later flush.
	if (!bFlushingKeysBlocked)
	{
		Super::FlushPressedKeys();
	}
}

void AMyPlayerController::SetInputMode(const FInputModeDataBase& InData)
{
	Super::SetInputMode(InData);
}

bool AMyPlayerController::SetPause(bool bPause, FCanUnpause CanUnpauseDelegate)
{
	// Tells of the request, not the outcome: the engine has not changed the pause yet and may
	// still refuse it, which only the return value shows.
	PauseEvent.Broadcast(bPause);
	return Super::SetPause(bPause, CanUnpauseDelegate);
}

void AMyPlayerController::SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams)
{
	Super::SetViewTarget(NewViewTarget, TransitionParams);
}

void AMyPlayerController::SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime, EViewTargetBlendFunction BlendFunc, float BlendExp, bool bLockOutgoing)
{
	Super::SetViewTargetWithBlend(NewViewTarget, BlendTime, BlendFunc, BlendExp, bLockOutgoing);
}

void AMyPlayerController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	// Sent after the engine's possession, so a listener that asks this controller for its pawn
	// gets the new one.
	OnPawnPossessed.Broadcast(InPawn);
}

void AMyPlayerController::OnUnPossess()
{
	Super::OnUnPossess();
}

void AMyPlayerController::CreateHUDWidget()
{
}

void AMyPlayerController::ApplyHandedControls(bool /*bRightHanded*/)
{
}

void AMyPlayerController::CenterCursor()
{
}

ULocalPlayer* AMyPlayerController::GetMyLocalPlayer() const
{
	// Null when no local player owns this controller, as for a remote client's controller on the
	// server.
	return GetLocalPlayer();
}

int32 AMyPlayerController::GetMyLocalPlayerControllerId() const
{
	return INDEX_NONE;
}

FVector AMyPlayerController::GetScreenCoords(FVector /*Translation*/) const
{
	return FVector::ZeroVector;
}

void AMyPlayerController::SetFov(float NevFov)
{
	// The engine's FOV command locks the camera manager's field of view at this value; it does not
	// write to a camera component.
	FOV(NevFov);
}

void AMyPlayerController::PlayCameraAimShake(TSubclassOf<UCameraShakeBase> /*Shake*/, float /*Scale*/, ECameraShakePlaySpace /*PlaySpace*/, FRotator /*UserPlaySpaceRot*/)
{
}

void AMyPlayerController::StopCameraAimShake(TSubclassOf<UCameraShakeBase> /*Shake*/)
{
}

void AMyPlayerController::SnapView(float /*Alpha*/, AActor* /*Target*/, bool /*bUseCustomControllerRotation*/, FRotator /*CustomControllerRotation*/)
{
}

void AMyPlayerController::ShakeDeviceControllerLatentAction(float /*Intensity*/, float /*Duration*/, USoundBase* /*VibrationDesign*/, FVector /*ShakeSourceLocation*/, bool /*bAffectsLeftLarge*/, bool /*bAffectsLeftSmall*/, bool /*bAffectsRightLarge*/, bool /*bAffectsRightSmall*/, TEnumAsByte<EDynamicForceFeedbackAction::Type> /*Action*/, FLatentActionInfo /*LatentInfo*/)
{
}

void AMyPlayerController::ShakeDeviceController(UForceFeedbackEffect* /*GamepadForceFeedbackEffect*/, FName /*GamepadTag*/, bool /*bGamepadIgnoreTimeDilation*/, bool /*bGamepadPlayWhilePaused*/, bool /*bDeviceLooping*/, USoundBase* /*VibrationDesign*/, UHapticFeedbackEffect_Base* /*MotionControllerForceFeedbackEffect*/, float /*MotionControllerScale*/)
{
}

void AMyPlayerController::StopShakeDeviceController(UForceFeedbackEffect* /*GamepadForceFeedbackEffect*/, FName /*GamepadTag*/, USoundBase* /*VibrationDesign*/, UHapticFeedbackEffect_Base* /*MotionControllerForceFeedbackEffect*/)
{
}

void AMyPlayerController::OnDamageReceived(const FDamageInfo& /*DamageInfo*/)
{
}

void AMyPlayerController::OnPawnDeath(APawn* /*FPPPawn*/)
{
}

void AMyPlayerController::FadeCameraOnDeath()
{
}

void AMyPlayerController::StopDeathShake()
{
}

void AMyPlayerController::OnSettingsApplied()
{
}

void AMyPlayerController::ApplySettingsToViewTarget(AActor* /*ViewTarget*/)
{
}
