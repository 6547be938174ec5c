#pragma once

// FMyActionMapping: one binding the player chose, stored in the user-settings file.

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

#include "MyActionMapping.generated.h"

USTRUCT(BlueprintType)
struct FMyActionMapping
{
	GENERATED_BODY()

	// Input action or axis name.
	UPROPERTY(Config, EditAnywhere, BlueprintReadWrite, Category = "Input")
	FName Action;
	UPROPERTY(Config, EditAnywhere, BlueprintReadWrite, Category = "Input")
	bool bIsAxis = false;
	// Axis direction; its sign selects the half of an axis.
	UPROPERTY(Config, EditAnywhere, BlueprintReadWrite, Category = "Input")
	float Scale = 0.0f;
	UPROPERTY(Config, EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey Key1;
	UPROPERTY(Config, EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey Key2;
	UPROPERTY(Config, EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey GamepadKey;
	// The gamepad key must be held.
	UPROPERTY(Config, EditAnywhere, BlueprintReadWrite, Category = "Input")
	bool bHold = false;
};
