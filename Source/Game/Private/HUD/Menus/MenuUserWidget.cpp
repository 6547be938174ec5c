/*
 * Turns raw key, stick and mouse events into shared navigation state and a using-controller flag.
 * The event handlers mostly just record: key handlers store a held direction, the analog handler
 * stores stick values. NativeTick of a focused menu later reads that state, picks one direction
 * and calls HandleNavigationInput, at once on a change and then repeatedly while it is held. Keys
 * found in KeyActionMap bypass the tick and run HandleCustomInput straight from the key press.
 */
#include "HUD/Menus/MenuUserWidget.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/PlayerController.h"
#include "Input/Events.h"
#include "Input/Reply.h"

namespace MenuUserWidgetPrivate
{
// The direction a navigation key stands for; Invalid for other keys.
EUINavigation KeyDirection(const FKey& Key)
{
	const FName Name = Key.GetFName();
	if (Name == TEXT("W") || Name == TEXT("Up") || Name == TEXT("Gamepad_DPad_Up"))
	{
		return EUINavigation::Up;
	}
	if (Name == TEXT("S") || Name == TEXT("Down") || Name == TEXT("Gamepad_DPad_Down"))
	{
		return EUINavigation::Down;
	}
	if (Name == TEXT("A") || Name == TEXT("Left") || Name == TEXT("Gamepad_DPad_Left"))
	{
		return EUINavigation::Left;
	}
	if (Name == TEXT("D") || Name == TEXT("Right") || Name == TEXT("Gamepad_DPad_Right"))
	{
		return EUINavigation::Right;
	}
	return EUINavigation::Invalid;
}
} // namespace MenuUserWidgetPrivate

UMenuUserWidget::UMenuUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UMenuUserWidget::IsUsingController()
{
	return UGlobalFunctionLibrary::IsUsingController(nullptr);
}

UMenuUserWidget::FNavigationState& UMenuUserWidget::GetNavigationState()
{
	// A function-local static: one instance for all menus, created on first use and outliving each
	// of them, so closing a menu does not reset it.
	static FNavigationState State;
	return State;
}

void UMenuUserWidget::ClearAnalogInput()
{
	// LastNavigationDirection and the hold time are left alone. The next focused tick sees the
	// direction become Invalid and resets the timing itself.
	FNavigationState& State = GetNavigationState();
	State.KeyNavigationDirection = EUINavigation::Invalid;
	State.AnalogX = 0.f;
	State.AnalogY = 0.f;
}

void UMenuUserWidget::ClearHoldedNavKey()
{
	GetNavigationState().KeyNavigationDirection = EUINavigation::Invalid;
}

bool UMenuUserWidget::HandleCustomInput_Implementation(FName /*Action*/)
{
	return false;
}

bool UMenuUserWidget::HandleNavigationInput_Implementation(EUINavigation /*Direction*/)
{
	return false;
}

bool UMenuUserWidget::HandleKeyDown(FKey Key)
{
	const EUINavigation Direction = MenuUserWidgetPrivate::KeyDirection(Key);
	if (Direction != EUINavigation::Invalid)
	{
		// Only recorded here; the tick fires the event. The return value depends on the registered
		// action alone, so a plain navigation key still reaches the base key handler.
		GetNavigationState().KeyNavigationDirection = Direction;
	}
	if (const FName* Action = KeyActionMap.Find(Key))
	{
		return HandleCustomInput(*Action);
	}
	return false;
}

void UMenuUserWidget::NativeConstruct()
{
	Super::NativeConstruct();
	// Follows the base call, which runs the blueprint's Construct event, so input recorded during
	// that event is cleared too.
	ClearAnalogInput();
	HandleUsingController();
}

void UMenuUserWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	APlayerController* Player = GetOwningPlayer();
	// The state is shared, so a menu without focus must not consume direction changes or advance
	// the hold time meant for the focused one.
	if (!HasUserFocus(Player) && !HasUserFocusedDescendants(Player))
	{
		return;
	}
	FNavigationState& State = GetNavigationState();
	EUINavigation Direction = State.KeyNavigationDirection;
	// The stick overrides a held key once past 0.4. Sideways wins only when strictly larger: X
	// 0.6, Y 0.5 gives Right, while X 0.5, Y 0.5 falls through to Up.
	if (State.AnalogX > 0.4f && State.AnalogX > FMath::Abs(State.AnalogY))
	{
		Direction = EUINavigation::Right;
	}
	else if (State.AnalogX < -0.4f && State.AnalogX < -FMath::Abs(State.AnalogY))
	{
		Direction = EUINavigation::Left;
	}
	else if (State.AnalogY > 0.4f)
	{
		Direction = EUINavigation::Up;
	}
	else if (State.AnalogY < -0.4f)
	{
		Direction = EUINavigation::Down;
	}

	// A new direction fires immediately and restarts the timing. Letting go also lands here,
	// storing Invalid, so pressing the same direction again counts as a change.
	if (Direction != State.LastNavigationDirection)
	{
		State.LastNavigationDirection = Direction;
		State.NavigationHoldTime = 0.f;
		State.bNavigationRepeating = false;
		if (Direction != EUINavigation::Invalid)
		{
			HandleNavigationInput(Direction);
		}
		return;
	}
	if (Direction == EUINavigation::Invalid)
	{
		return;
	}
	// The first repeat needs more than 0.5 s, later ones more than 0.04 s. At 60 ticks a second,
	// 0.017 s each, that is every third tick. At most one event fires per tick.
	State.NavigationHoldTime += InDeltaTime;
	const float Delay = State.bNavigationRepeating ? RepeatDelay : FirstRepeatDelay;
	if (State.NavigationHoldTime > Delay)
	{
		HandleNavigationInput(Direction);
		State.bNavigationRepeating = true;
		State.NavigationHoldTime = 0.f;
	}
}

FReply UMenuUserWidget::NativeOnPreviewKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
	// Preview events travel from the root down to the focused widget, so the flag is updated even
	// when a child later handles the key.
	UGlobalFunctionLibrary::SetUsingController(this, InKeyEvent.GetKey().IsGamepadKey());
	return Super::NativeOnPreviewKeyDown(InGeometry, InKeyEvent);
}

FReply UMenuUserWidget::NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
	if (HandleKeyDown(InKeyEvent.GetKey()))
	{
		return FReply::Handled();
	}
	return Super::NativeOnKeyDown(InGeometry, InKeyEvent);
}

FReply UMenuUserWidget::NativeOnKeyUp(const FGeometry& /*InGeometry*/, const FKeyEvent& InKeyEvent)
{
	if (MenuUserWidgetPrivate::KeyDirection(InKeyEvent.GetKey()) != EUINavigation::Invalid)
	{
		GetNavigationState().KeyNavigationDirection = EUINavigation::Invalid;
	}
	// Unhandled lets the release travel on to the enclosing widgets.
	return FReply::Unhandled();
}

FReply UMenuUserWidget::NativeOnAnalogValueChanged(const FGeometry& InGeometry, const FAnalogInputEvent& InAnalogEvent)
{
	UGlobalFunctionLibrary::SetUsingController(this, true);
	const FName Key = InAnalogEvent.GetKey().GetFName();
	if (Key == TEXT("Gamepad_LeftX"))
	{
		GetNavigationState().AnalogX = InAnalogEvent.GetAnalogValue();
	}
	else if (Key == TEXT("Gamepad_LeftY"))
	{
		GetNavigationState().AnalogY = InAnalogEvent.GetAnalogValue();
	}
	return Super::NativeOnAnalogValueChanged(InGeometry, InAnalogEvent);
}

FReply UMenuUserWidget::NativeOnPreviewMouseButtonDown(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent)
{
	UGlobalFunctionLibrary::SetUsingController(this, false);
	return Super::NativeOnPreviewMouseButtonDown(InGeometry, InMouseEvent);
}

FReply UMenuUserWidget::NativeOnMouseMove(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent)
{
	const FVector2D Delta = InMouseEvent.GetCursorDelta();
	// Slate also sends mouse moves while the cursor stands still; without this test they would
	// switch a gamepad player back to mouse mode.
	if (Delta.X != 0.0 || Delta.Y != 0.0)
	{
		UGlobalFunctionLibrary::SetUsingController(this, false);
	}
	return Super::NativeOnMouseMove(InGeometry, InMouseEvent);
}
