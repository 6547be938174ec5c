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

	// Shared by every menu: the last navigation key's direction and the gamepad's left stick, so a
	// menu opened from another continues from where the input stands.
	struct FNavigationState
	{
		uint8 LastDirection = 7;
		float LeftStickX = 0.f;
		float LeftStickY = 0.f;
	};
	static constexpr uint8 NoNavigationDirection = 7;
	static FNavigationState& GetNavigationState();

protected:
	// A menu put on screen starts with no remembered navigation.
	void NativeConstruct() override;
};
