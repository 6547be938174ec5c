// Tags and containers through reflection: the engine's text form both ways, tag settings and tag
// values from ini files, content assets (an unregistered name is reported, the rest loads) and
// the tagged save archive.

#include "Content/ContentLoader.h"
#include "GameplayTagTestTypes.h"
#include "GameplayTagsManager.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace GameplayTagReflectionTests
{
FGameplayTag Tag(const TCHAR* Name)
{
	return FGameplayTag::RequestGameplayTag(FName(Name));
}

// This text is also the key under which the config system holds the file, so loading, reading and
// removing must all use the same path.
FString FixtureIni()
{
	return FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Config/GameplayTagsTest.ini");
}

// The engine is booted (modules started, config up) in every test here.
class GameplayTagReflection : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		// A fatal failure here skips the test body, so the tests can use the engine without
		// checking the world again. TearDown still runs.
		ASSERT_TRUE(World->IsValid()) << World->GetError().ToStdString();
	}
	void TearDown() override
	{
		// TearDown also runs after a failed SetUp, when the config system may not be there.
		// Removing the fixture file keeps its values out of the next test, which loads it afresh.
		if (GConfig)
		{
			GConfig->Remove(FixtureIni());
		}
		World.Reset();
	}

	// The fixture's tag list, read as the game's own settings file is.
	static int32 AddFixtureIniTags()
	{
		EXPECT_TRUE(GConfig->LoadFile(FixtureIni()));
		return UGameplayTagsManager::Get().AddTagsFromConfig(FixtureIni());
	}

	TUniquePtr<FTestWorld> World;
};

TEST_F(GameplayTagReflection, ModuleStartCompletesNativeTagsAndReadsTheSettingsFile)
{
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("GameplayTags"))));
	EXPECT_NE(GConfig->Find(TEXT("GameplayTags")), nullptr) << "Config/DefaultGameplayTags.ini was read at start-up";
	const FGameplayTagNode* Node = UGameplayTagsManager::Get().FindTagNode(FName(TEXT("Refl.State.Aiming.Scoped")));
	ASSERT_NE(Node, nullptr);
	EXPECT_EQ(Node->DevComment, TEXT("Looking down a scope"));
	// The native tag object and the node found by name must lead to the same tag.
	EXPECT_EQ(TAG_Refl_State_Aiming_Scoped.GetTag(), Node->Tag);
	EXPECT_TRUE(Tag(TEXT("Refl.State.Aiming.Scoped")).MatchesTag(Tag(TEXT("Refl.State"))));
}

// Content loaded before the engine starts (no config system yet) still finds the tags of
// Config/DefaultGameplayTags.ini. Run in a fresh process, where the tags manager is not made yet.
TEST(GameplayTagsBeforeStartUp, ContentLoadedBeforeTheEngineStartsFindsTheConfiguredTags)
{
	// The style is a flag of the whole process, so the old value is kept and put back for the
	// death tests that follow.
	const std::string PreviousStyle = GTEST_FLAG_GET(death_test_style);
	// The threadsafe style runs the test binary again for the child and goes to this test alone.
	// The fast style would fork the present process, with an engine that earlier tests may have
	// started.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const auto LoadBeforeStartUp = []
	{
		if (GConfig || FModuleManager::Get().IsModuleLoaded(FName(TEXT("GameplayTags"))))
		{
			std::fprintf(stderr, "the engine was already started\n");
			// Code 2 tells a wrong starting state from a failed load, which gives 1; the parent
			// accepts 0 alone. _Exit ends the child without running static destructors or exit
			// handlers.
			std::_Exit(2);
		}
		MountTestFixtureContent();
		// The asset is loaded before this function first asks for a tag, so the load itself has to
		// bring in the configured tags. With the request first, the manager could already be
		// filled by the time the asset is read.
		const UTagTestData* Data = LoadObject<UTagTestData>(nullptr, TEXT("/Test/GameplayTags/DA_CooldownTag"));
		const FGameplayTag Dash = FGameplayTag::RequestGameplayTag(FName(TEXT("Cooldown.Dash")), false);
		const FString Loaded = Data ? Data->Tag.ToString() + TEXT(" | ") + Data->Tags.ToStringSimple() : FString(TEXT("nothing"));
		std::fprintf(stderr, "loaded: %s\n", TCHAR_TO_UTF8(*Loaded));
		// Data is tested first, so a failed load ends the expression before anything is read
		// through the null pointer, and the child exits with 1.
		const bool bFound = Data && Dash.IsValid() && Data->Tag == Dash && Data->Tags.Num() == 2
			&& Data->Tags.HasTag(FGameplayTag::RequestGameplayTag(FName(TEXT("Cooldown")), false));
		std::_Exit(bFound ? 0 : 1);
	};
	// Both the exit code and the text on the child's stderr must fit. The line printed has the
	// single tag, then " | ", then the container in its simple text, so a failure shows what was
	// really loaded.
	EXPECT_EXIT(LoadBeforeStartUp(), ::testing::ExitedWithCode(0), "loaded: .*Cooldown.Dash.*Cooldown.Shield, Refl.Weapon.Rifle");
	GTEST_FLAG_SET(death_test_style, PreviousStyle);
}

