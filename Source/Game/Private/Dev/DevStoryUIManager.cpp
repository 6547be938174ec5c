/*
 * Logs each approval change and prompt request before handing it unchanged to the base UI manager.
 */
#include "Dev/DevStoryUIManager.h"

#include "Dev/DevStoryRunner.h"
#include "HUD/UIPrompts.h"

void ADevStoryUIManager::OnApprovalRatingPointsAdded(const FString& CharacterName, int32 Points)
{
	// The sign is always printed: 5 shows as +5 and -3 as -3.
	UE_LOG(LogDevStory, Display, TEXT("Approval shown: %s %+d"), *CharacterName, Points);
	Super::OnApprovalRatingPointsAdded(CharacterName, Points);
}

void ADevStoryUIManager::ShowPromptUIText(const FString& PromptName)
{
	// The row is looked up for the log alone; the base class gets the name either way.
	const FUIPrompts* Row = FindPromptRow(PromptName);
	if (Row && !Row->UIPromptText.IsEmpty())
	{
		UE_LOG(LogDevStory, Display, TEXT("Prompt shown: %s \"%s\""), *PromptName, *Row->UIPromptText.ToString());
	}
	else
	{
		UE_LOG(LogDevStory, Display, TEXT("Prompt %s has no text in the prompts table; nothing shown"), *PromptName);
	}
	Super::ShowPromptUIText(PromptName);
}
