/*
 * Moves the selection through the option widgets in a box supplied by Blueprint, passing over
 * those that report themselves unavailable.
 */
#include "Dialogue/DialogueWindow.h"

#include "Components/VerticalBox.h"
#include "Dialogue/DialogueOptionWidget.h"

// An option class that does not override this can never be reached by navigation.
bool UDialogueOptionWidget::IsOptionAvailable_Implementation() const
{
	return false;
}

void UDialogueWindow::SelectOptionInternal_Implementation(int32 Id)
{
	CurrentlySelectedOptionId = Id;
}

bool UDialogueWindow::HandleNavigationInput_Implementation(EUINavigation Direction)
{
	UVerticalBox* Box = GetOptionsVerticalBox();
	if (!IsValid(Box))
	{
		return false;
	}
	const int32 Count = Box->GetChildrenCount();
	const int32 Current = CurrentlySelectedOptionId;
	int32 Start = 0;
	int32 Step = 0;
	if (Direction == EUINavigation::Up)
	{
		// With 5 children, up from 0 starts at 4, and down from 4 starts at 0. An empty box gives
		// a start outside the loop's range, so nothing is selected.
		Start = Current < 1 ? Count - 1 : Current - 1;
		Step = -1;
	}
	else if (Direction == EUINavigation::Down)
	{
		Start = Current < Count - 1 ? Current + 1 : 0;
		Step = 1;
	}
	else
	{
		return false;
	}
	// No wrap: the search ends at the first or the last child.
	for (int32 Index = Start; Index >= 0 && Index < Count; Index += Step)
	{
		const UDialogueOptionWidget* Option = Cast<UDialogueOptionWidget>(Box->GetChildAt(Index));
		if (Option && Option->IsOptionAvailable())
		{
			SelectOptionInternal(Index);
			return true;
		}
	}
	return false;
}
