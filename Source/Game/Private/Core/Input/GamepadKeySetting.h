#pragma once

// FGamepadKeySetting: one action's gamepad binding in a gamepad preset.

#include "CoreMinimal.h"
#include "Core/Settings/GameOption.h"
#include "InputCoreTypes.h"

#include "GamepadKeySetting.generated.h"

USTRUCT(BlueprintType)
struct FGamepadKeySetting
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey Key;

	// The key must be held for the action to fire.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	bool bHold = false;

	// The option the menus show for this binding.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	EGameOption GameOption = EGameOption::None;

	// The input action name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FName Name;

	// The action is bound to CombinationKey instead of Key.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	bool bCombination = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey CombinationKey;
};
