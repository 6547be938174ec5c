/*
 * Checks how config values are layered, parsed, converted to types and written back. The
 * ConfigLayering tests take the Default layer from the fixtures and the saved layer from a
 * temporary folder, then rebuild the global GConfig from both. Changes are made in memory and
 * flushed, and the system is initialized again where a check must prove what reached the disk.
 * Other tests parse a piece of text or a single file without any layers. The project folder and
 * GConfig are process-wide, so a test that moves the folder has to put it back and initialize once
 * more.
 */
#include "HAL/FileManager.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/ConfigStructText.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include "PlatformTestHelpers.h"

#include <gtest/gtest.h>

// The fixture project: Default layer from Tests/Fixtures/Config, saved layer in a temporary folder.
class ConfigLayering : public ::testing::Test
{
protected:
	static constexpr const TCHAR* GameModeSection = TEXT("/Script/Game.MyGameMode");

	// The order matters: the project folder and the saved file must both be in place before the
	// config system is initialized, because that is when the layers are read. If the copy fails,
	// gtest skips the test body but still runs TearDown.
	void SetUp() override
	{
		// Has to be read before the next line replaces it.
		OriginalProjectDir = FPaths::ProjectDir();
		FPaths::SetProjectDir(FixturePath(TEXT("")));
		ASSERT_EQ(IFileManager::Get().Copy(*SavedLayerPath(), *FixturePath(TEXT("Config/SavedLayer/Game.ini"))), uint32(COPY_OK));
		FConfigCacheIni::InitializeConfigSystem();
	}

	// Initializes again after restoring the folder, so that GConfig no longer holds fixture values
	// when the next test starts.
	void TearDown() override
	{
		FPaths::SetProjectDir(OriginalProjectDir);
		FConfigCacheIni::InitializeConfigSystem();
	}

	// Must match the path the config system works out for itself; the first layering test compares
	// it with GGameIni.
	FString SavedLayerPath() const { return Temp.Path(TEXT("Config/Linux/Game.ini")); }

	// A member and not a local, so the folder exists from SetUp until after TearDown.
	FScopedTempSavedDir Temp;
	FString OriginalProjectDir;
};


