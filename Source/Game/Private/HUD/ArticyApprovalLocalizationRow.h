#pragma once

// FArticyApprovalLocalizationRow: how the approval of one story character is named and shown.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

#include "ArticyApprovalLocalizationRow.generated.h"

USTRUCT(BlueprintType)
struct FArticyApprovalLocalizationRow : public FTableRowBase
{
	GENERATED_BODY()

	// The name of the character's approval story variable.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	FText CharacterName;

	// The UniqueId of the character's row in the character mappings.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	int32 AssociatedCharacterID = 0;
};
