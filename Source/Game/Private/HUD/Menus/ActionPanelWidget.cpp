/*
 * Keeps one label per button and passes clicks on to the parent window.
 */
#include "HUD/Menus/ActionPanelWidget.h"

#include "HUD/Menus/MenuWindowUserWidget.h"

UActionPanelWidget::UActionPanelWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UActionPanelWidget::NativeConstruct()
{
	Super::NativeConstruct();
	// With ButtonsNum 4 and two labels set, entries 2 and 3 become empty; surplus labels are cut,
	// and a negative count gives none.
	CurrentActions.SetNum(FMath::Max(ButtonsNum, 0));
	for (int32 Index = 0; Index < CurrentActions.Num(); ++Index)
	{
		// Copied because SetAction takes a reference and writes to this same array.
		const FText Label = CurrentActions[Index];
		SetAction(static_cast<EUIActionButton>(Index), Label);
	}
}

void UActionPanelWidget::ButtonClicked(EUIActionButton Button)
{
	if (WindowParent)
	{
		WindowParent->Action(Button);
		OnAction(Button);
	}
}

void UActionPanelWidget::SetAction_Implementation(EUIActionButton Button, const FText& Text)
{
	const int32 Index = static_cast<int32>(Button);
	if (Index < CurrentActions.Num())
	{
		CurrentActions[Index] = Text;
	}
}