TEST_F(ConfigLayering, SavedLayerOverridesDefaultLayer)
{
	ASSERT_NE(GConfig, nullptr);
	// GGameIni names the saved file, although reads through it return the merged layers.
	EXPECT_EQ(GGameIni, SavedLayerPath());
	EXPECT_NE(GConfig->Find(TEXT("Game")), nullptr);
	// The short name and the full path must lead to the same file object, or changes made through
	// one would be missed through the other.
	EXPECT_EQ(GConfig->Find(TEXT("Game")), GConfig->Find(GGameIni));

	FString Name;
	EXPECT_TRUE(GConfig->GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectName"), Name, GGameIni));
	EXPECT_EQ(Name, TEXT("FixtureProject"));

	int32 MaxEnemies = 0;
	// Asked for in lower case on purpose: key lookup ignores case.
	EXPECT_TRUE(GConfig->GetInt(GameModeSection, TEXT("maxenemies"), MaxEnemies, GGameIni));
	EXPECT_EQ(MaxEnemies, 20);
	float SpawnDelay = 0.0f;
	EXPECT_TRUE(GConfig->GetFloat(GameModeSection, TEXT("SpawnDelay"), SpawnDelay, GGameIni));
	EXPECT_FLOAT_EQ(SpawnDelay, 0.5f);
	// Starts as the opposite of the expected value, so a call that wrote nothing would be caught.
	bool bFriendlyFire = true;
	EXPECT_TRUE(GConfig->GetBool(GameModeSection, TEXT("bFriendlyFire"), bFriendlyFire, GGameIni));
	EXPECT_FALSE(bFriendlyFire);

	FString Title;
	EXPECT_TRUE(GConfig->GetString(GameModeSection, TEXT("Title"), Title, GGameIni));
	// Outer spaces and inner quotes belong to the value and must not be trimmed or dropped.
	EXPECT_TRUE(Title.Equals(TEXT("  padded \"title\"  "), ESearchCase::CaseSensitive)) << *Title;

	TArray<FString> Maps;
	EXPECT_EQ(GConfig->GetArray(GameModeSection, TEXT("Maps"), Maps, GGameIni), 2);
	EXPECT_EQ(Maps, (TArray<FString>{ TEXT("/Game/Maps/MAP_StartingMap"), TEXT("/Game/Maps/MAP_Boss") }));
	TArray<FString> Tags;
	// The Default layer alone has two tags, as the next test shows, so the saved layer can take
	// array elements away and not just add them.
	EXPECT_EQ(GConfig->GetArray(GameModeSection, TEXT("Tags"), Tags, GGameIni), 1);
	EXPECT_EQ(Tags, TArray<FString>{ TEXT("Beta") });

	FString Old;
	EXPECT_FALSE(GConfig->GetString(TEXT("/Script/Game.Legacy"), TEXT("OldKey"), Old, GGameIni));
	// A section counts as existing even when the requested key is not in it.
	EXPECT_TRUE(GConfig->DoesSectionExist(TEXT("/Script/Game.Legacy"), GGameIni));
	EXPECT_FALSE(GConfig->DoesSectionExist(TEXT("/Script/Game.Nothing"), GGameIni));
	EXPECT_FALSE(GConfig->GetString(GameModeSection, TEXT("Title"), Title, TEXT("NoSuchFile")));

	TArray<FString> SectionNames;
	EXPECT_TRUE(GConfig->GetSectionNames(GGameIni, SectionNames));
	// The order of the names is part of the expectation.
	EXPECT_EQ(SectionNames, (TArray<FString>{ TEXT("/Script/EngineSettings.GeneralProjectSettings"), GameModeSection, TEXT("/Script/Game.Legacy") }));
}

TEST_F(ConfigLayering, DefaultArraysAndStructText)
{
	// Read the Default layer alone: "+" skips an exact duplicate, "." keeps it.
	FConfigFile Default;
	ASSERT_TRUE(Default.Read(FixturePath(TEXT("Config/DefaultGame.ini"))));
	TArray<FString> Maps;
	EXPECT_EQ(Default.GetArray(GameModeSection, TEXT("Maps"), Maps), 2);
	TArray<FString> Tags;
	EXPECT_EQ(Default.GetArray(GameModeSection, TEXT("Tags"), Tags), 2);

	FString Loadout;
	ASSERT_TRUE(GConfig->GetString(GameModeSection, TEXT("Loadout"), Loadout, GGameIni));
	// The config hands struct text over unchanged; taking it apart is left to FConfigStructText.
	EXPECT_TRUE(Loadout.Equals(TEXT("(Weapon=\"Rifle, Mk2\",Ammo=120,Offset=(X=1,Y=2))"), ESearchCase::CaseSensitive));
	TArray<FConfigStructField> Fields;
	// Commas inside quotes or nested parentheses do not separate fields. The text has four commas,
	// but only two of them split, which gives three fields.
	ASSERT_TRUE(FConfigStructText::SplitFields(Loadout, Fields));
	ASSERT_EQ(Fields.Num(), 3);
	EXPECT_EQ(Fields[0].Name, TEXT("Weapon"));
	EXPECT_EQ(Fields[0].Value, TEXT("Rifle, Mk2"));
	// The quotes are removed from Value, so this flag is the only sign that they were there.
	EXPECT_TRUE(Fields[0].bQuoted);
	EXPECT_EQ(Fields[1].Value, TEXT("120"));
	EXPECT_FALSE(Fields[1].bQuoted);
	EXPECT_EQ(Fields[2].Name, TEXT("Offset"));
	// A nested struct keeps its parentheses, so its value can be passed to SplitFields again.
	EXPECT_EQ(Fields[2].Value, TEXT("(X=1,Y=2)"));

	TArray<FString> Section;
	// Returns the merged section as Key=Value strings, with one string for each array element.
	ASSERT_TRUE(GConfig->GetSection(GameModeSection, Section, GGameIni));
	EXPECT_TRUE(Section.Contains(FString(TEXT("MaxEnemies=20"))));
	EXPECT_TRUE(Section.Contains(FString(TEXT("Maps=/Game/Maps/MAP_Boss"))));
}

TEST(ConfigStructText, SplitsFieldsAndElements)
{
	struct FCase
	{
		const TCHAR* Text;
		bool bOk;
		int32 NumFields;
	};
	// A trailing comma adds no field, and an empty pair of parentheses is valid with none.
	// Parentheses inside quotes are plain text. Unbalanced parentheses, an open quote, a part
	// without an equals sign, missing outer parentheses and text after the closing one all fail.
	const FCase Cases[] = {
		{ TEXT("(A=1,B=\"x\",C=(D=2))"), true, 3 },
		{ TEXT(" ( A = 1 , ) "), true, 1 },
		{ TEXT("()"), true, 0 },
		{ TEXT("(Name=\"a)b,(c\")"), true, 1 },
		{ TEXT("(A=(B=1)"), false, 0 },
		{ TEXT("(A=1))"), false, 0 },
		{ TEXT("(A=\"open)"), false, 0 },
		{ TEXT("(JustText)"), false, 0 },
		{ TEXT("A=1"), false, 0 },
		{ TEXT("(A=1)(B=2)"), false, 0 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		TArray<FConfigStructField> Fields;
		EXPECT_EQ(FConfigStructText::SplitFields(Case.Text, Fields), Case.bOk);
		// A failed split leaves no fields, even where some were readable: (A=1)) contains a
		// complete A=1 and still yields 0.
		EXPECT_EQ(Fields.Num(), Case.NumFields);
	}
	TArray<FConfigStructField> Fields;
	ASSERT_TRUE(FConfigStructText::SplitFields(TEXT("(Name=\"a)b,(c\")"), Fields));
	EXPECT_EQ(Fields[0].Value, TEXT("a)b,(c"));
	// Quoted text keeps its multi-byte characters whole, escaped or not.
	ASSERT_TRUE(FConfigStructText::SplitFields(TEXT("(Name=\"Łódź \\\"Stare\\\" \\ż😀\",City=Kraków)"), Fields));
	// The backslash is dropped before ż just as before a quote, and the character after it is
	// taken whole.
	EXPECT_TRUE(Fields[0].Value.Equals(TEXT("Łódź \"Stare\" ż😀"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Fields[1].Value.Equals(TEXT("Kraków"), ESearchCase::CaseSensitive));

	TArray<FString> Elements;
	ASSERT_TRUE(FConfigStructText::SplitElements(TEXT("(1, \"a, b\", (X=1,Y=2))"), Elements));
	// Elements keep their quotes, unlike the field values above, while the spaces around them are
	// dropped.
	EXPECT_EQ(Elements, (TArray<FString>{ TEXT("1"), TEXT("\"a, b\""), TEXT("(X=1,Y=2)") }));
}

TEST(ConfigFile, BadLinesAreReportedWithFileAndLineAndSkipped)
{
	const FString File = FixturePath(TEXT("Config/BadLines.ini"));
	FScopedLogCapture Log;
	FConfigFile Config;
	// True means the file could be read, not that every line in it was good.
	ASSERT_TRUE(Config.Read(File));

	for (const int32 Line : { 1, 4, 5, 8, 9 })
	{
		const FString Where = FString::Printf(TEXT("BadLines.ini(%d): "), Line);
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, *Where)) << *Where;
	}
	// B belongs to the broken header and is skipped with it, without a warning of its own.
	EXPECT_FALSE(Log.Contains(TEXT("BadLines.ini(6)")));
	FString Value;
	// A and D are still read although other lines of the file are bad, so one bad line costs only
	// itself.
	EXPECT_TRUE(Config.GetString(TEXT("Good"), TEXT("A"), Value));
	EXPECT_EQ(Value, TEXT("1"));
	EXPECT_TRUE(Config.GetString(TEXT("Good"), TEXT("D"), Value));
	EXPECT_EQ(Value, TEXT("4"));
	EXPECT_FALSE(Config.GetString(TEXT("Good"), TEXT("C"), Value));
	EXPECT_FALSE(Config.GetString(TEXT("Unterminated"), TEXT("B"), Value));
	// A key that stands before any header must not drift into the section that follows it.
	EXPECT_FALSE(Config.GetString(TEXT("Good"), TEXT("OrphanKey"), Value));
}

TEST(ConfigFile, TypedValuesValidateAndKeepThePreviousValue)
{
	FScopedTempSavedDir Temp;
	const FString File = Temp.Path(TEXT("Typed.ini"));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT(
		"[S]\nYes=yes\nOn=ON\nOne=1\nTrue=True\nNo=no\nOff=off\nZero=0\nFalse=FALSE\nMaybe=maybe\n"
		"Int=-42\nBadInt=12abc\nFloat=2.5f\nBadFloat=fast\nBig=9000000000\n")), *File));
	// GConfig is still null if no earlier test has initialized the config system, for example when
	// this test runs alone.
	if (GConfig == nullptr)
	{
		FConfigCacheIni::InitializeConfigSystem();
	}
	ASSERT_TRUE(GConfig->LoadFile(File));

	for (const TCHAR* Key : { TEXT("Yes"), TEXT("On"), TEXT("One"), TEXT("True") })
	{
		// Starts as false here and as true in the loop below, so each result must really have been
		// written by the call.
		bool bValue = false;
		EXPECT_TRUE(GConfig->GetBool(TEXT("S"), Key, bValue, File)) << Key;
		EXPECT_TRUE(bValue) << Key;
	}
	for (const TCHAR* Key : { TEXT("No"), TEXT("Off"), TEXT("Zero"), TEXT("False") })
	{
		bool bValue = true;
		EXPECT_TRUE(GConfig->GetBool(TEXT("S"), Key, bValue, File)) << Key;
		EXPECT_FALSE(bValue) << Key;
	}

	// Opened after the valid booleans, so it counts the four refusals below: Maybe, BadInt, Big
	// read as 32 bits, and BadFloat.
	FScopedLogCapture Log;
	bool bMaybe = true;
	EXPECT_FALSE(GConfig->GetBool(TEXT("S"), TEXT("Maybe"), bMaybe, File));
	// A refused value leaves the caller's variable as it was, which lets callers put their default
	// there first.
	EXPECT_TRUE(bMaybe);
	int32 Int = 7;
	EXPECT_TRUE(GConfig->GetInt(TEXT("S"), TEXT("Int"), Int, File));
	EXPECT_EQ(Int, -42);
	EXPECT_FALSE(GConfig->GetInt(TEXT("S"), TEXT("BadInt"), Int, File));
	// 9000000000 is above the 32-bit maximum of 2147483647. It is refused and not cut down, so Int
	// keeps the -42 read before, while the 64-bit read below accepts it.
	EXPECT_FALSE(GConfig->GetInt(TEXT("S"), TEXT("Big"), Int, File));
	EXPECT_EQ(Int, -42);
	int64 Big = 0;
	EXPECT_TRUE(GConfig->GetInt64(TEXT("S"), TEXT("Big"), Big, File));
	EXPECT_EQ(Big, 9000000000ll);
	float Float = 1.0f;
	// The trailing f of 2.5f is accepted for a float, whereas 12abc is refused for an integer.
	EXPECT_TRUE(GConfig->GetFloat(TEXT("S"), TEXT("Float"), Float, File));
	EXPECT_FLOAT_EQ(Float, 2.5f);
	EXPECT_FALSE(GConfig->GetFloat(TEXT("S"), TEXT("BadFloat"), Float, File));
	EXPECT_FLOAT_EQ(Float, 2.5f);
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 4);
	EXPECT_TRUE(Log.Contains(TEXT("BadInt=12abc")));
	// Takes the file out of the shared cache before the temporary folder goes.
	GConfig->Remove(File);
}

