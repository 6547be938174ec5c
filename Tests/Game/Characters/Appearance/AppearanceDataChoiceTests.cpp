// Choosing a character's data: a fixed set, a drawn set (seeded), the stored numbers of a drawn
// set, a table row (applied, re-applied on a change, drawn and written back), a copy of another
// character, the reset assets and the player's skin choice.

#include "AppearanceTestSupport.h"

#include "Characters/Components/Appearance/AppearanceParameters.h"
#include "Characters/Components/Appearance/AppearanceSkin.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/DataTable.h"
#include "UObject/Package.h"

namespace
{
// The index the game's draw gives for a list of Num entries.
int32 ExpectedAppearanceDraw(int32 Num)
{
	// Fifteen random bits become a fraction from 0 to 1, both ends included. Each call takes
	// exactly one number from the shared generator, so the order of calls decides which list gets
	// which number.
	const float Fraction = float(FMath::Rand() & 0x7FFF) / 32767.0f;
	// The limit matters for the fraction 1. With four entries, bits of 16384 give 2.00006 and so
	// index 2, while 32767 gives 4, which is cut to index 3. Num must be at least 1, or the result
	// is -1.
	return FMath::Min(int32(Fraction * float(Num)), Num - 1);
}

// Makes assets named by prefix and index, such as Body0 and Body1, so a failed check can be traced
// to its entry. A Num of 0 gives an empty list.
TArray<UCharacterDataAsset*> MakeDataList(const FAppearanceTestAssets& Assets, const TCHAR* Prefix, int32 Num)
{
	TArray<UCharacterDataAsset*> List;
	for (int32 Index = 0; Index < Num; ++Index)
	{
		List.Add(Assets.MakeData(*FString::Printf(TEXT("%s%d"), Prefix, Index)));
	}
	return List;
}
} // namespace

TEST_F(FAppearanceTest, ARandomSetDrawsBodyHairAndHeadInThatOrder)
{
	// The three lists differ in length, so a draw made for the wrong list is likely to give
	// another index.
	const TArray<UCharacterDataAsset*> Bodies = MakeDataList(Assets, TEXT("Body"), 3);
	const TArray<UCharacterDataAsset*> Heads = MakeDataList(Assets, TEXT("Head"), 4);
	const TArray<UCharacterDataAsset*> Hairs = MakeDataList(Assets, TEXT("Hair"), 5);
	UCharacterSetDataAsset* Set = Assets.MakeRandomSet(TEXT("Crowd"), Bodies, Heads, Hairs);
	for (const int32 Seed : {7, 1234, 99991})
	{
		FMath::RandInit(Seed);
		// These calls copy the order of the game's draws: body, hair, head. MakeRandomSet takes
		// the heads before the hairs, so following its argument order here would pair the numbers
		// wrongly.
		const int32 Body = ExpectedAppearanceDraw(3);
		const int32 Hair = ExpectedAppearanceDraw(5);
		const int32 Head = ExpectedAppearanceDraw(4);
		// The expected draws have used up the first three numbers. Seeding again lets the spawn
		// start from the same point, which holds only while nothing draws ahead of the body during
		// the spawn.
		FMath::RandInit(Seed);
		AAppearanceTestCharacter* Character = SpawnWith<AAppearanceTestCharacter>([Set](AAppearanceTestCharacter* C) { C->Appearance->CharacterDataSet = Set; });
		ASSERT_NE(Character, nullptr);
		EXPECT_EQ(Character->Appearance->BodyDataAsset, Bodies[Body]) << Seed;
		EXPECT_EQ(Character->Appearance->HairDataAsset, Hairs[Hair]) << Seed;
		EXPECT_EQ(Character->Appearance->HeadDataAsset, Heads[Head]) << Seed;
	}
}