TEST_F(GameplayTagReflection, TagSettingsIniAddsItsTagsAndReportsBadEntriesByLine)
{
	FScopedLogCapture Log;
	// Two is the number of entries accepted, "Ini.Damage.Fire" and "Ini.Damage.Ice". The parents
	// "Ini" and "Ini.Damage" are registered too but are not counted.
	EXPECT_EQ(AddFixtureIniTags(), 2);
	const FGameplayTagNode* Fire = UGameplayTagsManager::Get().FindTagNode(FName(TEXT("Ini.Damage.Fire")));
	ASSERT_NE(Fire, nullptr);
	EXPECT_EQ(Fire->DevComment, TEXT("Burning, with a comma"));
	EXPECT_TRUE(Tag(TEXT("Ini.Damage.Ice")).MatchesTag(Tag(TEXT("Ini.Damage"))));
	EXPECT_EQ(UGameplayTagsManager::Get().RequestGameplayTagChildren(Tag(TEXT("Ini"))).ToStringSimple(), TEXT("Ini.Damage, Ini.Damage.Fire, Ini.Damage.Ice"));
	// An error names its place as file(line), so the line numbers here are tied to the layout of
	// the fixture file; adding a line near its top means changing them.
	for (const TCHAR* Line : {TEXT("GameplayTagsTest.ini(5)"), TEXT("GameplayTagsTest.ini(6)"), TEXT("GameplayTagsTest.ini(7)")})
	{
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, Line)) << Line;
	}
	EXPECT_FALSE(Log.Contains(TEXT("GameplayTagsTest.ini(3)")));
	// A refused entry leaves no node behind.
	EXPECT_EQ(UGameplayTagsManager::Get().FindTagNode(FName(TEXT("Ini.Bare"))), nullptr);
}

