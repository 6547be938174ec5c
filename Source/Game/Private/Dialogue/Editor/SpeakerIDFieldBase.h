#pragma once

// USpeakerIDFieldBase: edits a character id in the dialogue-scene editor: a combo box of
// character names and a text box with the id, kept in step. An id without a name shows
// "Invalid" and raises no change.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Components/SlateWrapperTypes.h"
#include "Dialogue/DialogueTimeline.h"
#include "Types/SlateEnums.h"

#include "SpeakerIDFieldBase.generated.h"

class UComboBoxString;
class UDataTable;
class UEditableTextBox;
class UTextBlock;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSpeakerIDChanged);

UCLASS(Blueprintable)
class USpeakerIDFieldBase : public UUserWidget
{
	GENERATED_BODY()

public:
	// Raised when the developer picks or types a speaker that has a name.
	UPROPERTY(BlueprintAssignable, Category = "Dialogue Editor")
	FOnSpeakerIDChanged OnSpeakerIDChanged;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor")
	FText LabelText;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UTextBlock> TextBlock_Speaker;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UComboBoxString> ComboBoxString_Speaker;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UEditableTextBox> EditableTextBox_ID;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Dialogue Editor")
	EDialogueSpeaker::Type GetDialogueSpeakerType() const { return SpeakerSlot; }

	UFUNCTION()
	void OnSpeakerIDCommited(const FText& Text, ETextCommit::Type CommitMethod);

	UFUNCTION()
	void OnSpeakerSelcted(FString SelectedItem, ESelectInfo::Type SelectionType);

	// Adds every row of a character-mappings table: its id to its name, and the name as an option.
	void FillSpeakerNames(const UDataTable* Table);
	// The id the text box holds; 0 when it is not a number or there is no text box.
	int32 GetSpeakerID() const;
	FString GetSelectedSpeakerName() const;
	void SetSpeakerID(int32 Id);
	// Narrows the options to the named ids of the set, keeping the current selection.
	void OfferSpeakerIDs(const TSet<int32>& Ids);
	void SetLabel(const FText& Label) { LabelText = Label; }
	void SetSpeakerSlot(EDialogueSpeaker::Type Slot) { SpeakerSlot = Slot; }

	const TMap<int32, FString>& GetSpeakerNamesById() const { return SpeakerNamesById; }

protected:
	void NativeConstruct() override;

private:
	void ShowInvalid();

	TMap<int32, FString> SpeakerNamesById;
	EDialogueSpeaker::Type SpeakerSlot = EDialogueSpeaker::VE_Previous;
};
