#pragma once

// Enumerations shared by the widgets: alignment, orientation, text commit and selection causes,
// navigation directions and rules, focus causes, check states.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "SlateEnums.generated.h"

UENUM(BlueprintType)
enum EHorizontalAlignment : int
{
	HAlign_Fill,
	HAlign_Left,
	HAlign_Center,
	HAlign_Right,
};

UENUM(BlueprintType)
enum EVerticalAlignment : int
{
	VAlign_Fill,
	VAlign_Top,
	VAlign_Center,
	VAlign_Bottom,
};

UENUM(BlueprintType)
enum EOrientation : int
{
	Orient_Horizontal,
	Orient_Vertical,
};

// How an edited text was committed.
UENUM(BlueprintType)
namespace ETextCommit
{
	enum Type : int
	{
		Default,
		OnEnter,
		OnUserMovedFocus,
		OnCleared,
	};
}

// What changed a selection.
UENUM(BlueprintType)
namespace ESelectInfo
{
	enum Type : int
	{
		OnKeyPress,
		OnNavigation,
		OnMouseClick,
		Direct,
	};
}

// Directions focus moves in.
UENUM(BlueprintType)
enum class EUINavigation : uint8
{
	Left = 0,
	Right = 1,
	Up = 2,
	Down = 3,
	Next = 4,
	Previous = 5,
	Num = 6,
	Invalid = 7,
};

// What a navigation key means: a direction, accept or back.
UENUM(BlueprintType)
enum class EUINavigationAction : uint8
{
	Accept,
	Back,
	Num,
	Invalid,
};

// How a widget answers a navigation in one direction.
UENUM(BlueprintType)
enum class EUINavigationRule : uint8
{
	// Leave the widget for the next focusable one in that direction.
	Escape,
	// Go to the named widget.
	Explicit,
	// Wrap around to the far end within the boundary.
	Wrap,
	// Stay where the focus is.
	Stop,
	// Ask a function for the widget.
	Custom,
	CustomBoundary,
	Invalid,
};

// Why a widget gained or lost the focus.
UENUM(BlueprintType)
enum class EFocusCause : uint8
{
	Mouse,
	Navigation,
	SetDirectly,
	Cleared,
	OtherWidgetLostFocus,
	WindowActivate,
};

UENUM(BlueprintType)
enum class ECheckBoxState : uint8
{
	Unchecked,
	Checked,
	Undetermined,
};

// Where a scrolled-to widget ends up in the scroll box.
UENUM(BlueprintType)
enum class EDescendantScrollDestination : uint8
{
	IntoView,
	TopOrLeft,
	Center,
	BottomOrRight,
};

UENUM(BlueprintType)
namespace ETextJustify
{
	enum Type : int
	{
		Left,
		Center,
		Right,
	};
}
