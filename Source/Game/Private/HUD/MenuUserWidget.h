#pragma once

// UMenuUserWidget: base of the game's menu widgets. Menus follow whether the player uses a gamepad.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "MenuUserWidget.generated.h"

UCLASS(Blueprintable)
class UMenuUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UMenuUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The module-wide using-controller flag.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Input")
	static bool IsUsingController();

	// Called on every menu widget when the using-controller flag changes.
	UFUNCTION(BlueprintImplementableEvent, Category = "Input")
	void HandleUsingController();
};
