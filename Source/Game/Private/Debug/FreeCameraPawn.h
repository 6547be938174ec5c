#pragma once

// AFreeCameraPawn: the pawn the free camera flies. It adds its own key mappings, scales movement
// and look by rates the user changes while flying, slows, speeds up or freezes game time through
// the free camera's time-dilation request, and leaves for the player's own view when the left
// thumbstick and the left face button of the pad are held together.

#include "CoreMinimal.h"
#include "GameFramework/SpectatorPawn.h"
#include "InputCoreTypes.h"

#include "FreeCameraPawn.generated.h"

class UInputComponent;

UCLASS(Blueprintable)
class AFreeCameraPawn : public ASpectatorPawn
{
	GENERATED_BODY()

public:
	AFreeCameraPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Adds the free camera's mappings to the input settings, then binds them.
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// Scaled by CameraRotationRate; a zero value is dropped.
	void AddControllerPitchInput(float Val) override;
	void AddControllerYawInput(float Val) override;
	void AddControllerRollInput(float Val) override;
	// Scaled by CameraPositionRate; a zero value is dropped.
	void MoveForward(float Val) override;
	void MoveRight(float Val) override;

	// The global dilation plus Value, kept when positive (else the current one, at least 0),
	// asked for as the free camera's request.
	void ChangeTimeDilation(float Value);
	void ResetFreeCameraTimeDilation();
	// Dilation 0 while frozen; unfreezing asks for the dilation saved at freezing.
	void ToggleFreezeGame();
	// Value added to the rate; a result that is not positive becomes 0.1.
	void ChangeCameraPositionRate(float Value);
	void ChangeCameraRotationRate(float Value);
	// Up or down along world up, scaled by CameraPositionRate.
	void MovePedestal(float Value);

	// Back to the player: the held exit keys released, the debug camera toggled off through the
	// cheat manager, the HUD shown whole and the free camera's time dilation dropped.
	UFUNCTION(BlueprintCallable, Category = "Debug Camera")
	void ExitFreeCameraMode();

	float CameraPositionRate = 1.0f;
	float CameraRotationRate = 1.0f;
	bool bGameFrozen = false;
	float TimeDilationBeforeFreeze = 1.0f;

private:
	// Each exit action leaves only while its controller holds the other pad button.
	void OnLeftThumbstickPressed();
	void OnLeftFaceButtonPressed();
	void ExitWhenHeld(const FKey& Key);
	static void ChangeRate(float& Rate, float Value);
};
