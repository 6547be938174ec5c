// Data tables built in code: row order, finding rows by their struct or a parent of it, replacing
// rows in place, the change delegate, and row handles.

#include "ContentTestTypes.h"
#include "Engine/DataTable.h"
#include "Logging/ScopedLogCapture.h"
#include "UObject/GarbageCollection.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

namespace DataTableTestsPrivate
{
// RowStruct is set before the table is handed out because rows are stored and checked against it.
// Nothing else refers to the new table, so a test that collects garbage has to root it first, as
// RowObjectReferencesSurviveGarbageCollection does.
UDataTable* MakeTable(UScriptStruct* RowStruct)
{
	UDataTable* Table = NewObject<UDataTable>();
	Table->RowStruct = RowStruct;
	return Table;
}

FTestWeaponRow Weapon(int32 Damage)
{
	FTestWeaponRow Row;
	Row.Damage = Damage;
	return Row;
}
}

using namespace DataTableTestsPrivate;

TEST(DataTable, RowsKeepTableOrderAndAddRowReplacesInPlace)
{
	UDataTable* Table = MakeTable(FTestWeaponRow::StaticStruct());
	int32 Changes = 0;
	// The lambda holds Changes by reference, so the table must not broadcast after this test has
	// returned.
	Table->OnDataTableChanged().AddLambda([&Changes]() { ++Changes; });

	Table->AddRow(TEXT("Mace"), Weapon(10));
	Table->AddRow(TEXT("Axe"), Weapon(20));
	Table->AddRow(TEXT("Bow"), Weapon(30));
	Table->AddRow(TEXT("Axe"), Weapon(21));
	// Four AddRow calls give four broadcasts although three rows result: replacing Axe counts as a
	// change just as adding it did.
	EXPECT_EQ(Changes, 4);

	const TArray<FName> Names = Table->GetRowNames();
	ASSERT_EQ(Names.Num(), 3);
	EXPECT_EQ(Names[0], FName(TEXT("Mace")));
	EXPECT_EQ(Names[1], FName(TEXT("Axe"))) << "a replaced row keeps its place";
	EXPECT_EQ(Names[2], FName(TEXT("Bow")));
	EXPECT_EQ(Table->FindRow<FTestWeaponRow>(TEXT("Axe"), TEXT("test"))->Damage, 21);

	TArray<FTestWeaponRow*> Rows;
	Table->GetAllRows(TEXT("test"), Rows);
	ASSERT_EQ(Rows.Num(), 3);
	EXPECT_EQ(Rows[0]->Damage, 10);
	EXPECT_EQ(Rows[1]->Damage, 21);
	EXPECT_EQ(Rows[2]->Damage, 30);

	Table->RemoveRow(TEXT("Mace"));
	EXPECT_EQ(Table->GetRowNames().Num(), 2);
	EXPECT_EQ(Table->FindRowUnchecked(TEXT("Mace")), nullptr);
	EXPECT_EQ(Changes, 5);
	// Emptying broadcasts once for the whole table, not once per row: two rows are left here and
	// the count goes from 5 to 6.
	Table->EmptyTable();
	EXPECT_EQ(Table->GetRowMap().Num(), 0);
	EXPECT_EQ(Changes, 6);
}

TEST(DataTable, RowsAreReadAsTheirStructOrAParentOfIt)
{
	UDataTable* Rifles = MakeTable(FTestRifleRow::StaticStruct());
	FTestRifleRow Rifle;
	Rifle.Damage = 40;
	Rifle.MagazineSize = 12;
	Rifles->AddRow(TEXT("Carbine"), Rifle);

	ASSERT_NE(Rifles->FindRow<FTestRifleRow>(TEXT("Carbine"), TEXT("test")), nullptr);
	EXPECT_EQ(Rifles->FindRow<FTestRifleRow>(TEXT("Carbine"), TEXT("test"))->MagazineSize, 12);
	// The same stored row is read through the parent type. This works because a derived struct
	// begins with its parent's fields, so Damage is found at the same place.
	const FTestWeaponRow* AsParent = Rifles->FindRow<FTestWeaponRow>(TEXT("Carbine"), TEXT("test"));
	ASSERT_NE(AsParent, nullptr) << "a parent struct of the table's rows reads them";
	EXPECT_EQ(AsParent->Damage, 40);

	// The capture starts after the valid lookups, so an error found in it comes from the
	// mismatched ones below.
	FScopedLogCapture Log;
	UDataTable* Weapons = MakeTable(FTestWeaponRow::StaticStruct());
	Weapons->AddRow(TEXT("Club"), Weapon(5));
	EXPECT_EQ(Weapons->FindRow<FTestRifleRow>(TEXT("Club"), TEXT("RifleLookup")), nullptr) << "a child struct would read past the row";
	EXPECT_EQ(Weapons->FindRow<FTestOtherRow>(TEXT("Club"), TEXT("OtherLookup")), nullptr);
	// The log text carries the context string given to FindRow, which is how the test knows which
	// lookup complained.
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("OtherLookup")));
	TArray<FTestOtherRow*> Others;
	// A mismatched struct yields an empty array, not row pointers of the wrong type.
	Weapons->GetAllRows(TEXT("test"), Others);
	EXPECT_EQ(Others.Num(), 0);

	// Adding: a row of the table's struct or a child of it (kept as the table's struct).
	Weapons->AddRow(TEXT("Carbine"), Rifle);
	ASSERT_NE(Weapons->FindRow<FTestWeaponRow>(TEXT("Carbine"), TEXT("test")), nullptr);
	// Rifle is the same object that went into the Rifles table. Its weapon part is what this table
	// keeps, so Damage 40 comes through while MagazineSize has no place in the stored row.
	EXPECT_EQ(Weapons->FindRow<FTestWeaponRow>(TEXT("Carbine"), TEXT("test"))->Damage, 40);
	FTestOtherRow Other;
	Weapons->AddRow(TEXT("Note"), Other);
	EXPECT_EQ(Weapons->FindRowUnchecked(TEXT("Note")), nullptr) << "an unrelated struct is refused";
	// Club and Carbine remain; the refused Note did not leave a name behind.
	EXPECT_EQ(Weapons->GetRowNames().Num(), 2);
}

