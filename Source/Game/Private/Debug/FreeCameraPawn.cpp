/*
 * Flies a camera pawn and lets its user change movement speed, turning speed and the world's time
 * dilation. SetupPlayerInputComponent adds the key mappings from two tables to the project's input
 * settings and binds each mapping name to a handler. Axis handlers scale the input by
 * CameraPositionRate or CameraRotationRate, which other axes adjust. Time changes are requested
 * under the FREE_CAMERA action rather than written to the world directly. Holding two gamepad
 * buttons together leaves the mode through the controller's cheat manager.
 */
#include "Debug/FreeCameraPawn.h"

#include "Components/InputComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/TimeDilationManager.h"
#include "Engine/World.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"

namespace FreeCameraPawnPrivate
{
// The two buttons that leave the camera when held together; both also appear in the action table
// below.
const FKey FaceButtonLeft(TEXT("Gamepad_FaceButton_Left"));
const FKey LeftThumbstick(TEXT("Gamepad_LeftThumbstick"));

struct FAxisKey
{
	const TCHAR* Key;
	// Multiplies the key's value, so its sign gives the direction and its size the step.
	float Scale;
};

struct FAxisMapping
{
	const TCHAR* Name;
	TArray<FAxisKey> Keys;
};

// Decrease and Increase axes share one handler and differ only in the sign of their scales:
// Subtract sends -0.02 and Add 0.02 to ChangeTimeDilation. The names must match those bound in
// SetupPlayerInputComponent.
const TArray<FAxisMapping>& AxisMappings()
{
	static const TArray<FAxisMapping> Mappings = {
		{TEXT("FreeCameraPawn_RotateRoll"), {{TEXT("Gamepad_LeftShoulder"), -1.f}, {TEXT("Gamepad_RightShoulder"), 1.f}, {TEXT("Q"), -1.f}, {TEXT("E"), 1.f}}},
		{TEXT("FreeCameraPawn_DecreaseTimeDilation"), {{TEXT("Gamepad_DPad_Down"), -0.02f}, {TEXT("Subtract"), -0.02f}}},
		{TEXT("FreeCameraPawn_IncreaseTimeDilation"), {{TEXT("Gamepad_DPad_Up"), 0.02f}, {TEXT("Add"), 0.02f}}},
		{TEXT("FreeCameraPawn_DecreaseCameraPositionRate"), {{TEXT("Gamepad_FaceButton_Top"), -0.01f}, {TEXT("PageDown"), -0.01f}}},
		{TEXT("FreeCameraPawn_IncreaseCameraPositionRate"), {{TEXT("Gamepad_FaceButton_Left"), 0.01f}, {TEXT("PageUp"), 0.01f}}},
		{TEXT("FreeCameraPawn_DecreaseCameraRotationRate"), {{TEXT("Gamepad_FaceButton_Right"), -0.01f}, {TEXT("End"), -0.01f}}},
		{TEXT("FreeCameraPawn_IncreaseCameraRotationRate"), {{TEXT("Gamepad_FaceButton_Bottom"), 0.01f}, {TEXT("Home"), 0.01f}}},
		{TEXT("FreeCameraPawn_AnalogicPedestalDown"), {{TEXT("Gamepad_LeftTriggerAxis"), -1.f}, {TEXT("C"), -1.f}}},
		{TEXT("FreeCameraPawn_AnalogicPedestalUp"), {{TEXT("Gamepad_RightTriggerAxis"), 1.f}, {TEXT("Z"), 1.f}}},
		{TEXT("FreeCameraPawn_Turn"), {{TEXT("Gamepad_RightX"), 1.f}, {TEXT("MouseX"), 1.f}}},
		{TEXT("FreeCameraPawn_LookUp"), {{TEXT("Gamepad_RightY"), 1.f}, {TEXT("MouseY"), -1.f}}},
		{TEXT("FreeCameraPawn_MoveForward"), {{TEXT("Gamepad_LeftY"), 1.f}, {TEXT("W"), 1.f}, {TEXT("S"), -1.f}}},
		{TEXT("FreeCameraPawn_MoveRight"), {{TEXT("Gamepad_LeftX"), 1.f}, {TEXT("D"), 1.f}, {TEXT("A"), -1.f}}},
	};
	return Mappings;
}

struct FActionMapping
{
	const TCHAR* Name;
	TArray<const TCHAR*> Keys;
};

// Gamepad_FaceButton_Left is also an axis key above, so pressing it for the exit raises the
// position rate as well.
const TArray<FActionMapping>& ActionMappings()
{
	static const TArray<FActionMapping> Mappings = {
		{TEXT("FreeCameraPawn_ResetTimeDilation"), {TEXT("Gamepad_Special_Left"), TEXT("Multiply")}},
		{TEXT("FreeCameraPawn_ToggleFreezeGame"), {TEXT("Gamepad_Special_Right"), TEXT("P")}},
		{TEXT("FreeCameraPawn_LeftThumbstickPressed"), {TEXT("Gamepad_LeftThumbstick")}},
		{TEXT("FreeCameraPawn_LeftFaceButtonPressed"), {TEXT("Gamepad_FaceButton_Left")}},
	};
	return Mappings;
}

void AddMappings()
{
	UInputSettings* Settings = UInputSettings::GetInputSettings();
	if (!Settings)
	{
		return;
	}
	for (const FAxisMapping& Axis : AxisMappings())
	{
		for (const FAxisKey& Key : Axis.Keys)
		{
			// False puts off the keymap rebuild, which is done once for all mappings at the end.
			Settings->AddAxisMapping(FInputAxisKeyMapping(Axis.Name, FKey(Key.Key), Key.Scale), false);
		}
	}
	for (const FActionMapping& Action : ActionMappings())
	{
		for (const TCHAR* Key : Action.Keys)
		{
			Settings->AddActionMapping(FInputActionKeyMapping(Action.Name, FKey(Key)), false);
		}
	}
	Settings->ForceRebuildKeymaps();
}
}

