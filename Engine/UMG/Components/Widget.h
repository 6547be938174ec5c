#pragma once

// UWidget: one element of a widget tree. Headless nothing is drawn, but what a game reads back
// is real: visibility (also through its ancestors), render transform and opacity, enabled state,
// tool tips, the parent panel and slot, the geometry of the last layout pass, focus, and the
// navigation rules focus moves by.
//
// Layout is two passes over a tree, run by the viewport every frame (or on request with
// ForceLayoutPrepass): PrepassLayout computes desired sizes bottom-up (a collapsed widget wants
// nothing), ArrangeWidget hands each widget its geometry top-down; panels override
// ComputeDesiredSize and ArrangeChildren.
//
// Input reaches widgets through the Handle* functions, called by the viewport's input routing
// along the focus path (keys) or the path under the cursor (pointer); they answer with an FReply.

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Components/Visual.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/Geometry.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"
#include "Types/SlateEnums.h"
#include "UObject/ObjectPtr.h"

#include "Widget.generated.h"

class APlayerController;
class SWidget;
class ULocalPlayer;
class UPanelSlot;
class UPanelWidget;
class UUserWidget;
class UWidgetNavigation;
class UWidgetTree;

// Translation, scale, shear and angle applied when the widget is drawn (not in layout).
USTRUCT(BlueprintType)
struct FWidgetTransform
{
	GENERATED_BODY()

	FWidgetTransform() = default;
	FWidgetTransform(const FVector2D& InTranslation, const FVector2D& InScale, const FVector2D& InShear, float InAngle)
		: Translation(InTranslation), Scale(InScale), Shear(InShear), Angle(InAngle)
	{
	}

