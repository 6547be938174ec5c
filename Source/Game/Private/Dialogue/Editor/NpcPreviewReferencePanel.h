/*
 * Binds optional child widgets to a panel that its owner fills through InitPanel and reads back
 * through GetSpeakerID.
 */
#pragma once

// UNpcPreviewReferencePanel: one speaker slot of the editor's preview settings: which character
// plays it and the animation class it is shown with.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Dialogue/DialogueTimeline.h"

#include "NpcPreviewReferencePanel.generated.h"

class UAssetSelectionWidget;
class UButton;
class UDataTable;
class USpeakerIDFieldBase;
class UTextBlock;
class UVerticalBox;

UCLASS(Blueprintable)
class UNpcPreviewReferencePanel : public UUserWidget
{
	GENERATED_BODY()

public:
	// BindWidgetOptional lets a Blueprint leave a child out, so the pointer can be null and is
	// tested before use.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UTextBlock> TextBlock_NPCType;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UTextBlock> TextBlock_SelectedSpeaker;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<USpeakerIDFieldBase> WB_SpeakerIDField;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UButton> Button_SpeakerRefSettings;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UVerticalBox> VerticalBox_SettingsBox;

	// Not touched by this class's own methods; the preview settings page writes the path of the
	// default animation class into it.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UAssetSelectionWidget> WB_AnimAssetSelector;

	// Must stay a UFUNCTION, because dynamic delegates bind by reflected function name.
	UFUNCTION()
	void OnReferenceUpdated();

	UFUNCTION()
	void OnSettingsTogglePressed();

	void InitPanel(EDialogueSpeaker::Type Slot, int32 Id, const UDataTable* SpeakersTable, const TSet<int32>& Ids);
	// The id its speaker field holds; -1 without one.
	int32 GetSpeakerID() const;
	// Has to be called after setting the field's id from outside, or the text keeps the former
	// name.
	void ShowSelectedSpeaker();
};