AFreeCameraPawn::AFreeCameraPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// The base version is not called, so only the bindings made here are added by this pawn.
void AFreeCameraPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	if (!PlayerInputComponent)
	{
		return;
	}
	// Gives the names bound below their keys.
	FreeCameraPawnPrivate::AddMappings();
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_RotateRoll"), this, &AFreeCameraPawn::AddControllerRollInput);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_DecreaseTimeDilation"), this, &AFreeCameraPawn::ChangeTimeDilation);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_IncreaseTimeDilation"), this, &AFreeCameraPawn::ChangeTimeDilation);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_DecreaseCameraPositionRate"), this, &AFreeCameraPawn::ChangeCameraPositionRate);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_IncreaseCameraPositionRate"), this, &AFreeCameraPawn::ChangeCameraPositionRate);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_DecreaseCameraRotationRate"), this, &AFreeCameraPawn::ChangeCameraRotationRate);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_IncreaseCameraRotationRate"), this, &AFreeCameraPawn::ChangeCameraRotationRate);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_AnalogicPedestalDown"), this, &AFreeCameraPawn::MovePedestal);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_AnalogicPedestalUp"), this, &AFreeCameraPawn::MovePedestal);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_MoveForward"), this, &AFreeCameraPawn::MoveForward);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_MoveRight"), this, &AFreeCameraPawn::MoveRight);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_Turn"), this, &AFreeCameraPawn::AddControllerYawInput);
	PlayerInputComponent->BindAxis(TEXT("FreeCameraPawn_LookUp"), this, &AFreeCameraPawn::AddControllerPitchInput);
	PlayerInputComponent->BindAction(TEXT("FreeCameraPawn_ResetTimeDilation"), IE_Pressed, this, &AFreeCameraPawn::ResetFreeCameraTimeDilation);
	PlayerInputComponent->BindAction(TEXT("FreeCameraPawn_ToggleFreezeGame"), IE_Pressed, this, &AFreeCameraPawn::ToggleFreezeGame);
	PlayerInputComponent->BindAction(TEXT("FreeCameraPawn_LeftThumbstickPressed"), IE_Pressed, this, &AFreeCameraPawn::OnLeftThumbstickPressed);
	PlayerInputComponent->BindAction(TEXT("FreeCameraPawn_LeftFaceButtonPressed"), IE_Pressed, this, &AFreeCameraPawn::OnLeftFaceButtonPressed);
}

// Axis bindings fire every frame, with 0 while the key is idle, hence the check here and in the
// handlers below. With a rate of 0.5, an input of 1 turns by 0.5.
void AFreeCameraPawn::AddControllerPitchInput(float Val)
{
	if (Val != 0.f)
	{
		Super::AddControllerPitchInput(Val * CameraRotationRate);
	}
}

void AFreeCameraPawn::AddControllerYawInput(float Val)
{
	if (Val != 0.f)
	{
		Super::AddControllerYawInput(Val * CameraRotationRate);
	}
}

void AFreeCameraPawn::AddControllerRollInput(float Val)
{
	if (Val != 0.f)
	{
		Super::AddControllerRollInput(Val * CameraRotationRate);
	}
}

void AFreeCameraPawn::MoveForward(float Val)
{
	if (Val != 0.f)
	{
		Super::MoveForward(Val * CameraPositionRate);
	}
}

void AFreeCameraPawn::MoveRight(float Val)
{
	if (Val != 0.f)
	{
		Super::MoveRight(Val * CameraPositionRate);
	}
}

