#pragma once

// The rifles' configuration lookup in the data-table store: a rifle's row is named after its class
// less the class name's last two characters (a scripted class ends in "_C"), looked up in the
// rifle's own table first, then in the generic table, class after class up the parent chain.

#include "CoreMinimal.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/DataTable.h"
#include "Weapons/Firearms/RifleParameters.h"

namespace RifleConfigLookup
{
// The row name of a class: its name without the last two characters.
inline FName RowNameOf(const UClass* Class)
{
	return Class ? FName(*Class->GetName().LeftChop(2)) : NAME_None;
}

// The store's table of the rifle's own rows, and the generic table; both may be missing.
inline const UDataTableStore* FindStore(const UObject* Rifle)
{
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(Rifle);
	return GameState ? GameState->DataTableStore.Get() : nullptr;
}

// Fills Config from the first class of the chain that has a row: the whole row of the own table,
// or the generic row with the subclass fields at their defaults (FillFromGeneric). False when no
// class has one; Config is then untouched.
template<typename RowType, typename FillFunction>
bool FindRow(const UObject* Rifle, const UDataTable* OwnTable, const UDataTable* GenericTable, const TCHAR* ContextString, RowType& Config,
	FillFunction&& FillFromGeneric)
{
	const bool bOwnTableFits = OwnTable && OwnTable->GetRowStruct() && OwnTable->GetRowStruct()->IsChildOf(RowType::StaticStruct());
	for (const UClass* Class = Rifle ? Rifle->GetClass() : nullptr; Class; Class = Class->GetSuperClass())
	{
		const FName RowName = RowNameOf(Class);
		if (bOwnTableFits)
		{
			if (const RowType* Row = OwnTable->FindRow<RowType>(RowName, ContextString, false))
			{
				Config = *Row;
				return true;
			}
		}
		if (GenericTable)
		{
			if (const FRifleParameters* Generic = GenericTable->FindRow<FRifleParameters>(RowName, ContextString, true))
			{
				Config = RowType();
				static_cast<FRifleParameters&>(Config) = *Generic;
				FillFromGeneric(Config);
				return true;
			}
		}
	}
	return false;
}
}
