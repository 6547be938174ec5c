#pragma once

// UCompassWidget: the HUD's compass; the main HUD moves it with the first-person sway.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "CompassWidget.generated.h"

UCLASS(Blueprintable)
class UCompassWidget : public UUserWidget
{
	GENERATED_BODY()
};
