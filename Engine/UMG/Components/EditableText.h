/*
 * Declares the state of a plain text field and the hooks through which input reaches it. The
 * public properties are the configuration; MakeEditSettings and MakeEditEvents pass them and the
 * two delegates' owner to the editing layout. Most setters only store a value, while SetText also
 * informs the layout, so code should change the text through it.
 */
#pragma once

// UEditableText: a single-line text field without a box. Typing, commits and focus behave as
// FSlateEditableTextLayout describes; OnTextChanged follows every edit, OnTextCommitted every
// commit. Its desired size is the text (or the hint when empty) in its font, at least
// MinimumDesiredWidth wide.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"
#include "Widgets/Text/SlateEditableTextLayout.h"

#include "EditableText.generated.h"

// Dynamic multicast delegates, so that several Blueprint or native listeners can bind by function
// name.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnEditableTextChangedEvent, const FText&, Text);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnEditableTextCommittedEvent, const FText&, Text, ETextCommit::Type, CommitMethod);

UCLASS()
class UEditableText : public UWidget
{
	GENERATED_BODY()

public:
	UEditableText(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Returns the real text even when IsPassword is set, and never the hint.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	FText GetText() const { return Text; }
	// Sets the text without raising events.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetText(FText InText);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	FText GetHintText() const { return HintText; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetHintText(FText InHintText) { HintText = InHintText; }
	// HandleKeyDown does not test this flag itself; keys still go to the layout with the current
	// settings.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetIsReadOnly(bool InbIsReadyOnly) { IsReadOnly = InbIsReadyOnly; }
	bool GetIsReadOnly() const { return IsReadOnly; }
	// Affects what GetDisplayString shows, and so the measured width; the stored Text stays as
	// typed.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetIsPassword(bool InbIsPassword) { IsPassword = InbIsPassword; }
	bool GetIsPassword() const { return IsPassword; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetMinimumDesiredWidth(float InMinDesiredWidth) { MinimumDesiredWidth = InMinDesiredWidth; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetJustification(ETextJustify::Type InJustification) { Justification = InJustification; }
	// Replaces the whole font, which ComputeDesiredSize also measures with.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetFont(FSlateFontInfo InFontInfo) { WidgetStyle.Font = InFontInfo; }
	const FSlateFontInfo& GetFont() const { return WidgetStyle.Font; }
	// What is shown: the text (bullets for a password), or the hint when the text is empty.
	FString GetDisplayString() const;
	// Read-only access: outside code can look at the editing state but must change the text
	// through SetText.
	const FSlateEditableTextLayout& GetEditableTextLayout() const { return EditableTextLayout; }

	// Depends on focusability alone; the enabled state is checked separately in the key and mouse
	// handlers.
	bool SupportsKeyboardFocus() const override { return IsFocusable(); }
	bool IsFocusable() const { return bIsFocusable; }

	FReply HandleKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	FReply HandleMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply HandleFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override;
	void HandleFocusLost(const FFocusEvent& InFocusEvent) override;

	// Writing this property directly skips the layout notification that SetText gives.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Content")
	FText Text;

	// Stands in for empty text in both display and measurement, so a long hint can widen an empty
	// field.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Content")
	FText HintText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FEditableTextStyle WidgetStyle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool IsReadOnly = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool IsPassword = false;

	// A lower bound on the desired width, not a fixed width; longer text still asks for more.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float MinimumDesiredWidth = 0.0f;

	// ETextJustify::Type is an unscoped enum inside a namespace, so a property of it needs the
	// TEnumAsByte wrapper.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TEnumAsByte<ETextJustify::Type> Justification = ETextJustify::Left;

	// The widget's own handlers do not test this or the four flags after it; focus and commit
	// handling is left to the layout.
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

	// Carries the b prefix because IsFocusable is already the name of a method here, and a class
	// cannot have both.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bIsFocusable = true;

	UPROPERTY(BlueprintAssignable, Category = "Widget Event")
	FOnEditableTextChangedEvent OnTextChanged;

	UPROPERTY(BlueprintAssignable, Category = "Widget Event")
	FOnEditableTextCommittedEvent OnTextCommitted;

protected:
	FVector2D ComputeDesiredSize() const override;
	FSlateEditableTextLayout::FSettings MakeEditSettings() const;
	// Not const, unlike MakeEditSettings, because the events are made from a widget that can be
	// modified.
	FSlateEditableTextLayout::FEvents MakeEditEvents();

	// Transient editing state kept apart from Text. It is not a UPROPERTY, so it is neither saved
	// nor shown in the editor.
	FSlateEditableTextLayout EditableTextLayout;
};
