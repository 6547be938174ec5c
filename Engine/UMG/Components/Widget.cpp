/*
 * Keeps a widget's state and walks the screen tree to answer questions that depend on more than
 * one widget. Upward walks go through GetScreenParent, which also crosses from a nested tree into
 * the user widget that owns it; downward walks go through GetScreenChildren. PrepassLayout has to
 * run before ArrangeWidget, since arranging relies on the desired sizes it stores. TakeWidget and
 * ReleaseSlateResources make and drop the screen handle, and releasing also forgets the cached
 * geometry.
 */
#include "Components/Widget.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Widgets/SWidget.h"

bool FWidgetTransform::IsIdentity() const
{
	// Exact comparison with the defaults: an angle of 360 looks the same on screen but is not
	// identity.
	return *this == FWidgetTransform();
}

UWidget::UWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Bit-fields, so their defaults are set here and not beside the declarations.
	bIsEnabled = true;
	bIsVariable = true;
}

// ---- Visibility, appearance ----

void UWidget::SetVisibility(ESlateVisibility InVisibility)
{
	Visibility = InVisibility;
}

bool UWidget::IsVisible() const
{
	return UMGVisibility::IsVisible(GetVisibility());
}

bool UWidget::IsVisibleThroughAncestors() const
{
	for (const UWidget* Widget = this; Widget; Widget = Widget->GetScreenParent())
	{
		if (!Widget->IsVisible())
		{
			return false;
		}
	}
	return true;
}

bool UWidget::IsHitTestVisible() const
{
	const ESlateVisibility Own = GetVisibility();
	// SelfHitTestInvisible counts only on the widget itself, so the ancestor loop below looks for
	// HitTestInvisible alone.
	if (Own == ESlateVisibility::HitTestInvisible || Own == ESlateVisibility::SelfHitTestInvisible || !IsVisibleThroughAncestors())
	{
		return false;
	}
	for (const UWidget* Ancestor = GetScreenParent(); Ancestor; Ancestor = Ancestor->GetScreenParent())
	{
		if (Ancestor->GetVisibility() == ESlateVisibility::HitTestInvisible)
		{
			return false;
		}
	}
	return true;
}

void UWidget::SetRenderOpacity(float InOpacity)
{
	RenderOpacity = InOpacity;
}

void UWidget::SetRenderTransform(FWidgetTransform InTransform)
{
	RenderTransform = InTransform;
}

void UWidget::SetRenderTranslation(FVector2D Translation)
{
	RenderTransform.Translation = Translation;
}

void UWidget::SetRenderScale(FVector2D Scale)
{
	RenderTransform.Scale = Scale;
}

void UWidget::SetRenderShear(FVector2D Shear)
{
	RenderTransform.Shear = Shear;
}

void UWidget::SetRenderTransformAngle(float Angle)
{
	RenderTransform.Angle = Angle;
}

void UWidget::SetIsEnabled(bool bInIsEnabled)
{
	bIsEnabled = bInIsEnabled;
}

bool UWidget::IsEnabledThroughAncestors() const
{
	for (const UWidget* Widget = this; Widget; Widget = Widget->GetScreenParent())
	{
		if (!Widget->GetIsEnabled())
		{
			return false;
		}
	}
	return true;
}

// ---- Tree ----

UPanelWidget* UWidget::GetParent() const
{
	return Slot ? Slot->Parent.Get() : nullptr;
}

UWidget* UWidget::GetScreenParent() const
{
	// The panel comes first; only a widget without one can be the root of a user widget's tree.
	if (UPanelWidget* Parent = GetParent())
	{
		return Parent;
	}
	UUserWidget* Owner = GetOwningUserWidget();
	if (Owner && Owner != this && Owner->GetRootWidget() == this)
	{
		return Owner;
	}
	return nullptr;
}

void UWidget::RemoveFromParent()
{
	if (UPanelWidget* Parent = GetParent())
	{
		Parent->RemoveChild(this);
	}
}

UWidgetTree* UWidget::GetWidgetTreeOwner() const
{
	return GetTypedOuter<UWidgetTree>();
}

UUserWidget* UWidget::GetOwningUserWidget() const
{
	if (UWidgetTree* Tree = GetWidgetTreeOwner())
	{
		// Null when the tree belongs to something other than a user widget; the search below is
		// then not tried.
		return Cast<UUserWidget>(Tree->GetOuter());
	}
	// Widgets made in code directly inside a user widget belong to it too.
	return GetTypedOuter<UUserWidget>();
}

APlayerController* UWidget::GetOwningPlayer() const
{
	// A user widget answers for itself, even when it is nested in another one.
	if (const UUserWidget* Self = Cast<UUserWidget>(this))
	{
		return Self->GetOwningPlayer();
	}
	UUserWidget* Owner = GetOwningUserWidget();
	return Owner ? Owner->GetOwningPlayer() : nullptr;
}

