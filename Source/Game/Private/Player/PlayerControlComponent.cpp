/*
 * Turns debug keys and axes into calls on the components of the owning pawn and on one camera.
 * InitializeComponent gathers the movement, look-at and weapon components as weak pointers,
 * SetupInputBindings picks the camera, and cover and health are looked up on use, so handlers test
 * what they find before calling it. The move axes drive the pawn, or the cover component in test
 * mode or while a cover point is held. The camera axes orbit the pawn until the camera is detached
 * and flown; its position can then be stored as a look-at point, which TickComponent sends on each
 * frame.
 */
#include "Player/PlayerControlComponent.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Covers/CoverType.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/InputComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "UObject/UObjectIterator.h"

namespace PlayerControlComponentPrivate
{
// The two delegate types let a binding carry a fixed argument, so one handler serves several keys.
DECLARE_DELEGATE_OneParam(FRotateInPlaceDelegate, float);
DECLARE_DELEGATE_OneParam(FStoreLookAtDelegate, int32);

const FName CameraName(TEXT("CameraComponent"));

// FQuat expects a unit axis and radians, so the axis is normalized and the angle converted: 90
// degrees becomes about 1.571.
FQuat AxisAngle(const FVector& Axis, double Degrees)
{
	return FQuat(Axis.GetSafeNormal(), FMath::DegreesToRadians(Degrees));
}
}

UPlayerControlComponent::UPlayerControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Without this flag the engine would not call InitializeComponent, and the pawn and component
	// lists would stay empty.
	bWantsInitializeComponent = true;
}

void UPlayerControlComponent::InitializeComponent()
{
	Super::InitializeComponent();
	ControlledPawn = Cast<APawn>(GetOwner());
	APawn* Pawn = ControlledPawn;
	// Null when the pawn has no controller yet or is driven by something other than a player
	// controller.
	PlayerController = Pawn ? Cast<APlayerController>(Pawn->GetController()) : nullptr;
	if (!Pawn)
	{
		return;
	}
	// AI controllers left without a pawn take this one, so its AI components find a brain.
	for (TObjectIterator<ABaseAIController> It; It; ++It)
	{
		// The object iterator also visits class default objects and objects of other worlds, so
		// both are filtered out before a controller is given the pawn.
		if (!It->IsTemplate() && !It->GetPawn() && It->GetWorld() == GetWorld())
		{
			It->SetPawn(Pawn);
		}
	}
	if (UAIComponent* AI = Pawn->FindComponentByClass<UAIComponent>())
	{
		AI->SetCachedController(AIController);
	}
	// Emptied first, so a repeated initialization does not list a component twice.
	LookAtComponents.Reset();
	WeaponComponents.Reset();
	TArray<ULookAtComponent*> LookAts;
	Pawn->GetComponents(LookAts);
	for (ULookAtComponent* LookAt : LookAts)
	{
		LookAt->bFollowTargetLocation = false;
		LookAtComponents.Add(LookAt);
	}
	TArray<UWeaponComponent*> Weapons;
	Pawn->GetComponents(Weapons);
	for (UWeaponComponent* Weapon : Weapons)
	{
		WeaponComponents.Add(Weapon);
	}
	if (ACharacter* Character = Cast<ACharacter>(Pawn))
	{
		if (UCharacterMovementComponent* CharacterMovement = Character->GetCharacterMovement())
		{
			// Otherwise the character would turn toward its movement, and walking sideways or
			// backwards would not keep its facing.
			CharacterMovement->bOrientRotationToMovement = false;
		}
	}
	// The timer first fires after a full HelpDisplayTime, so the help is printed once right away.
	PrintHelp();
	StartHelpTimer();
	MovementComponent = Pawn->GetMovementComponent();
	if (UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(MovementComponent.Get()))
	{
		// Brings the movement's wishes in line with the held flags, which start as false.
		Movement->SetWantsToRun(false);
		Movement->SetWantsToSprint(false);
	}
	// Runs after the look-at list is filled, because the two arrays are matched by index: entry 2
	// here is the point for look-at component 2. Zero marks a slot without a point.
	LookAtLocations.Init(FVector::ZeroVector, LookAtComponents.Num());
	for (const TWeakObjectPtr<ULookAtComponent>& LookAt : LookAtComponents)
	{
		if (LookAt.IsValid())
		{
			LookAt->ResetLookAt(true);
		}
	}
}

