/*
 * Ties a pawn to the controller that drives it. The controller calls PossessedBy and UnPossessed,
 * which keep owner, player state and the Controller pointer in step and then announce the change;
 * during start-up the pawn may itself ask a player controller or a freshly spawned AI controller
 * to take it. Movement input gathers in ControlInputVector, directly or by way of the movement
 * component, until a consume call empties it. Destruction and removal from the world let go of the
 * controller before the base class carries on.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "Components/PawnNoiseEmitterComponent.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"

DEFINE_LOG_CATEGORY(LogPawn);

namespace PawnPrivate
{
// The world's player controller number Index (login order), or null.
APlayerController* GetPlayerControllerByIndex(const UWorld* World, int32 Index)
{
	if (World == nullptr || Index < 0)
	{
		return nullptr;
	}
	int32 Current = 0;
	for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
	{
		// The comparison uses the value before the increment: for Index 1 the first controller is
		// tested as 0, the second as 1 and returned.
		if (Current++ == Index)
		{
			return It->Get();
		}
	}
	return nullptr;
}
}

APawn::APawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	AutoPossessPlayer = EAutoReceiveInput::Disabled;
	AIControllerClass = AController::StaticClass();
	bUseControllerRotationPitch = false;
	bUseControllerRotationYaw = true;
	bUseControllerRotationRoll = false;
	bInputEnabled = true;
	SetCanBeDamaged(true);
}

void APawn::PostActorCreated()
{
	Super::PostActorCreated();
	const UWorld* World = GetWorld();
	// Actors created before the world has initialised its actors count as part of the map; later
	// ones count as spawned.
	bPlacedInWorld = World != nullptr && !World->AreActorsInitialized();
}

void APawn::PostLoad()
{
	Super::PostLoad();
	// PostLoad runs for objects read from a package, not for ones spawned in play, so a loaded
	// pawn is a placed one.
	bPlacedInWorld = true;
}

void APawn::PreInitializeComponents()
{
	Super::PreInitializeComponents();

	// Set before any possession, because SpawnDefaultController hands this instigator on to the
	// controller it spawns.
	if (GetInstigator() == nullptr)
	{
		SetInstigator(this);
	}
	// The player's controller may not exist yet; it then takes the pawn when its input comes up.
	if (AutoPossessPlayer != EAutoReceiveInput::Disabled)
	{
		// Disabled is 0 and Player0 is 1, so subtracting one gives the login index: Player0 looks
		// for controller 0. InitInputSystem of the player controller uses the same mapping.
		const int32 PlayerIndex = int32(AutoPossessPlayer.GetValue()) - 1;
		if (APlayerController* PC = PawnPrivate::GetPlayerControllerByIndex(GetWorld(), PlayerIndex))
		{
			PC->Possess(this);
		}
	}
}

void APawn::PostInitializeComponents()
{
	Super::PostInitializeComponents();

	// A pawn reserved for a player gets no AI controller, even when that player's controller has
	// not turned up yet.
	if (!IsValid(this) || AutoPossessPlayer != EAutoReceiveInput::Disabled)
	{
		return;
	}
	// With the default PlacedInWorld, a pawn from the map gets a controller here and one spawned
	// during play does not.
	if (AutoPossessAI == EAutoPossessAI::PlacedInWorldOrSpawned ||
		(AutoPossessAI == EAutoPossessAI::PlacedInWorld && bPlacedInWorld) ||
		(AutoPossessAI == EAutoPossessAI::Spawned && !bPlacedInWorld))
	{
		SpawnDefaultController();
	}
}

void APawn::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// For other reasons, such as a level change or quitting, the link to the controller is left as
	// it is.
	if (EndPlayReason == EEndPlayReason::Destroyed || EndPlayReason == EEndPlayReason::RemovedFromWorld)
	{
		DetachFromControllerPendingDestroy();
	}
	Super::EndPlay(EndPlayReason);
}

void APawn::Destroyed()
{
	// EndPlay makes the same call; whichever runs second finds the link already gone and does
	// nothing.
	DetachFromControllerPendingDestroy();
	Super::Destroyed();
}

void APawn::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetPawnViewLocation();
	OutRotation = GetViewRotation();
}

FVector APawn::GetVelocity() const
{
	const UPawnMovementComponent* MovementComponent = GetMovementComponent();
	return MovementComponent ? MovementComponent->Velocity : FVector::ZeroVector;
}

void APawn::EnableInput(APlayerController* PlayerController)
{
	// Null stands for the pawn's own controller. The flag is read when the player controller
	// builds its input stack: a disabled pawn adds none of its input components.
	if (PlayerController == nullptr || PlayerController == Controller)
	{
		bInputEnabled = true;
	}
	else
	{
		UE_LOG(LogPawn, Error, TEXT("EnableInput can only be specified on a Pawn for its Controller"));
	}
}

void APawn::DisableInput(APlayerController* PlayerController)
{
	if (PlayerController == nullptr || PlayerController == Controller)
	{
		bInputEnabled = false;
	}
	else
	{
		UE_LOG(LogPawn, Error, TEXT("DisableInput can only be specified on a Pawn for its Controller"));
	}
}

void APawn::PossessedBy(AController* NewController)
{
	SetOwner(NewController);
	// Kept before the pointer is overwritten, since the delegate reports both the old and the new
	// controller.
	AController* const OldController = Controller;
	PreviousController = OldController;
	Controller = NewController;
	// A controller without a player state leaves the pawn's present one untouched.
	if (Controller && Controller->PlayerState)
	{
		SetPlayerState(Controller->PlayerState);
	}
	// Possession by the same controller again refreshes owner and player state but raises no
	// events.
	if (OldController != NewController)
	{
		ReceivePossessed(Controller);
		NotifyControllerChanged();
	}
}

void APawn::UnPossessed()
{
	AController* const OldController = Controller;
	PreviousController = OldController;
	SetPlayerState(nullptr);
	SetOwner(nullptr);
	Controller = nullptr;
	// PawnClientRestart builds an input component just when there is none, so the old one has to
	// go for the next possession to bind afresh.
	DestroyPlayerInputComponent();
	if (OldController)
	{
		ReceiveUnpossessed(OldController);
		NotifyControllerChanged();
	}
	// Drops input still pending, so that the next controller does not inherit a push from this
	// one.
	ConsumeMovementInputVector();
}

void APawn::NotifyControllerChanged()
{
	ReceiveControllerChangedDelegate.Broadcast(this, PreviousController, Controller);
}

bool APawn::IsControlled() const
{
	return Controller != nullptr;
}

bool APawn::IsPlayerControlled() const
{
	// Judged by the player state, not the controller: a pawn whose controller has no player state
	// is neither player nor bot controlled.
	return PlayerState != nullptr && !PlayerState->IsABot();
}

bool APawn::IsLocallyControlled() const
{
	return Controller != nullptr && Controller->IsLocalController();
}

bool APawn::IsBotControlled() const
{
	return PlayerState != nullptr && PlayerState->IsABot();
}

void APawn::SetPlayerState(APlayerState* NewPlayerState)
{
	// The old state is unlinked only while it still points here; it may have moved on to another
	// pawn, whose link must stay.
	if (PlayerState && PlayerState->GetPawn() == this)
	{
		PlayerState->SetPawnPrivate(nullptr);
	}
	PlayerState = NewPlayerState;
	if (PlayerState)
	{
		PlayerState->SetPawnPrivate(this);
	}
}

void APawn::SpawnDefaultController()
{
	if (Controller != nullptr)
	{
		return;
	}
	UClass* ControllerClass = AIControllerClass.Get();
	UWorld* World = GetWorld();
	if (ControllerClass == nullptr || World == nullptr)
	{
		return;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = GetInstigator();
	// The controller spawns at the pawn's own location, so overlap must not prevent it.
	SpawnInfo.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	SpawnInfo.OverrideLevel = GetLevel();
	SpawnInfo.ObjectFlags |= RF_Transient;
	const FVector Location = GetActorLocation();
	const FRotator Rotation = GetActorRotation();
	if (AController* NewController = World->SpawnActor<AController>(ControllerClass, Location, Rotation, SpawnInfo))
	{
		NewController->Possess(this);
	}
}

void APawn::Restart()
{
	if (UPawnMovementComponent* MovementComponent = GetMovementComponent())
	{
		MovementComponent->StopMovementImmediately();
	}
	// Together with the stop above, this keeps a restarted pawn from drifting on with old velocity
	// or input.
	ConsumeMovementInputVector();
}

void APawn::PawnClientRestart()
{
	Restart();

	APlayerController* PC = Cast<APlayerController>(Controller);
	if (PC == nullptr || !PC->IsLocalController())
	{
		return;
	}
	if (PC->bAutoManageActiveCameraTarget)
	{
		PC->AutoManageActiveCameraTarget(this);
	}
	// A repeated restart keeps the existing component, so the bindings are not made twice.
	if (InputComponent == nullptr)
	{
		InputComponent = CreatePlayerInputComponent();
		if (InputComponent)
		{
			SetupPlayerInputComponent(InputComponent);
			InputComponent->RegisterComponent();
			InputComponent->bBlockInput = bBlockInput;
		}
	}
}

void APawn::DispatchRestart(bool bCallClientRestart)
{
	if (bCallClientRestart)
	{
		PawnClientRestart();
	}
	else
	{
		Restart();
	}
	NotifyRestarted();
}

void APawn::Reset()
{
	Super::Reset();
	if (GetController() == nullptr && GetPlayerState() == nullptr)
	{
		Destroy();
	}
}

void APawn::DetachFromControllerPendingDestroy()
{
	// Skipped when the controller already holds another pawn, which it must not lose because this
	// one goes away.
	if (Controller != nullptr && Controller->GetPawn() == this)
	{
		Controller->PawnPendingDestroy(this);
		// PawnPendingDestroy may already have released the pawn and cleared Controller through
		// UnPossessed, hence the second test.
		if (Controller != nullptr)
		{
			Controller->UnPossess();
			Controller = nullptr;
		}
	}
}

void APawn::FaceRotation(FRotator NewControlRotation, float /*DeltaTime*/)
{
	if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
	{
		return;
	}
	// Axes that don't follow the controller keep the actor's value. With yaw alone enabled, a
	// control rotation of pitch -20, yaw 90 turns a level pawn to pitch 0, yaw 90.
	const FRotator CurrentRotation = GetActorRotation();
	if (!bUseControllerRotationPitch)
	{
		NewControlRotation.Pitch = CurrentRotation.Pitch;
	}
	if (!bUseControllerRotationYaw)
	{
		NewControlRotation.Yaw = CurrentRotation.Yaw;
	}
	if (!bUseControllerRotationRoll)
	{
		NewControlRotation.Roll = CurrentRotation.Roll;
	}
	SetActorRotation(NewControlRotation);
}