TEST_F(ConfigLayering, FlushWritesOnlyTheSavedLayerAndReloads)
{
	// Kept to prove that flushing leaves the Default file exactly as it was.
	FString DefaultBefore;
	ASSERT_TRUE(FFileHelper::LoadFileToString(DefaultBefore, *FixturePath(TEXT("Config/DefaultGame.ini"))));

	GConfig->SetInt(GameModeSection, TEXT("MaxEnemies"), 30, GGameIni);
	GConfig->SetFloat(GameModeSection, TEXT("SpawnDelay"), 0.25f, GGameIni);
	GConfig->SetBool(GameModeSection, TEXT("bFriendlyFire"), true, GGameIni);
	GConfig->SetString(GameModeSection, TEXT("Greeting"), TEXT("  hello \"you\"\n"), GGameIni);
	// The repeated X has to come back twice. Written with a plus it would be skipped as a
	// duplicate on reading.
	GConfig->SetArray(GameModeSection, TEXT("Tags"), { TEXT("X"), TEXT("X"), TEXT("Y") }, GGameIni);
	// The result tells whether there was a key to remove, as the next line shows for one that
	// never existed.
	EXPECT_TRUE(GConfig->RemoveKey(GameModeSection, TEXT("Difficulty"), GGameIni));
	EXPECT_FALSE(GConfig->RemoveKey(GameModeSection, TEXT("NeverThere"), GGameIni));
	GConfig->SetString(TEXT("/Script/Game.NewSection"), TEXT("Key"), TEXT("Value"), GGameIni);
	// Setting a key back to its Default value removes it from the saved layer.
	GConfig->SetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectName"), TEXT("Changed"), GGameIni);
	GConfig->SetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectName"), TEXT("FixtureProject"), GGameIni);
	GConfig->Flush(false, GGameIni);

	FString DefaultAfter;
	ASSERT_TRUE(FFileHelper::LoadFileToString(DefaultAfter, *FixturePath(TEXT("Config/DefaultGame.ini"))));
	EXPECT_TRUE(DefaultAfter.Equals(DefaultBefore, ESearchCase::CaseSensitive));
	FString Saved;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Saved, *SavedLayerPath()));
	// Only differences from the Default layer are saved. ProjectName is back at its Default value
	// and Loadout was never changed, so neither may appear.
	EXPECT_FALSE(Saved.Contains(TEXT("ProjectName")));
	EXPECT_FALSE(Saved.Contains(TEXT("Loadout")));
	EXPECT_TRUE(Saved.Contains(TEXT("MaxEnemies=30")));
	// The removal itself has to be written down. If the key were merely left out, the value from
	// the Default layer would return at the next load.
	EXPECT_TRUE(Saved.Contains(TEXT("!Difficulty=ClearArray")));

	// Throws away the values in memory, so everything below is answered from the files.
	FConfigCacheIni::InitializeConfigSystem();
	int32 MaxEnemies = 0;
	EXPECT_TRUE(GConfig->GetInt(GameModeSection, TEXT("MaxEnemies"), MaxEnemies, GGameIni));
	EXPECT_EQ(MaxEnemies, 30);
	float SpawnDelay = 0.0f;
	EXPECT_TRUE(GConfig->GetFloat(GameModeSection, TEXT("SpawnDelay"), SpawnDelay, GGameIni));
	EXPECT_FLOAT_EQ(SpawnDelay, 0.25f);
	bool bFriendlyFire = false;
	EXPECT_TRUE(GConfig->GetBool(GameModeSection, TEXT("bFriendlyFire"), bFriendlyFire, GGameIni));
	EXPECT_TRUE(bFriendlyFire);
	FString Greeting;
	EXPECT_TRUE(GConfig->GetString(GameModeSection, TEXT("Greeting"), Greeting, GGameIni));
	// Outer spaces, quotes and the line break must all survive being written to a single line and
	// read back.
	EXPECT_TRUE(Greeting.Equals(TEXT("  hello \"you\"\n"), ESearchCase::CaseSensitive));
	TArray<FString> Tags;
	GConfig->GetArray(GameModeSection, TEXT("Tags"), Tags, GGameIni);
	EXPECT_EQ(Tags, (TArray<FString>{ TEXT("X"), TEXT("X"), TEXT("Y") }));
	TArray<FString> Maps;
	EXPECT_EQ(GConfig->GetArray(GameModeSection, TEXT("Maps"), Maps, GGameIni), 2);
	FString Value;
	EXPECT_FALSE(GConfig->GetString(GameModeSection, TEXT("Difficulty"), Value, GGameIni));
	EXPECT_TRUE(GConfig->GetString(TEXT("/Script/Game.NewSection"), TEXT("Key"), Value, GGameIni));
	EXPECT_EQ(Value, TEXT("Value"));
	EXPECT_TRUE(GConfig->GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectName"), Value, GGameIni));
	EXPECT_EQ(Value, TEXT("FixtureProject"));

	// Emptying a section clears the Default keys for good.
	EXPECT_TRUE(GConfig->EmptySection(TEXT("/Script/EngineSettings.GeneralProjectSettings"), GGameIni));
	GConfig->Flush(true);
	FConfigCacheIni::InitializeConfigSystem();
	TArray<FString> Lines;
	// The section is still found but has no lines, so the emptying has outlived the reload.
	EXPECT_TRUE(GConfig->GetSection(TEXT("/Script/EngineSettings.GeneralProjectSettings"), Lines, GGameIni));
	EXPECT_EQ(Lines.Num(), 0);
}