void UPlayerControlComponent::UninitializeComponent()
{
	if (const UWorld* World = GetWorld())
	{
		// Ends the repeating help print along with the component.
		World->GetTimerManager().ClearTimer(HelpTimer);
	}
	Super::UninitializeComponent();
}

// The handlers can be bound without an owner, but the camera choice at the end needs one. If no
// camera carries the expected name, SandboxCamera is not set here and the camera handlers return
// early or leave the view alone.
void UPlayerControlComponent::SetupInputBindings(UInputComponent* PlayerInputComponent)
{
	using namespace PlayerControlComponentPrivate;
	if (!PlayerInputComponent)
	{
		return;
	}
	UInputComponent& Input = *PlayerInputComponent;
	Input.BindAction(TEXT("Shoot"), IE_Pressed, this, &UPlayerControlComponent::ShootPressed);
	Input.BindAction(TEXT("Shoot"), IE_Released, this, &UPlayerControlComponent::ShootReleased);
	Input.BindAction(TEXT("Sprint"), IE_Pressed, this, &UPlayerControlComponent::RunPressed);
	Input.BindAction(TEXT("Sprint"), IE_Released, this, &UPlayerControlComponent::RunReleased);
	Input.BindAction(TEXT("DbgSprint"), IE_Pressed, this, &UPlayerControlComponent::SprintPressed);
	Input.BindAction(TEXT("DbgSprint"), IE_Released, this, &UPlayerControlComponent::SprintReleased);
	Input.BindAction(TEXT("DbgMoveCamForwardToggle"), IE_Pressed, this, &UPlayerControlComponent::MoveCameraForwardPressed);
	Input.BindAction(TEXT("DbgMoveCamForwardToggle"), IE_Released, this, &UPlayerControlComponent::MoveCameraForwardReleased);
	Input.BindAction(TEXT("DbgDetachCamera"), IE_Pressed, this, &UPlayerControlComponent::DbgDetachCamera);
	// The last argument is stored with the binding and passed to the handler on each press; the
	// names pair positive yaw with left and negative with right.
	Input.BindAction<FRotateInPlaceDelegate>(TEXT("DbgRotateLeft90"), IE_Pressed, this, &UPlayerControlComponent::RotateInPlace, 90.f);
	Input.BindAction<FRotateInPlaceDelegate>(TEXT("DbgRotateRight90"), IE_Pressed, this, &UPlayerControlComponent::RotateInPlace, -90.f);
	Input.BindAction<FRotateInPlaceDelegate>(TEXT("DbgRotateLeft180"), IE_Pressed, this, &UPlayerControlComponent::RotateInPlace, 180.f);
	Input.BindAction<FRotateInPlaceDelegate>(TEXT("DbgRotateRight180"), IE_Pressed, this, &UPlayerControlComponent::RotateInPlace, -180.f);
	Input.BindAction(TEXT("DbgHelp"), IE_Pressed, this, &UPlayerControlComponent::ToggleHelp);
	Input.BindAction(TEXT("DbgCrouch"), IE_Pressed, this, &UPlayerControlComponent::DbgCrouch);
	Input.BindAction(TEXT("Reload"), IE_Pressed, this, &UPlayerControlComponent::ToggleRagdoll);
	Input.BindAction(TEXT("DbgToggleMouseControl"), IE_Pressed, this, &UPlayerControlComponent::ToggleMouseControl);
	Input.BindAction(TEXT("DbgClearLookAtLocations"), IE_Pressed, this, &UPlayerControlComponent::ClearLookAtLocations);
	// The stored argument is a zero-based index, so slot 1 writes entry 0 and slot 6 writes entry
	// 5. StoreLookAtLocation ignores an index the pawn has no look-at component for.
	Input.BindAction<FStoreLookAtDelegate>(TEXT("EquipmentSlot1"), IE_Pressed, this, &UPlayerControlComponent::StoreLookAtLocation, 0);
	Input.BindAction<FStoreLookAtDelegate>(TEXT("EquipmentSlot2"), IE_Pressed, this, &UPlayerControlComponent::StoreLookAtLocation, 1);
	Input.BindAction<FStoreLookAtDelegate>(TEXT("EquipmentSlot5"), IE_Pressed, this, &UPlayerControlComponent::StoreLookAtLocation, 4);
	Input.BindAction<FStoreLookAtDelegate>(TEXT("EquipmentSlot6"), IE_Pressed, this, &UPlayerControlComponent::StoreLookAtLocation, 5);
	Input.BindAction(TEXT("DbgTestCovers"), IE_Pressed, this, &UPlayerControlComponent::ToggleTestCovers);
	Input.BindAction(TEXT("DbgAdditionalSandBoxInfo"), IE_Pressed, this, &UPlayerControlComponent::ToggleAdditionalInfo);
	Input.BindAxis(TEXT("MoveForward"), this, &UPlayerControlComponent::MoveForward);
	Input.BindAxis(TEXT("MoveRight"), this, &UPlayerControlComponent::MoveRight);
	Input.BindAxis(TEXT("Turn"), this, &UPlayerControlComponent::Turn);
	Input.BindAxis(TEXT("LookUp"), this, &UPlayerControlComponent::LookUp);
	Input.BindAxis(TEXT("DbgMoveCamForward"), this, &UPlayerControlComponent::MoveCameraForward);
	Input.BindAxis(TEXT("DbgMoveCamRight"), this, &UPlayerControlComponent::MoveCameraRight);
	Input.BindAxis(TEXT("DbgMoveCamUp"), this, &UPlayerControlComponent::MoveCameraUp);
	Input.BindAxis(TEXT("DbgFOV"), this, &UPlayerControlComponent::ChangeFOV);

	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	TArray<UCameraComponent*> Cameras;
	Owner->GetComponents(Cameras);
	for (UCameraComponent* Camera : Cameras)
	{
		// All cameras of the owner go off first, whatever their order in the list; the chosen one
		// is switched on after the loop.
		Camera->SetActive(false);
		if (Camera->GetFName() == CameraName)
		{
			SandboxCamera = Camera;
		}
	}
	if (UCameraComponent* Camera = SandboxCamera.Get())
	{
		Camera->SetActive(true);
	}
}

void UPlayerControlComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// Bounded by both arrays, since they are public and could be given different lengths.
	for (int32 Index = 0; Index < LookAtComponents.Num() && Index < LookAtLocations.Num(); ++Index)
	{
		ULookAtComponent* LookAt = LookAtComponents[Index].Get();
		// An unset slot is skipped, which leaves that component's aim to the Turn and LookUp
		// input.
		if (LookAt && !LookAtLocations[Index].IsZero())
		{
			LookAt->LookAtLocation(LookAtLocations[Index], false);
		}
	}
	const AActor* Owner = GetOwner();
	const USkeletalMeshComponent* Mesh = Owner ? Owner->FindComponentByClass<USkeletalMeshComponent>() : nullptr;
	if (bShowAdditionalInfo && Mesh && GEngine)
	{
		const FRotator Rotation = Mesh->GetComponentRotation();
		// A fixed key with zero duration keeps this to a single line that is replaced each frame
		// and vanishes once the toggle is off.
		GEngine->AddOnScreenDebugMessage(uint64(GetUniqueID()), 0.f, FColor::Red,
			FString::Printf(TEXT("RootRotation: Yaw: %.2f, Pitch: %.2f, Roll: %.2f"), Rotation.Yaw, Rotation.Pitch, Rotation.Roll));
	}
}

