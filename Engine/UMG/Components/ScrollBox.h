#pragma once

// Children stacked along the scroll axis at their desired size (padding included), filling the
// box across it, shifted by the scroll offset. The offset runs from 0 to the content's length
// minus the box's (GetScrollOffsetOfEnd); the mouse wheel and ScrollWidgetIntoView move it, and
// a widget inside that takes the keyboard focus is scrolled to NavigationDestination. Scrolling
// is immediate headless (an animated scroll lands at once).

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "Components/ScrollBoxSlot.h"
#include "Components/SlateWrapperTypes.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ScrollBox.generated.h"

// When the scroll box takes the mouse wheel (instead of passing it up).
UENUM(BlueprintType)
enum class EConsumeMouseWheel : uint8
{
	WhenScrollingPossible,
	Always,
	Never,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnUserScrolledEvent, float, CurrentOffset);

UCLASS()
class UScrollBox : public UPanelWidget
{
	GENERATED_BODY()

public:
	UScrollBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sets the offset along the scroll axis (clamped to 0..end once the box has been laid out).
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetScrollOffset(float NewScrollOffset);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	float GetScrollOffset() const { return DesiredScrollOffset; }
	// The offset that shows the end of the content (0 when it all fits).
	UFUNCTION(BlueprintCallable, Category = "Widget")
	float GetScrollOffsetOfEnd() const;
	// The part of the content shown (1 when it all fits) and where it starts, as fractions.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	float GetViewFraction() const;
	UFUNCTION(BlueprintCallable, Category = "Widget")
	float GetViewOffsetFraction() const;
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void ScrollToStart();
	// To the end, also when the content grows before the next layout.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void ScrollToEnd();
	// Scrolls so WidgetToFind (a child or any widget below one) sits at Destination, Padding
	// units from the edge. Done now when both have been laid out, else on the next layout.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void ScrollWidgetIntoView(UWidget* WidgetToFind, bool AnimateScroll = true,
		EDescendantScrollDestination ScrollDestination = EDescendantScrollDestination::IntoView, float Padding = 0.0f);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void EndInertialScrolling() {}

	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetOrientation(EOrientation NewOrientation) { Orientation = NewOrientation; }
	EOrientation GetOrientation() const { return Orientation; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetScrollBarVisibility(ESlateVisibility NewScrollBarVisibility) { ScrollBarVisibility = NewScrollBarVisibility; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetScrollbarThickness(const FVector2D& NewScrollbarThickness) { ScrollbarThickness = NewScrollbarThickness; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetScrollbarPadding(const FMargin& NewScrollbarPadding) { ScrollbarPadding = NewScrollbarPadding; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetAlwaysShowScrollbar(bool NewAlwaysShowScrollbar) { AlwaysShowScrollbar = NewAlwaysShowScrollbar; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetAllowOverscroll(bool NewAllowOverscroll) { AllowOverscroll = NewAllowOverscroll; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetConsumeMouseWheel(EConsumeMouseWheel NewConsumeMouseWheel) { ConsumeMouseWheel = NewConsumeMouseWheel; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetWheelScrollMultiplier(float NewWheelScrollMultiplier) { WheelScrollMultiplier = NewWheelScrollMultiplier; }

	FReply HandleMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FScrollBoxStyle WidgetStyle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FScrollBarStyle WidgetBarStyle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scroll")
	TEnumAsByte<EOrientation> Orientation = Orient_Vertical;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scroll")
	ESlateVisibility ScrollBarVisibility = ESlateVisibility::Visible;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scroll")
	EConsumeMouseWheel ConsumeMouseWheel = EConsumeMouseWheel::WhenScrollingPossible;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scroll")
	FVector2D ScrollbarThickness = FVector2D(9.0, 9.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scroll")
	FMargin ScrollbarPadding = FMargin(2.0f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scroll")
	bool AlwaysShowScrollbar = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scroll")
	bool AllowOverscroll = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scroll")
	bool bAnimateWheelScrolling = false;

	// Where a widget inside that takes the keyboard focus is scrolled to, and how far from the edge.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scroll")
	EDescendantScrollDestination NavigationDestination = EDescendantScrollDestination::IntoView;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scroll")
	float NavigationScrollPadding = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scroll")
	float WheelScrollMultiplier = 1.0f;

	// The user scrolled (wheel); the new offset.
	UPROPERTY(BlueprintAssignable, Category = "Scroll|Event")
	FOnUserScrolledEvent OnUserScrolled;

	// Slate units one wheel notch scrolls (times WheelScrollMultiplier).
	static constexpr float WheelScrollAmount = 48.0f;

protected:
	UClass* GetSlotClass() const override;
	FName GetScreenWidgetType() const override;
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;

	// Lays the children out at the current offset in the last geometry.
	void ArrangeContent(const FGeometry& AllottedGeometry);
	// Answers a pending scroll request from the children's geometry; true when it moved the offset.
	bool ResolvePendingScroll(const FGeometry& AllottedGeometry);
	float ClampOffset(float Offset) const;
	// Whether Widget lies below this box on screen.
	bool IsScreenDescendant(const UWidget* Widget) const;

	float DesiredScrollOffset = 0.0f;
	// Content and view lengths along the axis, from the last layout (negative: not laid out yet).
	float ContentLength = -1.0f;
	float ViewLength = -1.0f;
	bool bScrollToEndPending = false;

	struct FPendingScrollIntoView
	{
		TWeakObjectPtr<UWidget> Widget;
		EDescendantScrollDestination Destination = EDescendantScrollDestination::IntoView;
		float Padding = 0.0f;
	};
	TOptional<FPendingScrollIntoView> PendingScrollIntoView;
	// The keyboard focus as the last layout saw it (a change inside scrolls it into view).
	TWeakObjectPtr<UWidget> LastKeyboardFocus;
};
