#pragma once

// What the dialogue tests build their worlds from: a game mode with the game's state and a test
// character for the player, speakers with a body mesh, a head mesh and a dialogue look-at, story
// scripts registered by the key of their text, story condition and instruction objects, and a
// listener that writes every dialogue notification into one log.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "Dialogue/DialogueScene.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Character.h"
#include "Objects/ArticyCondition.h"
#include "Objects/ArticyInstruction.h"
#include "Scripts/ArticyExpressoScripts.h"
#include "Scripts/ArticyScriptCondition.h"
#include "Scripts/ArticyScriptInstruction.h"

#include "DialogueTestTypes.generated.h"

class UDialogueLookAtComponent;
class UGameplayComponent;
class UDialogueInteractiveComponent;

UCLASS()
class ADialogueTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ADialogueTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A speaker: body mesh, a second mesh tagged "Head" running a head anim instance, a dialogue look-at.
UCLASS()
class ADialogueTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ADialogueTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Head;

	UPROPERTY()
	TObjectPtr<UDialogueLookAtComponent> LookAt;
};

// A speaker the NPC variants accept: a name (gameplay component) and a subtitle colour.
UCLASS()
class ADialogueTestNPC : public ADialogueTestCharacter
{
	GENERATED_BODY()

public:
	ADialogueTestNPC(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UGameplayComponent> Gameplay;

	UPROPERTY()
	TObjectPtr<UDialogueInteractiveComponent> Interaction;
};

// "Open" holds, "Shut" does not; "Tally" counts its runs.
UCLASS()
class UDialogueTestScripts : public UArticyExpressoScripts
{
	GENERATED_BODY()

public:
	UDialogueTestScripts();

	static int32& Tally();
};

UCLASS()
class UDialogueTestCondition : public UArticyCondition
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	TObjectPtr<UArticyScriptCondition> Expression;
};

UCLASS()
class UDialogueTestInstruction : public UArticyInstruction
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	TObjectPtr<UArticyScriptInstruction> Expression;
};

UCLASS()
class UDialogueTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnCompleted(AActor* Speaker) { Log.Add(TEXT("completed ") + NameOf(Speaker)); }
	UFUNCTION()
	void OnInterrupted(AActor* Speaker) { Log.Add(TEXT("interrupted ") + NameOf(Speaker)); }
	UFUNCTION()
	void OnEvent(const FString& Event) { Log.Add(TEXT("event ") + Event); }
	UFUNCTION()
	void OnText(const FText& Text) { Log.Add(TEXT("text ") + Text.ToString()); }
	UFUNCTION()
	void OnSkippedSingle() { Log.Add(TEXT("skipped line")); }
	UFUNCTION()
	void OnSkippedSequence() { Log.Add(TEXT("skipped sequence")); }
	UFUNCTION()
	void OnHoldStart() { Log.Add(TEXT("hold start")); }
	UFUNCTION()
	void OnHoldEnd() { Log.Add(TEXT("hold end")); }
	UFUNCTION()
	void OnNodeDone(int32 Linkage) { Log.Add(FString::Printf(TEXT("node %d"), Linkage)); }

	static FString NameOf(const AActor* Actor) { return Actor ? Actor->GetName() : FString(TEXT("none")); }

	TArray<FString> Log;
};

// A staged scene built in code: the player's mark and one NPC mark, a tracking camera tagged
// "player" saved as id 4 and two cameras tagged "npc1" that are not saved.
UCLASS()
class ADialogueTestScene : public ADialogueScene
{
	GENERATED_BODY()

public:
	ADialogueTestScene(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> NpcMark;
};

UCLASS()
class UDialogueTestOptionListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnOption(int32 Option) { Chosen.Add(Option); }

	TArray<int32> Chosen;
};
