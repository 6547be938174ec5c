#pragma once

// ADevConversationDirector: runs the conversation development map as the player. It talks to the
// topic NPC and picks its planned topics, then to the flow NPC and picks its planned options, then
// walks the player past the distance NPC and back. Each frame it logs what changed: every NPC's
// phase, the topics or options offered, each choice, each sequence the dialogue players start, the
// end of each conversation and the distance NPC's lines starting and stopping.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/ObjectPtr.h"

#include "DevConversationDirector.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevConversation, Log, All);

class UDialogueInteractiveComponent;
class UDialoguePlayerComponent;

UCLASS()
class ADevConversationDirector : public AActor
{
	GENERATED_BODY()

public:
	ADevConversationDirector(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, Category = "Conversation")
	TObjectPtr<AActor> TopicSpeaker;

	// Positions chosen, in order, each time the topic NPC offers a list.
	UPROPERTY(EditAnywhere, Category = "Conversation")
	TArray<int32> TopicChoices;

	UPROPERTY(EditAnywhere, Category = "Conversation")
	TObjectPtr<AActor> FlowSpeaker;

	UPROPERTY(EditAnywhere, Category = "Conversation")
	TArray<int32> FlowChoices;

	UPROPERTY(EditAnywhere, Category = "Conversation")
	TObjectPtr<AActor> DistanceSpeaker;

	// The walk past the distance NPC: from WalkFrom to WalkTo and back, at WalkSpeed.
	UPROPERTY(EditAnywhere, Category = "Conversation")
	FVector WalkFrom = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Conversation")
	FVector WalkTo = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Conversation")
	float WalkSpeed = 300.f;

	// The flow nodes the map's dialogues reach through soft references, held so they are loaded.
	UPROPERTY(EditAnywhere, Category = "Conversation")
	TArray<TObjectPtr<UObject>> FlowNodes;

	// Seconds between the steps of the plan (the player answers after this pause).
	UPROPERTY(EditAnywhere, Category = "Conversation")
	float ThinkTime = 0.5f;

private:
	struct FWatched
	{
		TWeakObjectPtr<UDialogueInteractiveComponent> Dialogue;
		FString Name;
		uint8 LastPhase = 0;
		bool bWasPlaying = false;
		bool bWasRunning = false;
		FName LastSequence;
	};

	enum class EStage : uint8
	{
		Start,
		TalkTopic,
		TalkFlow,
		WalkThere,
		WalkBack,
		Done,
	};

	void Watch(AActor* Speaker);
	void LogChanges();
	void Talk(AActor* Speaker);
	// Picks the next planned position while Dialogue offers a list.
	void Choose(UDialogueInteractiveComponent* Dialogue, TArray<int32>& Plan);
	bool IsIdle(const AActor* Speaker) const;
	double Now() const;

	EStage Stage = EStage::Start;
	TArray<FWatched> Watched;
	float Pause = 0.f;
	int32 TopicChoiceIndex = 0;
	int32 FlowChoiceIndex = 0;
	bool bLastMainPlaying = false;
	FName LastMainSequence;
};
