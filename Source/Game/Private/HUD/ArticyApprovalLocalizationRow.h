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

	// The texts below replace the default approval descriptions, in the cases the flags name.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	bool bCustomDescriptions = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	bool bForceCustomEmptyDescriptions = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	FText OverridenApprovalPositiveText;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	FText OverridenApprovalNegativeText;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	bool bSpecificDialogue = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	FName ArticyDialogueId;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	bool bSpecificSequence = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	FName SequenceName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	bool bSpecificChosenOption = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Approval")
	int32 ChosenOptionIndex = 0;
};
