#pragma once

// FTableRowBase: the base of every data table row struct.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include "TableRowBase.generated.h"

class UDataTable;

USTRUCT(BlueprintInternalUseOnly)
struct FTableRowBase
{
	GENERATED_BODY()

	FTableRowBase() = default;
	virtual ~FTableRowBase() = default;

	// Called once a row was read from content; problems added here are reported with the asset.
	virtual void OnPostDataImport(const UDataTable* /*InDataTable*/, const FName /*InRowName*/, TArray<FString>& /*OutCollectedImportProblems*/) {}
	// Called when the table adds or replaces this row.
	virtual void OnDataTableChanged(const UDataTable* /*InDataTable*/, const FName /*InRowName*/) {}
};
