#pragma once

// AInteractiveDialogueData: one authored dialogue: its sequences (timelines under their names),
// the player's options, the defaults a staged scene plays it with and the scene settings saved per
// sequence. The game state creates one per class and keeps it.

#include "CoreMinimal.h"
#include "Dialogue/AnimConfig.h"
#include "Dialogue/DialogueAdditionalSpeaker.h"
#include "Dialogue/DialogueChoice.h"
#include "Dialogue/DialogueSceneSave.h"
#include "Dialogue/DialogueSnapSettings.h"
#include "Dialogue/DialogueTimeline.h"
#include "Engine/DataTable.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "VoiceGeneratorTextSource.h"

#include "InteractiveDialogueData.generated.h"

class ADialogueScene;
class UAnimSequence;
class UDialogueInteractiveComponent;
class AInteractiveDialogueData;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDialogueFinishedNotify, AInteractiveDialogueData*, InteractiveDialogueData);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnVoicesGenerated);

UCLASS(Blueprintable)
class AInteractiveDialogueData : public AActor, public IVoiceGeneratorTextSource
{
	GENERATED_BODY()

public:
	AInteractiveDialogueData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;

	// Adds an actor taking part in the dialogue (once).
	void AddDialogueParticipant(AActor* Participant);
	// Every participant still alive, in the order they were added.
	TArray<AActor*> GetDialogueParticipants() const;

	// ---- Sequences ----

	// A copy of the sequence of that name or friendly name (keys first); the default timeline when none.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	FDialogueTimeline GetSequenceByName(const FName& NameOrFriendlyName) const;

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	TArray<FName> GetSequencesNames() const { return SequenceNames; }

	// The first listed sequence; "none" when there is none.
	UFUNCTION(BlueprintPure, Category = "Dialogue")
	FName GetFirstSequence() const;

	// Stores Sequence under its Name, replacing a stored one.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void ChangeOrAddSequence(FDialogueTimeline Sequence);

	// Moves the sequence stored under the key OldName to NewName.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void ChangeSequenceName(const FName& OldName, FName NewName);

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void ChangeSequenceFriendlyName(const FName& OldName, FName NewFriendlyName);

	// Removes the sequence of that key, or else every sequence of that friendly name.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void RemoveSequence(const FName& NameOrFriendlyName);

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetStartingSequence(FName NewSequence);

	// Starts with the sequence listed at Id.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetStartingPhrase(int32 Id);

	// The text of line Id; empty when there is no such line.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	FText GetTimelineText(FDialogueTimeline& Timeline, int32 Id);

	// Changes the text of line Id; nothing when there is no such line.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetTimelineText(FDialogueTimeline& Timeline, int32 Id, FText NewText);

	const FDialogueTimeline* FindSequence(FName NameOrFriendlyName) const;
	FDialogueTimeline* FindSequence(FName NameOrFriendlyName);
	bool ContainsSequence(FName NameOrFriendlyName) const { return FindSequence(NameOrFriendlyName) != nullptr; }
	TArray<FDialogueTimeline> GetAllSequences() const;
	const TArray<FDialogueAdditionalSpeaker>& GetMapActorNameToIdPreview() const { return MapActorNameToIdPreview; }

	// ---- Options ----

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetCurrentAvailableOptions(int32 Slot1Option, int32 Slot2Option, int32 Slot3Option, int32 Slot4Option, int32 Slot5Option, int32 Slot6Option);

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetCurrentAvailableOption(int32 Index);

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void UnSetCurrentAvailableOption(int32 Index);

	void SetPendingChosenOption(int32 Option) { PendingChosenOption = Option; }
	int32 GetPendingChosenOption() const { return PendingChosenOption; }
	// Announces the option chosen while the sequence played, once.
	void FlushPendingOptionChosen();

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	AActor* GetSpeaker() const { return Speaker; }
	void SetSpeaker(AActor* InSpeaker) { Speaker = InSpeaker; }

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	FName GetPlayerRowName() const { return PlayerRow; }

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetPlayerRowName(FName NewPlayerRow) { PlayerRow = NewPlayerRow; }

	// ---- Derived lists ----

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void RebuildSequencesArray();

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void RebuildDialoguesPreview();

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void RebuildEventsPreview();

	// The characters the lines use, named and coloured from the character table.
	void RebuildMapActorNameToId();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Dialogue")
	void SaveChanges();

