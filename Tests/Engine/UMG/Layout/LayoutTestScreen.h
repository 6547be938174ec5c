#pragma once

// A user widget the viewport tests show; they build its tree in code.

#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Blueprint/UserWidget.h"

#include "LayoutTestScreen.generated.h"

UCLASS()
class ULayoutTestScreen : public UUserWidget
{
	GENERATED_BODY()
};
