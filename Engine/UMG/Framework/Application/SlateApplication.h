#pragma once

// FSlateApplication: the one place that knows where input goes. It keeps each user's focus
// (user 0 is the local player; its focus is the keyboard focus), the cursor, the widgets under
// it and the mouse captor, and routes what the game viewport receives:
// - keys: preview from the root of the focus path down to the focused widget, then bubbling up
//   from it; what nobody took goes to the game (UGameViewportClient::SendKeyToGame), then, for a
//   navigation key, moves the focus, then reaches the unhandled-key handler. Without a focused
//   widget keys go to the game first.
// - analog values: bubbling along the focus path, then the game; the left stick passing its
//   threshold navigates once.
// - pointer: the path under the cursor (topmost viewport widget first, deepest hit-test-visible
//   widget), or the mouse captor; unhandled buttons reach the game as keys.
// The focus lives on widgets whose screen widget is built; a widget that leaves the screen
// loses it. Without a widget focused, the game viewport has the focus.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Engine/EngineBaseTypes.h"
#include "Framework/Application/NavigationConfig.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Templates/SharedPointer.h"
#include "Types/SlateEnums.h"
#include "UObject/WeakObjectPtr.h"

class SWidget;
class UGameViewportClient;
class UWidget;
struct FInputKeyEventArgs;

// A key the widgets, the game and navigation all left; true when the handler took it.
DECLARE_DELEGATE_RetVal_OneParam(bool, FOnKeyEvent, const FKeyEvent&);

class FSlateApplication
{
public:
	static FSlateApplication& Get();
	static bool IsInitialized() { return true; }

	// ---- Focus ----