	// ---- Voice generation: an offline tool's; nothing in the game ----

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Voice")
	void AddCharacterForVoiceGenerator(int32 /*CharacterID*/, FDataTableRowHandle /*Row*/) {}
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Voice")
	void RemoveCharacterForVoiceGenerator(int32 /*CharacterID*/) {}
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Voice")
	void ClearCharactersForVoiceGenerator() {}
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Voice")
	void ClearAudio() {}
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Voice")
	void GenerateVoices() {}
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Voice")
	void SetVoiceOversPath(const FString& /*NewPath*/) {}
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Voice")
	void SetTimeBeforeNextVoice(float /*InValue*/) {}
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Voice")
	TMap<int32, FDataTableRowHandle> GetCharactersForVoiceGenerator() const { return {}; }
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Voice")
	FString GetVoiceOversPath() const { return FString(); }
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Voice")
	float GetTimeBeforeNextVoice() const { return 0.f; }
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Voice")
	bool IsGeneratingVoiceOver() const { return false; }

	// ---- Blueprint events of the conversation ----

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Dialogue")
	bool IsAvailable();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue")
	void OnBeginDialogue(UDialogueInteractiveComponent* DialogueComponent);
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue")
	void OnDialogueFinished(UDialogueInteractiveComponent* DialogueComponent);
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue")
	void OnEventFired(const FString& Event);
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue")
	void OnOptionChosenEvent(int32 Option);
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue")
	void OnOptionChosenImmediateEvent(int32 Option);

	// ---- Fields ----

	UPROPERTY(VisibleAnywhere, Category = "Dialogue")
	TArray<FName> SequenceNames;

	UPROPERTY(VisibleAnywhere, Transient, Category = "Dialogue")
	TArray<FString> DialoguesPreview;

	UPROPERTY(VisibleAnywhere, Category = "Dialogue")
	TArray<FString> EventsPreview;

	UPROPERTY(VisibleAnywhere, Category = "Dialogue")
	TArray<FDialogueAdditionalSpeaker> MapActorNameToIdPreview;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	FName StartingSequence;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueChoice> Options;

	// Six option slots, each an index into Options (or a topic index); -1 marks an empty slot.
	UPROPERTY(EditAnywhere, Category = "Dialogue")
	TArray<int32> OptionsAtSlots;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bAutoChooseWhenOneOption = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TSubclassOf<ADialogueScene> DialogueScene;

	// The NPC that speaks; set when the dialogue starts.
	UPROPERTY()
	TObjectPtr<AActor> Speaker;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueFinishedNotify OnDialogueFinishedNotify;

	// A marker for the story import tool.
	UPROPERTY(EditAnywhere, Category = "Dialogue")
	bool bShouldArticyInterpreterSkipThisFile = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue")
	float EventsSpacing = 0.f;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue|Voice")
	FOnVoicesGenerated OnVoicesGenerated;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue")
	FName PlayerRow;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Voice")
	TMap<int32, FDataTableRowHandle> CharactersToIDs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Voice")
	FString GeneratedVoiceOversPath;

	// The scene plays the animations below instead of its own.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Dialogue|Scene")
	bool bOverrideSceneSettings = false;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Scene")
	FAnimConfig FaceAnim;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Scene")
	int32 MinTextLenToPlayFaceAdditive = 60;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Scene")
	FAnimConfig FaceAnimAdd;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Scene")
	FAnimConfig IdleAnim;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Scene")
	FAnimConfig FullBodyAnim;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Scene")
	float EndDialogueFaceBlendOutTime = 0.25f;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Scene")
	float EndDialogueBodyBlendOutTime = 0.1f;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Scene")
	TArray<TObjectPtr<UAnimSequence>> NpcIdleAnims;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dialogue|Scene")
	EDialogueCameraStyle DefaultDialogueCameraStyle = EDialogueCameraStyle::TPP;

	// One entry per speaker slot (EDialogueSpeaker, VE_MAX entries).
	UPROPERTY(EditAnywhere, Category = "Dialogue|Scene")
	TArray<FDialogueSnapSettings> SpeakerSnapSettings;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dialogue|Fade")
	float DefaultFadeInTransitionTime = 1.0f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dialogue|Fade")
	float DefaultFadeInBlackScreenTime = 1.5f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dialogue|Fade")
	float DefaultFadeInBlackScreenToNormalTime = 0.5f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dialogue|Fade")
	float DefaultFadeOutTransitionTime = 0.5f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dialogue|Fade")
	float DefaultFadeOutBlackScreenTime = 0.5f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dialogue|Fade")
	float DefaultFadeOutBlackScreenToNormalTime = 0.5f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dialogue")
	bool bHideHUDOnDialogueEnd = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue|Scene")
	TMap<FName, FDialogueSceneSave> SequenceSavedSceneSettings;

	// The editor's preview assignment of characters to speaker slots.
	TMap<int32, TEnumAsByte<EDialogueSpeaker::Type>> EditorPreviewSpeakerSlots;

private:
	// The sequences, keyed by name.
	UPROPERTY(EditDefaultsOnly, Category = "Dialogue")
	TMap<FName, FDialogueTimeline> AllSequences;

	int32 PendingChosenOption = -1;
	TArray<TWeakObjectPtr<AActor>> Participants;
};
