#pragma once

// FGamepadImagePair: the icons of one key for the two gamepad families the game tells apart.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"

#include "GamepadImagePair.generated.h"

class UTexture2D;

USTRUCT(BlueprintType)
struct FGamepadImagePair
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icons")
	TObjectPtr<UTexture2D> XBoxIcon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icons")
	TObjectPtr<UTexture2D> PSIcon;
};