TEST_F(GameplayTagReflection, TextFormImportsAndExportsLikeTheEngine)
{
	// One object serves all rows, so the value left by a row is the starting value of the next.
	// That gives the failing rows something to preserve: "Refl.Not.There" must leave the empty tag
	// set by the row before it.
	UTagTestData* Data = NewObject<UTagTestData>();
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Text;
		// The export after a good import; null when the import must fail and change nothing.
		const TCHAR* Exported;
		const TCHAR* ErrorPart;
	};
	// Import is lenient and export has one form: bare, quoted, spaced and lower-case input all
	// come out as (TagName="...") in the registered spelling. ParentTags is accepted in a
	// container but not written back. Empty text and None both clear a tag.
	const FCase Cases[] = {
		{TEXT("Tag"), TEXT("(TagName=\"Refl.Weapon.Rifle\")"), TEXT("(TagName=\"Refl.Weapon.Rifle\")"), nullptr},
		{TEXT("Tag"), TEXT("Refl.Weapon.Pistol"), TEXT("(TagName=\"Refl.Weapon.Pistol\")"), nullptr},
		{TEXT("Tag"), TEXT("\"refl.weapon.rifle\""), TEXT("(TagName=\"Refl.Weapon.Rifle\")"), nullptr},
		{TEXT("Tag"), TEXT(" ( tagname = \"Refl.Weapon.Pistol\" ) "), TEXT("(TagName=\"Refl.Weapon.Pistol\")"), nullptr},
		{TEXT("Tag"), TEXT("None"), TEXT("(TagName=\"None\")"), nullptr},
		{TEXT("Tag"), TEXT(""), TEXT("(TagName=\"None\")"), nullptr},
		{TEXT("Tag"), TEXT("Refl.Not.There"), nullptr, TEXT("'Refl.Not.There' is not a registered gameplay tag")},
		{TEXT("Tag"), TEXT("(Name=\"Refl.Weapon.Rifle\")"), nullptr, TEXT("'Name' is not a field of GameplayTag")},
		{TEXT("Tag"), TEXT("(TagName=\"Refl.Weapon.Rifle\""), nullptr, TEXT("expected ')'")},
		{TEXT("Tag"), TEXT("Refl.Weapon.Rifle,Refl.Weapon.Pistol"), nullptr, TEXT("unexpected text")},
		{TEXT("Tags"), TEXT("(GameplayTags=((TagName=\"Refl.Weapon.Pistol\"),(TagName=\"Refl.State.Aiming.Scoped\")))"),
			TEXT("(GameplayTags=((TagName=\"Refl.Weapon.Pistol\"),(TagName=\"Refl.State.Aiming.Scoped\")))"), nullptr},
		{TEXT("Tags"), TEXT("(GameplayTags=(Refl.Weapon.Rifle, \"Refl.Weapon.Pistol\"))"),
			TEXT("(GameplayTags=((TagName=\"Refl.Weapon.Rifle\"),(TagName=\"Refl.Weapon.Pistol\")))"), nullptr},
		{TEXT("Tags"), TEXT("(GameplayTags=((TagName=\"Refl.Weapon.Rifle\")),ParentTags=((TagName=\"Refl.Weapon\"),(TagName=\"Refl\")))"),
			TEXT("(GameplayTags=((TagName=\"Refl.Weapon.Rifle\")))"), nullptr},
		{TEXT("Tags"), TEXT("()"), TEXT("(GameplayTags=())"), nullptr},
		{TEXT("Tags"), TEXT("(GameplayTags=)"), TEXT("(GameplayTags=())"), nullptr},
		{TEXT("Tags"), TEXT("(GameplayTags=((TagName=\"Refl.Weapon.Rifle\"),(TagName=\"Refl.Nowhere\")))"), nullptr, TEXT("'Refl.Nowhere' is not a registered gameplay tag")},
		{TEXT("Tags"), TEXT("(Tags=())"), nullptr, TEXT("'Tags' is not a field of GameplayTagContainer")},
		{TEXT("Tags"), TEXT("(GameplayTags=((TagName=\"Refl.Weapon.Rifle\") (TagName=\"Refl.Weapon.Pistol\")))"), nullptr, TEXT("expected ',' or ')' after a tag")},
		{TEXT("TagList"), TEXT("((TagName=\"Refl.Weapon.Pistol\"),Refl.Weapon.Rifle)"), TEXT("((TagName=\"Refl.Weapon.Pistol\"),(TagName=\"Refl.Weapon.Rifle\"))"), nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FString::Printf(TEXT("%s = %s"), Case.Property, Case.Text).ToStdString());
		const FProperty* Property = UTagTestData::StaticClass()->FindPropertyByName(FName(Case.Property));
		ASSERT_NE(Property, nullptr);
		void* Value = Property->ContainerPtrToValuePtr<void>(Data);
		// Taken before the import, to compare with after a row that must fail.
		const FString Before = Property->ExportTextValue(Value);
		FString Error;
		const bool bImported = Property->ImportTextValue(Case.Text, Value, &Error);
		EXPECT_EQ(bImported, Case.Exported != nullptr) << Error.ToStdString();
		// A failed import has to be all or nothing: for the list of "Refl.Weapon.Rifle" and
		// "Refl.Nowhere" the good first tag must not stay in the container.
		EXPECT_EQ(Property->ExportTextValue(Value), Case.Exported ? FString(Case.Exported) : Before);
		if (Case.ErrorPart)
		{
			EXPECT_TRUE(Error.Contains(Case.ErrorPart)) << Error.ToStdString();
		}
		// What is written reads back to the same value.
		const FString Written = Property->ExportTextValue(Value);
		// Runs for failing rows too, where it reads back the value they left alone.
		EXPECT_TRUE(Property->ImportTextValue(Written, Value, &Error)) << Error.ToStdString();
		EXPECT_EQ(Property->ExportTextValue(Value), Written);
	}
	// A container imported from text knows its parents.
	EXPECT_TRUE(Data->Tags.IsEmpty());
	ASSERT_TRUE(UTagTestData::StaticClass()->FindPropertyByName(FName(TEXT("Tags")))->ImportTextValue(
		TEXT("(GameplayTags=((TagName=\"Refl.State.Aiming.Scoped\")))"), &Data->Tags, nullptr));
	EXPECT_TRUE(Data->Tags.HasTag(Tag(TEXT("Refl.State"))));
	EXPECT_EQ(Data->Tags.ToString(), TEXT("(GameplayTags=((TagName=\"Refl.State.Aiming.Scoped\")))"));
}

