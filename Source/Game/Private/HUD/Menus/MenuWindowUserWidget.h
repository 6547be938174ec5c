#pragma once

// UMenuWindowUserWidget: a menu shown as a window over the game or over another menu.

#include "CoreMinimal.h"
#include "HUD/Menus/MenuUserWidget.h"

#include "MenuWindowUserWidget.generated.h"

UCLASS(Blueprintable)
class UMenuWindowUserWidget : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UMenuWindowUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