// Without a controller this gives zero, whereas GetViewRotation falls back to the actor's
// rotation.
FRotator APawn::GetControlRotation() const
{
	return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

FRotator APawn::GetBaseAimRotation() const
{
	if (Controller != nullptr)
	{
		FVector ViewLocation;
		FRotator ViewRotation;
		// Asks for the controller's view point, which for a player can come from the camera and so
		// differ from the control rotation.
		Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);
		return ViewRotation;
	}
	return GetActorRotation();
}

FRotator APawn::GetViewRotation() const
{
	return Controller ? Controller->GetControlRotation() : GetActorRotation();
}

FVector APawn::GetPawnViewLocation() const
{
	// Added along world Z whatever the pawn's tilt: at height 100 with the default 64 the eyes are
	// at 164.
	return GetActorLocation() + FVector(0.0, 0.0, BaseEyeHeight);
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	// The pawn's own override wins, then the class from the input settings, then plain
	// UInputComponent.
	UClass* ComponentClass = OverrideInputComponentClass.Get();
	if (ComponentClass == nullptr)
	{
		ComponentClass = UInputSettings::GetDefaultInputComponentClass().Get();
	}
	if (ComponentClass == nullptr)
	{
		ComponentClass = UInputComponent::StaticClass();
	}
	return NewObject<UInputComponent>(this, ComponentClass, FName(TEXT("PawnInputComponent0")));
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent)
	{
		InputComponent->DestroyComponent();
		// It lingers until collected: give its name up so the next possession can make its own.
		InputComponent->Rename(*MakeUniqueObjectName(this, InputComponent->GetClass(), FName(TEXT("PawnInputComponent_Destroyed"))).ToString());
		InputComponent = nullptr;
	}
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	if (UPawnMovementComponent* MovementComponent = GetMovementComponent())
	{
		// The component passes this back to Internal_AddMovementInput of its pawn owner. Direction
		// (1, 0, 0) with scale 0.5 adds (0.5, 0, 0).
		MovementComponent->AddInputVector(WorldDirection * ScaleValue, bForce);
	}
	else
	{
		Internal_AddMovementInput(WorldDirection * ScaleValue, bForce);
	}
}

