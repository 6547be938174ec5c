#pragma once

// UMenuScreenCardWidget: a screen card shown inside a menu window; its buttons are the blueprint's.

#include "CoreMinimal.h"
#include "HUD/Menus/MenuUserWidget.h"

#include "MenuScreenCardWidget.generated.h"

UCLASS(Blueprintable)
class UMenuScreenCardWidget : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent, Category = "Menu")
	FName OnMenuButtonClicked(int32 ID);
};
