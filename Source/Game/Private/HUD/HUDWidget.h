#pragma once

// UHUDWidget: the main HUD widget, held by the player controller.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "HUDWidget.generated.h"

UCLASS(Blueprintable)
class UHUDWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UHUDWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