// ---- Help ----

TArray<FString> UPlayerControlComponent::GetHelpLines() const
{
	// Built anew on each call from the current mode and from whether the owner has a cover
	// component, so a mode change shows only after the next print.
	TArray<FString> Lines;
	Lines.Add(TEXT("End - Additional Sand Box info (ie.: RootRotation)"));
	if (GetCover())
	{
		Lines.Add(TEXT("Scroll Lock - Test Cover Mode (On/Off)"));
	}
	if (bTestCoverMode)
	{
		Lines.Append({TEXT("W,A,D - Move To Stand Cover"), TEXT("W,A,D + L Ctrl - Move To Crouch Cover"), TEXT("D - Leave Cover Back"),
			TEXT("W (In Cover) - Leave Cover Side")});
	}
	else
	{
		Lines.Append({TEXT("W,S,A,D - Character walk"), TEXT("W,S,A,D + L Shift - Character run"), TEXT("W,S,A,D + L Ctrl - Character sprint")});
	}
	Lines.Append({TEXT("Q,E - Rotation in place (-90, 90)"), TEXT("Z,C - Rotation in place (-180, 180)"), TEXT("Up,Down,Left,Right - Camera orbit"),
		TEXT("Up,Down + R Shift - Move camera to orbit point"), TEXT("PageUp,PageDown - Move camera Up, Down (add orbit point offset)"),
		TEXT("-, + - FOV"), TEXT("Insert - Detach camera"), TEXT("Home - Toggle camera mouse control"),
		TEXT("1,2,3,4,5,6 - each LookAtComp Look at location (camera must be detached)"), TEXT("Delete - Clear look at data"),
		TEXT("R - On/Off Ragdoll"), TEXT("H - Show/Hide Help")});
	return Lines;
}

void UPlayerControlComponent::PrintHelp()
{
	if (!GEngine)
	{
		return;
	}
	for (const FString& Line : GetHelpLines())
	{
		// Key -1 adds a new message instead of replacing one. Each line lives for HelpDisplayTime,
		// the same span as the timer's period, so with 10 seconds a new set arrives as the old one
		// expires.
		GEngine->AddOnScreenDebugMessage(-1, HelpDisplayTime, FColor::Green, Line);
	}
}

void UPlayerControlComponent::StartHelpTimer()
{
	if (UWorld* World = GetWorld())
	{
		// The handle is kept so that ToggleHelp and UninitializeComponent can stop the loop;
		// setting it again replaces the running timer.
		World->GetTimerManager().SetTimer(HelpTimer, this, &UPlayerControlComponent::PrintHelp, HelpDisplayTime, true);
	}
}

void UPlayerControlComponent::ToggleHelp()
{
	// The state before the flip decides the branch: help that was shown only loses its timer, and
	// lines already printed stay until their time runs out.
	const bool bWasShown = bShowHelp;
	bShowHelp = !bShowHelp;
	if (bWasShown)
	{
		if (const UWorld* World = GetWorld())
		{
			World->GetTimerManager().ClearTimer(HelpTimer);
		}
		return;
	}
	PrintHelp();
	StartHelpTimer();
}

// ---- Actions ----

void UPlayerControlComponent::ShootPressed()
{
	for (const TWeakObjectPtr<UWeaponComponent>& Weapon : WeaponComponents)
	{
		if (Weapon.IsValid())
		{
			Weapon->StartShooting();
		}
	}
}

void UPlayerControlComponent::ShootReleased()
{
	for (const TWeakObjectPtr<UWeaponComponent>& Weapon : WeaponComponents)
	{
		if (Weapon.IsValid())
		{
			Weapon->StopShooting(false);
		}
	}
}

