#pragma once

// ULookAtConfigPanelWidgetBase: the look-at page of the dialogue-scene editor: who looks at
// whom, or whose look is reset. Any change raises a look-at record built from the fields.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Dialogue/DialogueTimeline.h"

#include "LookAtConfigPanelWidgetBase.generated.h"

class UCheckBox;
class USpeakerIDFieldBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLookAtConfigChanged, const FDialogueTimelineLookAtEvent&, NewEventData);

UCLASS(Blueprintable)
class ULookAtConfigPanelWidgetBase : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable, Category = "Dialogue Editor")
	FOnLookAtConfigChanged OnLookAtConfigChanged;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UCheckBox> CheckBox_IsResetEvent;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<USpeakerIDFieldBase> LookAtResetWidget;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<USpeakerIDFieldBase> LookAtFromWidget;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<USpeakerIDFieldBase> LookAtToWidget;

	UFUNCTION()
	void OnFieldDataChanged();

	UFUNCTION()
	void OnPersistentCheckBoxChanged(bool bNewChecked);

	UFUNCTION()
	void OnResetCheckBoxChanged(bool bNewChecked);

	// Reset shows only the reset field; otherwise the from and to fields.
	void ApplyResetMode(bool bReset);

	// The record the fields describe.
	FDialogueTimelineLookAtEvent MakeLookAtEvent() const;

protected:
	void NativeConstruct() override;

private:
	FString ResetCaption = TEXT("Speaker To Reset:");
	FString LookAtCaption = TEXT("Look At:");
	FString LookFromCaption = TEXT("Look From:");
};
