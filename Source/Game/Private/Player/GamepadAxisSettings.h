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

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	TObjectPtr<UCurveFloat> GamepadYawAccelerationCurve;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	TObjectPtr<UCurveFloat> GamepadPitchAccelerationCurve;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	float PadCursorMul = 0.45f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	float SpeedUpTurningOnPadInputTreshold = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	float UpperBoundIfLowerThanTresholdX = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	float UpperBoundIfLowerThanTresholdY = 0.0f;
	// The user setting ViewSensitivityY.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	float GamepadInputPitchScale = 1.0f;
	// The user setting ViewSensitivityX.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	float GamepadInputYawScale = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	float InternalGamepadInputYawScale = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	float InternalGamepadInputPitchScale = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	float AimingPadRotationMultiplier = 0.8f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	float AimingSprintMultiplier = 0.6f;
	// Per-axis acceleration state, written by the player controller.
	UPROPERTY(BlueprintReadWrite, Category = "Gamepad")
	float YawAccelerationTime = 0.0f;
	UPROPERTY(BlueprintReadWrite, Category = "Gamepad")
	float YawAccelerationValue = 0.0f;
	UPROPERTY(BlueprintReadWrite, Category = "Gamepad")
	float PitchAccelerationTime = 0.0f;
	UPROPERTY(BlueprintReadWrite, Category = "Gamepad")
	float PitchAccelerationValue = 0.0f;
};
