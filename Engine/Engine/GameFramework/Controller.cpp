/*
 * Links a controller to the pawn it drives and keeps the control rotation, the ignore-input
 * counters, the state name and the player state. Possess and UnPossess wrap OnPossess and
 * OnUnPossess: the inner methods change the link through SetPawn, and the outer ones compare the
 * pawn before and after to decide which events to send. The control rotation also turns the
 * controller's root unless that root is attached to something. PostInitializeComponents registers
 * the controller with the world, and Destroyed undoes this after logging out and releasing the
 * pawn.
 */
#include "GameFramework/Controller.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "AI/Navigation/PathFollowingAgentInterface.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"

DEFINE_LOG_CATEGORY(LogController);

const FName NAME_Playing(TEXT("Playing"));
const FName NAME_Spectating(TEXT("Spectating"));
const FName NAME_Inactive(TEXT("Inactive"));

AController::AController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	SetHidden(true);
	SetCanBeDamaged(false);
	bWantsPlayerState = false;
	bAttachToPawn = false;
	bIsPlayerController = false;
	StateName = NAME_Inactive;

	// Control rotation and pawn attachment both act on the root component, so a controller needs
	// one although it is hidden.
	TransformComponent = CreateDefaultSubobject<USceneComponent>(TEXT("TransformComponent0"));
	SetRootComponent(TransformComponent);
}

void AController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Initialization in the parent class can end with the actor destroyed; such a controller must
	// not be registered.
	if (!IsValid(this))
	{
		return;
	}
	if (UWorld* World = GetWorld())
	{
		World->AddController(this);
	}
	// The root starts out facing the control rotation, as later rotation changes keep it.
	if (USceneComponent* Root = GetRootComponent())
	{
		Root->SetWorldRotation(GetControlRotation());
	}
	if (bWantsPlayerState && !IsPlayerController())
	{
		InitPlayerState();
	}
}

void AController::Destroyed()
{
	UWorld* World = GetWorld();
	// A player leaves the game; the game mode hears of it before the player state goes.
	if (PlayerState != nullptr)
	{
		if (AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr)
		{
			GameMode->Logout(this);
		}
		CleanupPlayerState();
	}
	// The pawn is released before the controller leaves the world's list. If it was already
	// released, UnPossess returns at once.
	UnPossess();
	if (World)
	{
		World->RemoveController(this);
	}
	Super::Destroyed();
}

void AController::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	// Controllers look through their pawn's eyes.
	if (Pawn)
	{
		Pawn->GetActorEyesViewPoint(OutLocation, OutRotation);
	}
	else
	{
		Super::GetActorEyesViewPoint(OutLocation, OutRotation);
		// The parent class supplies the location, but without a pawn the view direction is the
		// control rotation.
		OutRotation = GetControlRotation();
	}
}

void AController::Possess(APawn* InPawn)
{
	// The old pawn is remembered because OnPossess replaces it. Moving from pawn A to B sends two
	// broadcasts: A to null from the UnPossess inside OnPossess, then A to B from here.
	APawn* CurrentPawn = GetPawn();
	// A pawn set without possession (SetPawn) still needs the notification.
	const bool bNotificationRequired = CurrentPawn != nullptr && CurrentPawn->GetController() == nullptr;

	OnPossess(InPawn);

	APawn* NewPawn = GetPawn();
	if (NewPawn != CurrentPawn || bNotificationRequired)
	{
		ReceivePossess(NewPawn);
		// A pawn that was set but had no controller was never announced, so null is reported as
		// the old pawn.
		OnPossessedPawnChanged.Broadcast(bNotificationRequired ? nullptr : CurrentPawn, NewPawn);
	}
}

void AController::UnPossess()
{
	APawn* CurrentPawn = GetPawn();
	if (CurrentPawn == nullptr)
	{
		return;
	}
	OnUnPossess();
	APawn* NewPawn = GetPawn();
	// Events are sent only if the pawn really changed; the old one is passed because GetPawn no
	// longer returns it.
	if (NewPawn != CurrentPawn)
	{
		ReceiveUnPossess(CurrentPawn);
		OnPossessedPawnChanged.Broadcast(CurrentPawn, NewPawn);
	}
}

