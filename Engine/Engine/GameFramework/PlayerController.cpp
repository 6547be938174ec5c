/*
 * Turns a player's input into view rotation and control of a pawn, and manages the player's
 * camera, HUD, cheats and feedback effects. SetPlayer sets up input and may take a waiting pawn;
 * OnPossess links both sides, restarts the pawn and enters the playing state. A local player's
 * tick runs the input stack, whose bindings can add to RotationInput, and UpdateRotation then
 * applies that to the control rotation and the pawn. The camera follows in a later tick function
 * of its own. The spectating state works with a separate spectator pawn, which GetPawn does not
 * return.
 */
#include "GameFramework/PlayerController.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/GameViewportWidgetHooks.h"
#include "Engine/HitResult.h"
#include "Engine/Level.h"
#include "Engine/LevelScriptActor.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/ForceFeedbackEffect.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/SpectatorPawn.h"
#include "GameFramework/WorldSettings.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "LatentActions.h"
#include "Misc/StringOutputDevice.h"
#include "SceneView.h"
#include "UObject/ConsoleExec.h"

DEFINE_LOG_CATEGORY(LogPlayerController);

namespace PlayerControllerPrivate
{
// The latent side of PlayDynamicForceFeedback: keeps its values on the controller while it runs.
class FDynamicForceFeedbackAction : public FPendingLatentAction
{
public:
	FDynamicForceFeedbackAction(APlayerController* InPlayerController, float InDuration, const FLatentActionInfo& LatentInfo)
		: TotalTime(InDuration)
		, ExecutionFunction(LatentInfo.ExecutionFunction)
		, OutputLink(LatentInfo.Linkage)
		, CallbackTarget(LatentInfo.CallbackTarget)
		, LatentUUID(LatentInfo.UUID)
		, PlayerController(InPlayerController)
	{
	}

	// Runs once per latent update and mirrors Details into the controller's map under the action's
	// UUID, so changed values reach the map while the action lasts.
	void UpdateOperation(FLatentResponse& Response) override
	{
		TimeElapsed += Response.ElapsedTime();
		APlayerController* PC = PlayerController.Get();
		// A negative TotalTime runs until stopped. With 0.5 s, the action still runs at 0.3 s
		// elapsed and ends once 0.5 s is reached. It also ends when the controller is gone.
		const bool bStillRunning = PC != nullptr && bRunning && (TotalTime < 0.f || TimeElapsed < TotalTime);
		if (bStillRunning)
		{
			PC->DynamicForceFeedbacks.Add(LatentUUID, Details);
		}
		else if (PC != nullptr)
		{
			PC->DynamicForceFeedbacks.Remove(LatentUUID);
		}
		// Finishing triggers the output link, so the calling graph continues after a stop as well
		// as after the time has run out.
		Response.FinishAndTriggerIf(!bStillRunning, ExecutionFunction, OutputLink, CallbackTarget);
	}

	void NotifyObjectDestroyed() override { Forget(); }
	void NotifyActionAborted() override { Forget(); }

	FString GetDescription() const override
	{
		return FString::Printf(TEXT("Dynamic force feedback %.2f of %.2f s"), TimeElapsed, TotalTime);
	}

	// An aborted or orphaned action gets no further update, so its entry has to be taken out here
	// or the feedback would stay in the map.
	void Forget()
	{
		if (APlayerController* PC = PlayerController.Get())
		{
			PC->DynamicForceFeedbacks.Remove(LatentUUID);
		}
	}

	FDynamicForceFeedbackDetails Details;
	float TotalTime = 0.f;
	float TimeElapsed = 0.f;
	// Cleared by a Stop; the action itself ends at its next update.
	bool bRunning = true;
	FName ExecutionFunction;
	int32 OutputLink = 0;
	FWeakObjectPtr CallbackTarget;
	int32 LatentUUID = 0;
	TWeakObjectPtr<APlayerController> PlayerController;
};

// The position of PC among the world's player controllers (login order), or INDEX_NONE.
int32 GetPlayerIndex(const APlayerController* PC)
{
	// A null controller or one without a world gives INDEX_NONE, the same as one missing from the
	// list.
	const UWorld* World = PC ? PC->GetWorld() : nullptr;
	if (World == nullptr)
	{
		return INDEX_NONE;
	}
	int32 Index = 0;
	for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
	{
		if (It->Get() == PC)
		{
			return Index;
		}
		++Index;
	}
	return INDEX_NONE;
}
}

// ---- Input modes ----

FInputModeUIOnly& FInputModeUIOnly::SetWidgetToFocus(UObject* InWidgetToFocus)
{
	// The setters return the object itself, so a mode can be configured in one chained expression.
	WidgetToFocus = InWidgetToFocus;
	return *this;
}

FInputModeUIOnly& FInputModeUIOnly::SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode)
{
	MouseLockMode = InMouseLockMode;
	return *this;
}

namespace InputModePrivate
{
// The widget takes the first user's focus (the game has one local player).
void FocusWidget(UGameViewportClient& GameViewportClient, UObject* Widget)
{
	const FGameViewportWidgetHooks& Hooks = FGameViewportWidgetHooks::Get();
	// Without a bound hook the focus stays where it is.
	if (Hooks.SetUserFocus)
	{
		Hooks.SetUserFocus(GameViewportClient, 0, Widget);
	}
}
} // namespace InputModePrivate

void FInputModeUIOnly::ApplyInputMode(UGameViewportClient& GameViewportClient) const
{
	GameViewportClient.SetMouseLockMode(MouseLockMode);
	// Keeps the viewport from passing input on to the game while the interface has it. The other
	// two modes have to switch this off again.
	GameViewportClient.SetIgnoreInput(true);
	GameViewportClient.SetMouseCaptureMode(EMouseCaptureMode::NoCapture);
	InputModePrivate::FocusWidget(GameViewportClient, WidgetToFocus.Get());
}

FInputModeGameAndUI& FInputModeGameAndUI::SetWidgetToFocus(UObject* InWidgetToFocus)
{
	WidgetToFocus = InWidgetToFocus;
	return *this;
}

FInputModeGameAndUI& FInputModeGameAndUI::SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode)
{
	MouseLockMode = InMouseLockMode;
	return *this;
}

FInputModeGameAndUI& FInputModeGameAndUI::SetHideCursorDuringCapture(bool InHideCursorDuringCapture)
{
	bHideCursorDuringCapture = InHideCursorDuringCapture;
	return *this;
}

void FInputModeGameAndUI::ApplyInputMode(UGameViewportClient& GameViewportClient) const
{
	GameViewportClient.SetMouseLockMode(MouseLockMode);
	// Set explicitly, because an earlier UI-only mode leaves the viewport ignoring input.
	GameViewportClient.SetIgnoreInput(false);
	GameViewportClient.SetHideCursorDuringCapture(bHideCursorDuringCapture);
	// The mouse is captured while a button is held and is free for widgets otherwise.
	GameViewportClient.SetMouseCaptureMode(EMouseCaptureMode::CaptureDuringMouseDown);
	InputModePrivate::FocusWidget(GameViewportClient, WidgetToFocus.Get());
}

FInputModeGameOnly& FInputModeGameOnly::SetConsumeCaptureMouseDown(bool InConsumeCaptureMouseDown)
{
	bConsumeCaptureMouseDown = InConsumeCaptureMouseDown;
	return *this;
}

void FInputModeGameOnly::ApplyInputMode(UGameViewportClient& GameViewportClient) const
{
	GameViewportClient.SetMouseLockMode(EMouseLockMode::LockOnCapture);
	GameViewportClient.SetIgnoreInput(false);
	// When the capturing click is consumed, the game does not see it; otherwise that first mouse
	// down also counts as game input.
	GameViewportClient.SetMouseCaptureMode(bConsumeCaptureMouseDown ? EMouseCaptureMode::CapturePermanently : EMouseCaptureMode::CapturePermanently_IncludingInitialMouseDown);
	// The game takes the focus back from any widget.
	InputModePrivate::FocusWidget(GameViewportClient, nullptr);
}

