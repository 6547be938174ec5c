/*
 * Fills in the widgets that the input tests put on the viewport. Both user widgets build their
 * tree once in code on initialization, then append a line of text to their own log for an event
 * that reaches them, before the base class sees it. A menu pairs its buttons with listener
 * objects, whose logs stay separate from the menu's key and focus log. Tests send input through
 * the world and then read the logs in order.
 */
#include "InputTestTypes.h"

#include "Blueprint/WidgetTree.h"
#include "Components/VerticalBox.h"

// Shared by all menus and read while one initializes, so a test sets it before creating the menu.
// The fixture's SetUp puts it back to 3 for the next test.
int32 UInputTestMenu::NumButtonsToBuild = 3;

void UInputTestButtonListener::Listen(UButton* Button)
{
	Button->OnClicked.AddDynamic(this, &UInputTestButtonListener::HandleClicked);
	Button->OnPressed.AddDynamic(this, &UInputTestButtonListener::HandlePressed);
	Button->OnReleased.AddDynamic(this, &UInputTestButtonListener::HandleReleased);
	Button->OnHovered.AddDynamic(this, &UInputTestButtonListener::HandleHovered);
	Button->OnUnhovered.AddDynamic(this, &UInputTestButtonListener::HandleUnhovered);
}

// Compares whole entries: "Hover" does not count "Hovered". An event that was never logged gives
// 0.
int32 UInputTestButtonListener::Count(const TCHAR* Event) const
{
	int32 Result = 0;
	for (const FString& Entry : Log)
	{
		Result += Entry == Event ? 1 : 0;
	}
	return Result;
}

void UInputTestMenu::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	Box = WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Box"));
	WidgetTree->RootWidget = Box;
	// Buttons and Listeners grow together, so one index names a button and its listener. With a
	// count of 0 the menu is an empty box.
	for (int32 Index = 0; Index < NumButtonsToBuild; ++Index)
	{
		UButton* Button = WidgetTree->ConstructWidget<UButton>(UButton::StaticClass(), FName(*FString::Printf(TEXT("Button%d"), Index)));
		Button->AddChild(WidgetTree->ConstructWidget<UInputTestLeaf>(UInputTestLeaf::StaticClass()));
		Box->AddChild(Button);
		// The listener is kept alive by the Listeners property, since a dynamic delegate binding
		// holds its object weakly.
		UInputTestButtonListener* Listener = NewObject<UInputTestButtonListener>(this, UInputTestButtonListener::StaticClass());
		Listener->Listen(Button);
		Buttons.Add(Button);
		Listeners.Add(Listener);
	}
}

FReply UInputTestMenu::NativeOnPreviewKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
	// Slate sends the preview before key down, so "Preview" precedes "Down" for the same key.
	// Auto-repeat is marked here and not in the "Down" entry.
	Events.Add(FString::Printf(TEXT("Preview %s%s"), *InKeyEvent.GetKey().ToString(), InKeyEvent.IsRepeat() ? TEXT(" repeat") : TEXT("")));
	return Super::NativeOnPreviewKeyDown(InGeometry, InKeyEvent);
}

FReply UInputTestMenu::NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
	Events.Add(FString::Printf(TEXT("Down %s"), *InKeyEvent.GetKey().ToString()));
	// Checked after logging, so a key the menu handles still shows up in Events.
	if (KeysToHandle.Contains(InKeyEvent.GetKey()))
	{
		return FReply::Handled();
	}
	return Super::NativeOnKeyDown(InGeometry, InKeyEvent);
}

FReply UInputTestMenu::NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
	Events.Add(FString::Printf(TEXT("Up %s"), *InKeyEvent.GetKey().ToString()));
	return Super::NativeOnKeyUp(InGeometry, InKeyEvent);
}

void UInputTestMenu::NativeOnAddedToFocusPath(const FFocusEvent& InFocusEvent)
{
	Events.Add(TEXT("AddedToFocusPath"));
	Super::NativeOnAddedToFocusPath(InFocusEvent);
}

void UInputTestMenu::NativeOnRemovedFromFocusPath(const FFocusEvent& InFocusEvent)
{
	Events.Add(TEXT("RemovedFromFocusPath"));
	Super::NativeOnRemovedFromFocusPath(InFocusEvent);
}

void UInputTestPanel::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	bIsFocusable = true;
	// The leaf's 200 x 50 units become the panel's desired size once it no longer fills the
	// viewport.
	UInputTestLeaf* Leaf = WidgetTree->ConstructWidget<UInputTestLeaf>(UInputTestLeaf::StaticClass(), TEXT("Leaf"));
	WidgetTree->RootWidget = Leaf;
}

void UInputTestPanel::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	++TickCount;
}

FReply UInputTestPanel::NativeOnMouseButtonDown(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent)
{
	Events.Add(FString::Printf(TEXT("MouseDown %s"), *InMouseEvent.GetEffectingButton().ToString()));
	// Handled here skips the base class; the press is logged either way.
	return bHandleMouseDown ? FReply::Handled() : Super::NativeOnMouseButtonDown(InGeometry, InMouseEvent);
}

FReply UInputTestPanel::NativeOnMouseMove(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent)
{
	// Logs the movement, not the position, rounded to whole numbers.
	Events.Add(FString::Printf(TEXT("MouseMove %.0f,%.0f"), InMouseEvent.GetCursorDelta().X, InMouseEvent.GetCursorDelta().Y));
	return Super::NativeOnMouseMove(InGeometry, InMouseEvent);
}

FReply UInputTestPanel::NativeOnAnalogValueChanged(const FGeometry& InGeometry, const FAnalogInputEvent& InAnalogEvent)
{
	Events.Add(FString::Printf(TEXT("Analog %s %.1f"), *InAnalogEvent.GetKey().ToString(), InAnalogEvent.GetAnalogValue()));
	return Super::NativeOnAnalogValueChanged(InGeometry, InAnalogEvent);
}

FReply UInputTestPanel::NativeOnFocusReceived(const FGeometry& InGeometry, const FFocusEvent& InFocusEvent)
{
	Events.Add(TEXT("FocusReceived"));
	return Super::NativeOnFocusReceived(InGeometry, InFocusEvent);
}

void UInputTestPanel::NativeOnFocusLost(const FFocusEvent& InFocusEvent)
{
	Events.Add(TEXT("FocusLost"));
	Super::NativeOnFocusLost(InFocusEvent);
}
