/*
 * Draws no rows itself: it turns pointer positions into option rows and reports them to the combo
 * box that owns the list. Both mouse handlers go through GetRowAt, which needs a cached geometry,
 * so hits are found only once the menu has been laid out. The owner is held weakly, and each
 * method checks it before use.
 */
#include "Components/ComboBoxStringMenu.h"

#include "Components/ComboBoxString.h"
#include "InputCoreTypes.h"

UComboBoxStringMenu::UComboBoxStringMenu(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

int32 UComboBoxStringMenu::GetRowAt(const FVector2D& AbsolutePosition) const
{
	const UComboBoxString* Owner = OwnerComboBox.Get();
	if (!Owner || !HasValidGeometry())
	{
		return INDEX_NONE;
	}
	const FGeometry& Geometry = GetCachedGeometry();
	const FVector2D Local = Geometry.AbsoluteToLocal(AbsolutePosition);
	const double RowHeight = Owner->GetRowHeight();
	// Negative Y is refused before the division because the cast truncates toward zero: with rows
	// 20 high, -5 would otherwise become row 0.
	if (RowHeight <= 0.0 || Local.X < 0.0 || Local.Y < 0.0 || Local.X > Geometry.GetLocalSize().X)
	{
		return INDEX_NONE;
	}
	// With rows 20 high, Y 45 gives row 2, which is valid only if there are at least three
	// options.
	const int32 Row = int32(Local.Y / RowHeight);
	return Row < Owner->GetOptionCount() ? Row : INDEX_NONE;
}

FReply UComboBoxStringMenu::HandleMouseButtonDown(const FGeometry& /*MyGeometry*/, const FPointerEvent& MouseEvent)
{
	UComboBoxString* Owner = OwnerComboBox.Get();
	if (!Owner || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	// A left click off the rows still reaches the owner, with INDEX_NONE as the row; mouse moves
	// are filtered instead.
	Owner->PickFromMenu(GetRowAt(MouseEvent.GetScreenSpacePosition()));
	// The focus stays with the combo box rather than following the click.
	return FReply::Handled().SetUserFocus(Owner, EFocusCause::Mouse);
}

FReply UComboBoxStringMenu::HandleMouseMove(const FGeometry& /*MyGeometry*/, const FPointerEvent& MouseEvent)
{
	UComboBoxString* Owner = OwnerComboBox.Get();
	const int32 Row = GetRowAt(MouseEvent.GetScreenSpacePosition());
	if (Owner && Row != INDEX_NONE)
	{
		Owner->HighlightFromMenu(Row);
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

FVector2D UComboBoxStringMenu::ComputeDesiredSize() const
{
	const UComboBoxString* Owner = OwnerComboBox.Get();
	if (!Owner)
	{
		return FVector2D::ZeroVector;
	}
	// Until the combo box has been arranged it has no real width, so its desired width stands in.
	const double Width = Owner->HasValidGeometry() ? Owner->GetCachedGeometry().GetLocalSize().X : Owner->GetDesiredSize().X;
	// Thirty rows of 20 ask for 600; a MaxListHeight of 450 would cap that at 450.
	const double Height = FMath::Min(double(Owner->MaxListHeight), Owner->GetRowHeight() * double(Owner->GetOptionCount()));
	return FVector2D(Width, Height);
}