// ---- Construction and lifetime ----

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bIsPlayerController = true;
	bAttachToPawn = true;
	// The controller keeps ticking during a pause so that bindings meant for it, such as the one
	// that ends the pause, can still run.
	PrimaryActorTick.bTickEvenWhenPaused = true;
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	bAutoManageActiveCameraTarget = true;
	bInputEnabled = true;
	bShowMouseCursor = false;
	bEnableClickEvents = false;
	bEnableMouseOverEvents = false;
	bShouldPerformFullTickWhenPaused = false;
	bForceFeedbackEnabled = true;
	PlayerCameraManagerClass = APlayerCameraManager::StaticClass();
	CheatClass = UCheatManager::StaticClass();
}

// StateName is written directly at the end, not through ChangeState, which would start spectating
// at once. A spectator pawn needs a Player, so ReceivedPlayer starts that part later.
void APlayerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();

	if (IsValid(this))
	{
		InitPlayerState();
	}
	SpawnPlayerCameraManager();
	ResetCameraMode();
	AddCheats();
	// Spectating until a pawn is possessed; the spectator pawn comes once there is a player.
	StateName = NAME_Spectating;
}

void APlayerController::Destroyed()
{
	if (GetPawn() != nullptr)
	{
		// Both pawns are released while the camera manager still exists, since either release may
		// hand the view target back to this controller.
		UnPossess();
	}
	if (GetSpectatorPawn() != nullptr)
	{
		DestroySpectatorPawn();
	}
	if (MyHUD != nullptr)
	{
		MyHUD->Destroy();
		MyHUD = nullptr;
	}
	if (PlayerCameraManager != nullptr)
	{
		PlayerCameraManager->Destroy();
		PlayerCameraManager = nullptr;
	}
	if (UWorld* World = GetWorld())
	{
		if (AGameModeBase* GameMode = World->GetAuthGameMode())
		{
			// An unpause delegate given to SetPause may be bound to this controller, so the game
			// mode is told to clear it before the controller goes.
			GameMode->ForceClearUnpauseDelegates(this);
		}
	}
	// The player may already belong to another controller through SetPlayer; its link must then
	// stay.
	if (Player != nullptr && Player->PlayerController == this)
	{
		Player->PlayerController = nullptr;
	}
	PlayerInput = nullptr;
	CheatManager = nullptr;
	Super::Destroyed();
}

void APlayerController::TickActor(float DeltaSeconds, ELevelTick TickType, FActorTickFunction& /*ThisTickFunction*/)
{
	// While paused only input runs (bindings that execute when paused), unless asked otherwise.
	const UWorld* World = GetWorld();
	// Either the tick type or the world's own state can report the pause.
	const bool bPaused = TickType == LEVELTICK_PauseTick || (World != nullptr && World->IsPaused());
	if (bPaused && !ShouldPerformFullTickWhenPaused())
	{
		if (PlayerInput)
		{
			TickPlayerInput(DeltaSeconds, true);
		}
		// Look input gathered during the pause is dropped, so the view does not jump on resuming.
		RotationInput = FRotator::ZeroRotator;
		// A binding run just above may have destroyed this controller.
		if (IsValid(this))
		{
			Tick(DeltaSeconds);
		}
		return;
	}

	if (IsLocalPlayerController())
	{
		PlayerTick(DeltaSeconds);
	}
	// PlayerTick runs bindings and state changes, which may have destroyed the controller.
	if (!IsValid(this))
	{
		return;
	}
	// Comes before the look input is cleared, so Tick still sees this frame's RotationInput.
	Tick(DeltaSeconds);
	// Look input is per frame.
	RotationInput = FRotator::ZeroRotator;
}

void FPlayerControllerCameraTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type /*CurrentThread*/, const FGraphEventRef& /*MyCompletionGraphEvent*/)
{
	// The camera holds still while paused, unless the controller runs its whole tick then or the
	// world lets cameras move while paused.
	if (Target == nullptr || !IsValid(Target))
	{
		return;
	}
	const UWorld* World = Target->GetWorld();
	const bool bCameraMoveable = World != nullptr && World->bIsCameraMoveableWhenPaused;
	if (TickType == LEVELTICK_PauseTick && !Target->ShouldPerformFullTickWhenPaused() && !bCameraMoveable)
	{
		return;
	}
	Target->UpdateCameraManager(DeltaTime);
}

void APlayerController::RegisterActorTickFunctions(bool bRegister)
{
	Super::RegisterActorTickFunctions(bRegister);
	if (bRegister)
	{
		if (ULevel* Level = GetLevel())
		{
			CameraTickFunction.Target = this;
			CameraTickFunction.bCanEverTick = true;
			// It is scheduled during a pause as well, and ExecuteTick then decides whether the
			// camera may move.
			CameraTickFunction.bTickEvenWhenPaused = true;
			// A late group, after movement and physics, so the camera sees where the pawn ended up
			// this frame and does not trail behind it.
			CameraTickFunction.TickGroup = TG_PostUpdateWork;
			CameraTickFunction.SetTickFunctionEnable(true);
			CameraTickFunction.RegisterTickFunction(Level);
		}
	}
	else if (CameraTickFunction.IsTickFunctionRegistered())
	{
		CameraTickFunction.UnRegisterTickFunction();
	}
}

void APlayerController::SetPawn(APawn* InPawn)
{
	if (InPawn != GetPawn())
	{
		// Done before the base class replaces the pointer, while the old pawn can still be
		// reached. Setting the same pawn again skips the removal.
		RemovePawnTickDependency(GetPawn());
	}
	Super::SetPawn(InPawn);
	AddPawnTickDependency(InPawn);
}

// Makes the pawn and its movement component tick after this controller. Input read in PlayerTick
// then moves the pawn in the same frame; in the other order it would wait for the next one.
void APlayerController::AddPawnTickDependency(APawn* NewPawn)
{
	if (NewPawn == nullptr || !PrimaryActorTick.bCanEverTick)
	{
		return;
	}
	if (UPawnMovementComponent* PawnMovement = NewPawn->GetMovementComponent())
	{
		if (PawnMovement->PrimaryComponentTick.bCanEverTick)
		{
			PawnMovement->PrimaryComponentTick.AddPrerequisite(this, PrimaryActorTick);
		}
	}
	NewPawn->PrimaryActorTick.AddPrerequisite(this, PrimaryActorTick);
}

void APlayerController::RemovePawnTickDependency(APawn* InOldPawn)
{
	// A pawn that is already being destroyed is left alone.
	if (InOldPawn == nullptr || !IsValid(InOldPawn))
	{
		return;
	}
	if (UPawnMovementComponent* PawnMovement = InOldPawn->GetMovementComponent())
	{
		PawnMovement->PrimaryComponentTick.RemovePrerequisite(this, PrimaryActorTick);
	}
	InOldPawn->PrimaryActorTick.RemovePrerequisite(this, PrimaryActorTick);
}

void APlayerController::PlayerTick(float DeltaTime)
{
	// Input comes first because its bindings fill RotationInput, which UpdateRotation uses below.
	// A zero time step is treated as paused.
	TickPlayerInput(DeltaTime, DeltaTime == 0.f);

	// A player whose pawn went away is inactive; the view turns in every state.
	if (IsInState(NAME_Playing) && GetPawn() == nullptr)
	{
		ChangeState(NAME_Inactive);
	}
	// Bindings may have destroyed the controller.
	if (IsValid(this))
	{
		UpdateRotation(DeltaTime);
	}
}