TEST_F(FAppearanceTest, AnEmptyListOrOneOf256EntriesKeepsTheCurrentAsset)
{
	UCharacterDataAsset* Current = Assets.MakeData(TEXT("Current"));
	const struct
	{
		// The count behaves as if taken modulo 256: 256 becomes 0 and acts like an empty list, and
		// 257 becomes 1, so only the first entry can be drawn.
		int32 BodyCount;
		// This also protects the check below from indexing an empty list, as Bodies[0] is read
		// only when the body is expected to change.
		bool bBodyKept;
	} Cases[] = {{0, true}, {256, true}, {257, false}, {1, false}};
	for (const auto& Case : Cases)
	{
		const TArray<UCharacterDataAsset*> Bodies = MakeDataList(Assets, TEXT("Body"), Case.BodyCount);
		UCharacterDataAsset* OnlyHair = Assets.MakeData(TEXT("OnlyHair"));
		// The single hair is the control. It must be chosen in every case, which shows that the
		// set was used even when body and head stay as they were.
		UCharacterSetDataAsset* Set = Assets.MakeRandomSet(TEXT("Crowd"), Bodies, {}, {OnlyHair});
		AAppearanceTestCharacter* Character = SpawnWith<AAppearanceTestCharacter>([&](AAppearanceTestCharacter* C)
		{
			C->Appearance->BodyDataAsset = Current;
			C->Appearance->HeadDataAsset = Current;
			C->Appearance->CharacterDataSet = Set;
		});
		ASSERT_NE(Character, nullptr);
		// 257 entries count as one: the draw gives the first.
		EXPECT_EQ(Character->Appearance->BodyDataAsset, Case.bBodyKept ? Current : Bodies[0]) << Case.BodyCount;
		EXPECT_EQ(Character->Appearance->HeadDataAsset, Current) << "an empty head list keeps the head";
		EXPECT_EQ(Character->Appearance->HairDataAsset, OnlyHair);
	}
}

// There is no seeding here, because with stored numbers the result must not depend on the random
// generator.
TEST_F(FAppearanceTest, StoredNumbersPickTheirEntriesAndOthersKeepTheirAsset)
{
	const TArray<UCharacterDataAsset*> Bodies = MakeDataList(Assets, TEXT("Body"), 3);
	const TArray<UCharacterDataAsset*> Heads = MakeDataList(Assets, TEXT("Head"), 3);
	const TArray<UCharacterDataAsset*> Hairs = MakeDataList(Assets, TEXT("Hair"), 3);
	UCharacterSetDataAsset* Set = Assets.MakeRandomSet(TEXT("Crowd"), Bodies, Heads, Hairs);
	UCharacterDataAsset* Current = Assets.MakeData(TEXT("Current"));
	const struct
	{
		// With three entries per list the valid numbers are 0 to 2. The case 2, 3, 0 takes body 2
		// and hair 0 and keeps the current head, as 3 is just past the end. Negative numbers also
		// keep the asset, each part being judged on its own.
		int32 Body, Head, Hair;
		UCharacterDataAsset *ExpectedBody, *ExpectedHead, *ExpectedHair;
	} Cases[] = {
		{-1, -1, -1, Current, Current, Current},
		{2, 3, 0, Bodies[2], Current, Hairs[0]},
		{0, 1, -7, Bodies[0], Heads[1], Current},
	};
	for (const auto& Case : Cases)
	{
		AAppearanceTestCharacter* Character = SpawnWith<AAppearanceTestCharacter>([&](AAppearanceTestCharacter* C)
		{
			UCharacterAppearanceComponent* Appearance = C->Appearance;
			Appearance->BodyDataAsset = Current;
			Appearance->HeadDataAsset = Current;
			Appearance->HairDataAsset = Current;
			Appearance->CharacterDataSet = Set;
			// These fields are not open to the test, so they are written by property name. The
			// flag makes the component use the stored numbers instead of drawing new ones, and it
			// has to be set before the assembly runs.
			SetPrivate(Appearance, TEXT("bUsePredefinedRandom"), true);
			SetPrivate(Appearance, TEXT("RandomlyRolledBodyDataAssetNumber"), Case.Body);
			SetPrivate(Appearance, TEXT("RandomlyRolledHeadDataAssetNumber"), Case.Head);
			SetPrivate(Appearance, TEXT("RandomlyRolledHairDataAssetNumber"), Case.Hair);
		});
		ASSERT_NE(Character, nullptr);
		EXPECT_EQ(Character->Appearance->BodyDataAsset, Case.ExpectedBody) << Case.Body;
		EXPECT_EQ(Character->Appearance->HeadDataAsset, Case.ExpectedHead) << Case.Head;
		EXPECT_EQ(Character->Appearance->HairDataAsset, Case.ExpectedHair) << Case.Hair;
	}
}