void AController::OnPossess(APawn* InPawn)
{
	// Possessing the pawn already held skips the release but still runs the steps below, including
	// the restart.
	const bool bNewPawn = GetPawn() != InPawn;
	if (bNewPawn && GetPawn() != nullptr)
	{
		UnPossess();
	}
	if (InPawn == nullptr)
	{
		return;
	}
	if (InPawn->Controller != nullptr && InPawn->Controller != this)
	{
		// A pawn has one controller at a time, so the previous one lets go first and sends its own
		// events.
		InPawn->Controller->UnPossess();
	}
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
	SetControlRotation(InPawn->GetActorRotation());
	// The restart comes last, when Pawn, Character and the control rotation already match the new
	// pawn.
	InPawn->DispatchRestart(false);
}

void AController::OnUnPossess()
{
	if (Pawn != nullptr)
	{
		// The pawn is told while Pawn still points to it; SetPawn then clears the pointer.
		Pawn->UnPossessed();
		SetPawn(nullptr);
	}
}

void AController::SetPawn(APawn* InPawn)
{
	// Detaching must happen before Pawn is overwritten. Setting the same pawn again does not
	// detach.
	if (Pawn != nullptr && bAttachToPawn && Pawn != InPawn)
	{
		DetachFromPawn();
	}
	Pawn = InPawn;
	// Character mirrors Pawn and is null when the pawn is of another kind, so both must change
	// together here.
	Character = Cast<ACharacter>(InPawn);
	if (Pawn != nullptr && bAttachToPawn)
	{
		AttachToPawn(Pawn);
	}
}

AActor* AController::GetViewTarget() const
{
	if (Pawn)
	{
		return Pawn;
	}
	// Without a pawn the controller is its own view target; the cast is needed because this method
	// is const.
	return const_cast<AController*>(this);
}

void AController::PawnPendingDestroy(APawn* InPawn)
{
	// Notices about a pawn this controller no longer holds are ignored.
	if (IsInState(NAME_Inactive) || InPawn != Pawn)
	{
		return;
	}
	UnPossess();
	ChangeState(NAME_Inactive);
	// A controller that is not a player's and has no player state goes with its pawn. Others stay,
	// now inactive.
	if (PlayerState == nullptr && !IsPlayerController())
	{
		Destroy();
	}
}

void AController::FailedToSpawnPawn()
{
	ChangeState(NAME_Inactive);
}

FRotator AController::GetControlRotation() const
{
	return ControlRotation;
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
	// Changes within 0.001 degrees are dropped. The comparison is with the stored value, so slow
	// turning is not lost: against a stored yaw of 0, 0.0005 is ignored but 0.002 is applied.
	if (ControlRotation.Equals(NewRotation, 1e-3f))
	{
		return;
	}
	ControlRotation = NewRotation;
	// An attached controller turns with its pawn's root; a free one turns its own.
	if (USceneComponent* Root = GetRootComponent())
	{
		if (Root->GetAttachParent() == nullptr)
		{
			Root->SetWorldRotation(NewRotation);
		}
	}
}

void AController::SetInitialLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
	SetActorLocationAndRotation(NewLocation, NewRotation, false);
	SetControlRotation(NewRotation);
}

void AController::ClientSetRotation(FRotator NewRotation, bool /*bResetCamera*/)
{
	SetControlRotation(NewRotation);
	if (Pawn != nullptr)
	{
		Pawn->FaceRotation(NewRotation, 0.f);
	}
}

void AController::ClientSetLocation(FVector NewLocation, FRotator NewRotation)
{
	ClientSetRotation(NewRotation);
	if (Pawn != nullptr)
	{
		Pawn->SetActorLocation(NewLocation, false);
	}
}

void AController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	GetActorEyesViewPoint(OutLocation, OutRotation);
}

bool AController::LineOfSightTo(const AActor* Other, FVector /*ViewPoint*/, bool /*bAlternateChecks*/) const
{
	return IsValid(Other);
}

void AController::StopMovement()
{
	if (Pawn != nullptr)
	{
		if (UPawnMovementComponent* MovementComponent = Pawn->GetMovementComponent())
		{
			MovementComponent->StopMovementImmediately();
		}
	}
}

void AController::SetIgnoreMoveInput(bool bNewMoveInput)
{
	// This counts requests, so two calls with true need two with false before input is accepted
	// again. Widening to int32 lets 0 minus 1 become -1 and be clamped to 0, where a uint8 would
	// wrap to 255.
	IgnoreMoveInput = uint8(FMath::Max(int32(IgnoreMoveInput) + (bNewMoveInput ? 1 : -1), 0));
}

