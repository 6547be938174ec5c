#pragma once

// The open list of a UComboBoxString: shown on the viewport right below its combo box, above
// everything else, one row per option. A click on a row picks it; moving over a row highlights it.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "UObject/WeakObjectPtr.h"

#include "ComboBoxStringMenu.generated.h"

class UComboBoxString;

UCLASS()
class UComboBoxStringMenu : public UWidget
{
	GENERATED_BODY()

public:
	UComboBoxStringMenu(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetOwnerComboBox(UComboBoxString* InOwner) { OwnerComboBox = InOwner; }
	UComboBoxString* GetOwnerComboBox() const { return OwnerComboBox.Get(); }
	// The row under an absolute (viewport pixel) position; -1 off the rows.
	int32 GetRowAt(const FVector2D& AbsolutePosition) const;

	FReply HandleMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply HandleMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

protected:
	// As wide as the combo box, a row per option.
	FVector2D ComputeDesiredSize() const override;

	TWeakObjectPtr<UComboBoxString> OwnerComboBox;
};