class FAppearanceTableTest : public FAppearanceTest
{
protected:
	void SetUp() override
	{
		FAppearanceTest::SetUp();
		UPackage* Package = CreatePackage(TEXT("/Test/Appearance/DT_Appearance"));
		// CreatePackage returns the existing package when the path is already known, so a table
		// from an earlier test may still be in it. The unique name avoids a clash with that one.
		Table = NewObject<UDataTable>(Package, UDataTable::StaticClass(), MakeUniqueObjectName(Package, UDataTable::StaticClass(), TEXT("DT_Appearance")));
		// A table must know its row struct before rows are added, because it uses the struct to
		// allocate and copy them.
		Table->RowStruct = FAppearanceParameters::StaticStruct();
		// Clears the flag after the table is made, so that creating it cannot satisfy the dirty
		// check in the write-back test.
		Package->SetDirtyFlag(false);
		TableKeeper.Reset(Table);
	}

	// Returns a pointer into the table's own memory, or null for an unknown name. Writing through
	// it edits the row itself, and it must be fetched again once the row has been replaced.
	FAppearanceParameters* Row(FName Name) const { return Table->FindRow<FAppearanceParameters>(Name, TEXT("test"), false); }

	UDataTable* Table = nullptr;
	// The garbage collector does not see the raw pointer of a plain test class, so this reference
	// is what keeps the table alive.
	TStrongObjectPtr<UDataTable> TableKeeper;
};

TEST_F(FAppearanceTableTest, ARowIsAppliedAndFollowedWhenTheTableChanges)
{
	FAppearanceParameters Anna;
	Anna.BodyDataAsset = Assets.MakeBody(TEXT("Body"));
	Anna.HeadDataAsset = Assets.MakeHead(TEXT("Anna"));
	Anna.HairDataAsset = Assets.MakeHair(TEXT("Hair"));
	// AddRow stores a copy. The local struct keeps its first values, which the checks below use,
	// and later edits must go through Row.
	Table->AddRow(TEXT("Anna"), Anna);
	AAppearanceTestCharacter* Character = SpawnWith<AAppearanceTestCharacter>([this](AAppearanceTestCharacter* C)
	{
		C->Appearance->RowToSelectFromDataTable.DataTable = Table;
		C->Appearance->RowToSelectFromDataTable.RowName = TEXT("Anna");
	});
	ASSERT_NE(Character, nullptr);
	EXPECT_EQ(Character->Appearance->HeadDataAsset, Anna.HeadDataAsset);
	EXPECT_EQ(MeshOf(Character->HeadMesh), Anna.HeadDataAsset->Head);

	// An author changes the row: the character follows.
	UCharacterDataAsset* Bert = Assets.MakeHead(TEXT("Bert"));
	Row(TEXT("Anna"))->HeadDataAsset = Bert;
	// Writing to the row's memory notifies nobody. This call announces the change, and the
	// character has to react without a refresh being requested.
	Table->HandleDataTableChanged(TEXT("Anna"));
	EXPECT_EQ(Character->Appearance->HeadDataAsset, Bert);
	EXPECT_EQ(MeshOf(Character->HeadMesh), Bert->Head);

	// A character naming a missing row keeps what it has.
	UCharacterDataAsset* Own = Assets.MakeHead(TEXT("Carl"));
	AAppearanceTestCharacter* Missing = SpawnWith<AAppearanceTestCharacter>([this, Own](AAppearanceTestCharacter* C)
	{
		C->Appearance->HeadDataAsset = Own;
		C->Appearance->RowToSelectFromDataTable.DataTable = Table;
		C->Appearance->RowToSelectFromDataTable.RowName = TEXT("Nobody");
	});
	EXPECT_EQ(Missing->Appearance->HeadDataAsset, Own);
}

