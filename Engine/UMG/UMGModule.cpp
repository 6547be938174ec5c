#include "Blueprint/GameViewportSubsystem.h"
#include "Components/Widget.h"
#include "Engine/GameViewportClient.h"
#include "Engine/GameViewportWidgetHooks.h"
#include "Framework/Application/SlateApplication.h"
#include "InputKeyEventArgs.h"

// The widget system hooks itself into the game viewport when the program starts: input goes
// through the widgets first, and every viewport frame lays them out and ticks them.

namespace UMGModulePrivate
{
struct FInstaller
{
	FInstaller()
	{
		FGameViewportWidgetHooks& Hooks = FGameViewportWidgetHooks::Get();
		Hooks.RouteKey = [](UGameViewportClient& Viewport, const FInputKeyEventArgs& EventArgs) -> bool
		{
			return FSlateApplication::Get().RouteKey(Viewport, EventArgs);
		};
		Hooks.RouteAnalog = [](UGameViewportClient& Viewport, const FInputKeyEventArgs& EventArgs) -> bool
		{
			return FSlateApplication::Get().RouteAnalog(Viewport, EventArgs);
		};
		Hooks.RouteMouseMove = [](UGameViewportClient& Viewport, const FVector2D& OldPosition, const FVector2D& NewPosition) -> bool
		{
			return FSlateApplication::Get().RouteMouseMove(Viewport, OldPosition, NewPosition);
		};
		Hooks.Tick = [](UGameViewportClient& Viewport, float DeltaSeconds)
		{
			UGameViewportSubsystem::Get()->Tick(Viewport, DeltaSeconds);
		};
		Hooks.SetUserFocus = [](UGameViewportClient& Viewport, int32 UserIndex, UObject* WidgetToFocus)
		{
			FSlateApplication& Application = FSlateApplication::Get();
			const uint32 User = uint32(FMath::Max(0, UserIndex));
			if (UWidget* Widget = Cast<UWidget>(WidgetToFocus))
			{
				Application.SetUserFocus(User, Widget, EFocusCause::SetDirectly);
			}
			else if (!Viewport.IgnoreInput())
			{
				// Game-only and game-and-UI without a widget: the game has the focus. UI-only
				// without a widget leaves it where the menus put it.
				Application.SetUserFocusToGameViewport(User, EFocusCause::SetDirectly);
			}
		};
	}
};

FInstaller Installer;
} // namespace UMGModulePrivate
