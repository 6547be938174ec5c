#pragma once

// UDeathScreen: the window shown after the player's death or a failed game; its blueprint lays it out.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "DeathScreen.generated.h"

UCLASS(Blueprintable)
class UDeathScreen : public UUserWidget
{
	GENERATED_BODY()

public:
	UDeathScreen(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Death")
	void ShowWindow(int32 WindowIndex, int32 FocusIndex);

	// Shows the reason of the death or failure.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Death")
	void Show(const FText& Reason);
};
