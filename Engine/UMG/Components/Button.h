#pragma once

// UButton: a clickable panel of one child. Pointer: pressing over it presses it and captures
// the mouse, releasing over it clicks (per ClickMethod). Keys: accept pressed presses it,
// released clicks (per PressMethod). Hovered and unhovered follow the cursor. It takes keyboard
// focus while IsFocusable.

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"
#include "Styling/SlateTypes.h"
#include "UObject/ScriptDelegates.h"

#include "Button.generated.h"

// When a pointer press counts as a click.
UENUM(BlueprintType)
namespace EButtonClickMethod
{
	enum Type : int
	{
		// Down over the button, then up over it.
		DownAndUp,
		// As soon as it goes down.
		MouseDown,
		// When it comes up over the button, wherever it went down.
		MouseUp,
		// Up over the button without the pointer having moved off it.
		PreciseClick,
	};
}

UENUM(BlueprintType)
namespace EButtonTouchMethod
{
	enum Type : int
	{
		DownAndUp,
		Down,
		PreciseTap,
	};
}

// When an accept key counts as a click.
UENUM(BlueprintType)
namespace EButtonPressMethod
{
	enum Type : int
	{
		// Press on key down, click on key up.
		DownAndUp,
		// Click on key down.
		ButtonPress,
		// Click on key up.
		ButtonRelease,
	};
}

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonClickedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonPressedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonReleasedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonHoverEvent);

UCLASS()
class UButton : public UContentWidget
{
	GENERATED_BODY()

public:
	UButton(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Button|Appearance")
	void SetStyle(const FButtonStyle& InStyle) { WidgetStyle = InStyle; }
	const FButtonStyle& GetStyle() const { return WidgetStyle; }
	UFUNCTION(BlueprintCallable, Category = "Button|Appearance")
	void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	FLinearColor GetColorAndOpacity() const { return ColorAndOpacity; }
	UFUNCTION(BlueprintCallable, Category = "Button|Appearance")
	void SetBackgroundColor(FLinearColor InBackgroundColor) { BackgroundColor = InBackgroundColor; }
	FLinearColor GetBackgroundColor() const { return BackgroundColor; }

	// Held down by a pointer or an accept key.
	UFUNCTION(BlueprintCallable, Category = "Button")
	bool IsPressed() const { return bIsPressed; }

	UFUNCTION(BlueprintCallable, Category = "Button")
	void SetClickMethod(EButtonClickMethod::Type InClickMethod) { ClickMethod = InClickMethod; }
	EButtonClickMethod::Type GetClickMethod() const { return ClickMethod; }
	UFUNCTION(BlueprintCallable, Category = "Button")
	void SetTouchMethod(EButtonTouchMethod::Type InTouchMethod) { TouchMethod = InTouchMethod; }
	EButtonTouchMethod::Type GetTouchMethod() const { return TouchMethod; }
	UFUNCTION(BlueprintCallable, Category = "Button")
	void SetPressMethod(EButtonPressMethod::Type InPressMethod) { PressMethod = InPressMethod; }
	EButtonPressMethod::Type GetPressMethod() const { return PressMethod; }
	bool GetIsFocusable() const { return IsFocusable; }

	// The brush and foreground of the current state (disabled, pressed, hovered, normal).
	const FSlateBrush& GetCurrentBrush() const;
	const FSlateColor& GetCurrentForeground() const;

	bool SupportsKeyboardFocus() const override { return IsFocusable; }
	void ReleaseSlateResources(bool bReleaseChildren) override;

	FReply HandleKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	FReply HandleKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	FReply HandleMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply HandleMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply HandleMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	void HandleMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	void HandleMouseLeave(const FPointerEvent& MouseEvent) override;
	void HandleFocusLost(const FFocusEvent& InFocusEvent) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FButtonStyle WidgetStyle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FLinearColor ColorAndOpacity = FLinearColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FLinearColor BackgroundColor = FLinearColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TEnumAsByte<EButtonClickMethod::Type> ClickMethod = EButtonClickMethod::DownAndUp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TEnumAsByte<EButtonTouchMethod::Type> TouchMethod = EButtonTouchMethod::DownAndUp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TEnumAsByte<EButtonPressMethod::Type> PressMethod = EButtonPressMethod::DownAndUp;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Interaction")
	bool IsFocusable = true;

	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnButtonClickedEvent OnClicked;

	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnButtonPressedEvent OnPressed;

	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnButtonReleasedEvent OnReleased;

	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnButtonHoverEvent OnHovered;

	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnButtonHoverEvent OnUnhovered;

protected:
	UClass* GetSlotClass() const override;
	// The content plus the slot's padding and the style's padding of the current state.
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;

private:
	void Press();
	void Release();
	// Raises OnClicked (the button may be gone after it).
	void Click();

	bool bIsPressed = false;
	bool bPointerPressed = false;
	bool bKeyPressed = false;
	bool bHovered = false;
	// The pointer left the button since it went down (PreciseClick).
	bool bPointerMovedOff = false;
};
