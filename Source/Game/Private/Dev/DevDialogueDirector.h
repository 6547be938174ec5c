#pragma once

// ADevDialogueDirector: runs the dialogue development map. On its first frame it plays the spoken
// sequence of its dialogue data with Speaker speaking, then the radio sequence, then walks the
// flow of its topic data, taking the options of Choices in turn at each hub. The log gives every
// subtitle with its time and speaker, the custom events, the completion broadcasts and each flow
// step with its options.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"

#include "DevDialogueDirector.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevDialogue, Log, All);

class AInteractiveDialogueData;
class AInteractiveDialogueTopicData;
class UDialoguePlayerComponent;
class UInteractiveFlowBase;

UCLASS()
class ADevDialogueDirector : public AActor
{
	GENERATED_BODY()

public:
	ADevDialogueDirector(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	TSubclassOf<AInteractiveDialogueData> Dialogue;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	FName SpokenSequence;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	FName RadioSequence;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	TObjectPtr<AActor> Speaker;

	UPROPERTY(EditAnywhere, Category = "Dialogue")
	TSubclassOf<AInteractiveDialogueTopicData> FlowDialogue;

	// The flow's nodes, held so they are in memory when the walk resolves its connections.
	UPROPERTY(EditAnywhere, Category = "Dialogue")
	TArray<TObjectPtr<UInteractiveFlowBase>> FlowNodes;

	// The option taken at each hub, in order.
	UPROPERTY(EditAnywhere, Category = "Dialogue")
	TArray<int32> Choices;

	// Flow steps logged, for the log's last line and for tests.
	UPROPERTY(VisibleInstanceOnly, Category = "Dialogue")
	int32 FlowSteps = 0;

	UFUNCTION()
	void OnShowDialogueText(const FText& Text);
	UFUNCTION()
	void OnEventFired(const FString& Event);
	UFUNCTION()
	void OnPlaybackCompleted(AActor* CompletedSpeaker);

private:
	enum class EStage : uint8
	{
		Start,
		Spoken,
		Radio,
		Done
	};

	void WalkFlow();
	UDialoguePlayerComponent* GetPlayer() const;

	EStage Stage = EStage::Start;
	// Lines shown and not yet ended.
	TArray<FString> ShownLines;
};