TEST_F(FAppearanceTableTest, ARowsRandomSetIsDrawnAndWrittenBackIntoTheRow)
{
	const TArray<UCharacterDataAsset*> Bodies = MakeDataList(Assets, TEXT("Body"), 4);
	const TArray<UCharacterDataAsset*> Heads = MakeDataList(Assets, TEXT("Head"), 4);
	const TArray<UCharacterDataAsset*> Hairs = MakeDataList(Assets, TEXT("Hair"), 4);
	FAppearanceParameters Crowd;
	// The row names only a set and no single assets, so the three assets found in it afterwards
	// must have been written by the character.
	Crowd.CharacterDataSet = Assets.MakeRandomSet(TEXT("Crowd"), Bodies, Heads, Hairs);
	Table->AddRow(TEXT("Crowd"), Crowd);
	// The seed makes the run repeatable. The checks do not depend on which entries are drawn, only
	// on the row and the component agreeing.
	FMath::RandInit(42);
	AAppearanceTestCharacter* Character = SpawnWith<AAppearanceTestCharacter>([this](AAppearanceTestCharacter* C)
	{
		// This flag turns on writing the drawn assets back into the table.
		C->Appearance->bGetSetDataTableAppearance = true;
		C->Appearance->RowToSelectFromDataTable.DataTable = Table;
		C->Appearance->RowToSelectFromDataTable.RowName = TEXT("Crowd");
	});
	ASSERT_NE(Character, nullptr);
	const UCharacterAppearanceComponent* Appearance = Character->Appearance;
	ASSERT_NE(Appearance->BodyDataAsset, nullptr);
	EXPECT_TRUE(Bodies.Contains(Appearance->BodyDataAsset.Get()));
	// The row is looked up after the spawn because the write replaces it. The set must still be
	// there next to the drawn assets.
	const FAppearanceParameters* Written = Row(TEXT("Crowd"));
	ASSERT_NE(Written, nullptr);
	EXPECT_EQ(Written->CharacterDataSet, Crowd.CharacterDataSet);
	EXPECT_EQ(Written->BodyDataAsset, Appearance->BodyDataAsset);
	EXPECT_EQ(Written->HeadDataAsset, Appearance->HeadDataAsset);
	EXPECT_EQ(Written->HairDataAsset, Appearance->HairDataAsset);
	EXPECT_TRUE(Table->GetPackage()->IsDirty());
	EXPECT_EQ(Table->GetRowNames().Num(), 1) << "the row is replaced, not added";
}

TEST_F(FAppearanceTest, CopyAndResetTakeTheirAssets)
{
	AAppearanceTestCharacter* Original = SpawnAssembled(Assets.MakeBody(TEXT("Body")), Assets.MakeHead(TEXT("Anna")), Assets.MakeHair(TEXT("Hair")));
	ASSERT_NE(Original, nullptr);
	AAppearanceTestCharacter* Twin = SpawnWith<AAppearanceTestCharacter>([Original](AAppearanceTestCharacter* C)
	{
		C->Appearance->bShouldCopyAppearanceFromAnotherCharacterOnLevel = true;
		C->Appearance->CharacterToCopyAppearanceFrom = Original;
	});
	ASSERT_NE(Twin, nullptr);
	EXPECT_EQ(Twin->Appearance->CharacterDataSet, Original->Appearance->CharacterDataSet);
	EXPECT_EQ(Twin->Appearance->HeadDataAsset, Original->Appearance->HeadDataAsset);
	EXPECT_EQ(MeshOf(Twin->HeadMesh), MeshOf(Original->HeadMesh));

	// Copying from an actor without an appearance changes nothing.
	AAppearanceTestProp* Prop = SpawnWith<AAppearanceTestProp>();
	// Destroying the component is how the test gets an actor without an appearance to copy from.
	Prop->Appearance->DestroyComponent();
	UCharacterDataAsset* Before = Twin->Appearance->HeadDataAsset;
	Twin->Appearance->CopyAppearanceFromAnotherCharacter(Prop);
	EXPECT_EQ(Twin->Appearance->HeadDataAsset, Before);

	// Reset: the settings' assets, unless a set is assigned, which takes over again.
	Settings->ResetDataAssets.ResetBodyDataAsset = Assets.MakeBody(TEXT("ResetBody"));
	Settings->ResetDataAssets.ResetHeadDataAsset = Assets.MakeHead(TEXT("ResetHead"));
	Settings->ResetDataAssets.ResetHairDataAsset = Assets.MakeHair(TEXT("ResetHair"));
	// The twin copied the original's set, so this first reset ends with that set's head and not
	// with the reset head. Only after the set is cleared do the settings' assets show.
	Twin->Appearance->ResetCharacterData();
	EXPECT_EQ(Twin->Appearance->HeadDataAsset, Original->Appearance->HeadDataAsset);
	Twin->Appearance->CharacterDataSet = nullptr;
	Twin->Appearance->ResetCharacterData();
	EXPECT_EQ(Twin->Appearance->HeadDataAsset, Settings->ResetDataAssets.ResetHeadDataAsset);
	// Reset also dresses the parts again, so the mesh is checked as well as the asset pointer.
	EXPECT_EQ(MeshOf(Twin->HeadMesh), Settings->ResetDataAssets.ResetHeadDataAsset->Head);
}