void AFreeCameraPawn::MovePedestal(float Value)
{
	if (Value != 0.f)
	{
		// Moves along the world's vertical axis, whatever way the camera is pitched or rolled.
		AddMovementInput(FVector(0.0, 0.0, 1.0), Value * CameraPositionRate);
	}
}

// Keeps a rate above zero, as 0 would stop the camera and a negative rate would reverse its
// controls.
void AFreeCameraPawn::ChangeRate(float& Rate, float Value)
{
	if (Value == 0.f)
	{
		return;
	}
	Rate += Value;
	if (Rate <= 0.f)
	{
		// 0.05 with a step of -0.01 becomes 0.04 and stays, while 0.005 would fall to -0.005 and
		// is set to 0.1 instead.
		Rate = 0.1f;
	}
}

void AFreeCameraPawn::ChangeCameraPositionRate(float Value)
{
	ChangeRate(CameraPositionRate, Value);
}

void AFreeCameraPawn::ChangeCameraRotationRate(float Value)
{
	ChangeRate(CameraRotationRate, Value);
}

// Steps from the dilation the world has now, once per frame while the key is held, so the speed of
// change follows the frame rate.
void AFreeCameraPawn::ChangeTimeDilation(float Value)
{
	if (Value == 0.f || !GetWorld())
	{
		return;
	}
	const float Current = UGameplayStatics::GetGlobalTimeDilation(this);
	// A step that would reach zero or less is not taken: 0.5 goes to 0.48, but 0.01 with -0.02
	// stays 0.01. From 0, a downward step stays at 0.
	const float Next = Current + Value > 0.f ? Current + Value : FMath::Max(Current, 0.f);
	UGlobalFunctionLibrary::AddTimeDilation(this, ETimeDilationActions::FREE_CAMERA, Next, false, -1.f);
}

void AFreeCameraPawn::ResetFreeCameraTimeDilation()
{
	UGlobalFunctionLibrary::ResetTimeDilation(this, ETimeDilationActions::FREE_CAMERA);
}

void AFreeCameraPawn::ToggleFreezeGame()
{
	bGameFrozen = !bGameFrozen;
	if (bGameFrozen)
	{
		// Saved only on the way into the freeze, since by the second press the world's value is
		// the freeze itself. Freezing at 0.5 requests 0, and the next press requests 0.5 again.
		TimeDilationBeforeFreeze = UGameplayStatics::GetGlobalTimeDilation(this);
	}
	UGlobalFunctionLibrary::AddTimeDilation(this, ETimeDilationActions::FREE_CAMERA, bGameFrozen ? 0.f : TimeDilationBeforeFreeze, false, -1.f);
}

// Each of the two handlers checks the other button, so the exit works whichever is pressed last.
void AFreeCameraPawn::OnLeftThumbstickPressed()
{
	ExitWhenHeld(FreeCameraPawnPrivate::FaceButtonLeft);
}

void AFreeCameraPawn::OnLeftFaceButtonPressed()
{
	ExitWhenHeld(FreeCameraPawnPrivate::LeftThumbstick);
}

void AFreeCameraPawn::ExitWhenHeld(const FKey& Key)
{
	// Without a player controller the cast gives null and the press is ignored.
	const APlayerController* PC = Cast<APlayerController>(GetController());
	if (PC && PC->IsInputKeyDown(Key))
	{
		ExitFreeCameraMode();
	}
}

// Order matters: the controller is fetched and its key states are cleared before the toggle, which
// hands control back to the player. The HUD and the time dilation are restored afterwards.
void AFreeCameraPawn::ExitFreeCameraMode()
{
	APlayerController* PC = Cast<APlayerController>(GetController());
	// The toggle is a cheat manager command, so without one the camera stays active and nothing is
	// changed.
	if (!PC || !PC->CheatManager)
	{
		return;
	}
	// The pressed exit keys must not count as held by the controller the player goes back to.
	if (UPlayerInput* Input = PC->PlayerInput)
	{
		for (const FKey& Key : {FreeCameraPawnPrivate::FaceButtonLeft, FreeCameraPawnPrivate::LeftThumbstick})
		{
			// Null when the input has no state for that key, in which case there is nothing to
			// release.
			if (FKeyState* State = Input->GetKeyState(Key))
			{
				State->bDown = false;
			}
		}
	}
	PC->CheatManager->ToggleDebugCamera();
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->ShowHUD(true, true, true);
	}
	// Withdraws the camera's time request, so a slowed or frozen world does not outlast the mode
	// on its account.
	UGlobalFunctionLibrary::ResetTimeDilation(this, ETimeDilationActions::FREE_CAMERA);
}
