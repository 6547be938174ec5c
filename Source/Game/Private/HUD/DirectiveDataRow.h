#pragma once

// FDirectiveDataRow: one directive of the directive panel's table, its title and what it asks.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

#include "DirectiveDataRow.generated.h"

USTRUCT(BlueprintType)
struct FDirectiveDataRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Directive")
	FText Title;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Directive")
	FText Content;
};
