#pragma once

// UDialogueEditorScenePreviewWidget: the dialogue-scene editor's preview panel in the HUD.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "DialogueEditorScenePreviewWidget.generated.h"

class UDialogueWindow;

UCLASS(Blueprintable)
class UDialogueEditorScenePreviewWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	// The options window the preview shows.
	UPROPERTY(BlueprintReadWrite, Category = "Dialogue", meta = (BindWidgetOptional))
	TObjectPtr<UDialogueWindow> DialogueWindow;
};
