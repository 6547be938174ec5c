#pragma once

// Widgets the input tests show: a fixed-size leaf, a menu of buttons in a vertical box that
// counts clicks and records the events it sees, and a panel that records pointer events.

#include "CoreMinimal.h"
// WidgetTree.h casts in a template without including the casts itself.
#include "Templates/Casts.h"
#include "Blueprint/UserWidget.h"
#include "Components/Button.h"
#include "Components/Widget.h"

#include "InputTestTypes.generated.h"

class UVerticalBox;

UCLASS()
class UInputTestLeaf : public UWidget
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FVector2D FixedSize = FVector2D(200.0, 50.0);

protected:
	FVector2D ComputeDesiredSize() const override { return FixedSize; }
};

// A button that counts its own events (dynamic delegates bind to UFUNCTIONs).
UCLASS()
class UInputTestButtonListener : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UButton* Button);

	UFUNCTION()
	void HandleClicked() { Log.Add(TEXT("Clicked")); }
	UFUNCTION()
	void HandlePressed() { Log.Add(TEXT("Pressed")); }
	UFUNCTION()
	void HandleReleased() { Log.Add(TEXT("Released")); }
	UFUNCTION()
	void HandleHovered() { Log.Add(TEXT("Hovered")); }
	UFUNCTION()
	void HandleUnhovered() { Log.Add(TEXT("Unhovered")); }

	int32 Count(const TCHAR* Event) const;

	TArray<FString> Log;
};

// Three (or NumButtons) buttons stacked in a vertical box; records keys and focus-path changes.
UCLASS()
class UInputTestMenu : public UUserWidget
{
	GENERATED_BODY()

public:
	UButton* GetButton(int32 Index) const { return Buttons.IsValidIndex(Index) ? Buttons[Index].Get() : nullptr; }
	UInputTestButtonListener* GetListener(int32 Index) const { return Listeners.IsValidIndex(Index) ? Listeners[Index].Get() : nullptr; }

	UPROPERTY()
	TArray<TObjectPtr<UButton>> Buttons;

	UPROPERTY()
	TArray<TObjectPtr<UInputTestButtonListener>> Listeners;

	UPROPERTY()
	TObjectPtr<UVerticalBox> Box = nullptr;

	// Keys it answers Handled to in key down.
	TArray<FKey> KeysToHandle;
	TArray<FString> Events;

	static int32 NumButtonsToBuild;

protected:
	void NativeOnInitialized() override;
	FReply NativeOnPreviewKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
	FReply NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
	FReply NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
	void NativeOnAddedToFocusPath(const FFocusEvent& InFocusEvent) override;
	void NativeOnRemovedFromFocusPath(const FFocusEvent& InFocusEvent) override;
};

// A focusable user widget with nothing inside: it records what reaches it.
UCLASS()
class UInputTestPanel : public UUserWidget
{
	GENERATED_BODY()

public:
	TArray<FString> Events;
	bool bHandleMouseDown = false;
	int32 TickCount = 0;

protected:
	void NativeOnInitialized() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
	FReply NativeOnMouseButtonDown(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent) override;
	FReply NativeOnMouseMove(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent) override;
	FReply NativeOnAnalogValueChanged(const FGeometry& InGeometry, const FAnalogInputEvent& InAnalogEvent) override;
	FReply NativeOnFocusReceived(const FGeometry& InGeometry, const FFocusEvent& InFocusEvent) override;
	void NativeOnFocusLost(const FFocusEvent& InFocusEvent) override;
};
