#pragma once

// UPreviewSettingsWidgetBase: the editor's preview settings page: one reference panel per
// speaker slot, filled by position from the dialogue's character ids, read back as the preview
// assignment (character id to slot).

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Dialogue/DialogueTimeline.h"
#include "Templates/SubclassOf.h"

#include "PreviewSettingsWidgetBase.generated.h"

class UAnimInstance;
class UDataTable;
class UNpcPreviewReferencePanel;
class UVerticalBox;

UCLASS(Blueprintable)
class UPreviewSettingsWidgetBase : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UVerticalBox> VerticalBox_PreviewRefSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor")
	TSubclassOf<UNpcPreviewReferencePanel> RefActorPanelClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor")
	TSubclassOf<UAnimInstance> DefaultPlayerAnimInstance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor")
	TSubclassOf<UAnimInstance> DefaultNPCAnimInstance;

	// One panel per slot (none where it could not be made); the box holds the panels made.
	TMap<EDialogueSpeaker::Type, TObjectPtr<UNpcPreviewReferencePanel>> SpeakerTypeToReferencePanel;

	void BuildReferencePanels(const UDataTable* SpeakersTable, const TSet<int32>& Ids);
	TMap<int32, TEnumAsByte<EDialogueSpeaker::Type>> CollectPreviewAssignment() const;
};