TEST_F(GameplayTagReflection, IniValuesImportThroughTheTextForm)
{
	// Must come before LoadConfig: the settings name "Ini.Damage.Ice" and "Ini.Damage.Fire", which
	// would be refused as unregistered otherwise.
	AddFixtureIniTags();
	UTagTestSettings* Settings = NewObject<UTagTestSettings>();
	// Opened after the tag list is read, so the errors for its bad entries are not captured and
	// the check below sees what LoadConfig logs.
	FScopedLogCapture Log;
	Settings->LoadConfig(nullptr, *FixtureIni());
	EXPECT_EQ(Settings->DefaultTag, Tag(TEXT("Refl.Weapon.Rifle")));
	EXPECT_EQ(Settings->BareTag, Tag(TEXT("Ini.Damage.Ice")));
	// The unknown name leaves its own property invalid and is logged; the properties around it
	// still get their values.
	EXPECT_FALSE(Settings->UnknownTag.IsValid());
	EXPECT_TRUE(Log.Contains(TEXT("Refl.Not.There")));
	EXPECT_EQ(Settings->DefaultTags.ToStringSimple(), TEXT("Refl.Weapon.Pistol, Ini.Damage.Fire"));
	EXPECT_TRUE(Settings->DefaultTags.HasTag(Tag(TEXT("Ini.Damage"))));
}

TEST_F(GameplayTagReflection, ContentNamingAnUnregisteredTagReportsFileAndPropertyAndLoadsTheRest)
{
	MountTestFixtureContent();
	FScopedLogCapture Log;
	const UTagTestData* Data = LoadObject<UTagTestData>(nullptr, TEXT("/Test/GameplayTags/DA_TagData"));
	ASSERT_NE(Data, nullptr);
	EXPECT_EQ(Data->Tag, Tag(TEXT("Refl.Weapon.Rifle")));
	EXPECT_EQ(Data->StructTag, Tag(TEXT("Refl.State.Aiming.Scoped")));
	EXPECT_FALSE(Data->MissingTag.IsValid());
	EXPECT_EQ(Data->Tags.ToStringSimple(), TEXT("Refl.Weapon.Pistol, Refl.State.Aiming.Scoped"));
	// Written field by field from a JSON object, the container still knows its parents.
	EXPECT_EQ(Data->ListedTags.ToStringSimple(), TEXT("Refl.Weapon.Rifle, Refl.State.Aiming.Scoped"));
	EXPECT_TRUE(Data->ListedTags.HasTag(Tag(TEXT("Refl.State.Aiming"))));
	// "Refl.Weapon" is held as a parent of "Refl.Weapon.Rifle", so the parent-aware HasAll accepts
	// it.
	EXPECT_TRUE(Data->ListedTags.HasAll(Tag(TEXT("Refl.Weapon")).GetSingleTagContainer()));
	EXPECT_TRUE(Data->BadTags.IsEmpty()) << "a list with one bad tag is left whole";
	ASSERT_EQ(Data->TagList.Num(), 2);
	EXPECT_EQ(Data->TagList[1], Tag(TEXT("Refl.Weapon.Rifle")));
	EXPECT_EQ(Data->Count, 7);

	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Test/GameplayTags/DA_TagData"));
	ASSERT_EQ(Errors.Num(), 2);
	const struct
	{
		const TCHAR* PropertyPart;
		const TCHAR* Name;
	} Expected[] = {{TEXT("MissingTag"), TEXT("'Refl.Weapon.Cannon' is not a registered gameplay tag")}, {TEXT("BadTags"), TEXT("'Refl.Nowhere' is not a registered gameplay tag")}};
	for (int32 Index = 0; Index < 2; ++Index)
	{
		SCOPED_TRACE(Errors[Index].ToString().ToStdString());
		EXPECT_TRUE(Errors[Index].File.EndsWith(TEXT("GameplayTags/DA_TagData.json")));
		EXPECT_TRUE(Errors[Index].Property.Contains(Expected[Index].PropertyPart));
		EXPECT_TRUE(Errors[Index].Problem.Contains(Expected[Index].Name));
		// Each error is both kept by the loader and written to the log, with the same text.
		EXPECT_TRUE(Log.Contains(*Errors[Index].ToString()));
	}
}