void AController::ResetIgnoreMoveInput()
{
	// Drops all outstanding requests at once by going back to the default object's count.
	IgnoreMoveInput = GetDefault<AController>()->IgnoreMoveInput;
}

bool AController::IsMoveInputIgnored() const
{
	return IgnoreMoveInput > 0;
}

void AController::SetIgnoreLookInput(bool bNewLookInput)
{
	// Look input is counted apart from move input, so ignoring one leaves the other alone.
	IgnoreLookInput = uint8(FMath::Max(int32(IgnoreLookInput) + (bNewLookInput ? 1 : -1), 0));
}

void AController::ResetIgnoreLookInput()
{
	IgnoreLookInput = GetDefault<AController>()->IgnoreLookInput;
}

bool AController::IsLookInputIgnored() const
{
	return IgnoreLookInput > 0;
}

void AController::ResetIgnoreInputFlags()
{
	ResetIgnoreMoveInput();
	ResetIgnoreLookInput();
}

bool AController::IsLocalController() const
{
	// A standalone game has no remote controllers.
	return true;
}

bool AController::IsLocalPlayerController() const
{
	return IsPlayerController() && IsLocalController();
}

void AController::InitPlayerState()
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	// The game mode supplies the player state class and the default name. The game state's default
	// game mode is the fallback; with neither, no player state is made.
	const AGameModeBase* GameMode = World->GetAuthGameMode();
	if (GameMode == nullptr)
	{
		const AGameStateBase* GameState = World->GetGameState();
		GameMode = GameState ? GameState->GetDefaultGameMode() : nullptr;
	}
	if (GameMode == nullptr)
	{
		return;
	}

	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Owner = this;
	SpawnInfo.Instigator = GetInstigator();
	SpawnInfo.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	SpawnInfo.ObjectFlags |= RF_Transient;

	UClass* PlayerStateClassToSpawn = GameMode->PlayerStateClass.Get();
	if (PlayerStateClassToSpawn == nullptr)
	{
		UE_LOG(LogController, Log, TEXT("AController::InitPlayerState: the PlayerStateClass of game mode %s is null, falling back to APlayerState."), *GameMode->GetName());
		PlayerStateClassToSpawn = APlayerState::StaticClass();
	}
	PlayerState = World->SpawnActor<APlayerState>(PlayerStateClassToSpawn, SpawnInfo);
	// A name the player state already has after spawning is kept.
	if (PlayerState && PlayerState->GetPlayerName().IsEmpty())
	{
		PlayerState->SetPlayerNameInternal(GameMode->DefaultPlayerName.ToString());
	}
}

void AController::CleanupPlayerState()
{
	if (PlayerState)
	{
		PlayerState->Destroy();
		// Clearing the pointer makes a second call do nothing.
		PlayerState = nullptr;
	}
}

void AController::Reset()
{
	Super::Reset();
	StartSpot = nullptr;
}

void AController::ChangeState(FName NewState)
{
	StateName = NewState;
}

void AController::AttachToPawn(APawn* InPawn)
{
	USceneComponent* Root = GetRootComponent();
	USceneComponent* PawnRoot = InPawn ? InPawn->GetRootComponent() : nullptr;
	if (Root && PawnRoot)
	{
		Root->AttachToComponent(PawnRoot, FAttachmentTransformRules::KeepRelativeTransform);
		// Zero relative offsets put the controller's root exactly on the pawn's root, so it then
		// follows the pawn's movement and turning.
		Root->SetRelativeLocationAndRotation(FVector::ZeroVector, FRotator::ZeroRotator);
	}
}

void AController::DetachFromPawn()
{
	if (USceneComponent* Root = GetRootComponent())
	{
		if (Root->GetAttachParent() != nullptr)
		{
			// Keeping the world transform leaves the controller where the pawn was instead of
			// jumping to its relative offset.
			Root->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		}
	}
}

bool AController::IsFollowingAPath() const
{
	const APawn* MyPawn = GetPawn();
	const UPawnMovementComponent* Movement = MyPawn ? MyPawn->GetMovementComponent() : nullptr;
	const IPathFollowingAgentInterface* Agent = Movement ? Movement->GetPathFollowingAgent() : nullptr;
	// A missing pawn, movement component or agent counts as not following a path.
	return Agent && Agent->IsFollowingAPath();
}