FVector APawn::ConsumeMovementInputVector()
{
	if (UPawnMovementComponent* MovementComponent = GetMovementComponent())
	{
		return MovementComponent->ConsumeInputVector();
	}
	return Internal_ConsumeMovementInputVector();
}

FVector APawn::Internal_ConsumeMovementInputVector()
{
	// The pending input becomes the last input. A second call without new input returns zero and
	// sets the last input to zero as well.
	LastControlInputVector = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return LastControlInputVector;
}

void APawn::Internal_AddMovementInput(FVector WorldAccel, bool bForce)
{
	if (bForce || !IsMoveInputIgnored())
	{
		// Sums without a limit: two calls with (1, 0, 0) leave (2, 0, 0) for the consumer.
		ControlInputVector += WorldAccel;
	}
}

bool APawn::IsMoveInputIgnored() const
{
	return Controller != nullptr && Controller->IsMoveInputIgnored();
}

void APawn::AddControllerPitchInput(float Val)
{
	if (Val != 0.f)
	{
		if (APlayerController* PC = Cast<APlayerController>(Controller))
		{
			PC->AddPitchInput(Val);
		}
	}
}

void APawn::AddControllerYawInput(float Val)
{
	if (Val != 0.f)
	{
		if (APlayerController* PC = Cast<APlayerController>(Controller))
		{
			PC->AddYawInput(Val);
		}
	}
}

