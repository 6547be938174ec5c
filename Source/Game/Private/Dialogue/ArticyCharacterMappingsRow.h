#pragma once

// FArticyCharacterMappingsRow: a story character as the game shows it, keyed by the character id
// the story's lines use.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

#include "ArticyCharacterMappingsRow.generated.h"

USTRUCT(BlueprintType)
struct FArticyCharacterMappingsRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Story")
	int32 UniqueId = -1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Story")
	FText CharacterName;
};
