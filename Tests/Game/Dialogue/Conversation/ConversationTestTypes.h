#pragma once

// A talking NPC and the dialogue data its conversations play: a topic dialogue with two topics
// and a leave dialogue, the three dialogues behind them, and a flow dialogue walked from a node
// graph built by the test.

#include "CoreMinimal.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "GameFramework/Character.h"
#include "UObject/Object.h"

#include "ConversationTestTypes.generated.h"

class UAIComponent;
class UDialogueInteractiveComponent;
class UDialogueLookAtComponent;
class UGameplayActivationComponent;
class UGameplayComponent;
class UCameraComponent;

// A character with a dialogue look-at, a name, a camera and a dialogue interaction component.
UCLASS()
class AConversationTestNPC : public ACharacter
{
	GENERATED_BODY()

public:
	AConversationTestNPC(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UDialogueLookAtComponent> LookAt;

	UPROPERTY()
	TObjectPtr<UGameplayComponent> Gameplay;

	UPROPERTY()
	TObjectPtr<UCameraComponent> Camera;

	UPROPERTY()
	TObjectPtr<UDialogueInteractiveComponent> Dialogue;
};

// The talking NPC with an AI component, whose attitude a conversation relaxes.
UCLASS()
class AConversationTestAINPC : public AConversationTestNPC
{
	GENERATED_BODY()

public:
	AConversationTestAINPC(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAIComponent> AI;
};

// The talking NPC in distance mode with one activation component.
UCLASS()
class AConversationTestDistanceNPC : public AConversationTestNPC
{
	GENERATED_BODY()

public:
	AConversationTestDistanceNPC(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UGameplayActivationComponent> Activation;
};

// The same with a second activation component.
UCLASS()
class AConversationTestTwiceActivatedNPC : public AConversationTestDistanceNPC
{
	GENERATED_BODY()

public:
	AConversationTestTwiceActivatedNPC(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UGameplayActivationComponent> SecondActivation;
};

// The talking NPC whose prompt has a text of its own.
UCLASS()
class AConversationTestPromptNPC : public AConversationTestNPC
{
	GENERATED_BODY()

public:
	AConversationTestPromptNPC(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The NPC without a dialogue look-at: it cannot hold a conversation.
UCLASS()
class AConversationTestNPCWithoutLookAt : public ACharacter
{
	GENERATED_BODY()

public:
	AConversationTestNPCWithoutLookAt(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UGameplayComponent> Gameplay;

	UPROPERTY()
	TObjectPtr<UDialogueInteractiveComponent> Dialogue;
};

// One sequence named after the dialogue, one second long, with one line.
UCLASS()
class AConversationWeatherData : public AInteractiveDialogueData
{
	GENERATED_BODY()

public:
	AConversationWeatherData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AConversationRoadData : public AInteractiveDialogueData
{
	GENERATED_BODY()

public:
	AConversationRoadData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AConversationLeaveData : public AInteractiveDialogueData
{
	GENERATED_BODY()

public:
	AConversationLeaveData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// "Hello" first, then the topics "Weather" and "Road" and "Leave"; first-person.
UCLASS()
class AConversationTopicData : public AInteractiveDialogueTopicData
{
	GENERATED_BODY()

public:
	AConversationTopicData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A flow dialogue without camera style; the test gives it its graph. Sequences "Bark1", "Bark2".
UCLASS()
class AConversationFlowData : public AInteractiveDialogueTopicData
{
	GENERATED_BODY()

public:
	AConversationFlowData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A second flow dialogue for the distance picks.
UCLASS()
class AConversationOtherFlowData : public AConversationFlowData
{
	GENERATED_BODY()

public:
	AConversationOtherFlowData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {}
};

UCLASS()
class AConversationThirdFlowData : public AConversationFlowData
{
	GENERATED_BODY()

public:
	AConversationThirdFlowData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {}
};

// Records the component's notifications in order.
UCLASS()
class UConversationTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnOptionChosen(AInteractiveDialogueData* Dialgoue, int32 ChosenOption);

	UFUNCTION()
	void OnFinished() { Log.Add(TEXT("finished")); }

	UFUNCTION()
	void OnFlowEnded() { Log.Add(TEXT("flow ended")); }

	UFUNCTION()
	void OnEnded() { Log.Add(TEXT("ended")); }

	UFUNCTION()
	void OnFlowCompleted() { Log.Add(TEXT("flow completed")); }

	TArray<FString> Log;
};