void APawn::AddControllerRollInput(float Val)
{
	if (Val != 0.f)
	{
		if (APlayerController* PC = Cast<APlayerController>(Controller))
		{
			PC->AddRollInput(Val);
		}
	}
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	return FindComponentByClass<UPawnMovementComponent>();
}

UPawnNoiseEmitterComponent* APawn::GetPawnNoiseEmitterComponent() const
{
	const AController* CurrentController = Controller;
	const uint64 ControllerStamp = CurrentController != nullptr ? CurrentController->GetComponentsStamp() : 0;
	// The cached answer holds while the pawn's components, the controller and the controller's
	// components are unchanged. The controller pointer is compared here, not followed.
	if (NoiseEmitterPawnStamp == GetComponentsStamp() && NoiseEmitterController == CurrentController && NoiseEmitterControllerStamp == ControllerStamp)
	{
		// Finding nothing is remembered too, so pawns without an emitter don't search on every
		// call.
		if (!bNoiseEmitterFound)
		{
			return nullptr;
		}
		// Unchanged sets still hold it; one freed meanwhile is looked for again.
		if (UPawnNoiseEmitterComponent* Emitter = NoiseEmitterFound.Get(true))
		{
			return Emitter;
		}
	}
	UPawnNoiseEmitterComponent* Emitter = FindComponentByClass<UPawnNoiseEmitterComponent>();
	if (Emitter == nullptr && CurrentController != nullptr)
	{
		Emitter = CurrentController->FindComponentByClass<UPawnNoiseEmitterComponent>();
	}
	NoiseEmitterFound = Emitter;
	bNoiseEmitterFound = Emitter != nullptr;
	NoiseEmitterController = CurrentController;
	NoiseEmitterPawnStamp = GetComponentsStamp();
	NoiseEmitterControllerStamp = ControllerStamp;
	return Emitter;
}