// ---- Player ----

void APlayerController::SetPlayer(UPlayer* InPlayer)
{
	// Null is ignored and does not detach the current player.
	if (InPlayer == nullptr)
	{
		return;
	}
	// A player has one controller at a time: the previous one loses its Player before this one
	// takes over.
	if (InPlayer->PlayerController && InPlayer->PlayerController != this)
	{
		InPlayer->PlayerController->Player = nullptr;
	}
	Player = InPlayer;
	InPlayer->PlayerController = this;
	if (Cast<ULocalPlayer>(InPlayer) != nullptr)
	{
		// Needs both links above, since it may possess a waiting pawn, and the pawn's restart asks
		// whether this controller is local.
		InitInputSystem();
	}
	// Called last: if InitInputSystem has already possessed a pawn, the state is Playing and no
	// spectator pawn is made.
	ReceivedPlayer();
}

void APlayerController::ReceivedPlayer()
{
	// The state has been Spectating since initialisation, so ChangeState would return early; the
	// spectator pawn is therefore started directly.
	if (IsInState(NAME_Spectating) && GetSpectatorPawn() == nullptr)
	{
		BeginSpectatingState();
	}
}

ULocalPlayer* APlayerController::GetLocalPlayer() const
{
	return Cast<ULocalPlayer>(Player);
}

bool APlayerController::IsPrimaryPlayer() const
{
	ULocalPlayer* LocalPlayer = GetLocalPlayer();
	UGameInstance* GameInstance = GetGameInstance();
	// Without a local player or a game instance the answer is true.
	return LocalPlayer == nullptr || GameInstance == nullptr || GameInstance->GetFirstGamePlayer() == LocalPlayer;
}

// ---- Possession ----

void APlayerController::OnPossess(APawn* PawnToPossess)
{
	// A refused possession leaves the current pawn in place. Players marked as spectator-only are
	// turned away here.
	if (PawnToPossess == nullptr || (PlayerState != nullptr && PlayerState->IsOnlyASpectator()))
	{
		return;
	}
	// Taking the same pawn again restarts it without releasing it first.
	const bool bNewPawn = GetPawn() != PawnToPossess;
	if (GetPawn() && bNewPawn)
	{
		UnPossess();
	}
	if (PawnToPossess->Controller != nullptr && PawnToPossess->Controller != this)
	{
		// The other controller lets go first, so the pawn gets UnPossessed before PossessedBy and
		// its old input component is gone before a new one is made.
		PawnToPossess->Controller->UnPossess();
	}
	PawnToPossess->PossessedBy(this);
	// The view starts along the pawn's facing. Otherwise FaceRotation would swing the pawn round
	// to the old control rotation on the next tick.
	SetControlRotation(PawnToPossess->GetActorRotation());
	SetPawn(PawnToPossess);
	if (PawnToPossess->PrimaryActorTick.bStartWithTickEnabled)
	{
		PawnToPossess->SetActorTickEnabled(true);
	}
	ClientRestart(PawnToPossess);
	// Returns at once if ClientRestart has already set this state. Leaving Spectating destroys the
	// spectator pawn; SetPawn has run by then, so the camera can go straight to the new pawn.
	ChangeState(NAME_Playing);
	if (bAutoManageActiveCameraTarget)
	{
		AutoManageActiveCameraTarget(GetPawn());
		ResetCameraMode();
	}
}

void APlayerController::OnUnPossess()
{
	if (APawn* CurrentPawn = GetPawn())
	{
		// The pawn clears its side first; the controller's own pointer is still set while the
		// pawn's release events run.
		CurrentPawn->UnPossessed();
		// The camera returns to the controller if it was looking through the released pawn; any
		// other view target stays.
		if (GetViewTarget() == CurrentPawn)
		{
			SetViewTarget(this);
		}
	}
	SetPawn(nullptr);
}

void APlayerController::ClientRestart_Implementation(APawn* NewPawn)
{
	// Ignore counts left over from the previous pawn must not block input for the new one.
	ResetIgnoreInputFlags();
	SetPawn(NewPawn);
	if (GetPawn() == nullptr)
	{
		// With a null pawn the input flags are reset and the pawn cleared, but the state stays as
		// it was.
		return;
	}
	// PawnClientRestart finds its player controller through this pointer; without it the pawn
	// would get no input component.
	GetPawn()->Controller = this;
	// True selects PawnClientRestart, which also creates the input component and points the camera
	// at the pawn, instead of the plain Restart.
	GetPawn()->DispatchRestart(true);
	ChangeState(NAME_Playing);
	if (bAutoManageActiveCameraTarget)
	{
		AutoManageActiveCameraTarget(GetPawn());
		ResetCameraMode();
	}
}

bool APlayerController::CanRestartPlayer()
{
	return PlayerState != nullptr && !PlayerState->IsOnlyASpectator();
}

void APlayerController::StartSpectatingOnly()
{
	// Entering the state releases the pawn. The flags set below then make OnPossess and
	// CanRestartPlayer refuse this player.
	ChangeState(NAME_Spectating);
	if (PlayerState)
	{
		PlayerState->SetIsSpectator(true);
		PlayerState->SetIsOnlyASpectator(true);
	}
}

void APlayerController::ChangeState(FName NewState)
{
	// Entering the current state again does nothing, so a spectator pawn is not rebuilt.
	if (NewState == GetStateName())
	{
		return;
	}
	if (GetStateName() == NAME_Spectating)
	{
		// Runs while the state is still Spectating, which SetSpectatorPawn checks before it moves
		// the camera.
		EndSpectatingState();
	}
	Super::ChangeState(NewState);
	// Asks for the state again after the base class has handled the change, so spectating starts
	// only if the new state really took hold.
	if (GetStateName() == NAME_Spectating)
	{
		BeginSpectatingState();
	}
}

void APlayerController::Reset()
{
	if (GetPawn() != nullptr)
	{
		PawnPendingDestroy(GetPawn());
	}
	Super::Reset();
	SetViewTarget(this);
	ResetCameraMode();
	// Without a pawn the controller waits as a spectator. If it was already spectating, this call
	// changes nothing.
	ChangeState(NAME_Spectating);
}

APawn* APlayerController::GetPawnOrSpectator() const
{
	// The possessed pawn wins over the spectator pawn; both may be null.
	return GetPawn() ? GetPawn() : static_cast<APawn*>(GetSpectatorPawn());
}

void APlayerController::BeginSpectatingState()
{
	if (GetPawn() != nullptr)
	{
		UnPossess();
	}
	// SpawnSpectatorPawn returns null while one exists, so the old one has to go first.
	DestroySpectatorPawn();
	SetSpectatorPawn(SpawnSpectatorPawn());
}

void APlayerController::EndSpectatingState()
{
	DestroySpectatorPawn();
}

ASpectatorPawn* APlayerController::SpawnSpectatorPawn()
{
	// Needs a local controller with a player attached, as nobody else would look through the
	// spectator pawn.
	if (GetSpectatorPawn() != nullptr || !IsLocalController() || Player == nullptr)
	{
		return nullptr;
	}
	UWorld* World = GetWorld();
	const AGameStateBase* GameState = World ? World->GetGameState() : nullptr;
	UClass* SpectatorClass = GameState ? GameState->SpectatorClass.Get() : nullptr;
	if (SpectatorClass == nullptr)
	{
		return nullptr;
	}
	FActorSpawnParameters SpawnParams;
	SpawnParams.Owner = this;
	SpawnParams.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	SpawnParams.ObjectFlags |= RF_Transient;
	// Starts at the controller's place and looks along its control rotation, so the view carries
	// on from there.
	const FVector Location = GetActorLocation();
	const FRotator Rotation = GetControlRotation();
	ASpectatorPawn* Spectator = World->SpawnActor<ASpectatorPawn>(SpectatorClass, Location, Rotation, SpawnParams);
	if (Spectator)
	{
		// Calls PossessedBy directly, without Possess: the spectator pawn knows its controller,
		// yet GetPawn does not return it and the state stays Spectating.
		Spectator->PossessedBy(this);
		// Gives the pawn its input component, which BuildInputStack then finds through
		// GetPawnOrSpectator.
		Spectator->PawnClientRestart();
	}
	return Spectator;
}