void UPlayerControlComponent::SetRunHeld(bool bHeld)
{
	// The flag follows the key even when the pawn's movement component is of another class and
	// takes no wish.
	bRunPressed = bHeld;
	if (UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(MovementComponent.Get()))
	{
		Movement->SetWantsToRun(bHeld);
	}
}

void UPlayerControlComponent::SetSprintHeld(bool bHeld)
{
	// Also read by EnterCover and LeaveCover, where a held sprint key selects the crouching cover
	// type, so it must be stored whether or not the movement component takes the wish.
	bSprintPressed = bHeld;
	if (UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(MovementComponent.Get()))
	{
		Movement->SetWantsToSprint(bHeld);
	}
}

void UPlayerControlComponent::RunPressed()
{
	SetRunHeld(true);
}

void UPlayerControlComponent::RunReleased()
{
	SetRunHeld(false);
}

void UPlayerControlComponent::SprintPressed()
{
	SetSprintHeld(true);
}

void UPlayerControlComponent::SprintReleased()
{
	SetSprintHeld(false);
}

void UPlayerControlComponent::RotateInPlace(float Yaw)
{
	for (const TWeakObjectPtr<ULookAtComponent>& LookAt : LookAtComponents)
	{
		if (LookAt.IsValid() && LookAt->bAllowActorRotation)
		{
			// FRotator takes pitch, yaw, roll, so only the yaw is passed on.
			LookAt->RotateInPlace(FRotator(0.0, Yaw, 0.0));
		}
	}
}

void UPlayerControlComponent::DbgCrouch()
{
	// Crouch is bound to the press alone and toggles, unlike run and sprint, which last while
	// their key is held.
	bCrouchOn = !bCrouchOn;
	if (UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(MovementComponent.Get()))
	{
		Movement->SetWantsToCrouch(bCrouchOn);
	}
}

void UPlayerControlComponent::ToggleRagdoll()
{
	bRagdollOn = !bRagdollOn;
	const AActor* Owner = GetOwner();
	UAiHealthComponent* Health = Owner ? Owner->FindComponentByClass<UAiHealthComponent>() : nullptr;
	if (!Health)
	{
		return;
	}
	if (bRagdollOn)
	{
		Health->ActivateRagdoll(FVector::ZeroVector, NAME_None);
	}
	else
	{
		Health->DeactivateRagdoll();
	}
}

void UPlayerControlComponent::ClearLookAtLocations()
{
	for (int32 Index = 0; Index < LookAtLocations.Num(); ++Index)
	{
		// Zero makes TickComponent skip the slot; if the point stayed, the next tick would aim at
		// it again and undo the reset.
		LookAtLocations[Index] = FVector::ZeroVector;
		if (ULookAtComponent* LookAt = LookAtComponents.IsValidIndex(Index) ? LookAtComponents[Index].Get() : nullptr)
		{
			LookAt->ResetLookAt(true);
		}
	}
}

void UPlayerControlComponent::StoreLookAtLocation(int32 Index)
{
	const UCameraComponent* Camera = SandboxCamera.Get();
	if (bCameraDetached && Camera && LookAtLocations.IsValidIndex(Index))
	{
		// Takes effect from the next tick. A camera exactly at the world origin would store zero,
		// which reads as no point.
		LookAtLocations[Index] = Camera->GetComponentLocation();
	}
}

// ---- Covers ----

UCoverComponent* UPlayerControlComponent::GetCover() const
{
	const AActor* Owner = GetOwner();
	return Owner ? Owner->FindComponentByClass<UCoverComponent>() : nullptr;
}

bool UPlayerControlComponent::IsHoldingCoverPoint() const
{
	const UCoverComponent* Cover = GetCover();
	return Cover && Cover->IsInReferencePoint();
}

