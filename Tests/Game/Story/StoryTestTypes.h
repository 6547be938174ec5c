#pragma once

// The story tests' scene: the game's framework classes with a player that owns the game's
// attribute set (its approval multiplier), a UI manager that records every approval change and
// prompt it is asked to show (and the global variables the story database answers meanwhile),
// and a listener of the variable sets' notifications. Both write into one shared log, so a test
// sees their order.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "HUD/UIManager.h"
#include "Player/FPPCharacter.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "StoryTestTypes.generated.h"

class UArticyVariable;
class UAttributeSetBase;
class UCorvaneGlobalVariables;

UCLASS()
class AStoryTestCharacter : public AFPPCharacter
{
	GENERATED_BODY()

public:
	AStoryTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAttributeSetBase> AttributeSet;
};

UCLASS()
class AStoryTestUIManager : public AUIManager
{
	GENERATED_BODY()

public:
	// "Approval <Name> <Points>" to the log; the game's own notice follows.
	void OnApprovalRatingPointsAdded(const FString& CharacterName, int32 Points) override;
	// "Prompt <Name>" to the log; the game's own prompt follows.
	void ShowPromptUIText(const FString& PromptName) override;

	TArray<FString>* Log = nullptr;
	// What the world's story database answered for its global variables during the last call.
	TWeakObjectPtr<UCorvaneGlobalVariables> GlobalsSeen;

private:
	void Record(const FString& Entry);
};

UCLASS()
class AStoryTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AStoryTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Hears variable sets: "Changed <GVName> on <set>" to the log.
UCLASS()
class UStoryTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnVariableChanged(UArticyVariable* Variable);

	TArray<FString>* Log = nullptr;
	// The set this listener was bound to, named in the log; empty: the variable's outer.
	FString SetName;
};