void APlayerController::DestroySpectatorPawn()
{
	if (ASpectatorPawn* Spectator = GetSpectatorPawn())
	{
		// The view moves off the pawn before it is destroyed.
		if (GetViewTarget() == Spectator)
		{
			SetViewTarget(this);
		}
		// The pointer is cleared before Destroy, so code that runs during destruction no longer
		// finds the pawn through this controller.
		SetSpectatorPawn(nullptr);
		Spectator->Destroy();
	}
}

void APlayerController::SetSpectatorPawn(ASpectatorPawn* NewSpectatorPawn)
{
	SpectatorPawn = NewSpectatorPawn;
	// Outside spectating the pointer changes but the camera is left alone.
	if (!IsInState(NAME_Spectating))
	{
		return;
	}
	// The camera follows whichever pawn the player now looks through.
	if (NewSpectatorPawn)
	{
		AutoManageActiveCameraTarget(NewSpectatorPawn);
	}
	else if (GetPawn())
	{
		AutoManageActiveCameraTarget(GetPawn());
	}
}

void APlayerController::AutoManageActiveCameraTarget(AActor* SuggestedTarget)
{
	// With the flag off, possession does not move the camera, and the view target has to be set
	// through SetViewTarget.
	if (bAutoManageActiveCameraTarget)
	{
		SetViewTarget(SuggestedTarget);
	}
}

// ---- Input ----

void APlayerController::EnableInput(APlayerController* PlayerController)
{
	if (PlayerController == this || PlayerController == nullptr)
	{
		bInputEnabled = true;
	}
	else
	{
		UE_LOG(LogPlayerController, Error, TEXT("EnableInput can only be specified on a PlayerController for itself"));
	}
}

void APlayerController::DisableInput(APlayerController* PlayerController)
{
	if (PlayerController == this || PlayerController == nullptr)
	{
		// Turns off just the controller's own input component; the pawn's and the pushed
		// components stay in the stack.
		bInputEnabled = false;
	}
	else
	{
		UE_LOG(LogPlayerController, Error, TEXT("DisableInput can only be specified on a PlayerController for itself"));
	}
}

void APlayerController::InitInputSystem()
{
	if (PlayerInput == nullptr)
	{
		// The controller's override is tried first, then the class from the input settings, then
		// plain UPlayerInput.
		UClass* InputClass = OverridePlayerInputClass.Get();
		if (InputClass == nullptr)
		{
			InputClass = UInputSettings::GetDefaultPlayerInputClass().Get();
		}
		if (InputClass == nullptr)
		{
			InputClass = UPlayerInput::StaticClass();
		}
		PlayerInput = NewObject<UPlayerInput>(this, InputClass);
	}
	SetupInputComponent();
	// The stack holds weak pointers; entries whose component is gone are dropped here.
	CurrentInputStack.RemoveAll([](const TWeakObjectPtr<UInputComponent>& Component) { return !Component.IsValid(); });

	// Pawns that wait for this player (their controller did not exist when they started) are
	// taken now, the first one found in the world.
	const int32 PlayerIndex = PlayerControllerPrivate::GetPlayerIndex(this);
	UWorld* World = GetWorld();
	if (World == nullptr || PlayerIndex == INDEX_NONE || GetPawn() != nullptr)
	{
		return;
	}
	for (TActorIterator<APawn> It(World); It; ++It)
	{
		APawn* Candidate = *It;
		// Player0 has the value 1 and so matches index 0. Pawns not yet initialised are passed
		// over, because they look for their controller themselves in PreInitializeComponents.
		if (Candidate->AutoPossessPlayer != EAutoReceiveInput::Disabled && int32(Candidate->AutoPossessPlayer.GetValue()) - 1 == PlayerIndex &&
			Candidate->Controller == nullptr && Candidate->IsActorInitialized())
		{
			Possess(Candidate);
			// One controller takes one pawn; stopping here also avoids going on with the iteration
			// after a possession that may have changed the world's actors.
			break;
		}
	}
}

void APlayerController::SetupInputComponent()
{
	// SetPlayer may run more than once; an existing component keeps its bindings.
	if (InputComponent == nullptr)
	{
		UClass* ComponentClass = UInputSettings::GetDefaultInputComponentClass().Get();
		if (ComponentClass == nullptr)
		{
			ComponentClass = UInputComponent::StaticClass();
		}
		InputComponent = NewObject<UInputComponent>(this, ComponentClass, FName(TEXT("PC_InputComponent0")));
		InputComponent->RegisterComponent();
	}
}

bool APlayerController::InputKey(const FInputKeyParams& Params)
{
	return PlayerInput != nullptr && PlayerInput->InputKey(Params);
}

bool APlayerController::InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
	// Axis motion takes the same path as a key event, with the movement as its amount.
	const FInputKeyParams Params(Key, double(Delta), DeltaTime, NumSamples, bGamepad);
	return InputKey(Params);
}

void APlayerController::TickPlayerInput(const float DeltaSeconds, const bool bGamePaused)
{
	if (PlayerInput == nullptr)
	{
		return;
	}
	PlayerInput->Tick(DeltaSeconds);
	// Bindings run before the feedback step, so an effect started by a binding can already advance
	// in this frame.
	ProcessPlayerInput(DeltaSeconds, bGamePaused);
	ProcessForceFeedbackAndHaptics(DeltaSeconds, bGamePaused);
}

void APlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	// A binding that leads back here is turned away, so input is not processed inside its own
	// processing.
	if (PlayerInput == nullptr || bProcessingInput)
	{
		return;
	}
	TArray<UInputComponent*> InputStack;
	// Built anew for each pass, so possession, enabling and pushed components take effect without
	// further bookkeeping.
	BuildInputStack(InputStack);

	bProcessingInput = true;
	PlayerInput->ProcessInputStack(InputStack, DeltaTime, bGamePaused);
	bProcessingInput = false;
}

// Fills the array from lowest to highest precedence: the pawn's components, level scripts, this
// controller's component, then the pushed ones in their stored order.
void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	// The controlled pawn's components are lowest: they get the input nothing above took.
	APawn* ControlledPawn = GetPawnOrSpectator();
	if (ControlledPawn && ControlledPawn->InputEnabled())
	{
		if (ControlledPawn->InputComponent)
		{
			InputStack.Push(ControlledPawn->InputComponent);
		}
		for (UActorComponent* Component : ControlledPawn->GetComponents())
		{
			UInputComponent* PawnInputComponent = Cast<UInputComponent>(Component);
			// The pawn's main component is already in the stack; a second entry would run its
			// bindings twice.
			if (PawnInputComponent && PawnInputComponent != ControlledPawn->InputComponent && IsValid(PawnInputComponent))
			{
				InputStack.Push(PawnInputComponent);
			}
		}
	}

	if (UWorld* World = GetWorld())
	{
		for (ULevel* Level : World->GetLevels())
		{
			ALevelScriptActor* ScriptActor = Level ? Level->GetLevelScriptActor() : nullptr;
			if (ScriptActor && ScriptActor->InputEnabled() && ScriptActor->InputComponent)
			{
				InputStack.Push(ScriptActor->InputComponent);
			}
		}
	}

	if (InputEnabled() && InputComponent)
	{
		InputStack.Push(InputComponent);
	}

	for (int32 Index = 0; Index < CurrentInputStack.Num(); ++Index)
	{
		UInputComponent* Component = CurrentInputStack[Index].Get();
		if (IsValid(Component))
		{
			InputStack.Push(Component);
		}
		else
		{
			// The step back makes up for the shift: after removing entry 1, the old entry 2 sits
			// at 1 and the loop's increment returns there.
			CurrentInputStack.RemoveAt(Index--);
		}
	}
}

