/*
 * Declares a boxed text field: its content, style, behaviour flags, events and an error text.
 * Editing itself is delegated to the layout member, to which the handlers pass Text along with
 * settings and events derived from this widget. SetText keeps the layout in step with the text,
 * whereas the other setters simply store values for later calls to read.
 */
#pragma once

// UEditableTextBox: a single-line text field in a box. Edits and commits as UEditableText; its
// desired size adds the box style's padding.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"
#include "Widgets/Text/SlateEditableTextLayout.h"

#include "EditableTextBox.generated.h"

// The box has its own delegate types, so a handler declared for UEditableText's types cannot be
// assigned to these members directly.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnEditableTextBoxChangedEvent, const FText&, Text);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnEditableTextBoxCommittedEvent, const FText&, Text, ETextCommit::Type, CommitMethod);

UCLASS()
class UEditableTextBox : public UWidget
{
	GENERATED_BODY()

public:
	UEditableTextBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Gives the stored text, neither masked for a password nor replaced by the hint.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	FText GetText() const { return Text; }
	// Sets the text without raising events.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetText(FText InText);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	FText GetHintText() const { return HintText; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetHintText(FText InHintText) { HintText = InHintText; }
	// Only stores the flag; the key handler still forwards keys, along with settings made from the
	// widget at that moment.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetIsReadOnly(bool bReadOnly) { IsReadOnly = bReadOnly; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetIsPassword(bool bIsPassword) { IsPassword = bIsPassword; }
	// The error state is the text itself: setting an empty error is the same as ClearError, and
	// HasError then returns false.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetError(FText InError) { ErrorText = InError; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool HasError() const { return !ErrorText.IsEmpty(); }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void ClearError() { ErrorText = FText::GetEmpty(); }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetJustification(ETextJustify::Type InJustification) { Justification = InJustification; }
	// Changes this widget's own copy of the style, replacing its previous foreground colour.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetForegroundColor(FLinearColor Color) { WidgetStyle.ForegroundColor = FSlateColor(Color); }
	// What is shown: the text (bullets for a password), or the hint when the text is empty.
	FString GetDisplayString() const;
	const FSlateEditableTextLayout& GetEditableTextLayout() const { return EditableTextLayout; }

	// Reads the property directly; unlike UEditableText, there is no accessor method of that name.
	bool SupportsKeyboardFocus() const override { return IsFocusable; }

	FReply HandleKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	FReply HandleMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply HandleFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override;
	void HandleFocusLost(const FFocusEvent& InFocusEvent) override;

	// Assigning here instead of through SetText leaves the layout uninformed of the change.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Content")
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Content")
	FText HintText;

	// TextStyle.Font and Padding from this style feed ComputeDesiredSize, so changing either
	// changes the size the box asks for.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FEditableTextBoxStyle WidgetStyle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool IsReadOnly = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool IsPassword = false;

	// Applies to the text area before padding, so the box's full desired width is larger by the
	// horizontal padding.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float MinimumDesiredWidth = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TEnumAsByte<ETextJustify::Type> Justification = ETextJustify::Left;

	// This flag and the four below are not consulted by the handlers in this class; they concern
	// the editing layout.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	bool IsCaretMovedWhenGainFocus = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	bool SelectAllTextWhenFocused = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	bool RevertTextOnEscape = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	bool ClearKeyboardFocusOnCommit = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	bool SelectAllTextOnCommit = false;

	// Turning this off stops both keyboard focus support and focus by click.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool IsFocusable = true;

	UPROPERTY(BlueprintAssignable, Category = "TextBox|Event")
	FOnEditableTextBoxChangedEvent OnTextChanged;

	UPROPERTY(BlueprintAssignable, Category = "TextBox|Event")
	FOnEditableTextBoxCommittedEvent OnTextCommitted;

protected:
	FVector2D ComputeDesiredSize() const override;
	FSlateEditableTextLayout::FSettings MakeEditSettings() const;
	// Takes the widget as non-const, since handling an edit may need to act on it.
	FSlateEditableTextLayout::FEvents MakeEditEvents();

	// Kept out of the property system, so it is not saved; it is reached only through SetError,
	// HasError and ClearError. It plays no part in the desired size.
	FText ErrorText;
	FSlateEditableTextLayout EditableTextLayout;
};
