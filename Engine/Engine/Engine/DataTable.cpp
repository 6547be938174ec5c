/*
 * Stores table rows as raw memory blocks whose layout is known only through a script struct.
 * RowStruct is the struct the table should have, while RowsStruct records the one the present rows
 * were built with; SyncRowStruct brings the two together before rows are looked up, added or
 * removed. Rows are copied in by AddRow, owned by RowMap and freed by DestroyRow, and changes are
 * announced through HandleDataTableChanged. The garbage collector learns of objects held in rows
 * through AddReferencedObjects.
 */
#include "Engine/DataTable.h"

#include "Logging/LogMacros.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UnrealType.h"

#include <new>

DEFINE_LOG_CATEGORY_STATIC(LogDataTable, Log, All);

namespace DataTablePrivate
{
// Reports the object references a row holds to the collector.
class FRowReferenceVisitor : public FPropertyReferenceVisitor
{
public:
	FRowReferenceVisitor(FReferenceCollector& InCollector, const UObject* InReferencer)
		: Collector(InCollector)
		, Referencer(InReferencer)
	{
	}

	void VisitObject(UObject*& Object, const FProperty* Property, bool bReadOnly) override
	{
		if (bReadOnly)
		{
			// Map keys and set elements are not changed in place: only keep them alive.
			UObject* Copy = Object;
			Collector.AddReferencedObject(Copy, Referencer, Property);
			return;
		}
		// The row's own pointer is passed by reference here, so a change the collector makes to it
		// lands in the row.
		Collector.AddReferencedObject(Object, Referencer, Property);
	}

private:
	FReferenceCollector& Collector;
	const UObject* Referencer;
};
}

UDataTable::~UDataTable()
{
	for (TPair<FName, uint8*>& Pair : RowMap)
	{
		DestroyRow(Pair.Value);
	}
	RowMap.Empty();
}

void UDataTable::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UDataTable* Table = static_cast<UDataTable*>(InThis);
	// RowMap is not a reflected property, so the references inside rows must be reported by hand.
	// RowsStruct is used, not RowStruct, because it matches the memory even when RowStruct has
	// changed and no sync has happened yet.
	if (Table->RowsStruct && Table->RowsStruct->HasObjectReferences())
	{
		DataTablePrivate::FRowReferenceVisitor Visitor(Collector, Table);
		for (TPair<FName, uint8*>& Pair : Table->RowMap)
		{
			for (FProperty* Property : Table->RowsStruct->GetReferenceProperties())
			{
				Property->VisitReferences_InContainer(Pair.Value, Visitor);
			}
		}
	}
	Super::AddReferencedObjects(InThis, Collector);
}

// Const because read paths call it too, which is why RowMap and RowsStruct are mutable. After a
// struct change even a plain look-up can therefore free all rows, and row pointers obtained
// earlier are then dangling.
void UDataTable::SyncRowStruct() const
{
	if (RowsStruct == RowStruct)
	{
		return;
	}
	if (RowMap.Num() > 0)
	{
		UE_LOG(LogDataTable, Warning, TEXT("DataTable '%s' changed its row struct to %s; its %d rows were removed"), *GetPathName(),
			RowStruct ? *RowStruct->GetName() : TEXT("None"), RowMap.Num());
		for (TPair<FName, uint8*>& Pair : RowMap)
		{
			DestroyRow(Pair.Value);
		}
		RowMap.Empty();
	}
	// Set only after the old rows are gone, since DestroyRow needs the old struct to destroy them
	// and to pass the right alignment.
	RowsStruct = RowStruct;
}

void UDataTable::DestroyRow(uint8* RowData) const
{
	if (!RowData || !RowsStruct)
	{
		return;
	}
	// Destruction releases what the row's members own; the block is then freed with the same
	// alignment NewRowCopy allocated it with.
	RowsStruct->DestroyStruct(RowData);
	::operator delete(RowData, std::align_val_t(size_t(RowsStruct->GetMinAlignment())));
}

uint8* UDataTable::NewRowCopy(const uint8* Source, const UScriptStruct* SourceType) const
{
	(void)SourceType;
	uint8* Row = static_cast<uint8*>(::operator new(size_t(RowsStruct->GetStructureSize()), std::align_val_t(size_t(RowsStruct->GetMinAlignment()))));
	// The copy assigns to members that must already be constructed, so the raw block is
	// initialised first. Only the RowsStruct part of Source is copied, and RowsStruct must not be
	// null here; AddRow ensures that by checking RowStruct and then syncing.
	RowsStruct->InitializeStruct(Row);
	RowsStruct->CopyScriptStruct(Row, Source);
	return Row;
}

const TMap<FName, uint8*>& UDataTable::GetRowMap() const
{
	SyncRowStruct();
	return RowMap;
}

TArray<FName> UDataTable::GetRowNames() const
{
	TArray<FName> Names;
	for (const TPair<FName, uint8*>& Pair : GetRowMap())
	{
		Names.Add(Pair.Key);
	}
	return Names;
}

bool UDataTable::CheckRowType(const UScriptStruct* Requested, const FString& ContextString) const
{
	if (!RowStruct)
	{
		UE_LOG(LogDataTable, Error, TEXT("UDataTable::FindRow : '%s' DataTable '%s' has no row struct."), *ContextString, *GetPathName());
		return false;
	}
	// Reading goes towards the parent: a table of FRifleRow can be read as its parent FWeaponRow,
	// but a table of FWeaponRow cannot be read as FRifleRow, whose extra members its rows lack.
	if (!Requested || !RowStruct->IsChildOf(Requested))
	{
		UE_LOG(LogDataTable, Error, TEXT("UDataTable::FindRow : '%s' specified incorrect type %s for DataTable '%s' of %s."), *ContextString,
			Requested ? *Requested->GetName() : TEXT("None"), *GetPathName(), *RowStruct->GetName());
		return false;
	}
	return true;
}