void APlayerController::PostProcessInput(const float /*DeltaTime*/, const bool /*bGamePaused*/)
{
	// The Add functions already skip ignored input. This also drops what was added earlier in the
	// frame, before a binding switched look input off.
	if (IsLookInputIgnored())
	{
		RotationInput = FRotator::ZeroRotator;
	}
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
	if (Input)
	{
		// Inserted by priority, so a component pushed later does not necessarily end up on top.
		UInputComponent::InsertByPriority(CurrentInputStack, Input);
	}
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
	if (Input == nullptr)
	{
		return false;
	}
	const int32 Removed = CurrentInputStack.RemoveAll([Input](const TWeakObjectPtr<UInputComponent>& Component) { return Component.Get() == Input; });
	if (Removed > 0)
	{
		// Once out of the stack the component gets no more updates, so held values would otherwise
		// stay at their last reading.
		Input->ClearBindingValues();
		return true;
	}
	return false;
}

bool APlayerController::IsInputComponentInStack(const UInputComponent* Input) const
{
	for (const TWeakObjectPtr<UInputComponent>& Component : CurrentInputStack)
	{
		if (Component.Get() == Input)
		{
			return true;
		}
	}
	return false;
}

void APlayerController::FlushPressedKeys()
{
	if (PlayerInput)
	{
		PlayerInput->FlushPressedKeys();
	}
}

// The key queries from here on answer false or zero while there is no PlayerInput, so callers may
// ask before a player is set.
bool APlayerController::IsInputKeyDown(FKey Key) const
{
	return PlayerInput && PlayerInput->IsPressed(Key);
}

bool APlayerController::WasInputKeyJustPressed(FKey Key) const
{
	return PlayerInput && PlayerInput->WasJustPressed(Key);
}

bool APlayerController::WasInputKeyJustReleased(FKey Key) const
{
	return PlayerInput && PlayerInput->WasJustReleased(Key);
}

float APlayerController::GetInputKeyTimeDown(FKey Key) const
{
	return PlayerInput ? PlayerInput->GetTimeDown(Key) : 0.f;
}

float APlayerController::GetInputAnalogKeyState(FKey Key) const
{
	return PlayerInput ? PlayerInput->GetKeyValue(Key) : 0.f;
}

void APlayerController::GetInputAnalogStickState(EControllerAnalogStick::Type WhichStick, float& StickX, float& StickY) const
{
	// Zeroed first, so a missing PlayerInput or an unlisted stick gives a centred stick.
	StickX = 0.f;
	StickY = 0.f;
	if (!PlayerInput)
	{
		return;
	}
	switch (WhichStick)
	{
	case EControllerAnalogStick::CAS_LeftStick:
		StickX = PlayerInput->GetKeyValue(EKeys::Gamepad_LeftX);
		StickY = PlayerInput->GetKeyValue(EKeys::Gamepad_LeftY);
		break;
	case EControllerAnalogStick::CAS_RightStick:
		StickX = PlayerInput->GetKeyValue(EKeys::Gamepad_RightX);
		StickY = PlayerInput->GetKeyValue(EKeys::Gamepad_RightY);
		break;
	default:
		break;
	}
}

void APlayerController::GetInputMouseDelta(float& DeltaX, float& DeltaY) const
{
	DeltaX = PlayerInput ? PlayerInput->GetKeyValue(EKeys::MouseX) : 0.f;
	DeltaY = PlayerInput ? PlayerInput->GetKeyValue(EKeys::MouseY) : 0.f;
}

void APlayerController::SetMouseLocation(const int32 X, const int32 Y)
{
	ULocalPlayer* LocalPlayer = GetLocalPlayer();
	if (UGameViewportClient* ViewportClient = LocalPlayer ? LocalPlayer->ViewportClient.Get() : nullptr)
	{
		ViewportClient->SetMousePosition(FVector2D(X, Y));
	}
}

void APlayerController::SetInputMode(const FInputModeDataBase& InData)
{
	ULocalPlayer* LocalPlayer = GetLocalPlayer();
	UGameViewportClient* ViewportClient = LocalPlayer ? LocalPlayer->ViewportClient.Get() : nullptr;
	// Without a local player's viewport the mode goes to the engine's main one; if that is missing
	// too, the call has no effect.
	if (ViewportClient == nullptr && GEngine != nullptr)
	{
		ViewportClient = GEngine->GameViewport;
	}
	if (ViewportClient)
	{
		InData.ApplyInputMode(*ViewportClient);
	}
}

// ---- Look input ----

void APlayerController::AddPitchInput(float Val)
{
	// Adds up within a frame: with a scale of 2.5, inputs of 2 and 1 give a pitch of 7.5.
	// UpdateRotation applies the sum and the end of TickActor clears it.
	RotationInput.Pitch += !IsLookInputIgnored() ? Val * InputPitchScale : 0.f;
}

void APlayerController::AddYawInput(float Val)
{
	RotationInput.Yaw += !IsLookInputIgnored() ? Val * InputYawScale : 0.f;
}

void APlayerController::AddRollInput(float Val)
{
	RotationInput.Roll += !IsLookInputIgnored() ? Val * InputRollScale : 0.f;
}

void APlayerController::UpdateRotation(float DeltaTime)
{
	FRotator DeltaRot(RotationInput);
	FRotator ViewRotation = GetControlRotation();
	if (PlayerCameraManager)
	{
		// Both rotations go in together, so the camera manager can limit the view before it
		// becomes the control rotation.
		PlayerCameraManager->ProcessViewRotation(DeltaTime, ViewRotation, DeltaRot);
	}
	else
	{
		// Without a camera manager the input is added as it is, with no pitch limit.
		ViewRotation += DeltaRot;
	}
	SetControlRotation(ViewRotation);
	if (APawn* const ControlledPawn = GetPawnOrSpectator())
	{
		// Uses the same final rotation as the controller. The pawn takes over just the axes it is
		// set to follow, and a spectator pawn is turned in the same way.
		ControlledPawn->FaceRotation(ViewRotation, DeltaTime);
	}
}

void APlayerController::ClientIgnoreMoveInput_Implementation(bool bIgnore)
{
	SetIgnoreMoveInput(bIgnore);
}

void APlayerController::ClientIgnoreLookInput_Implementation(bool bIgnore)
{
	SetIgnoreLookInput(bIgnore);
}

void APlayerController::ClientSetCameraFade_Implementation(bool bEnableFading, FColor FadeColor, FVector2D FadeAlpha, float FadeTime, bool bFadeAudio, bool bHoldWhenFinished)
{
	if (!PlayerCameraManager)
	{
		return;
	}
	if (bEnableFading)
	{
		// X is the opacity at the start and Y the one at the end: (0, 1) fades from a clear
		// picture to the full colour. The colour's bytes are scaled without gamma conversion, so
		// 255 becomes 1.0.
		PlayerCameraManager->StartCameraFade(float(FadeAlpha.X), float(FadeAlpha.Y), FadeTime, FadeColor.ReinterpretAsLinear(), bFadeAudio, bHoldWhenFinished);
	}
	else
	{
		PlayerCameraManager->StopCameraFade();
	}
}

// ---- Pause ----