TEST_F(ConfigLayering, UnchangedFilesAreNotWrittenAndSingleFilesRewriteWhole)
{
	// Removes the file SetUp copied, so that its absence after the flush proves nothing was
	// written.
	IFileManager::Get().Delete(*SavedLayerPath());
	FConfigCacheIni::InitializeConfigSystem();
	GConfig->Flush(false);
	EXPECT_FALSE(IFileManager::Get().FileExists(*SavedLayerPath()));
	EXPECT_FALSE(IFileManager::Get().FileExists(*GEngineIni));

	// This file is not one of the layered ones, so it has no Default values to be compared with.
	const FString Single = Temp.Path(TEXT("Other/Single.ini"));
	GConfig->SetString(TEXT("Section"), TEXT("Key"), TEXT("A"), Single);
	TArray<FString> Values = { TEXT("1"), TEXT("2") };
	GConfig->SetArray(TEXT("Section"), TEXT("List"), Values, Single);
	GConfig->Flush(true, Single);
	// Counts Single together with the files loaded at initialization, so an additional ini file
	// there changes this number.
	EXPECT_EQ(GConfig->GetFilenames().Num(), 5);

	FString Value;
	EXPECT_TRUE(GConfig->GetString(TEXT("Section"), TEXT("Key"), Value, Single));
	EXPECT_EQ(Value, TEXT("A"));
	TArray<FString> List;
	EXPECT_EQ(GConfig->GetArray(TEXT("Section"), TEXT("List"), List, Single), 2);
	EXPECT_EQ(List, Values);

	// A key too long to be a name is refused rather than stored as "None".
	FScopedLogCapture Log;
	// NAME_SIZE characters is already over the limit for a name.
	const FString LongKey = FString::ChrN(NAME_SIZE, TEXT('k'));
	GConfig->SetString(TEXT("Section"), *LongKey, TEXT("B"), Single);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("too long")));
	// Looks under None, the name a failed conversion would have produced, to show that B was not
	// stored there.
	EXPECT_FALSE(GConfig->GetString(TEXT("Section"), TEXT("None"), Value, Single));
}

