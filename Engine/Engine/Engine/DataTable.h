#pragma once

// UDataTable: named rows of one row struct (a child of FTableRowBase), in table order.
// Rows are read as their own struct or any parent of it: FindRow<FWeaponRow> on a table of
// FRifleRow (a child of FWeaponRow) works; on a table of an unrelated struct it logs and gives null.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"
#include "Engine/TableRowBase.h"
#include "UObject/Class.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include <type_traits>

#include "DataTable.generated.h"

class FReferenceCollector;

DECLARE_MULTICAST_DELEGATE(FOnDataTableChanged);

UCLASS(BlueprintType)
class UDataTable : public UObject
{
	GENERATED_BODY()

public:
	~UDataTable() override;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// The struct of every row. Changing it drops the rows made with the previous one.
	UPROPERTY(VisibleAnywhere)
	TObjectPtr<UScriptStruct> RowStruct;

	const UScriptStruct* GetRowStruct() const { return RowStruct; }
	const TMap<FName, uint8*>& GetRowMap() const;
	// Row names in table order.
	TArray<FName> GetRowNames() const;

	// The row as T when the table's struct is T or a child of it; null (logged with ContextString) otherwise.
	template<class T>
	T* FindRow(FName RowName, const FString& ContextString, bool bWarnIfRowMissing = true) const
	{
		return reinterpret_cast<T*>(FindRowOfType(T::StaticStruct(), RowName, ContextString, bWarnIfRowMissing));
	}
	// The row's memory, without any type check; null when missing.
	uint8* FindRowUnchecked(FName RowName) const;

	// Every row as T, in table order (nothing when T does not fit the table's struct).
	template<class T>
	void GetAllRows(const TCHAR* ContextString, TArray<T*>& OutRowArray) const
	{
		OutRowArray.Reset();
		if (CheckRowType(T::StaticStruct(), ContextString))
		{
			for (const TPair<FName, uint8*>& Pair : GetRowMap())
			{
				OutRowArray.Add(reinterpret_cast<T*>(Pair.Value));
			}
		}
	}
	template<class T>
	void GetAllRows(const FString& ContextString, TArray<T*>& OutRowArray) const
	{
		GetAllRows<T>(*ContextString, OutRowArray);
	}

	// Adds the row, or replaces the row of that name where it stands. RowData must be of the
	// table's struct (the typed form below checks this).
	void AddRow(FName RowName, const FTableRowBase& RowData);
	// Typed form: RowData's struct must be the table's struct or a child of it (the table keeps
	// the table struct's part).
	template<class T>
		requires (std::is_base_of_v<FTableRowBase, T> && !std::is_same_v<T, FTableRowBase>)
	void AddRow(FName RowName, const T& RowData)
	{
		AddRow(RowName, reinterpret_cast<const uint8*>(&RowData), T::StaticStruct());
	}
	// RowData laid out as RowType, which must be the table's struct or a child of it.
	void AddRow(FName RowName, const uint8* RowData, const UScriptStruct* RowType);
	void RemoveRow(FName RowName);
	void EmptyTable();

	// Broadcast after any change of the rows.
	FOnDataTableChanged& OnDataTableChanged() { return OnDataTableChangedDelegate; }
	// Tells the changed row (every row for NAME_None) and the listeners.
	void HandleDataTableChanged(FName ChangedRowName = NAME_None);

	// Whether rows of the table can be read as Requested (the table's struct is it or a child of it).
	bool CheckRowType(const UScriptStruct* Requested, const FString& ContextString) const;

private:
	uint8* FindRowOfType(const UScriptStruct* Requested, FName RowName, const FString& ContextString, bool bWarnIfRowMissing) const;
	// Drops rows made with another struct than the current RowStruct.
	void SyncRowStruct() const;
	void DestroyRow(uint8* RowData) const;
	uint8* NewRowCopy(const uint8* Source, const UScriptStruct* SourceType) const;

	mutable TMap<FName, uint8*> RowMap;
	// The struct the rows in RowMap were made with.
	mutable const UScriptStruct* RowsStruct = nullptr;
	FOnDataTableChanged OnDataTableChangedDelegate;
};

// A row of a data table named by table and row name.
USTRUCT(BlueprintType)
struct FDataTableRowHandle
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<const UDataTable> DataTable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName RowName;

	bool IsNull() const { return DataTable == nullptr && RowName.IsNone(); }

	template<class T>
	T* GetRow(const FString& ContextString) const
	{
		if (!DataTable)
		{
			if (!RowName.IsNone())
			{
				LogMissingTable(ContextString);
			}
			return nullptr;
		}
		return DataTable->FindRow<T>(RowName, ContextString);
	}

	FString ToDebugString(bool bUseFullPath = false) const;

	bool operator==(const FDataTableRowHandle& Other) const { return DataTable == Other.DataTable && RowName == Other.RowName; }
	bool operator!=(const FDataTableRowHandle& Other) const { return !(*this == Other); }

private:
	void LogMissingTable(const FString& ContextString) const;
};
