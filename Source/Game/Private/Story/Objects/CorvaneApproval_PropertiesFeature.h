/*
 * Declares a plain data object without methods of its own: four texts for each of three
 * encounters, one overall text and one score, open to the editor and Blueprints.
 */
#pragma once

// UCorvaneApproval_PropertiesFeature: a template feature, how a main character's approval develops
// over three encounters.

#include "CoreMinimal.h"
#include "Objects/ArticyBaseFeature.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneApproval_PropertiesFeature.generated.h"

UCLASS(BlueprintType)
class UCorvaneApproval_PropertiesFeature : public UArticyBaseFeature
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalOverview;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Overview_1st;

	// Text like its neighbours, not a number, so levels can't be compared by size.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Level_1st;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Choice_1st;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Outcome_1st;

	// The only number here; nothing in this class limits its range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ApprovalScore = 0.f;

	// The first encounter's four fields repeat with a new suffix. Renaming one loses values
	// already saved in assets unless a redirect maps the old name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Overview_2nd;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Level_2nd;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Choice_2nd;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Outcome_2nd;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Overview_3rd;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Level_3rd;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Choice_3rd;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ApprovalEncounter_Outcome_3rd;
};
