/*
 * Gives UWidget its focus requests, its focus, capture and hover queries, and its per-direction
 * navigation rules. Each focus setter picks a user index and hands it to GiveFocus, which drops
 * the request if the widget has no screen side yet. Queries go straight to the application, so no
 * focus state is kept here. Navigation rules are stored in a navigation object made on the first
 * rule set.
 */
#include "Components/Widget.h"
#include "Components/WidgetNavigation.h"
#include "Engine/LocalPlayer.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerController.h"
#include "Widgets/SWidget.h"

// The focus and navigation side of UWidget: it asks the application, which keeps the focus.

DEFINE_LOG_CATEGORY_STATIC(LogWidgetFocus, Log, All);

namespace WidgetFocusPrivate
{
// The user a player's focus belongs to: its local player's controller id (user 0 without one).
uint32 UserIndexFor(const APlayerController* PlayerController)
{
	const ULocalPlayer* LocalPlayer = PlayerController ? PlayerController->GetLocalPlayer() : nullptr;
	// A negative controller id is clamped before the cast: -1 gives user 0 instead of wrapping to
	// 4294967295.
	return LocalPlayer ? uint32(FMath::Max(0, LocalPlayer->GetControllerId())) : 0u;
}

void GiveFocus(UWidget& Widget, uint32 UserIndex)
{
	if (!Widget.GetCachedWidget().IsValid())
	{
		// Nothing on screen to focus yet.
		return;
	}
	if (!Widget.SupportsKeyboardFocus())
	{
		// This only logs; the request still goes to the application below.
		UE_LOG(LogWidgetFocus, Verbose, TEXT("%s does not take keyboard focus; the nearest widget above it that does gets it"), *Widget.GetName());
	}
	FSlateApplication::Get().SetUserFocus(UserIndex, &Widget, EFocusCause::SetDirectly);
}
} // namespace WidgetFocusPrivate

void UWidget::SetFocus()
{
	WidgetFocusPrivate::GiveFocus(*this, WidgetFocusPrivate::UserIndexFor(GetOwningPlayer()));
}

void UWidget::SetKeyboardFocus()
{
	// User 0 is fixed here whoever owns the widget, whereas SetFocus follows the owning player.
	WidgetFocusPrivate::GiveFocus(*this, 0);
}

void UWidget::SetUserFocus(APlayerController* PlayerController)
{
	// Checked here because UserIndexFor turns a null controller, or one without a local player,
	// into user 0, and the call would then move that user's focus.
	if (PlayerController == nullptr || !PlayerController->IsLocalController() || PlayerController->GetLocalPlayer() == nullptr)
	{
		UE_LOG(LogWidgetFocus, Warning, TEXT("SetUserFocus on %s needs a local player controller"), *GetName());
		return;
	}
	WidgetFocusPrivate::GiveFocus(*this, WidgetFocusPrivate::UserIndexFor(PlayerController));
}

bool UWidget::HasKeyboardFocus() const
{
	return FSlateApplication::Get().HasUserFocus(this, 0);
}

bool UWidget::HasUserFocus(APlayerController* PlayerController) const
{
	// The null test comes first, else a missing controller would be answered with user 0's focus.
	return PlayerController && FSlateApplication::Get().HasUserFocus(this, WidgetFocusPrivate::UserIndexFor(PlayerController));
}

bool UWidget::HasAnyUserFocus() const
{
	return FSlateApplication::Get().HasAnyUserFocus(this);
}

bool UWidget::HasFocusedDescendants() const
{
	return FSlateApplication::Get().HasUserFocusedDescendants(this, 0);
}

bool UWidget::HasUserFocusedDescendants(APlayerController* PlayerController) const
{
	return PlayerController && FSlateApplication::Get().HasUserFocusedDescendants(this, WidgetFocusPrivate::UserIndexFor(PlayerController));
}

bool UWidget::HasMouseCapture() const
{
	return FSlateApplication::Get().HasMouseCapture(this);
}

bool UWidget::IsHovered() const
{
	return FSlateApplication::Get().IsHovered(this);
}

UWidgetNavigation* UWidget::GetOrCreateNavigation()
{
	if (Navigation == nullptr)
	{
		Navigation = NewObject<UWidgetNavigation>(this, UWidgetNavigation::StaticClass());
	}
	return Navigation;
}

void UWidget::SetNavigationRuleExplicit(EUINavigation Direction, UWidget* InWidget)
{
	// A null InWidget still leaves the rule Explicit, with no target and the name None.
	FWidgetNavigationData& Data = GetOrCreateNavigation()->GetNavigationData(Direction);
	Data.Rule = EUINavigationRule::Explicit;
	Data.Widget = InWidget;
	Data.WidgetToFocus = InWidget ? InWidget->GetFName() : NAME_None;
}

void UWidget::SetNavigationRuleBase(EUINavigation Direction, EUINavigationRule Rule)
{
	// Refused before GetOrCreateNavigation runs, so a rejected call neither creates the object nor
	// changes an existing rule.
	if (Rule == EUINavigationRule::Explicit || Rule == EUINavigationRule::Custom || Rule == EUINavigationRule::CustomBoundary)
	{
		UE_LOG(LogWidgetFocus, Warning, TEXT("SetNavigationRuleBase on %s takes Escape, Stop or Wrap; use SetNavigationRuleExplicit for a target"),
			*GetName());
		return;
	}
	FWidgetNavigationData& Data = GetOrCreateNavigation()->GetNavigationData(Direction);
	Data.Rule = Rule;
	// Drops the target left by an earlier explicit rule, so pointer and name never outlive the
	// rule they belong to.
	Data.Widget = nullptr;
	Data.WidgetToFocus = NAME_None;
}