class FAppearanceSkinTest : public FAppearanceTest
{
protected:
	void SetUp() override
	{
		FAppearanceTest::SetUp();
		UserSettings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(UserSettings, nullptr);
		// The user settings object is shared by the whole program. The player's value is saved
		// here and put back in TearDown so that other tests do not see the last case's choice.
		SavedSkin = UserSettings->GetDravikSelectedSkin();
		UPackage* Package = CreatePackage(TEXT("/Test/Appearance/DT_Skins"));
		Skins = NewObject<UDataTable>(Package, UDataTable::StaticClass(), MakeUniqueObjectName(Package, UDataTable::StaticClass(), TEXT("DT_Skins")));
		Skins->RowStruct = FAppearanceSkin::StaticStruct();
		SkinsKeeper.Reset(Skins);
		// The order of the rows matters, since the user setting is an index: Default is 0, Veteran
		// 1 and Plain 2. Plain gets no set, to cover a row that exists but offers nothing.
		for (const TCHAR* Name : {TEXT("Default"), TEXT("Veteran"), TEXT("Plain")})
		{
			FAppearanceSkin Skin;
			Skin.SkinName = FText::FromString(Name);
			if (FString(Name) != TEXT("Plain"))
			{
				Skin.CharacterDataSet = Assets.MakeFixedSet(Name, Assets.MakeBody(Name), Assets.MakeHead(Name), Assets.MakeHair(Name));
			}
			Skins->AddRow(FName(Name), Skin);
		}
	}

	void TearDown() override
	{
		// TearDown runs even after a failed assertion in SetUp, so the pointer can still be null
		// here.
		if (UserSettings)
		{
			UserSettings->SetDravikSelectedSkin(SavedSkin);
		}
		FAppearanceTest::TearDown();
	}

	UMyGameUserSettings* UserSettings = nullptr;
	int32 SavedSkin = 0;
	UDataTable* Skins = nullptr;
	TStrongObjectPtr<UDataTable> SkinsKeeper;
};

TEST_F(FAppearanceSkinTest, ThePlayersSkinChoiceNamesTheSet)
{
	UCharacterSetDataAsset* Veteran = Skins->FindRow<FAppearanceSkin>(TEXT("Veteran"), TEXT("test"))->CharacterDataSet;
	UCharacterSetDataAsset* Own = Assets.MakeFixedSet(TEXT("Own"), Assets.MakeBody(TEXT("OwnBody")), Assets.MakeHead(TEXT("OwnHead")), Assets.MakeHair(TEXT("OwnHair")));
	// A soft reference to a table that does not exist stands for a skin table that cannot be
	// loaded.
	const TSoftObjectPtr<UDataTable> Missing(FSoftObjectPath(TEXT("/Test/Appearance/DT_NotThere.DT_NotThere")));
	const struct
	{
		// The first case alone meets every condition. The others each break one: a different
		// option, an index outside the three rows (-1 and 3), a row without a set (2) or a table
		// that does not load. All of them must keep the character's own set.
		EGameOption Option;
		int32 SkinIndex;
		bool bLoadedTable;
		UCharacterSetDataAsset* Expected;
	} Cases[] = {
		{EGameOption::DravikSkin, 1, true, Veteran},
		{EGameOption::None, 1, true, Own},
		{EGameOption::Language, 1, true, Own},
		{EGameOption::DravikSkin, -1, true, Own},
		{EGameOption::DravikSkin, 3, true, Own},
		{EGameOption::DravikSkin, 2, true, Own},
		{EGameOption::DravikSkin, 1, false, Own},
	};
	for (const auto& Case : Cases)
	{
		// The choice is read while the character is assembled, so it must be stored before the
		// spawn.
		UserSettings->SetDravikSelectedSkin(Case.SkinIndex);
		AAppearanceTestCharacter* Character = SpawnWith<AAppearanceTestCharacter>([&](AAppearanceTestCharacter* C)
		{
			C->Appearance->CharacterDataSet = Own;
			C->Appearance->bUseSkinBasedOnUserSettings = true;
			C->Appearance->SkinGameOption = Case.Option;
			C->Appearance->SkinsDataTable = Case.bLoadedTable ? TSoftObjectPtr<UDataTable>(Skins) : Missing;
		});
		ASSERT_NE(Character, nullptr);
		EXPECT_EQ(Character->Appearance->CharacterDataSet, Case.Expected) << int32(Case.Option) << " " << Case.SkinIndex << " " << Case.bLoadedTable;
		// The head mesh shows that the chosen set was really applied and not just stored in the
		// component.
		EXPECT_EQ(MeshOf(Character->HeadMesh), Case.Expected->GetHeadData()->Head) << int32(Case.Option) << " " << Case.SkinIndex;
	}
}
