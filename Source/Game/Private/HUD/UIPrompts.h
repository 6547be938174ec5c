#pragma once

// FUIPrompts: one prompt the story can show: the story's name for it (the full name of its prompt
// flag, "Prompt.GroceryDone") and the text the HUD shows.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

#include "UIPrompts.generated.h"

USTRUCT(BlueprintType)
struct FUIPrompts : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Prompts")
	FString InstructionCommandText;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Prompts")
	FText UIPromptText;
};
