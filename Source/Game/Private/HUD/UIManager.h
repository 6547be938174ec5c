#pragma once

// AUIManager: the world's UI manager actor, spawned by the game mode.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "UIManager.generated.h"

struct FUIPrompts;

UCLASS(Blueprintable, NotPlaceable)
class AUIManager : public AActor
{
	GENERATED_BODY()

public:
	AUIManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Shows the approval change of a story character (the notice itself comes with the HUD's
	// approval display).
	UFUNCTION(BlueprintCallable, Category = "UI")
	virtual void OnApprovalRatingPointsAdded(const FString& CharacterName, int32 Points);

	// Shows the text of the prompt the story names (the first row of the prompts table whose
	// command text is PromptName, letter case counting) in the HUD's notices. An empty name, no
	// matching row or an empty text shows nothing.
	virtual void ShowPromptUIText(const FString& PromptName);

protected:
	// The prompts table's first row whose command text is PromptName; none without a game state,
	// its data-table store or the table, or for an empty name.
	const FUIPrompts* FindPromptRow(const FString& PromptName) const;
};
