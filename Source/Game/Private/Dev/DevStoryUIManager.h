#pragma once

// ADevStoryUIManager: the UI manager of the story development map. It writes every approval
// change and prompt the story asks to show into the log, then shows them as the game's does, so
// a headless run can be read.

#include "CoreMinimal.h"
#include "HUD/UIManager.h"

#include "DevStoryUIManager.generated.h"

UCLASS(NotPlaceable)
class ADevStoryUIManager : public AUIManager
{
	GENERATED_BODY()

public:
	void OnApprovalRatingPointsAdded(const FString& CharacterName, int32 Points) override;
	void ShowPromptUIText(const FString& PromptName) override;
};
