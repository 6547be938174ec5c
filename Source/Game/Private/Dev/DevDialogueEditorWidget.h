#pragma once

// UDevDialogueEditorWidget: the editor widget of the dialogue-scene editor's development map. It
// answers the editor's blueprint getters from its designer tree (a child named as the getter
// without "Get"), opens the dialogue the map's URL option "Dialogue" names, shows its first
// sequence on the timeline panel, stages the scene, plays the sequence back and lets two of the
// scene's speakers look at each other; the log (LogDevDialogueEditor) gives each step.

#include "CoreMinimal.h"
#include "Dialogue/Editor/DialogueEditorWidgetBase.h"
#include "Templates/SubclassOf.h"

#include "DevDialogueEditorWidget.generated.h"

class ACharacter;

UCLASS()
class UDevDialogueEditorWidget : public UDialogueEditorWidgetBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditDefaultsOnly, Category = "Dialogue Editor")
	TSubclassOf<ADialogueScene> SceneClass;

	// Seconds of preview after which the speakers' heads are logged.
	UPROPERTY(EditDefaultsOnly, Category = "Dialogue Editor")
	TArray<float> HeadLogTimes = {0.f, 0.25f, 0.5f, 1.f, 2.f};

	FName ShownSequence;

protected:
	void NativeOnInitialized() override;
	void NativeConstruct() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
	void OpenDialogue();
	void StageSpeakers();
	void LogHeads(float Elapsed);

	UPROPERTY(Transient)
	TArray<TObjectPtr<ACharacter>> Speakers;

	int32 LoggedShots = 0;
	float PreviewElapsed = -1.f;
	int32 NextHeadLog = 0;
};