TEST_F(GameplayTagReflection, ContainerRoundTripsThroughSaveGameSerialisationWithoutTagsNoLongerRegistered)
{
	UTagTestSaveGame* Saved = NewObject<UTagTestSaveGame>();
	Saved->OwnedTags.AddTag(Tag(TEXT("Refl.State.Aiming.Scoped")));
	Saved->OwnedTags.AddTag(Tag(TEXT("Refl.Weapon.Pistol")));
	Saved->OwnedTags.AddTag(Tag(TEXT("Refl.Weapon.Rifle")));
	Saved->LastTag = Tag(TEXT("Refl.Weapon.Rifle"));
	Saved->TagCounts.Add(Tag(TEXT("Refl.Weapon.Pistol")), 2);
	Saved->TagCounts.Add(Tag(TEXT("Refl.State.Aiming.Scoped")), 5);
	// A tag the game had when it saved and has since renamed: only reflection can still make one.
	FGameplayTag Renamed;
	*FGameplayTag::StaticStruct()->FindPropertyByName(FName(TEXT("TagName")))->ContainerPtrToValuePtr<FName>(&Renamed) = FName(TEXT("Refl.Renamed.Since"));
	Saved->RenamedTag = Renamed;
	Saved->OwnedTags.AddTag(Renamed);

	TArray<uint8> Bytes;
	// Opened before the save, so the warning is seen whether writing or reading gives it.
	FScopedLogCapture Log;
	ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Saved, Bytes));
	const UTagTestSaveGame* Loaded = Cast<UTagTestSaveGame>(UGameplayStatics::LoadGameFromMemory(Bytes));
	ASSERT_NE(Loaded, nullptr);
	// The load must make a new object; with the same one returned, the comparisons below would
	// prove nothing.
	ASSERT_NE(Loaded, Saved);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("Refl.Renamed.Since")));
	EXPECT_FALSE(Loaded->RenamedTag.IsValid());
	// The load drops the renamed tag, so it must be out of Saved as well before the two containers
	// are compared.
	Saved->OwnedTags.RemoveTag(Renamed);
	EXPECT_EQ(Loaded->OwnedTags, Saved->OwnedTags);
	EXPECT_EQ(Loaded->OwnedTags.ToStringSimple(), TEXT("Refl.State.Aiming.Scoped, Refl.Weapon.Pistol, Refl.Weapon.Rifle"));
	// Parents are rebuilt after the load, not saved.
	for (const TCHAR* Parent : {TEXT("Refl.State.Aiming"), TEXT("Refl.State"), TEXT("Refl.Weapon"), TEXT("Refl")})
	{
		EXPECT_TRUE(Loaded->OwnedTags.HasTag(Tag(Parent))) << Parent;
		// Found by the parent-aware call but not by the exact one: the parents came back as
		// parents and were not turned into held tags.
		EXPECT_FALSE(Loaded->OwnedTags.HasTagExact(Tag(Parent))) << Parent;
	}
	EXPECT_EQ(Loaded->LastTag, Tag(TEXT("Refl.Weapon.Rifle")));
	ASSERT_EQ(Loaded->TagCounts.Num(), 2);
	// FindRef gives a default value for a missing key, which is 0 for a number, so 5 shows that
	// the tag works as a map key after the load and still has its own count.
	EXPECT_EQ(Loaded->TagCounts.FindRef(Tag(TEXT("Refl.State.Aiming.Scoped"))), 5);
}
}
