#pragma once

// ADevDialogueSceneDirector: runs the staged-dialogue development map. It gives the main NPC a
// conversation with a second NPC, spawns the scene blueprint for it and starts it; once the scene
// is ready it plays the sequence, ends the scene when the sequence completes and then plays a
// radio line. Each frame it logs what changed: the screen fade, the scene's shot (speaker and
// camera), the view target, the HUD's subtitle and the radio message.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevDialogueSceneDirector.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevDialogueScene, Log, All);

class ADialogueScene;
class AInteractiveDialogueData;
class UDialogueInteractiveComponent;

UCLASS()
class ADevDialogueSceneDirector : public AActor
{
	GENERATED_BODY()

public:
	ADevDialogueSceneDirector(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	TSubclassOf<AInteractiveDialogueData> Dialogue;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	FName Sequence;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	TSubclassOf<AInteractiveDialogueData> RadioDialogue;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	FName RadioSequence;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	TSubclassOf<ADialogueScene> SceneClass;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	FTransform SceneTransform;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	TObjectPtr<AActor> MainSpeaker;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	TObjectPtr<AActor> SecondSpeaker;

	// The second speaker's id in the sequence's lines.
	UPROPERTY(EditAnywhere, Category = "Dialogue")
	int32 SecondSpeakerId = 3;

private:
	UFUNCTION()
	void OnPlaybackCompleted(AActor* CompletedSpeaker);

	void Begin();
	void OnSceneReady(ADialogueScene* Scene);
	void LogChanges();
	double Now() const;

	enum class EStage : uint8
	{
		Start,
		Staging,
		Speaking,
		Ending,
		Radio,
		Done,
	};
	EStage Stage = EStage::Start;

	UPROPERTY(Transient)
	TObjectPtr<UDialogueInteractiveComponent> Interaction;

	TWeakObjectPtr<ADialogueScene> Scene;
	TWeakObjectPtr<AInteractiveDialogueData> Data;
	// What was logged last, to log only changes.
	FString LastFade;
	FString LastShot;
	FString LastViewTarget;
	FString LastSubtitle;
	bool bLastRadioShown = false;
};
