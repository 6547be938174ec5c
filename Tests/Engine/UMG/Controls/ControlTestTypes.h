#pragma once

// What the control tests use: a listener that logs the controls' dynamic events, an image
// decorator class to instance, and a screen holding one of each interactive control.

#include "CoreMinimal.h"
// WidgetTree.h casts in a template without including the casts itself.
#include "Templates/Casts.h"
#include "Blueprint/UserWidget.h"
#include "Components/RichTextBlockImageDecorator.h"
#include "Types/SlateEnums.h"

#include "ControlTestTypes.generated.h"

class UCheckBox;
class UComboBoxString;
class UEditableTextBox;
class USlider;
class USpinBox;
class UVerticalBox;

UCLASS()
class UControlTestListener : public UObject
{
	GENERATED_BODY()

public:
	void ListenTo(UComboBoxString* ComboBox);
	void ListenTo(UCheckBox* CheckBox);
	void ListenTo(UEditableTextBox* TextBox);
	void ListenTo(USlider* Slider);
	void ListenTo(USpinBox* SpinBox);

	UFUNCTION()
	void HandleSelectionChanged(FString SelectedItem, ESelectInfo::Type SelectionType);
	UFUNCTION()
	void HandleOpening();
	UFUNCTION()
	void HandleCheckStateChanged(bool bIsChecked);
	UFUNCTION()
	void HandleTextChanged(const FText& Text);
	UFUNCTION()
	void HandleTextCommitted(const FText& Text, ETextCommit::Type CommitMethod);
	UFUNCTION()
	void HandleValueChanged(float Value);
	UFUNCTION()
	void HandleValueCommitted(float Value, ETextCommit::Type CommitMethod);

	TArray<FString> Log;
};

UCLASS()
class UControlTestImageDecorator : public URichTextBlockImageDecorator
{
	GENERATED_BODY()
};

// A combo box (options A, B, C), a check box, a text box, a slider and a spin box, stacked.
UCLASS()
class UControlTestScreen : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TObjectPtr<UVerticalBox> Box = nullptr;
	UPROPERTY()
	TObjectPtr<UComboBoxString> ComboBox = nullptr;
	UPROPERTY()
	TObjectPtr<UCheckBox> CheckBox = nullptr;
	UPROPERTY()
	TObjectPtr<UEditableTextBox> TextBox = nullptr;
	UPROPERTY()
	TObjectPtr<USlider> Slider = nullptr;
	UPROPERTY()
	TObjectPtr<USpinBox> SpinBox = nullptr;
	UPROPERTY()
	TObjectPtr<UControlTestListener> Listener = nullptr;

protected:
	void NativeOnInitialized() override;
};