	// Gives the user's focus to the widget, or when it cannot take focus to its nearest ancestor
	// that can, else to the game viewport. False for a widget not on screen (nothing changes).
	bool SetUserFocus(uint32 UserIndex, UWidget* WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	bool SetUserFocus(uint32 UserIndex, const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	bool SetKeyboardFocus(const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	bool SetKeyboardFocus(UWidget* WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	// The widget loses the user's focus; nobody (not even the game viewport) has it then.
	void ClearUserFocus(uint32 UserIndex, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearKeyboardFocus(EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearAllUserFocus(EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	// Every user's focus goes back to the game viewport (what the game-only input mode does).
	void SetAllUserFocusToGameViewport(EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void SetUserFocusToGameViewport(uint32 UserIndex, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);

	// The screen widget with the user's focus: a widget's, the game viewport's while it has the
	// focus, or null when nobody has it.
	TSharedPtr<SWidget> GetUserFocusedWidget(uint32 UserIndex) const;
	TSharedPtr<SWidget> GetKeyboardFocusedWidget() const { return GetUserFocusedWidget(0); }
	// The widget with the user's focus (null while the game viewport or nobody has it).
	UWidget* GetUserFocusedUWidget(uint32 UserIndex) const;
	// The game viewport's own screen widget (it owns no widget), as focus reports show it.
	TSharedPtr<SWidget> GetGameViewportWidget() const { return GameViewportWidget; }
	bool IsGameViewportFocused(uint32 UserIndex) const;

	// Whether the widget itself has that user's (any user's) focus.
	bool HasUserFocus(const UWidget* Widget, uint32 UserIndex) const;
	bool HasAnyUserFocus(const UWidget* Widget) const;
	// Whether the widget or one below it on screen has that user's (any user's) focus.
	bool HasUserFocusedDescendants(const UWidget* Widget, uint32 UserIndex) const;
	bool HasFocusedDescendants(const UWidget* Widget) const;

	// ---- Navigation ----

	// Moves the user's focus one step in Direction from the focused widget, as a navigation key
	// would (HandleNavigation on the focus path, then the rules, then geometry). True when moved.
	bool NavigateFocus(uint32 UserIndex, EUINavigation Direction, EFocusCause Cause = EFocusCause::Navigation);
	// The widget a step in Direction from From would reach (null: none, or a Stop rule).
	UWidget* FindNavigationTarget(UWidget* From, EUINavigation Direction) const;
	EUINavigation GetNavigationDirectionFromKey(const FKeyEvent& InKeyEvent) const;
	EUINavigation GetNavigationDirectionFromAnalog(const FAnalogInputEvent& InAnalogEvent);
	EUINavigationAction GetNavigationActionFromKey(const FKeyEvent& InKeyEvent) const;
	FNavigationConfig& GetNavigationConfig() const { return *NavigationConfig; }
	void SetNavigationConfig(TSharedRef<FNavigationConfig> InNavigationConfig) { NavigationConfig = InNavigationConfig; }
	// Whether the widget can take focus now: it supports keyboard focus, its screen widget is
	// built, it is enabled, shown and hit-testable through its ancestors.
	static bool IsFocusableNow(const UWidget* Widget);

	// ---- Cursor, hover, capture ----

	// The cursor on the game viewport, in pixels.
	FVector2D GetCursorPos() const;
	FVector2D GetLastCursorPos() const { return LastCursorPos; }
	// Moves the cursor through the game viewport (hover and mouse-move events follow).
	void SetCursorPos(const FVector2D& MouseCoordinate);
	UWidget* GetMouseCaptor() const { return MouseCaptor.Get(); }
	bool HasMouseCapture(const UWidget* Widget) const { return Widget && MouseCaptor.Get() == Widget; }
	void ReleaseAllPointerCapture();
	// The widget or one below it is under the cursor (any pointer).
	bool IsHovered(const UWidget* Widget) const;
	// The path under a point of the viewport, root first (empty: nothing hit-testable there).
	void LocateWidgetPath(const FVector2D& AbsolutePosition, TArray<UWidget*>& OutPath) const;
	const FModifierKeysState& GetModifierKeys() const { return ModifierKeys; }
	const TSet<FKey>& GetPressedMouseButtons() const { return PressedMouseButtons; }

	// ---- Routing ----

	void SetUnhandledKeyDownEventHandler(const FOnKeyEvent& NewHandler) { UnhandledKeyDownEventHandler = NewHandler; }

	// The whole routing of a key event (down, up or repeat) of the game viewport; true when
	// anybody took it. Mouse buttons and the wheel become pointer events at the cursor.
	bool RouteKey(UGameViewportClient& Viewport, const FInputKeyEventArgs& EventArgs);
	// An analog sample: gamepad axes go along the focus path first, then to the game.
	bool RouteAnalog(UGameViewportClient& Viewport, const FInputKeyEventArgs& EventArgs);
	// The cursor moved (viewport pixels).
	bool RouteMouseMove(UGameViewportClient& Viewport, const FVector2D& OldPosition, const FVector2D& NewPosition);

	// The same without raw viewport arguments (the game viewport of the engine, if any).
	bool ProcessKeyDownEvent(const FKeyEvent& InKeyEvent);
	bool ProcessKeyUpEvent(const FKeyEvent& InKeyEvent);
	bool ProcessAnalogInputEvent(const FAnalogInputEvent& InAnalogEvent);

	// Pointer events along a given widget path (root first), for pointers that are not the
	// cursor (a widget interaction component). Hover is kept per user and pointer index.
	FReply RoutePointerDownEvent(const TArray<UWidget*>& WidgetsUnderPointer, const FPointerEvent& PointerEvent);
	FReply RoutePointerUpEvent(const TArray<UWidget*>& WidgetsUnderPointer, const FPointerEvent& PointerEvent);
	bool RoutePointerMoveEvent(const TArray<UWidget*>& WidgetsUnderPointer, const FPointerEvent& PointerEvent);
	FReply RoutePointerWheelEvent(const TArray<UWidget*>& WidgetsUnderPointer, const FPointerEvent& PointerEvent);

	// Applies what a reply asks for (focus, capture) on behalf of the event's user.
	void ProcessReply(const FReply& Reply, uint32 UserIndex);

	// Per frame, after the viewport's layout: focus, hover and capture drop widgets that left
	// the screen; with a shown cursor, hover follows widgets that moved under it.
	void TickPostLayout(UGameViewportClient* Viewport);
	// Forgets every focus, hover, capture and held modifier (world clean-up, program shut-down).
	void ResetState();

private:
	FSlateApplication();

	struct FUserFocus
	{
		TWeakObjectPtr<UWidget> Widget;
		// Root first; kept so the widgets that left the path hear about it.
		TArray<TWeakObjectPtr<UWidget>> Path;
		bool bGameViewport = true;
	};
	struct FPointerHover
	{
		uint32 UserIndex = 0;
		uint32 PointerIndex = 0;
		TArray<TWeakObjectPtr<UWidget>> Path;
	};

	FUserFocus& FindOrAddUser(uint32 UserIndex);
	const FUserFocus* FindUser(uint32 UserIndex) const;
	bool ChangeFocus(uint32 UserIndex, UWidget* NewFocus, bool bGameViewport, EFocusCause Cause);
	void DropWidgetsOffScreen();
	bool RouteKeyInternal(UGameViewportClient* Viewport, const FInputKeyEventArgs* RawArgs, const FKeyEvent& KeyEvent, EInputEvent Event);
	bool RoutePointerButton(UGameViewportClient* Viewport, const FInputKeyEventArgs& EventArgs);
	bool SendKeyToGame(UGameViewportClient* Viewport, const FInputKeyEventArgs* RawArgs, const FKeyEvent& KeyEvent, EInputEvent Event) const;
	void UpdateHover(FPointerHover& Hover, const TArray<UWidget*>& NewPath, const FPointerEvent& PointerEvent);
	FPointerHover& FindOrAddHover(uint32 UserIndex, uint32 PointerIndex);
	void UpdateModifierKeys(const FKey& Key, bool bDown);
	FPointerEvent MakeCursorEvent(const FVector2D& Position, const FVector2D& LastPosition, const FKey& EffectingButton, float WheelDelta) const;
	UGameViewportClient* ResolveViewport() const;

	TMap<uint32, FUserFocus> Users;
	TArray<FPointerHover> Hovers;
	TWeakObjectPtr<UWidget> MouseCaptor;
	TSharedRef<FNavigationConfig> NavigationConfig;
	TSharedPtr<SWidget> GameViewportWidget;
	FOnKeyEvent UnhandledKeyDownEventHandler;
	FModifierKeysState ModifierKeys;
	TSet<FKey> PressedMouseButtons;
	FVector2D LastCursorPos = FVector2D::ZeroVector;
	TWeakObjectPtr<UGameViewportClient> LastViewport;
};
