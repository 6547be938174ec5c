/*
 * Keeps a grid of widget rows and a current row and column, and turns menu moves into steps
 * through it. NavigationMove, called by the base class on a key release, picks a Find method;
 * these delegate to three private searches that change the indices as they go. OnWidgetSelected
 * fires only when a search returns a widget. The indices can point outside the grid, after rows
 * are cleared for instance, so readers check them before use.
 */
#include "HUD/Menus/MenuWidgetNavigationUserWidget.h"

#include "Components/Widget.h"

void UMenuWidgetNavigationUserWidget::AddNavigationObject(UWidget* UserWidget)
{
	// A single widget becomes a row of its own, so it is reached by up and down moves.
	NavigationArray.AddDefaulted_GetRef().WidgetArray.Add(UserWidget);
}

void UMenuWidgetNavigationUserWidget::AddNavigationObjects(const TArray<UWidget*>& UserWidgetArray)
{
	FVerticalNavigationObject& Row = NavigationArray.AddDefaulted_GetRef();
	for (UWidget* Widget : UserWidgetArray)
	{
		Row.WidgetArray.Add(Widget);
	}
}

void UMenuWidgetNavigationUserWidget::ClearNavigationObjects()
{
	NavigationArray.Reset();
}

bool UMenuWidgetNavigationUserWidget::IsNavigable(const UWidget* Widget)
{
	// A null entry counts as not shown, so rows may contain gaps.
	return Widget && Widget->GetCachedWidget().IsValid() && Widget->IsVisibleThroughAncestors();
}

UWidget* UMenuWidgetNavigationUserWidget::FindVertical(int32 Step)
{
	const int32 Rows = NavigationArray.Num();
	// At most one full round, the last try being the starting row again, so a lone shown row is
	// found from itself. With no rows the loop is skipped, which also avoids a modulo by zero.
	for (int32 Tried = 0; Tried < Rows; ++Tried)
	{
		// Adding Rows corrects the negative remainder of C++. Going up from row 0 of 3: -1 % 3 is
		// -1, plus 3 is 2, the last row.
		CurrentNavigationVerticalIndex = ((CurrentNavigationVerticalIndex + Step) % Rows + Rows) % Rows;
		// A vertical move always lands in the first column, and only that widget decides whether
		// the row is taken.
		CurrentNavigationHorizontalIndex = 0;
		const TArray<TObjectPtr<UWidget>>& Row = NavigationArray[CurrentNavigationVerticalIndex].WidgetArray;
		if (!Row.IsEmpty() && IsNavigable(Row[0]))
		{
			return Row[0];
		}
	}
	return nullptr;
}

UWidget* UMenuWidgetNavigationUserWidget::FindHorizontal(int32 Step)
{
	if (!NavigationArray.IsValidIndex(CurrentNavigationVerticalIndex))
	{
		return nullptr;
	}
	const TArray<TObjectPtr<UWidget>>& Row = NavigationArray[CurrentNavigationVerticalIndex].WidgetArray;
	const int32 Columns = Row.Num();
	if (Columns == 0)
	{
		return nullptr;
	}
	// Takes a single step and keeps the new column even if its widget is hidden and null is
	// returned; the next call continues from there. From column 2 of 3, one step right gives 0.
	CurrentNavigationHorizontalIndex = ((CurrentNavigationHorizontalIndex + Step) % Columns + Columns) % Columns;
	UWidget* Widget = Row[CurrentNavigationHorizontalIndex];
	return IsNavigable(Widget) ? Widget : nullptr;
}

UWidget* UMenuWidgetNavigationUserWidget::FindFromEnd(int32 Start, int32 Step)
{
	// The member itself is the loop counter, so the row found becomes current. Without a match it
	// ends at -1 or at the row count, which the index checks elsewhere answer with null.
	for (CurrentNavigationVerticalIndex = Start; NavigationArray.IsValidIndex(CurrentNavigationVerticalIndex); CurrentNavigationVerticalIndex += Step)
	{
		const TArray<TObjectPtr<UWidget>>& Row = NavigationArray[CurrentNavigationVerticalIndex].WidgetArray;
		if (Row.IsValidIndex(CurrentNavigationHorizontalIndex) && IsNavigable(Row[CurrentNavigationHorizontalIndex]))
		{
			return Row[CurrentNavigationHorizontalIndex];
		}
	}
	return nullptr;
}

UWidget* UMenuWidgetNavigationUserWidget::FindNavigationDownWidget()
{
	return FindVertical(1);
}

UWidget* UMenuWidgetNavigationUserWidget::FindNavigationUpWidget()
{
	return FindVertical(-1);
}

UWidget* UMenuWidgetNavigationUserWidget::FindNavigationFirstWidget()
{
	return FindFromEnd(0, 1);
}

UWidget* UMenuWidgetNavigationUserWidget::FindNavigationLastWidget()
{
	// An empty grid gives a start of -1, so the search ends at once with null.
	return FindFromEnd(NavigationArray.Num() - 1, -1);
}

UWidget* UMenuWidgetNavigationUserWidget::FindNavigationLeftWidget()
{
	return FindHorizontal(-1);
}

UWidget* UMenuWidgetNavigationUserWidget::FindNavigationRightWidget()
{
	return FindHorizontal(1);
}

UWidget* UMenuWidgetNavigationUserWidget::GetCurrentlySelectedWidget()
{
	if (!NavigationArray.IsValidIndex(CurrentNavigationVerticalIndex))
	{
		return nullptr;
	}
	const TArray<TObjectPtr<UWidget>>& Row = NavigationArray[CurrentNavigationVerticalIndex].WidgetArray;
	// Visibility is tested anew on each call, so a widget hidden since it was reached is no longer
	// returned.
	return Row.IsValidIndex(CurrentNavigationHorizontalIndex) && IsNavigable(Row[CurrentNavigationHorizontalIndex]) ? Row[CurrentNavigationHorizontalIndex].Get() : nullptr;
}

void UMenuWidgetNavigationUserWidget::OnWidgetSelected_Implementation(UWidget* /*Widget*/)
{
}

void UMenuWidgetNavigationUserWidget::NavigationMove(EMenuMovementDirection Direction)
{
	UWidget* Reached = nullptr;
	switch (Direction)
	{
	case EMenuMovementDirection::Up: Reached = FindNavigationUpWidget(); break;
	case EMenuMovementDirection::Down: Reached = FindNavigationDownWidget(); break;
	case EMenuMovementDirection::Right: Reached = FindNavigationRightWidget(); break;
	case EMenuMovementDirection::Left: Reached = FindNavigationLeftWidget(); break;
	}
	// Without a widget nothing is selected, but the base class still fires OnNavigationMove
	// afterwards.
	if (Reached)
	{
		OnWidgetSelected(Reached);
	}
}