bool APlayerController::SetPause(bool bPause, FCanUnpause CanUnpauseDelegate)
{
	UWorld* World = GetWorld();
	AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
	// Pausing goes through the game mode; where the world has none, the request fails.
	if (GameMode == nullptr)
	{
		return false;
	}
	const bool bCurrentPauseState = IsPaused();
	if (bPause && !bCurrentPauseState)
	{
		return GameMode->SetPause(this, CanUnpauseDelegate);
	}
	if (!bPause && bCurrentPauseState)
	{
		return GameMode->ClearPause();
	}
	// Asking for the state that already holds changes nothing and returns false, so false does not
	// tell whether the game is paused.
	return false;
}

bool APlayerController::IsPaused() const
{
	const AWorldSettings* WorldSettings = GetWorldSettings();
	// The game counts as paused while the world settings name the player state that paused it.
	return WorldSettings != nullptr && WorldSettings->GetPauserPlayerState() != nullptr;
}

void APlayerController::Pause()
{
	SetPause(!IsPaused());
}

bool APlayerController::DefaultCanUnpause()
{
	const AWorldSettings* WorldSettings = GetWorldSettings();
	// The player who paused may end the pause.
	return WorldSettings != nullptr && WorldSettings->GetPauserPlayerState() == PlayerState;
}

// ---- Camera ----

void APlayerController::SpawnPlayerCameraManager()
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Owner = this;
	SpawnInfo.Instigator = GetInstigator();
	SpawnInfo.ObjectFlags |= RF_Transient;
	UClass* CameraClass = PlayerCameraManagerClass.Get();
	// An unset class falls back to the standard camera manager. Should the spawn fail, the
	// controller goes on without one, which is why the camera functions test for null.
	PlayerCameraManager = World->SpawnActor<APlayerCameraManager>(CameraClass ? CameraClass : APlayerCameraManager::StaticClass(), SpawnInfo);
	if (PlayerCameraManager != nullptr)
	{
		PlayerCameraManager->InitializeFor(this);
	}
	else
	{
		UE_LOG(LogPlayerController, Log, TEXT("Couldn't spawn the PlayerCameraManager of %s"), *GetName());
	}
}

void APlayerController::UpdateCameraManager(float DeltaSeconds)
{
	if (PlayerCameraManager != nullptr)
	{
		PlayerCameraManager->UpdateCamera(DeltaSeconds);
	}
}

AActor* APlayerController::GetViewTarget() const
{
	AActor* CameraManagerViewTarget = PlayerCameraManager ? PlayerCameraManager->GetViewTarget() : nullptr;
	// Falls back to the controller itself, so the result is never null and callers compare against
	// this to detect the lack of a real target.
	return CameraManagerViewTarget ? CameraManagerViewTarget : const_cast<APlayerController*>(this);
}

void APlayerController::SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams)
{
	if (PlayerCameraManager)
	{
		PlayerCameraManager->SetViewTarget(NewViewTarget, TransitionParams);
	}
}

void APlayerController::SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime, EViewTargetBlendFunction BlendFunc, float BlendExp, bool bLockOutgoing)
{
	FViewTargetTransitionParams TransitionParams;
	TransitionParams.BlendTime = BlendTime;
	TransitionParams.BlendFunction = BlendFunc;
	TransitionParams.BlendExp = BlendExp;
	TransitionParams.bLockOutgoing = bLockOutgoing;
	SetViewTarget(NewViewTarget, TransitionParams);
}

void APlayerController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	// The camera's view once it has been computed, else the view target's own.
	if (PlayerCameraManager != nullptr && PlayerCameraManager->GetCameraCacheTime() > 0.f)
	{
		PlayerCameraManager->GetCameraViewPoint(OutLocation, OutRotation);
		return;
	}
	AActor* TheViewTarget = GetViewTarget();
	// When the controller is its own target, its actor transform is not the view, so the base
	// class answers.
	if (TheViewTarget != nullptr && TheViewTarget != this)
	{
		OutLocation = TheViewTarget->GetActorLocation();
		OutRotation = TheViewTarget->GetActorRotation();
	}
	else
	{
		Super::GetPlayerViewPoint(OutLocation, OutRotation);
	}
}

bool APlayerController::LineOfSightTo(const AActor* Other, FVector ViewPoint, bool /*bAlternateChecks*/) const
{
	const UWorld* World = GetWorld();
	if (!IsValid(Other) || World == nullptr)
	{
		return false;
	}
	// A zero view point means the player's own view, so a trace from the exact world origin can't
	// be requested.
	if (ViewPoint.IsZero())
	{
		FRotator ViewRotation;
		GetPlayerViewPoint(ViewPoint, ViewRotation);
	}
	FCollisionQueryParams Params(TEXT("LineOfSight"), true, GetPawn());
	// Neither the player's pawn nor the target blocks the line; what remains is something standing
	// between them.
	Params.AddIgnoredActor(Other);
	// The trace returns true on a blocking hit, so no hit means the target is visible.
	if (!World->LineTraceTestByChannel(ViewPoint, Other->GetTargetLocation(GetPawn()), ECC_Visibility, Params))
	{
		return true;
	}
	float Radius = 0.f;
	float HalfHeight = 0.f;
	Other->GetSimpleCollisionCylinder(Radius, HalfHeight);
	// The second try aims at the top of the collision cylinder, so a target showing just its head
	// above a wall counts as seen: at height 100 with half height 88 the line goes to 188. An
	// actor without height gets no second try.
	return HalfHeight > 0.f && !World->LineTraceTestByChannel(ViewPoint, Other->GetActorLocation() + FVector(0.0, 0.0, HalfHeight), ECC_Visibility, Params);
}

void APlayerController::FOV(float NewFOV)
{
	if (PlayerCameraManager != nullptr)
	{
		PlayerCameraManager->SetFOV(NewFOV);
	}
}

// ---- Screen ----

bool APlayerController::ProjectWorldLocationToScreen(FVector WorldLocation, FVector2D& ScreenLocation, bool bPlayerViewportRelative) const
{
	ULocalPlayer* const LocalPlayer = GetLocalPlayer();
	FSceneViewProjectionData ProjectionData;
	if (LocalPlayer && LocalPlayer->ViewportClient && LocalPlayer->GetProjectionData(LocalPlayer->ViewportClient->Viewport, ProjectionData))
	{
		const FMatrix ViewProjectionMatrix = ProjectionData.ComputeViewProjectionMatrix();
		const bool bResult = FSceneView::ProjectWorldToScreen(WorldLocation, ProjectionData.ViewRectMin, ProjectionData.ViewRectMax, ViewProjectionMatrix, ScreenLocation);
		if (bPlayerViewportRelative)
		{
			// The projection includes the view's offset in the window. If the view starts at x
			// 640, a point at 700 becomes 60 relative to the player's part.
			ScreenLocation -= FVector2D(ProjectionData.ViewRectMin.X, ProjectionData.ViewRectMin.Y);
		}
		// The hook stands first so that it runs even when the projection failed; both must agree
		// for a true result.
		return PostProcessWorldToScreen(WorldLocation, ScreenLocation, bPlayerViewportRelative) && bResult;
	}
	ScreenLocation = FVector2D::ZeroVector;
	return false;
}

bool APlayerController::PostProcessWorldToScreen(FVector /*WorldLocation*/, FVector2D& /*ScreenLocation*/, bool /*bPlayerViewportRelative*/) const
{
	// Leaves the location unchanged and accepts it; an override can shift the point or reject it.
	return true;
}

