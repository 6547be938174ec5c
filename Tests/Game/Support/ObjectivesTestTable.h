#pragma once

// An objectives table for tests: one row per objective class, named after the class as the
// objectives manager looks it up.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "LevelFlow/ObjectiveData.h"
#include "UObject/Package.h"

#include <initializer_list>

struct FObjectiveTestRow
{
	UClass* Class = nullptr;
	EObjectiveCategory Category = EObjectiveCategory::Primary;
	const TCHAR* Name = TEXT("");
};

inline UDataTable* MakeObjectivesTestTable(std::initializer_list<FObjectiveTestRow> Rows)
{
	UDataTable* Table = NewObject<UDataTable>(GetTransientPackage());
	Table->RowStruct = FObjectiveData::StaticStruct();
	for (const FObjectiveTestRow& Row : Rows)
	{
		FObjectiveData Data;
		Data.Quest = Row.Class;
		Data.Category = Row.Category;
		Data.ObjectiveName = FText::FromString(Row.Name);
		FString RowName = Row.Class->GetName();
		if (RowName.EndsWith(TEXT("_C"), ESearchCase::IgnoreCase))
		{
			RowName.LeftChopInline(2);
		}
		Table->AddRow(FName(*RowName), Data);
	}
	return Table;
}
