#pragma once

// The widgets on the game viewport live in the UMG module, above this one. It installs these
// when the program starts; the viewport client calls them so widgets see input before the game
// and are laid out and ticked every frame. Unset, the viewport has no widgets.

#include "CoreMinimal.h"
#include "Templates/Function.h"

class UGameViewportClient;
class UObject;
struct FInputKeyEventArgs;

struct FGameViewportWidgetHooks
{
	// A key press, release or repeat: the widgets route it and hand what they leave to the game
	// through UGameViewportClient::SendKeyToGame; true when anybody handled it.
	TFunction<bool(UGameViewportClient& Viewport, const FInputKeyEventArgs& EventArgs)> RouteKey;
	// An analog sample (sticks, triggers, mouse axes), the same way through SendAxisToGame.
	TFunction<bool(UGameViewportClient& Viewport, const FInputKeyEventArgs& EventArgs)> RouteAnalog;
	// The cursor moved from OldPosition to NewPosition (viewport pixels); true when handled.
	TFunction<bool(UGameViewportClient& Viewport, const FVector2D& OldPosition, const FVector2D& NewPosition)> RouteMouseMove;
	// One frame of the widgets on the viewport: layout, then their ticks (real time, also while paused).
	TFunction<void(UGameViewportClient& Viewport, float DeltaSeconds)> Tick;
	// An input mode asks for this widget to take the user's focus (null: the game viewport).
	TFunction<void(UGameViewportClient& Viewport, int32 UserIndex, UObject* WidgetToFocus)> SetUserFocus;

	static FGameViewportWidgetHooks& Get();
};