bool APlayerController::DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation, FVector& WorldDirection) const
{
	ULocalPlayer* const LocalPlayer = GetLocalPlayer();
	FSceneViewProjectionData ProjectionData;
	if (LocalPlayer && LocalPlayer->ViewportClient && LocalPlayer->GetProjectionData(LocalPlayer->ViewportClient->Viewport, ProjectionData))
	{
		// A view-projection matrix has a zero axis by construction, which Inverse() refuses; it is invertible.
		const FMatrix InvViewProjectionMatrix = ProjectionData.ComputeViewProjectionMatrix().InverseFast();
		FSceneView::DeprojectScreenToWorld(FVector2D(ScreenX, ScreenY), ProjectionData.ViewRectMin, ProjectionData.ViewRectMax, InvViewProjectionMatrix, WorldLocation, WorldDirection);
		return true;
	}
	// Zeroed on failure, so callers that skip the result don't read leftover values.
	WorldLocation = FVector::ZeroVector;
	WorldDirection = FVector::ZeroVector;
	return false;
}

void APlayerController::GetViewportSize(int32& SizeX, int32& SizeY) const
{
	// Stays 0 by 0 without a viewport, so callers that divide by the size must check it.
	SizeX = 0;
	SizeY = 0;
	ULocalPlayer* LocalPlayer = GetLocalPlayer();
	if (LocalPlayer && LocalPlayer->ViewportClient)
	{
		FVector2D ViewportSize;
		LocalPlayer->ViewportClient->GetViewportSize(ViewportSize);
		SizeX = int32(ViewportSize.X);
		SizeY = int32(ViewportSize.Y);
	}
}

bool APlayerController::GetHitResultUnderCursor(ECollisionChannel /*TraceChannel*/, bool /*bTraceComplex*/, FHitResult& HitResult) const
{
	HitResult = FHitResult();
	return false;
}

// ---- HUD ----

void APlayerController::ClientSetHUD_Implementation(TSubclassOf<AHUD> NewHUDClass)
{
	// The old HUD goes first, so two never draw at once. If there is no world, the player is left
	// without one.
	if (MyHUD != nullptr)
	{
		MyHUD->Destroy();
		MyHUD = nullptr;
	}
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Owner = this;
	SpawnInfo.Instigator = GetInstigator();
	SpawnInfo.ObjectFlags |= RF_Transient;
	UClass* HUDClass = NewHUDClass.Get();
	// A null class gives the base AHUD, so this call can't be used just to remove the HUD.
	MyHUD = World->SpawnActor<AHUD>(HUDClass ? HUDClass : AHUD::StaticClass(), SpawnInfo);
}

void APlayerController::SpawnDefaultHUD()
{
	ClientSetHUD(AHUD::StaticClass());
}

// ---- Cheats ----

void APlayerController::AddCheats(bool bForce)
{
	// An existing manager is kept, and a controller without a cheat class gets none, even when
	// forced.
	if (CheatManager != nullptr || CheatClass.Get() == nullptr)
	{
		return;
	}
	UWorld* World = GetWorld();
	AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
	// Without a game mode, only a forced call creates the manager.
	if ((GameMode && GameMode->AllowCheats(this)) || bForce)
	{
		CheatManager = NewObject<UCheatManager>(this, CheatClass.Get());
		CheatManager->InitCheatManager();
	}
}

void APlayerController::EnableCheats()
{
	AddCheats(true);
}

// ---- Console and messages ----

FString APlayerController::ConsoleCommand(const FString& Command, bool bWriteToLog)
{
	FStringOutputDevice Output;
	Output.SetAutoEmitLineTerminator(true);

	UWorld* World = GetWorld();
	TArray<FString> Commands;
	// The bar separates commands: "a | b" runs a, then b, each trimmed and offered to the same
	// chain of objects.
	Command.ParseIntoArray(Commands, TEXT("|"), true);
	for (FString& Line : Commands)
	{
		Line.TrimStartAndEndInline();
		// Empty pieces were culled before trimming, so one made of spaces alone becomes empty
		// here.
		if (Line.IsEmpty())
		{
			continue;
		}
		// The player's exec chain, in the engine's order.
		TArray<UObject*> ExecObjects;
		// The list is rebuilt for each command, since an earlier one may have replaced the pawn,
		// the HUD or the cheat manager. Null or dying objects are left out.
		auto AddExecObject = [&ExecObjects](UObject* Object) {
			if (IsValid(Object))
			{
				ExecObjects.Add(Object);
			}
		};
		AddExecObject(PlayerInput);
		AddExecObject(this);
		AddExecObject(CheatManager);
		AddExecObject(GetPawn());
		AddExecObject(MyHUD);
		AddExecObject(World ? World->GetAuthGameMode() : nullptr);
		// The game state's console commands are reachable too (a single-player game owns it).
		AddExecObject(World ? World->GetGameState() : nullptr);
		AddExecObject(GetGameInstance());
		// Then the viewport client the local player plays through, as the player's own exec does.
		const ULocalPlayer* LocalPlayer = Cast<ULocalPlayer>(Player.Get());
		AddExecObject(LocalPlayer ? LocalPlayer->ViewportClient.Get() : nullptr);
		ExecuteConsoleCommand(*Line, Output, World, ExecObjects);
	}
	if (bWriteToLog && !Output.IsEmpty())
	{
		UE_LOG(LogPlayerController, Log, TEXT("%s"), *Output);
	}
	return Output;
}

void APlayerController::ClientMessage_Implementation(const FString& S, FName Type, float /*MsgLifeTime*/)
{
	// Shown at Display: without a screen, the console output is where the player reads them.
	if (Type.IsNone())
	{
		UE_LOG(LogPlayerController, Display, TEXT("%s"), *S);
	}
	else
	{
		UE_LOG(LogPlayerController, Display, TEXT("[%s] %s"), *Type.ToString(), *S);
	}
}

// ---- Travel ----

void APlayerController::ClientTravel(const FString& URL, ETravelType TravelType, bool /*bSeamless*/, FGuid /*MapPackageGuid*/)
{
	if (GEngine != nullptr)
	{
		GEngine->SetClientTravel(GetWorld(), *URL, TravelType);
	}
}

void APlayerController::RestartLevel()
{
	// Relative travel keeps the current map as its base and adds the option to it.
	ClientTravel(TEXT("?restart"), TRAVEL_Relative);
}

// ---- Force feedback ----

void APlayerController::ClientPlayForceFeedback_Implementation(UForceFeedbackEffect* ForceFeedbackEffect, FForceFeedbackParameters Params)
{
	if (ForceFeedbackEffect == nullptr)
	{
		return;
	}
	// A tagged effect replaces the one playing with the same tag.
	if (!Params.Tag.IsNone())
	{
		// Goes backwards, so a removal does not shift entries still to be visited.
		for (int32 Index = ActiveForceFeedbackEffects.Num() - 1; Index >= 0; --Index)
		{
			if (ActiveForceFeedbackEffects[Index].Parameters.Tag == Params.Tag)
			{
				ActiveForceFeedbackEffects.RemoveAt(Index);
			}
		}
	}
	// Untagged effects don't replace each other; the same effect played twice has two entries with
	// their own play times.
	ActiveForceFeedbackEffects.Emplace(ForceFeedbackEffect, Params);
}

void APlayerController::ClientStopForceFeedback_Implementation(UForceFeedbackEffect* ForceFeedbackEffect, FName Tag)
{
	for (int32 Index = ActiveForceFeedbackEffects.Num() - 1; Index >= 0; --Index)
	{
		const FActiveForceFeedbackEffect& Effect = ActiveForceFeedbackEffects[Index];
		// A null effect and an empty tag each match anything: null with a tag stops the effects
		// carrying that tag, and null without one stops them all.
		const bool bEffectMatches = ForceFeedbackEffect == nullptr || Effect.ForceFeedbackEffect.Get() == ForceFeedbackEffect;
		const bool bTagMatches = Tag.IsNone() || Effect.Parameters.Tag == Tag;
		if (bEffectMatches && bTagMatches)
		{
			ActiveForceFeedbackEffects.RemoveAt(Index);
		}
	}
}