void UPlayerControlComponent::ToggleTestCovers()
{
	UCoverComponent* Cover = GetCover();
	if (!Cover)
	{
		return;
	}
	bTestCoverMode = !bTestCoverMode;
	if (!bTestCoverMode && IsHoldingCoverPoint())
	{
		// A cover point still held would keep MoveOutsideCover returning false, and the move axes
		// would go on driving the cover instead of the pawn.
		Cover->ForceCoverState(false, ECoverType::STAND, ECoverDirection::FRONT);
	}
	// Twice, so a shown help is printed again with the keys of the new mode.
	ToggleHelp();
	ToggleHelp();
}

void UPlayerControlComponent::EnterCover(ECoverDirection Direction)
{
	if (UCoverComponent* Cover = GetCover())
	{
		Cover->ForceCoverState(true, bSprintPressed ? ECoverType::CROUCH : ECoverType::STAND, Direction);
	}
}

void UPlayerControlComponent::LeaveCover(ECoverDirection Direction)
{
	UCoverComponent* Cover = GetCover();
	if (!Cover)
	{
		return;
	}
	// With a reference point, leaving means releasing that point, and Direction is not used; the
	// forced state is only for a cover entered without one.
	if (Cover->HasReferencePoint())
	{
		Cover->ReleaseReferencePointInternal(false, Cover->GetReferencePoint());
		return;
	}
	Cover->ForceCoverState(false, bSprintPressed ? ECoverType::CROUCH : ECoverType::STAND, Direction);
}

// Dereferences ControlledPawn unchecked, so callers must test it first, as both move handlers do.
// A zero value outside cover also returns true: no movement is added, but the cover logic must
// still be skipped.
bool UPlayerControlComponent::MoveOutsideCover(float Value, bool bForwardAxis) const
{
	if (bTestCoverMode || IsHoldingCoverPoint())
	{
		return false;
	}
	if (Value != 0.f)
	{
		const USceneComponent* Root = ControlledPawn->GetRootComponent();
		// The root's own axes make the input relative to the pawn's facing; the world axes stand
		// in when there is no root.
		const FVector Direction = bForwardAxis ? (Root ? Root->GetForwardVector() : FVector::ForwardVector)
											   : (Root ? Root->GetRightVector() : FVector::RightVector);
		ControlledPawn->AddMovementInput(Direction, Value);
	}
	return true;
}

void UPlayerControlComponent::MoveForward(float Value)
{
	// Past this test the pawn is in cover test mode or holds a cover point, so the axis now means
	// entering or leaving cover.
	if (!ControlledPawn || MoveOutsideCover(Value, true))
	{
		return;
	}
	UCoverComponent* Cover = GetCover();
	if (!Cover)
	{
		return;
	}
	if (Value > 0.f)
	{
		if (!IsHoldingCoverPoint())
		{
			EnterCover(ECoverDirection::LEFT);
		}
		else if (Cover->IsCoverIdleState())
		{
			// Only from the idle cover state, so a forward key kept down after entering does not
			// pull the pawn out in the middle of another cover action.
			LeaveCover(ECoverDirection::LEFT);
		}
	}
	else if (Value < 0.f)
	{
		if (IsHoldingCoverPoint())
		{
			LeaveCover(ECoverDirection::FRONT);
		}
	}
	else if (!Cover->bHideInCover && Cover->ShootFromCoverStyle == ECoverDirection::FRONT)
	{
		// Axis handlers also run with 0, so releasing the key ends here. Only the FRONT style is
		// handled; MoveRight hides for the side styles, and an idle axis does not cancel the
		// other's pose.
		Cover->HideInCover();
	}
}

