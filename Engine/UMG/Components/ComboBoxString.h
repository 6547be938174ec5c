#pragma once

// UComboBoxString: a drop-down of strings. Code picks (SetSelectedOption / SetSelectedIndex /
// ClearSelection) raise OnSelectionChanged with Direct once its screen widget is built (before
// that the choice is only stored). A user opens the list with an accept key or a click (OnOpening;
// the list shows on the viewport below the combo box), moves the highlighted row with up / down
// (OnNavigation: highlighted only, nothing is raised), and picks it with accept (OnKeyPress) or a
// click on a row (OnMouseClick); back, a second click on the combo box or the focus leaving closes
// the list unchanged. Picking the option already selected closes the list and raises nothing.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"
#include "UObject/ScriptDelegates.h"

#include "ComboBoxString.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnSelectionChangedEvent, FString, SelectedItem, ESelectInfo::Type, SelectionType);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnOpeningEvent);

class UComboBoxStringMenu;

UCLASS()
class UComboBoxString : public UWidget
{
	GENERATED_BODY()

public:
	UComboBoxString(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	void AddOption(const FString& Option);
	// False when there is no such option. Removing the selected option clears the selection.
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	bool RemoveOption(const FString& Option);
	// The first option equal to Option, or -1.
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	int32 FindOptionIndex(const FString& Option) const;
	// Empty for an index out of range.
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	FString GetOptionAtIndex(int32 Index) const;
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	int32 GetOptionCount() const;
	// Removes every option and the selection.
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	void ClearOptions();
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	void ClearSelection();
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	void RefreshOptions() {}
	// Selects the first option equal to Option; nothing when there is none.
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	void SetSelectedOption(FString Option);
	// Nothing for an index out of range.
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	void SetSelectedIndex(const int32 Index);
	// Empty without a selection.
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	FString GetSelectedOption() const;
	// -1 without a selection.
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	int32 GetSelectedIndex() const;
	// Whether the list is open.
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	bool IsOpen() const { return bIsOpen; }
	// The row highlighted in the open list (-1 when closed).
	int32 GetHighlightedIndex() const { return bIsOpen ? HighlightedIndex : -1; }
	// Height of one row of the open list.
	float GetRowHeight() const;
	// The open list on the viewport (null while closed).
	UComboBoxStringMenu* GetMenu() const { return bIsOpen ? Menu.Get() : nullptr; }
	// The open list's row clicks and hovers (a row of -1 closes the list unchanged).
	void PickFromMenu(int32 Row);
	void HighlightFromMenu(int32 Row);

	bool SupportsKeyboardFocus() const override { return bIsFocusable; }

	FReply HandleKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	FReply HandleNavigation(const FGeometry& MyGeometry, const FNavigationEvent& InNavigationEvent) override;
	FReply HandleMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	void HandleFocusLost(const FFocusEvent& InFocusEvent) override;
	void ReleaseSlateResources(bool bReleaseChildren) override;

	// The options the combo box starts with.
	UPROPERTY(EditAnywhere, Category = "Content")
	TArray<FString> DefaultOptions;

	// The option selected at start (and the current selection's text).
	UPROPERTY(EditAnywhere, Category = "Content")
	FString SelectedOption;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FComboBoxStyle WidgetStyle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FTableRowStyle ItemStyle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Content")
	FMargin ContentPadding = FMargin(4.0f, 2.0f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Content")
	float MaxListHeight = 450.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Content")
	bool HasDownArrow = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Content")
	bool EnableGamepadNavigationMode = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FSlateFontInfo Font;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FSlateColor ForegroundColor = FSlateColor(FLinearColor::Black);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bIsFocusable = true;

	UPROPERTY(BlueprintAssignable, Category = "Events")
	FOnSelectionChangedEvent OnSelectionChanged;

	UPROPERTY(BlueprintAssignable, Category = "Events")
	FOnOpeningEvent OnOpening;

protected:
	// The widest option (or the selection) in the font, with the content padding and arrow.
	FVector2D ComputeDesiredSize() const override;

	// Fills Options from DefaultOptions and the selection from SelectedOption, once.
	void EnsureOptions() const;
	// The selection becomes Index (-1: none); raises the event with SelectInfo when it changed
	// and the screen widget exists.
	void ChangeSelection(int32 Index, ESelectInfo::Type SelectInfo);
	void Open();
	void Close();
	// Moves the highlighted row by Step (clamped to the list).
	void MoveHighlight(int32 Step);

	UPROPERTY(Transient)
	TObjectPtr<UComboBoxStringMenu> Menu = nullptr;

	mutable TArray<FString> Options;
	mutable int32 CurrentIndex = -1;
	mutable bool bOptionsInitialized = false;
	int32 HighlightedIndex = -1;
	bool bIsOpen = false;
};