void APlayerController::PlayDynamicForceFeedback(float Intensity, float Duration, bool bAffectsLeftLarge, bool bAffectsLeftSmall, bool bAffectsRightLarge, bool bAffectsRightSmall, TEnumAsByte<EDynamicForceFeedbackAction::Type> Action, FLatentActionInfo LatentInfo)
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	using PlayerControllerPrivate::FDynamicForceFeedbackAction;
	FLatentActionManager& LatentActionManager = World->GetLatentActionManager();
	// The callback target and UUID identify one calling node, so a repeated call finds the action
	// it started earlier.
	FDynamicForceFeedbackAction* LatentAction = LatentActionManager.FindExistingAction<FDynamicForceFeedbackAction>(LatentInfo.CallbackTarget, LatentInfo.UUID);
	auto SetDetails = [&](FDynamicForceFeedbackAction& Target) {
		Target.Details.Intensity = Intensity;
		Target.Details.bAffectsLeftLarge = bAffectsLeftLarge;
		Target.Details.bAffectsLeftSmall = bAffectsLeftSmall;
		Target.Details.bAffectsRightLarge = bAffectsRightLarge;
		Target.Details.bAffectsRightSmall = bAffectsRightSmall;
	};
	if (LatentAction)
	{
		if (Action == EDynamicForceFeedbackAction::Stop)
		{
			LatentAction->bRunning = false;
			// The entry goes at once, without waiting for the update in which the action ends.
			DynamicForceFeedbacks.Remove(LatentInfo.UUID);
			return;
		}
		// An Update changes strength and motors but leaves the clock alone; a Start also begins
		// the time anew.
		SetDetails(*LatentAction);
		if (Action == EDynamicForceFeedbackAction::Start)
		{
			LatentAction->TotalTime = Duration;
			LatentAction->TimeElapsed = 0.f;
			LatentAction->bRunning = true;
		}
		// After a Stop the action lingers until its next update; an Update in between must not
		// bring the feedback back.
		if (LatentAction->bRunning)
		{
			DynamicForceFeedbacks.Add(LatentInfo.UUID, LatentAction->Details);
		}
	}
	else if (Action == EDynamicForceFeedbackAction::Start)
	{
		// Just a Start creates an action; Stop or Update with none running does nothing. The
		// latent action manager owns the object once it is added.
		LatentAction = new FDynamicForceFeedbackAction(this, Duration, LatentInfo);
		SetDetails(*LatentAction);
		DynamicForceFeedbacks.Add(LatentInfo.UUID, LatentAction->Details);
		LatentActionManager.AddNewAction(LatentInfo.CallbackTarget, LatentInfo.UUID, LatentAction);
	}
}

void APlayerController::ProcessForceFeedbackAndHaptics(const float DeltaTime, const bool bGamePaused)
{
	const UWorld* World = GetWorld();
	// Called before the pause checks below, which apply to force feedback alone.
	TickHapticEffects(DeltaTime);
	for (int32 Index = ActiveForceFeedbackEffects.Num() - 1; Index >= 0; --Index)
	{
		FActiveForceFeedbackEffect& Active = ActiveForceFeedbackEffects[Index];
		const UForceFeedbackEffect* Effect = Active.ForceFeedbackEffect.Get();
		// The effect asset may be gone while its entry remains.
		if (Effect == nullptr)
		{
			ActiveForceFeedbackEffects.RemoveAt(Index);
			continue;
		}
		if (bGamePaused && !Active.Parameters.bPlayWhilePaused)
		{
			// The play time stands still, so the effect picks up where it was after the pause.
			continue;
		}
		// Real time keeps an effect at normal speed while the game runs in slow motion.
		const float EffectDelta = (Active.Parameters.bIgnoreTimeDilation && World) ? World->GetDeltaRealTimeSeconds() : DeltaTime;
		Active.PlayTime += EffectDelta;
		const float Duration = Effect->GetDuration();
		if (Active.PlayTime >= Duration)
		{
			// A loop keeps its overshoot: at 1.3 s of a 1.0 s effect it goes on from 0.3 s. One
			// without length can't loop, as the remainder needs a divisor above zero, and is
			// removed.
			if (Active.Parameters.bLooping && Duration > 0.f)
			{
				Active.PlayTime = FMath::Fmod(Active.PlayTime, Duration);
			}
			else
			{
				ActiveForceFeedbackEffects.RemoveAt(Index);
			}
		}
	}
}

// ---- Haptics (motion controllers) ----

void APlayerController::PlayHapticEffect(UHapticFeedbackEffect_Base* HapticEffect, EControllerHand Hand, float Scale, bool bLoop)
{
	if (HapticEffect == nullptr)
	{
		StopHapticEffect(Hand);
		return;
	}
	// A hand has at most one effect: a new one takes over the existing entry, and the other hand
	// is unaffected.
	FActiveHapticFeedbackEffect* Active = ActiveHapticEffects.FindByPredicate([Hand](const FActiveHapticFeedbackEffect& Effect) { return Effect.Hand == Hand; });
	if (Active == nullptr)
	{
		// The pointer leads into the array and holds until the array next changes, so it is used
		// just within this call.
		Active = &ActiveHapticEffects.AddDefaulted_GetRef();
		Active->Hand = Hand;
	}
	Active->HapticEffect = HapticEffect;
	// Strength stays between 0 and 1: a scale of 1.5 plays as 1.
	Active->Scale = FMath::Clamp(Scale, 0.f, 1.f);
	Active->bLoop = bLoop;
	Active->PlayTime = 0.f;
}

bool APlayerController::StopHapticEffect(EControllerHand Hand)
{
	// True tells the caller that something was playing on that hand.
	return ActiveHapticEffects.RemoveAll([Hand](const FActiveHapticFeedbackEffect& Effect) { return Effect.Hand == Hand; }) > 0;
}

const FActiveHapticFeedbackEffect* APlayerController::GetActiveHapticEffect(EControllerHand Hand) const
{
	// Points into the array, so a later play, stop or tick may invalidate it; don't keep it across
	// frames. Null means the hand is idle.
	return ActiveHapticEffects.FindByPredicate([Hand](const FActiveHapticFeedbackEffect& Effect) { return Effect.Hand == Hand; });
}

// Controllers keep vibrating while the game is paused, as a device does.
void APlayerController::TickHapticEffects(float DeltaTime)
{
	// Runs backwards because finished effects are removed on the way.
	for (int32 Index = ActiveHapticEffects.Num() - 1; Index >= 0; --Index)
	{
		FActiveHapticFeedbackEffect& Active = ActiveHapticEffects[Index];
		const UHapticFeedbackEffect_Base* Effect = Active.HapticEffect.Get();
		if (Effect == nullptr)
		{
			ActiveHapticEffects.RemoveAt(Index);
			continue;
		}
		Active.PlayTime += DeltaTime;
		const float Duration = Effect->GetDuration();
		if (Active.PlayTime >= Duration)
		{
			// Wraps like force feedback: a 0.5 s loop at 0.6 s continues from about 0.1 s, while
			// an effect without length ends.
			if (Active.bLoop && Duration > 0.f)
			{
				Active.PlayTime = FMath::Fmod(Active.PlayTime, Duration);
			}
			else
			{
				ActiveHapticEffects.RemoveAt(Index);
			}
		}
	}
}


UCameraShakeBase* APlayerController::ClientStartCameraShake(TSubclassOf<UCameraShakeBase> Shake, float Scale, ECameraShakePlaySpace PlaySpace, FRotator UserPlaySpaceRot)
{
	// The camera manager runs the shake, so without one nothing starts and the caller gets null.
	return PlayerCameraManager ? PlayerCameraManager->StartCameraShake(Shake, Scale, PlaySpace, UserPlaySpaceRot) : nullptr;
}