void UPlayerControlComponent::MoveRight(float Value)
{
	if (!ControlledPawn || MoveOutsideCover(Value, false))
	{
		return;
	}
	UCoverComponent* Cover = GetCover();
	if (!Cover)
	{
		return;
	}
	if (Value != 0.f)
	{
		const ECoverDirection Side = Value > 0.f ? ECoverDirection::RIGHT : ECoverDirection::LEFT;
		if (IsHoldingCoverPoint())
		{
			// The side is set before shooting starts, so ShootFromCover is called with the style
			// of the current key.
			Cover->SetShootFromCoverStyle(Side);
			Cover->ShootFromCover();
		}
		else
		{
			EnterCover(Side);
		}
	}
	else if (!Cover->bHideInCover && (Cover->ShootFromCoverStyle == ECoverDirection::LEFT || Cover->ShootFromCoverStyle == ECoverDirection::RIGHT))
	{
		Cover->HideInCover();
	}
}

// ---- Camera ----

FVector UPlayerControlComponent::GetOrbitPoint() const
{
	const USceneComponent* Root = ControlledPawn ? ControlledPawn->GetRootComponent() : nullptr;
	// OrbitPointOffset collects the steps of MoveCameraUp, which lets the camera circle a point
	// above or below the root.
	return (Root ? Root->GetComponentLocation() : FVector::ZeroVector) + OrbitPointOffset;
}

// Swings the camera around the orbit point and turns it by the same angles, so its view of that
// point is kept. With an offset of (-200, 0, 0), an upright pawn and a yaw of 90, the offset
// becomes (0, -200, 0) and the camera's heading also turns by 90. Each caller passes one angle and
// 0 for the other.
void UPlayerControlComponent::OrbitCamera(float Pitch, float Yaw)
{
	using namespace PlayerControlComponentPrivate;
	UCameraComponent* Camera = SandboxCamera.Get();
	if (!Camera)
	{
		return;
	}
	const USceneComponent* Root = ControlledPawn ? ControlledPawn->GetRootComponent() : nullptr;
	const FVector Up = Root ? Root->GetUpVector() : FVector::UpVector;
	// Read before the camera moves, so the position and the rotation below use the same axis.
	const FVector Right = Camera->GetRightVector();
	const FVector Orbit = GetOrbitPoint();
	FVector Offset = Camera->GetComponentLocation() - Orbit;
	Offset = Offset.RotateAngleAxis(Yaw, Up);
	Offset = Offset.RotateAngleAxis(Pitch, Right);
	Camera->SetWorldLocation(Orbit + Offset);
	Camera->AddWorldRotation(AxisAngle(Right, Pitch));
	Camera->AddWorldRotation(AxisAngle(Up, Yaw));
}

void UPlayerControlComponent::MoveCameraForward(float Value)
{
	UCameraComponent* Camera = SandboxCamera.Get();
	if (Value == 0.f || !Camera)
	{
		return;
	}
	// Checked first, so holding this key approaches the orbit point even with a detached camera.
	if (bMoveCameraForward)
	{
		FVector Direction = GetOrbitPoint() - Camera->GetComponentLocation();
		// At the orbit point itself there is no direction to normalize; the leftover vector is
		// nearly zero and the camera hardly moves.
		if (Direction.SizeSquared() > 1e-8)
		{
			Direction.Normalize();
		}
		Camera->SetWorldLocation(Camera->GetComponentLocation() + Direction * Value);
	}
	else if (bCameraDetached)
	{
		// CameraSpeed scales free flight only along with the up axis: a value of 1 at speed 3
		// moves 3 units, while the orbit below reads the value as degrees.
		Camera->SetWorldLocation(Camera->GetComponentLocation() + Camera->GetForwardVector() * (Value * CameraSpeed));
	}
	else
	{
		OrbitCamera(Value, 0.f);
	}
}

void UPlayerControlComponent::MoveCameraRight(float Value)
{
	UCameraComponent* Camera = SandboxCamera.Get();
	if (Value == 0.f || !Camera)
	{
		return;
	}
	if (bCameraDetached)
	{
		Camera->SetWorldLocation(Camera->GetComponentLocation() + Camera->GetRightVector() * (Value * CameraSpeed));
	}
	else
	{
		OrbitCamera(0.f, -Value);
	}
}