TEST(DataTable, MissingRowsWarnUnlessAskedNotTo)
{
	UDataTable* Table = MakeTable(FTestWeaponRow::StaticStruct());
	Table->AddRow(TEXT("Club"), Weapon(5));
	{
		// Each lookup has its own capture in its own scope, so the warning expected here cannot
		// spoil the count of zero in the next block.
		FScopedLogCapture Log;
		EXPECT_EQ(Table->FindRow<FTestWeaponRow>(TEXT("Spear"), TEXT("SpearLookup")), nullptr);
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("SpearLookup")));
	}
	{
		FScopedLogCapture Log;
		// The third argument turns the warning off. The check below counts every warning in the
		// scope, whatever its text, so a reworded message would be caught too.
		EXPECT_EQ(Table->FindRow<FTestWeaponRow>(TEXT("Spear"), TEXT("Quiet"), false), nullptr);
		EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 0);
	}
}

TEST(DataTable, ChangingTheRowStructDropsTheOldRows)
{
	FScopedLogCapture Log;
	UDataTable* Table = MakeTable(FTestWeaponRow::StaticStruct());
	Table->AddRow(TEXT("Club"), Weapon(5));
	// The assignment alone drops the rows, with no call to EmptyTable. Club was laid out as a
	// weapon row, so reading it as FTestOtherRow would misread its memory.
	Table->RowStruct = FTestOtherRow::StaticStruct();
	EXPECT_EQ(Table->GetRowMap().Num(), 0);
	FTestOtherRow Other;
	Other.Note = TEXT("fresh");
	Table->AddRow(TEXT("Note"), Other);
	EXPECT_EQ(Table->FindRow<FTestOtherRow>(TEXT("Note"), TEXT("test"))->Note, TEXT("fresh"));
}

TEST(DataTable, RowHandlesFindTheirRow)
{
	UDataTable* Table = MakeTable(FTestWeaponRow::StaticStruct());
	Table->AddRow(TEXT("Club"), Weapon(5));
	FDataTableRowHandle Handle;
	EXPECT_TRUE(Handle.IsNull());
	Handle.DataTable = Table;
	Handle.RowName = TEXT("Club");
	EXPECT_FALSE(Handle.IsNull());
	ASSERT_NE(Handle.GetRow<FTestWeaponRow>(TEXT("test")), nullptr);
	EXPECT_EQ(Handle.GetRow<FTestWeaponRow>(TEXT("test"))->Damage, 5);

	FScopedLogCapture Log;
	FDataTableRowHandle NoTable;
	NoTable.RowName = TEXT("Club");
	// A row name without a table gives null and a log line with the caller's context. The check
	// below does not ask for a particular verbosity.
	EXPECT_EQ(NoTable.GetRow<FTestWeaponRow>(TEXT("HandleLookup")), nullptr);
	EXPECT_TRUE(Log.Contains(TEXT("HandleLookup")));
}

TEST(DataTable, RowObjectReferencesSurviveGarbageCollection)
{
	UDataTable* Table = MakeTable(FTestWeaponRow::StaticStruct());
	// Rooting keeps the table itself alive through both collections, so the weak pointer tells
	// about the curve alone.
	Table->AddToRoot();
	FTestWeaponRow Row = Weapon(1);
	Row.DamageCurve = NewObject<UCurveFloat>();
	TWeakObjectPtr<UCurveFloat> Weak(Row.DamageCurve.Get());
	Table->AddRow(TEXT("Held"), Row);
	// With the local reference cleared, the table's copy of the row is what still holds the curve.
	// Without this line the first check would prove less.
	Row.DamageCurve = nullptr;
	CollectGarbage();
	EXPECT_TRUE(Weak.IsValid()) << "the table reports its rows' references";
	// Dropping the row drops the last reference, so the second collection must free the curve.
	// That shows it was the row that kept it alive before, not something else.
	Table->EmptyTable();
	CollectGarbage();
	EXPECT_FALSE(Weak.IsValid());
	// Undoes AddToRoot; a table left rooted would outlive the test.
	Table->RemoveFromRoot();
}