uint8* UDataTable::FindRowOfType(const UScriptStruct* Requested, FName RowName, const FString& ContextString, bool bWarnIfRowMissing) const
{
	// A type mismatch is logged as an error even when bWarnIfRowMissing is false; the flag covers
	// only the name checks below.
	if (!CheckRowType(Requested, ContextString))
	{
		return nullptr;
	}
	if (RowName.IsNone())
	{
		if (bWarnIfRowMissing)
		{
			UE_LOG(LogDataTable, Warning, TEXT("UDataTable::FindRow : '%s' requested invalid row 'None' from DataTable '%s'."), *ContextString, *GetPathName());
		}
		return nullptr;
	}
	uint8* Row = FindRowUnchecked(RowName);
	if (!Row && bWarnIfRowMissing)
	{
		UE_LOG(LogDataTable, Warning, TEXT("UDataTable::FindRow : '%s' requested row '%s' not in DataTable '%s'."), *ContextString, *RowName.ToString(),
			*GetPathName());
	}
	return Row;
}

uint8* UDataTable::FindRowUnchecked(FName RowName) const
{
	uint8* const* Found = GetRowMap().Find(RowName);
	return Found ? *Found : nullptr;
}

void UDataTable::AddRow(FName RowName, const FTableRowBase& RowData)
{
	// Passing the table's own struct as the type makes the type check below succeed for whatever
	// RowData is, so the caller must guarantee the real type.
	AddRow(RowName, reinterpret_cast<const uint8*>(&RowData), RowStruct);
}

void UDataTable::AddRow(FName RowName, const uint8* RowData, const UScriptStruct* RowType)
{
	if (RowName.IsNone() || !RowData)
	{
		UE_LOG(LogDataTable, Error, TEXT("DataTable '%s': a row needs a name and data"), *GetPathName());
		return;
	}
	if (!RowStruct)
	{
		UE_LOG(LogDataTable, Error, TEXT("DataTable '%s' has no row struct; row '%s' not added"), *GetPathName(), *RowName.ToString());
		return;
	}
	// The reverse of the read check: a FRifleRow may go into a table of FWeaponRow, which keeps
	// the FWeaponRow part.
	if (!RowType || !RowType->IsChildOf(RowStruct))
	{
		UE_LOG(LogDataTable, Error, TEXT("DataTable '%s' holds %s rows; row '%s' of %s not added"), *GetPathName(), *RowStruct->GetName(), *RowName.ToString(),
			RowType ? *RowType->GetName() : TEXT("None"));
		return;
	}
	// Old rows must go before the look-up, or new data would be copied over a row with another
	// layout.
	SyncRowStruct();
	if (uint8** Existing = RowMap.Find(RowName))
	{
		// Replaced where it stands, so the table's order does not change.
		if (*Existing != RowData)
		{
			// Skipped when the caller passes the row's own memory, for example after editing it in
			// place; the change is still announced.
			RowsStruct->CopyScriptStruct(*Existing, RowData);
		}
	}
	else
	{
		RowMap.Add(RowName, NewRowCopy(RowData, RowType));
	}
	HandleDataTableChanged(RowName);
}

void UDataTable::RemoveRow(FName RowName)
{
	SyncRowStruct();
	uint8** Existing = RowMap.Find(RowName);
	if (!Existing)
	{
		return;
	}
	uint8* Row = *Existing;
	RowMap.Remove(RowName);
	// The row has left the map by the time the change is announced, so only the delegate's
	// listeners hear of it, not the row.
	DestroyRow(Row);
	HandleDataTableChanged(RowName);
}

void UDataTable::EmptyTable()
{
	SyncRowStruct();
	for (TPair<FName, uint8*>& Pair : RowMap)
	{
		DestroyRow(Pair.Value);
	}
	RowMap.Empty();
	HandleDataTableChanged();
}

void UDataTable::HandleDataTableChanged(FName ChangedRowName)
{
	// Rows may be cast to FTableRowBase only when their struct derives from it; for other structs
	// just the delegate fires.
	if (RowsStruct && RowsStruct->IsChildOf(FTableRowBase::StaticStruct()))
	{
		if (ChangedRowName.IsNone())
		{
			// OnDataTableChanged must not add or remove rows here, as the map is being walked.
			// After EmptyTable there is nothing to walk.
			for (TPair<FName, uint8*>& Pair : RowMap)
			{
				reinterpret_cast<FTableRowBase*>(Pair.Value)->OnDataTableChanged(this, Pair.Key);
			}
		}
		else if (uint8** Row = RowMap.Find(ChangedRowName))
		{
			reinterpret_cast<FTableRowBase*>(*Row)->OnDataTableChanged(this, ChangedRowName);
		}
	}
	OnDataTableChangedDelegate.Broadcast();
}

// ---- FDataTableRowHandle ----

FString FDataTableRowHandle::ToDebugString(bool bUseFullPath) const
{
	if (!DataTable)
	{
		return FString::Printf(TEXT("No Data Table Specified, Row: %s"), *RowName.ToString());
	}
	return FString::Printf(TEXT("Table: %s, Row: %s"), bUseFullPath ? *DataTable->GetPathName() : *DataTable->GetName(), *RowName.ToString());
}

// Kept out of the GetRow template because the log category is local to this source file.
void FDataTableRowHandle::LogMissingTable(const FString& ContextString) const
{
	UE_LOG(LogDataTable, Warning, TEXT("FDataTableRowHandle::GetRow : No DataTable for row %s (%s)."), *RowName.ToString(), *ContextString);
}