void UPlayerControlComponent::MoveCameraUp(float Value)
{
	UCameraComponent* Camera = SandboxCamera.Get();
	if (!Camera)
	{
		return;
	}
	const FVector Step = FVector::UpVector * (Value * CameraSpeed);
	Camera->SetWorldLocation(Camera->GetComponentLocation() + Step);
	// The orbit point rises with the camera, so their offset stays the same: a value of 1 at speed
	// 3 lifts both by 3.
	OrbitPointOffset += Step;
}

void UPlayerControlComponent::ChangeFOV(float Value)
{
	if (UCameraComponent* Camera = SandboxCamera.Get())
	{
		// Subtracted, so a positive value zooms in: 90 with a value of 1 gives 89.
		Camera->SetFieldOfView(Camera->FieldOfView - Value);
	}
}

void UPlayerControlComponent::Turn(float Value)
{
	using namespace PlayerControlComponentPrivate;
	UCameraComponent* Camera = SandboxCamera.Get();
	if (bCameraDetached && bMouseCameraControl)
	{
		if (Camera)
		{
			// Turning about the world's up axis keeps the horizon level however far the camera is
			// pitched.
			Camera->AddWorldRotation(AxisAngle(FVector::UpVector, Value));
		}
		return;
	}
	for (const TWeakObjectPtr<ULookAtComponent>& LookAt : LookAtComponents)
	{
		if (LookAt.IsValid())
		{
			// Moves the aim target within the component's own limits: yaw 85 plus 10 with a
			// maximum of 90 stops at 90. The limits are cast because Clamp needs all its arguments
			// to have one type.
			LookAt->DestAimOffset.Yaw = FMath::Clamp(LookAt->DestAimOffset.Yaw + Value, double(LookAt->MinYaw), double(LookAt->MaxYaw));
		}
	}
}

void UPlayerControlComponent::LookUp(float Value)
{
	using namespace PlayerControlComponentPrivate;
	UCameraComponent* Camera = SandboxCamera.Get();
	if (bCameraDetached && bMouseCameraControl)
	{
		if (Camera)
		{
			// A positive angle about the right axis tips the view down, matching the subtraction
			// from the aim pitch below.
			Camera->AddWorldRotation(AxisAngle(Camera->GetRightVector(), Value));
		}
		return;
	}
	for (const TWeakObjectPtr<ULookAtComponent>& LookAt : LookAtComponents)
	{
		if (LookAt.IsValid())
		{
			LookAt->DestAimOffset.Pitch = FMath::Clamp(LookAt->DestAimOffset.Pitch - Value, double(LookAt->MinPitch), double(LookAt->MaxPitch));
		}
	}
}

void UPlayerControlComponent::DbgDetachCamera()
{
	bCameraDetached = !bCameraDetached;
	UCameraComponent* Camera = SandboxCamera.Get();
	if (!Camera)
	{
		return;
	}
	if (bCameraDetached)
	{
		// Keeping the world transform leaves the view where it was, so free flight starts without
		// a jump.
		Camera->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		return;
	}
	const AActor* Owner = GetOwner();
	if (USkeletalMeshComponent* Mesh = Owner ? Owner->FindComponentByClass<USkeletalMeshComponent>() : nullptr)
	{
		Camera->AttachToComponent(Mesh, FAttachmentTransformRules::KeepWorldTransform, NAME_None);
	}
	// Cleared before GetOrbitPoint is called, so the camera turns toward the root itself and not
	// toward a point raised earlier by MoveCameraUp.
	OrbitPointOffset = FVector::ZeroVector;
	Camera->SetWorldRotation((GetOrbitPoint() - Camera->GetComponentLocation()).Rotation());
}
