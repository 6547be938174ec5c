#pragma once

// FGamepadAxisSettings: how the player's gamepad look input is scaled and accelerated. The user
// settings write the two input scales; the player controller writes the acceleration state.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"

#include "GamepadAxisSettings.generated.h"

class UCurveFloat;

USTRUCT(BlueprintType)
struct FGamepadAxisSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Gamepad")
	TObjectPtr<UCurveFloat> GamepadYawAccelerationCurve;
	UPROPERTY(EditAnywhere, Category = "Gamepad")
	TObjectPtr<UCurveFloat> GamepadPitchAccelerationCurve;
	UPROPERTY(EditAnywhere, Category = "Gamepad")
	float PadCursorMul = 0.45f;
	UPROPERTY(EditAnywhere, Category = "Gamepad")
	float SpeedUpTurningOnPadInputTreshold = 0.9f;
	UPROPERTY(EditAnywhere, Category = "Gamepad")
	float UpperBoundIfLowerThanTresholdX = 0.0f;
	UPROPERTY(EditAnywhere, Category = "Gamepad")
	float UpperBoundIfLowerThanTresholdY = 0.0f;
	// The user setting ViewSensitivityY; the pad looks up with the stick pushed forward.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Gamepad")
	float GamepadInputPitchScale = -2.0f;
	// The user setting ViewSensitivityX.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Gamepad")
	float GamepadInputYawScale = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Gamepad")
	float InternalGamepadInputYawScale = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Gamepad")
	float InternalGamepadInputPitchScale = 1.0f;
	UPROPERTY(EditAnywhere, Category = "Gamepad")
	float AimingPadRotationMultiplier = 0.8f;
	UPROPERTY(EditAnywhere, Category = "Gamepad")
	float AimingSprintMultiplier = 0.6f;
	// Per-axis acceleration state, written by the player controller.
	float YawAccelerationTime = 0.0f;
	float YawAccelerationValue = 1.0f;
	float PitchAccelerationTime = 0.0f;
	float PitchAccelerationValue = 1.0f;
};
