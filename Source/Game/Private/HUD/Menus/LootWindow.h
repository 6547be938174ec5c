#pragma once

// ULootWindow: the player HUD's window onto an opened loot container.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "LootWindow.generated.h"

UCLASS(Blueprintable)
class ULootWindow : public UUserWidget
{
	GENERATED_BODY()

public:
	ULootWindow(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Closes the window; the widget blueprint animates it away.
	UFUNCTION(BlueprintImplementableEvent, Category = "Loot")
	void Hide();
};