	bool IsIdentity() const;
	bool operator==(const FWidgetTransform& Other) const
	{
		return Translation == Other.Translation && Scale == Other.Scale && Shear == Other.Shear && Angle == Other.Angle;
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Transform")
	FVector2D Translation = FVector2D::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Transform")
	FVector2D Scale = FVector2D(1.0, 1.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Transform")
	FVector2D Shear = FVector2D::ZeroVector;

	// Degrees, clockwise.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Transform")
	float Angle = 0.0f;
};

UCLASS(Abstract, BlueprintType)
class UWidget : public UVisual
{
	GENERATED_BODY()

public:
	UWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Visibility, appearance ----

	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual ESlateVisibility GetVisibility() const { return Visibility; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetVisibility(ESlateVisibility InVisibility);
	// Its own visibility is shown (Visible, HitTestInvisible, SelfHitTestInvisible).
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool IsVisible() const;
	// Shown, and so is every widget above it up to the root of its tree (and, for a user
	// widget's tree, the user widget and its own ancestors).
	bool IsVisibleThroughAncestors() const;
	// Whether the pointer can hit it: visible through its ancestors and neither it nor an
	// ancestor is HitTestInvisible, nor itself SelfHitTestInvisible.
	bool IsHitTestVisible() const;

	UFUNCTION(BlueprintCallable, Category = "Widget")
	float GetRenderOpacity() const { return RenderOpacity; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetRenderOpacity(float InOpacity);

	const FWidgetTransform& GetRenderTransform() const { return RenderTransform; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetRenderTransform(FWidgetTransform InTransform);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetRenderTranslation(FVector2D Translation);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetRenderScale(FVector2D Scale);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetRenderShear(FVector2D Shear);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetRenderTransformAngle(float Angle);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	float GetRenderTransformAngle() const { return RenderTransform.Angle; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetRenderTransformPivot(FVector2D Pivot) { RenderTransformPivot = Pivot; }

	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool GetIsEnabled() const { return bIsEnabled; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetIsEnabled(bool bInIsEnabled);
	// Enabled, and so is every ancestor (a disabled panel disables what it holds).
	bool IsEnabledThroughAncestors() const;

	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetToolTipText(const FText& InToolTipText) { ToolTipText = InToolTipText; }
	const FText& GetToolTipText() const { return ToolTipText; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetToolTip(UWidget* InToolTipWidget) { ToolTipWidget = InToolTipWidget; }
	UWidget* GetToolTip() const { return ToolTipWidget; }

	// ---- Tree ----

	// The panel holding it (null for a root).
	UFUNCTION(BlueprintCallable, Category = "Widget")
	UPanelWidget* GetParent() const;
	// The widget above it on screen: its panel, or for the root of a user widget's tree that
	// user widget. Focus paths and event bubbling walk this.
	UWidget* GetScreenParent() const;
	// Leaves its parent panel, or the viewport for a user widget shown there.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void RemoveFromParent();
	// The widget tree this belongs to, and the user widget owning that tree.
	UWidgetTree* GetWidgetTreeOwner() const;
	UUserWidget* GetOwningUserWidget() const;
	// The player of the user widget it belongs to.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	APlayerController* GetOwningPlayer() const;
	ULocalPlayer* GetOwningLocalPlayer() const;
	UWorld* GetWorld() const override;
	// Display label (the object name).
	FString GetDisplayLabel() const { return GetName(); }

	// ---- Screen widget and layout ----

	// Builds the screen-side handle once (and those of its children) and returns it.
	TSharedRef<SWidget> TakeWidget();
	// The handle if built, else null.
	TSharedPtr<SWidget> GetCachedWidget() const { return MyWidget; }
	void ReleaseSlateResources(bool bReleaseChildren) override;
	// Properties were changed directly; layout reads them live, so there is nothing to push.
	virtual void SynchronizeProperties() {}

	// The size it asked for in the last prepass, slate units.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	FVector2D GetDesiredSize() const { return DesiredSize; }
	// Where the last layout put it.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	const FGeometry& GetCachedGeometry() const { return CachedGeometry; }
	const FGeometry& GetTickSpaceGeometry() const { return CachedGeometry; }
	const FGeometry& GetPaintSpaceGeometry() const { return CachedGeometry; }
	// Whether a layout pass has given it geometry since it was added to the screen.
	bool HasValidGeometry() const { return bHasValidGeometry; }
	// Computes desired sizes for it and everything below it now.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void ForceLayoutPrepass();
	// Whether the last layout put any part of it inside the viewport (and it is shown).
	bool IsOnScreen() const;

	// Desired sizes, children first; collapsed widgets want zero.
	void PrepassLayout();
	// Stores its geometry, then arranges its children in it.
	void ArrangeWidget(const FGeometry& AllottedGeometry);
	// Forgets its geometry (and its children's), as when it leaves the screen.
	void InvalidateLayout();

	// ---- Focus ----

	// Whether it can take keyboard focus (buttons, check boxes, text fields, focusable user widgets).
	virtual bool SupportsKeyboardFocus() const { return false; }
	// Gives the focus of its owning player (user 0 without one) to it.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetFocus();
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetKeyboardFocus();
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetUserFocus(APlayerController* PlayerController);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool HasKeyboardFocus() const;
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool HasUserFocus(APlayerController* PlayerController) const;
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool HasAnyUserFocus() const;
	// It or a widget below it has the keyboard focus.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool HasFocusedDescendants() const;
	// It or a widget below it has the player's focus.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool HasUserFocusedDescendants(APlayerController* PlayerController) const;
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool HasMouseCapture() const;
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool IsHovered() const;

	// Explicit navigation: in Direction, focus goes to InWidget (the rule "Explicit").
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetNavigationRuleExplicit(EUINavigation Direction, UWidget* InWidget);
	// Escape, Stop or Wrap in Direction.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetNavigationRuleBase(EUINavigation Direction, EUINavigationRule Rule);
	UWidgetNavigation* GetNavigation() const { return Navigation; }

	// ---- Input, called by the routing ----

	virtual FReply HandlePreviewKeyDown(const FGeometry& /*MyGeometry*/, const FKeyEvent& /*InKeyEvent*/) { return FReply::Unhandled(); }
	virtual FReply HandleKeyDown(const FGeometry& /*MyGeometry*/, const FKeyEvent& /*InKeyEvent*/) { return FReply::Unhandled(); }
	virtual FReply HandleKeyUp(const FGeometry& /*MyGeometry*/, const FKeyEvent& /*InKeyEvent*/) { return FReply::Unhandled(); }
	virtual FReply HandleAnalogValueChanged(const FGeometry& /*MyGeometry*/, const FAnalogInputEvent& /*InAnalogEvent*/) { return FReply::Unhandled(); }
	virtual FReply HandlePreviewMouseButtonDown(const FGeometry& /*MyGeometry*/, const FPointerEvent& /*MouseEvent*/) { return FReply::Unhandled(); }
	virtual FReply HandleMouseButtonDown(const FGeometry& /*MyGeometry*/, const FPointerEvent& /*MouseEvent*/) { return FReply::Unhandled(); }
	virtual FReply HandleMouseButtonUp(const FGeometry& /*MyGeometry*/, const FPointerEvent& /*MouseEvent*/) { return FReply::Unhandled(); }
	virtual FReply HandleMouseMove(const FGeometry& /*MyGeometry*/, const FPointerEvent& /*MouseEvent*/) { return FReply::Unhandled(); }
	virtual FReply HandleMouseWheel(const FGeometry& /*MyGeometry*/, const FPointerEvent& /*MouseEvent*/) { return FReply::Unhandled(); }
	virtual void HandleMouseEnter(const FGeometry& /*MyGeometry*/, const FPointerEvent& /*MouseEvent*/) {}
	virtual void HandleMouseLeave(const FPointerEvent& /*MouseEvent*/) {}
	// The focus arrived at it or left it (not its descendants).
	virtual FReply HandleFocusReceived(const FGeometry& /*MyGeometry*/, const FFocusEvent& /*InFocusEvent*/) { return FReply::Unhandled(); }
	virtual void HandleFocusLost(const FFocusEvent& /*InFocusEvent*/) {}
	// The focus path changed: it is or is no longer on it (the widget or a descendant).
	virtual void HandleFocusChanging(bool /*bFocusInside*/) {}
	// A navigation in the focus path; Handled stops the move (the widget moved focus itself).
	virtual FReply HandleNavigation(const FGeometry& /*MyGeometry*/, const FNavigationEvent& /*InNavigationEvent*/) { return FReply::Unhandled(); }

	// ---- Children for generic walks (panels and user widgets answer) ----

	// The widgets directly below it in the screen tree: a panel's children, a user widget's root.
	virtual void GetScreenChildren(TArray<UWidget*>& /*OutChildren*/) const {}
	// Calls Visit for it and every widget below it, depth first, parents before children.
	void ForEachScreenWidget(const TFunctionRef<void(UWidget*)>& Visit);

	// ---- Properties ----

	// The slot of the panel it is in (null for a root).
	UPROPERTY(Instanced, BlueprintReadOnly, Category = "Layout")
	TObjectPtr<UPanelSlot> Slot = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	ESlateVisibility Visibility = ESlateVisibility::Visible;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	uint8 bIsEnabled : 1;

	// A widget blueprint marks the widgets its graph can reach by name.
	UPROPERTY()
	uint8 bIsVariable : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	FText ToolTipText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	TObjectPtr<UWidget> ToolTipWidget = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rendering")
	float RenderOpacity = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Render Transform")
	FWidgetTransform RenderTransform;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Render Transform")
	FVector2D RenderTransformPivot = FVector2D(0.5, 0.5);

	// Per-direction navigation rules (null: escape in every direction).
	UPROPERTY(Instanced)
	TObjectPtr<UWidgetNavigation> Navigation = nullptr;

protected:
	// Makes the screen-side handle; subclasses name their kind.
	virtual TSharedRef<SWidget> RebuildWidget();
	virtual FName GetScreenWidgetType() const;
	friend class SWidget;

	// The size it asks for, from its own content (and its children's desired sizes, which are
	// computed first). Not called while collapsed.
	virtual FVector2D ComputeDesiredSize() const { return FVector2D::ZeroVector; }
	// Places its children inside AllottedGeometry (panels).
	virtual void ArrangeChildren(const FGeometry& /*AllottedGeometry*/) {}
	// A property that changes desired size or arrangement was set.
	void InvalidateLayoutAndVolatility() {}

	// Makes sure Navigation exists.
	UWidgetNavigation* GetOrCreateNavigation();

	TSharedPtr<SWidget> MyWidget;
	FVector2D DesiredSize = FVector2D::ZeroVector;
	FGeometry CachedGeometry;
	bool bHasValidGeometry = false;
};
