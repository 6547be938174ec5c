#pragma once

// UMenuUserWidget: base of the game's menu widgets. All of them share one input state: whether the
// player uses a gamepad, the navigation key held and the left stick, which the tick turns into
// navigation events that repeat while held. Keys registered by key-input children map to named
// actions.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "InputCoreTypes.h"
#include "Types/SlateEnums.h"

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

	// Called on every menu widget when the using-controller flag may have changed.
	UFUNCTION(BlueprintImplementableEvent, Category = "Input")
	void HandleUsingController();

	UFUNCTION(BlueprintCallable, Category = "Input")
	void ClearAnalogInput();

	UFUNCTION(BlueprintCallable, Category = "Input")
	static void ClearHoldedNavKey();

	UFUNCTION(BlueprintNativeEvent, Category = "Input")
	bool HandleCustomInput(FName Action);

	// Remembers a navigation key's direction; a registered key runs its action.
	UFUNCTION(BlueprintCallable, Category = "Input")
	bool HandleKeyDown(FKey Key);
	// The widget's own key handler stays callable beside the menu's.
	using UUserWidget::HandleKeyDown;

	UFUNCTION(BlueprintNativeEvent, Category = "Input")
	bool HandleNavigationInput(EUINavigation Direction);

	// Filled by key-input children when they are constructed.
	TMap<FKey, FName> KeyActionMap;

	// Shared by every menu, so a menu opened from another continues from where the input stands.
	struct FNavigationState
	{
		EUINavigation KeyNavigationDirection = EUINavigation::Invalid;
		EUINavigation LastNavigationDirection = EUINavigation::Invalid;
		float NavigationHoldTime = 0.f;
		bool bNavigationRepeating = false;
		float AnalogX = 0.f;
		float AnalogY = 0.f;
	};
	static FNavigationState& GetNavigationState();

	// Seconds a direction is held before it repeats, and between later repeats.
	static constexpr float FirstRepeatDelay = 0.5f;
	static constexpr float RepeatDelay = 0.04f;

protected:
	// A menu put on screen starts with no held key and a centred stick.
	void NativeConstruct() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
	FReply NativeOnPreviewKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
	FReply NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
	FReply NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
	FReply NativeOnAnalogValueChanged(const FGeometry& InGeometry, const FAnalogInputEvent& InAnalogEvent) override;
	FReply NativeOnPreviewMouseButtonDown(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent) override;
	FReply NativeOnMouseMove(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent) override;
};