// A bad value is reported against the layer and line it was read from, not the saved layer's name.
TEST(ConfigFile, BadValuesNameTheLayerAndLineTheyCameFrom)
{
	const FString OriginalProjectDir = FPaths::ProjectDir();
	FScopedTempSavedDir Temp;
	// Uses its own small project instead of the fixtures, because the expected line numbers depend
	// on the exact text written below.
	const FString Project = Temp.Path(TEXT("Project/"));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT(
		"[/Script/Game.Tuning]\n"
		"Speed=fast\n"
		"Count=3\n"
		"; a comment line still counts\n"
		"bLoud=perhaps\n"
		"Broken line\n")), *(Project + TEXT("Config/DefaultGame.ini"))));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT(
		"[/Script/Game.Tuning]\n"
		"Count=lots\n")), *Temp.Path(TEXT("Config/Linux/Game.ini"))));
	FPaths::SetProjectDir(Project);
	{
		// A line without an equals sign is reported while loading. Speed and bLoud are well-formed
		// lines, so their values are reported only when they are read as a type they do not fit.
		FScopedLogCapture Log;
		FConfigCacheIni::InitializeConfigSystem();
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("DefaultGame.ini(6): line has no '='")));
	}

	struct FCase
	{
		const TCHAR* Key;
		const TCHAR* Where;
	};
	const FCase Cases[] = {
		{ TEXT("Speed"), TEXT("Config/DefaultGame.ini(2): ") },
		{ TEXT("bLoud"), TEXT("Config/DefaultGame.ini(5): ") },
		{ TEXT("Count"), TEXT("Config/Linux/Game.ini(2): ") },
	};
	for (const FCase& Case : Cases)
	{
		FScopedLogCapture Log;
		bool bFlag = false;
		// All three are read as booleans, which none of the texts fast, perhaps and lots can
		// satisfy.
		EXPECT_FALSE(GConfig->GetBool(TEXT("/Script/Game.Tuning"), Case.Key, bFlag, GGameIni)) << Case.Key;
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, Case.Where)) << Case.Key;
	}

	// A value set in code has no line: the report names the file it belongs to.
	GConfig->SetString(TEXT("/Script/Game.Tuning"), TEXT("Speed"), TEXT("faster"), GGameIni);
	EXPECT_EQ(GConfig->GetValueOrigin(TEXT("/Script/Game.Tuning"), TEXT("Speed"), GGameIni), GGameIni);

	// Restores the folder first and then initializes, so that GConfig is rebuilt from the original
	// project.
	FPaths::SetProjectDir(OriginalProjectDir);
	FConfigCacheIni::InitializeConfigSystem();
}
