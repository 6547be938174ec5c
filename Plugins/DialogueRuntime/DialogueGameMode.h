#pragma once

// ADialogueGameMode: the game mode of the dialogue-scene editor map. Once play has begun and a
// player controller exists it makes the editor widget that content names, shows it and tells
// content; a map whose game mode names no widget class tries again every tick.

#include "CoreMinimal.h"
#include "GameFramework/GameMode.h"
#include "Templates/SubclassOf.h"

#include "DialogueGameMode.generated.h"

class UUserWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDialogueEditorCreated, UUserWidget*, DialogueEditorWidget);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDialogueSaveRequested);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnNewDialogueCreated, UObject*, NewDialogueObject);

UCLASS(Config = Game)
class ADialogueGameMode : public AGameMode
{
	GENERATED_BODY()

public:
	ADialogueGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintAssignable, Category = "Dialogue Editor")
	FOnDialogueEditorCreated OnDialogueEditorCreated;

	// For content; nothing native raises it.
	UPROPERTY(BlueprintAssignable, Category = "Dialogue Editor")
	FOnDialogueSaveRequested OnDialogueSaveRequested;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor")
	TObjectPtr<UUserWidget> DialogueEditorWidget;

	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor")
	UObject* AddNewDialogue() { return nullptr; }

	UFUNCTION(BlueprintNativeEvent, Category = "Dialogue Editor")
	TSubclassOf<AActor> GetDialogueClass();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Dialogue Editor")
	UUserWidget* GetDialogueEditor() const { return DialogueEditorWidget; }

	// Content's game mode answers the editor widget class.
	UFUNCTION(BlueprintNativeEvent, Category = "Dialogue Editor")
	TSubclassOf<UUserWidget> GetDialogueEditorWidgetTemplate();

	UFUNCTION(BlueprintNativeEvent, Category = "Dialogue Editor")
	bool HasDialogueEditorUnsavedChanges();

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;

private:
	bool bIsPlaying = false;
};
