#include "Debug/FreeCameraPawn.h"

#include "Components/InputComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/TimeDilationManager.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HUD/HUDWidget.h"

namespace FreeCameraPawnPrivate
{
const FKey FaceButtonLeft(TEXT("Gamepad_FaceButton_Left"));
const FKey LeftThumbstick(TEXT("Gamepad_LeftThumbstick"));
}

AFreeCameraPawn::AFreeCameraPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AFreeCameraPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
	if (!PlayerInputComponent)
	{
		return;
	}
	PlayerInputComponent->BindAction(TEXT("FreeCameraPawn_LeftThumbstickPressed"), IE_Pressed, this, &AFreeCameraPawn::OnLeftThumbstickPressed);
	PlayerInputComponent->BindAction(TEXT("FreeCameraPawn_LeftFaceButtonPressed"), IE_Pressed, this, &AFreeCameraPawn::OnLeftFaceButtonPressed);
}

void AFreeCameraPawn::OnLeftThumbstickPressed()
{
	ExitWhenJustPressed(FreeCameraPawnPrivate::FaceButtonLeft);
}

void AFreeCameraPawn::OnLeftFaceButtonPressed()
{
	ExitWhenJustPressed(FreeCameraPawnPrivate::LeftThumbstick);
}

void AFreeCameraPawn::ExitWhenJustPressed(const FKey& Key)
{
	const APlayerController* PC = Cast<APlayerController>(GetController());
	if (PC && PC->WasInputKeyJustPressed(Key))
	{
		ExitFreeCameraMode();
	}
}

void AFreeCameraPawn::ExitFreeCameraMode()
{
	APlayerController* PC = Cast<APlayerController>(GetController());
	if (!PC || !PC->CheatManager)
	{
		return;
	}
	// The pressed exit keys must not count as held by the controller the player goes back to.
	if (UPlayerInput* Input = PC->PlayerInput)
	{
		for (const FKey& Key : {FreeCameraPawnPrivate::FaceButtonLeft, FreeCameraPawnPrivate::LeftThumbstick})
		{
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
	UGlobalFunctionLibrary::ResetTimeDilation(this, ETimeDilationActions::FREE_CAMERA);
}