ULocalPlayer* UWidget::GetOwningLocalPlayer() const
{
	APlayerController* Player = GetOwningPlayer();
	return Player ? Player->GetLocalPlayer() : nullptr;
}

UWorld* UWidget::GetWorld() const
{
	// The class default object belongs to no world, so its outers are not searched.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	if (UUserWidget* Owner = GetOwningUserWidget())
	{
		return Owner->GetWorld();
	}
	return Super::GetWorld();
}

// ---- Screen widget and layout ----

TSharedRef<SWidget> UWidget::TakeWidget()
{
	if (MyWidget.IsValid())
	{
		return MyWidget.ToSharedRef();
	}
	// Kept locally: a construct handler may release this widget again.
	TSharedRef<SWidget> Built = RebuildWidget();
	// Stored before the children are built and construct handlers run, so a nested TakeWidget call
	// returns this handle and does not build a second one.
	MyWidget = Built;
	TArray<UWidget*> Children;
	GetScreenChildren(Children);
	for (UWidget* Child : Children)
	{
		if (Child)
		{
			Child->TakeWidget();
		}
	}
	// A user widget constructs after everything inside it has.
	if (UUserWidget* UserWidget = Cast<UUserWidget>(this))
	{
		UserWidget->NotifyConstructed();
	}
	return Built;
}

void UWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyWidget.Reset();
	bHasValidGeometry = false;
	CachedGeometry = FGeometry();
}

void UWidget::ForceLayoutPrepass()
{
	PrepassLayout();
}

// Its last geometry against the game viewport's pixel rectangle.
bool UWidget::IsOnScreen() const
{
	// Cached geometry outlives a change of visibility, so both are checked.
	if (!bHasValidGeometry || !MyWidget.IsValid() || !IsVisibleThroughAncestors())
	{
		return false;
	}
	UGameViewportClient* Viewport = nullptr;
	if (UWorld* World = GetWorld())
	{
		if (UGameInstance* GameInstance = World->GetGameInstance())
		{
			Viewport = GameInstance->GetGameViewportClient();
		}
	}
	if (!Viewport && GEngine)
	{
		Viewport = GEngine->GameViewport;
	}
	if (!Viewport)
	{
		return false;
	}
	FVector2D ViewportSize = FVector2D::ZeroVector;
	Viewport->GetViewportSize(ViewportSize);
	const FVector2D Min = CachedGeometry.GetAbsolutePosition();
	const FVector2D Max = Min + CachedGeometry.GetAbsoluteSize();
	// Strict comparisons: a widget that only touches an edge is off screen. In a 1920 wide
	// viewport, Min.X 1919 still counts and 1920 does not.
	return Max.X > 0.0 && Max.Y > 0.0 && Min.X < ViewportSize.X && Min.Y < ViewportSize.Y;
}

void UWidget::PrepassLayout()
{
	if (!UMGVisibility::TakesSpace(GetVisibility()))
	{
		// The children are skipped too, so they keep the desired sizes of an earlier pass.
		DesiredSize = FVector2D::ZeroVector;
		return;
	}
	TArray<UWidget*> Children;
	GetScreenChildren(Children);
	for (UWidget* Child : Children)
	{
		if (Child)
		{
			Child->PrepassLayout();
		}
	}
	DesiredSize = ComputeDesiredSize();
}

void UWidget::ArrangeWidget(const FGeometry& AllottedGeometry)
{
	CachedGeometry = AllottedGeometry;
	bHasValidGeometry = true;
	// The geometry is stored even for a collapsed widget, but its children are not arranged and
	// keep what they had.
	if (UMGVisibility::TakesSpace(GetVisibility()))
	{
		ArrangeChildren(AllottedGeometry);
	}
}

void UWidget::InvalidateLayout()
{
	ForEachScreenWidget([](UWidget* Widget)
	{
		Widget->bHasValidGeometry = false;
		Widget->CachedGeometry = FGeometry();
	});
}

void UWidget::ForEachScreenWidget(const TFunctionRef<void(UWidget*)>& Visit)
{
	Visit(this);
	TArray<UWidget*> Children;
	GetScreenChildren(Children);
	for (UWidget* Child : Children)
	{
		if (Child)
		{
			Child->ForEachScreenWidget(Visit);
		}
	}
}

TSharedRef<SWidget> UWidget::RebuildWidget()
{
	return MakeShared<SWidget>(this);
}

FName UWidget::GetScreenWidgetType() const
{
	// Named after the native class: a text block is an "STextBlock".
	const UClass* Class = GetClass();
	// Blueprint classes are skipped up to the first native one: a Blueprint made from UUserWidget
	// gives "SUserWidget".
	while (Class && !Class->IsNative())
	{
		Class = Class->GetSuperClass();
	}
	return FName(*(FString(TEXT("S")) + (Class ? Class->GetName() : FString(TEXT("Widget")))));
}
