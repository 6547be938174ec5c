#pragma once

// ADevDialogueEditorGameMode: the game mode of the dialogue-scene editor's development map. It
// answers the editor widget class content names (what an editor map's game-mode blueprint does),
// carries the dialogue player the editor's preview plays on, and logs the editor's creation.

#include "CoreMinimal.h"
#include "DialogueGameMode.h"
#include "Templates/SubclassOf.h"

#include "DevDialogueEditorGameMode.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevDialogueEditor, Log, All);

class UDialoguePlayerComponent;

UCLASS()
class ADevDialogueEditorGameMode : public ADialogueGameMode
{
	GENERATED_BODY()

public:
	ADevDialogueEditorGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue Editor")
	TSubclassOf<UUserWidget> EditorWidgetClass;

	UPROPERTY(VisibleAnywhere, Category = "Dialogue Editor")
	TObjectPtr<UDialoguePlayerComponent> DialoguePlayer;

	TSubclassOf<UUserWidget> GetDialogueEditorWidgetTemplate_Implementation() override { return EditorWidgetClass; }

	void BeginPlay() override;

	UFUNCTION()
	void OnEditorCreated(UUserWidget* Editor);
};
