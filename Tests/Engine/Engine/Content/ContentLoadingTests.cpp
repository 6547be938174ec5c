// Content assets loaded from the fixture files mounted as "/Test/": data tables, curves, curve
// tables and data assets through LoadObject, soft references and a streamable manager; the cache;
// broken assets whose errors name the file, the property and the problem while the rest still
// loads; new asset kinds.

#include "Content/ContentAssetHandler.h"
#include "Content/ContentLoader.h"
#include "Content/ContentValue.h"
#include "ContentTestTypes.h"
#include "Curves/CurveFloat.h"
#include "Curves/CurveLinearColor.h"
#include "Curves/CurveVector.h"
#include "Engine/CurveTable.h"
#include "Engine/DataTable.h"
#include "Engine/StreamableManager.h"
#include "GameFramework/Pawn.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/PackageName.h"
#include "UObject/GarbageCollection.h"
#include "UObject/SoftObjectPtr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

namespace ContentLoadingTestsPrivate
{
// Matches the property path exactly but the problem text only in part. The file name is fixed to
// DT_Broken.json, so this serves that one asset; errors from another file never match.
bool HasError(const TArray<FContentLoadError>& Errors, const TCHAR* Property, const TCHAR* ProblemText)
{
	for (const FContentLoadError& Error : Errors)
	{
		if (Error.Property == Property && Error.Problem.Contains(ProblemText) && Error.File == TEXT("Tests/Fixtures/Content/Broken/DT_Broken.json"))
		{
			return true;
		}
	}
	return false;
}

// Puts one error on each line for use as a failure message. An empty list gives an empty string.
FString Describe(const TArray<FContentLoadError>& Errors)
{
	FString Text;
	for (const FContentLoadError& Error : Errors)
	{
		Text += Error.ToString() + TEXT("\n");
	}
	return Text;
}
}

using namespace ContentLoadingTestsPrivate;

TEST(ContentLoading, DataTableRowsComeFromTheFileThroughReflection)
{
	// This is the full object path, package name, dot, object name. The rifle table below is
	// loaded by its package name alone, and both forms have to work.
	UDataTable* Table = LoadObject<UDataTable>(nullptr, TEXT("/Test/Data/DT_Weapons.DT_Weapons"));
	ASSERT_NE(Table, nullptr);
	EXPECT_EQ(Table->GetRowStruct(), FTestWeaponRow::StaticStruct());
	// Load errors are looked up by package name, without the object name after the dot.
	EXPECT_TRUE(FContentLoader::Get().GetLoadErrors(TEXT("/Test/Data/DT_Weapons")).IsEmpty())
		<< *Describe(FContentLoader::Get().GetLoadErrors(TEXT("/Test/Data/DT_Weapons")));

	// Row names come back in the file's order, so the indexes below are part of what is tested.
	// The count is asserted first because those indexes would be out of range on a shorter list.
	const TArray<FName> Names = Table->GetRowNames();
	ASSERT_EQ(Names.Num(), 3);
	EXPECT_EQ(Names[0], FName(TEXT("Sword")));
	EXPECT_EQ(Names[1], FName(TEXT("Club")));
	EXPECT_EQ(Names[2], FName(TEXT("Torch")));

	const FTestWeaponRow* Sword = Table->FindRow<FTestWeaponRow>(TEXT("Sword"), TEXT("test"));
	ASSERT_NE(Sword, nullptr);
	EXPECT_EQ(Sword->Damage, 25);
	EXPECT_FLOAT_EQ(Sword->Speed, 1.25f);
	EXPECT_EQ(Sword->DisplayName.ToString(), TEXT("Long Sword"));
	EXPECT_EQ(Sword->Kind, ETestDamageKind::Sharp);
	// An ASSERT and not an EXPECT, since Tags[1] is read next and the test has to stop if there
	// are fewer elements.
	ASSERT_EQ(Sword->Tags.Num(), 2);
	EXPECT_EQ(Sword->Tags[1], FName(TEXT("Steel")));
	EXPECT_FLOAT_EQ(Sword->Stats.Weight, 3.5f);
	EXPECT_EQ(Sword->Stats.Durability, 250);
	EXPECT_EQ(Sword->GripOffset, FVector(0.0, 0.0, 12.5));
	EXPECT_EQ(Sword->Tint, FLinearColor(1.f, 0.5f, 0.25f, 1.f));
	// Find gives a pointer to the value, null for a missing key, so it is checked before the next
	// line dereferences it.
	ASSERT_NE(Sword->Bonuses.Find(TEXT("Undead")), nullptr);
	EXPECT_EQ(*Sword->Bonuses.Find(TEXT("Undead")), 5);
	ASSERT_NE(Sword->DamageCurve, nullptr) << "an object path loads the asset it names";
	EXPECT_EQ(Sword->DamageCurve->GetPathName(), TEXT("/Test/Curves/C_Falloff.C_Falloff"));
	// Get on a soft pointer does not load. It finds the curve here because the hard reference
	// DamageCurve names the same asset and has already brought it into memory.
	EXPECT_EQ(Sword->SoftCurve.Get(), Sword->DamageCurve.Get());

	const FTestWeaponRow* Club = Table->FindRow<FTestWeaponRow>(TEXT("Club"), TEXT("test"));
	EXPECT_FLOAT_EQ(Club->Stats.Weight, 6.f);
	EXPECT_EQ(Club->Stats.Durability, 100) << "fields not given keep the struct's defaults";
	// The row's key is a path such as Stats.Durability, which sets one field inside the nested
	// struct.
	EXPECT_EQ(Table->FindRow<FTestWeaponRow>(TEXT("Torch"), TEXT("test"))->Stats.Durability, 20) << "keys may be property paths";

	// A table of a child struct is read through its parent struct too.
	UDataTable* Rifles = LoadObject<UDataTable>(nullptr, TEXT("/Test/Data/DT_Rifles"));
	ASSERT_NE(Rifles, nullptr);
	EXPECT_EQ(Rifles->FindRow<FTestRifleRow>(TEXT("Marksman"), TEXT("test"))->MagazineSize, 10);
	EXPECT_EQ(Rifles->FindRow<FTestWeaponRow>(TEXT("Marksman"), TEXT("test"))->Damage, 55);
}

TEST(ContentLoading, TheSamePathGivesTheSameObjectAndItSurvivesCollection)
{
	// Three spellings of one asset: package name alone, package and object name, and the object
	// path in quotes after its class name. All must end at one object, or the same table would
	// exist several times in memory.
	UDataTable* ByPackage = LoadObject<UDataTable>(nullptr, TEXT("/Test/Data/DT_Weapons"));
	UObject* ByObjectPath = StaticLoadObject(UDataTable::StaticClass(), nullptr, TEXT("/Test/Data/DT_Weapons.DT_Weapons"));
	UObject* Decorated = StaticLoadObject(UObject::StaticClass(), nullptr, TEXT("DataTable'/Test/Data/DT_Weapons.DT_Weapons'"));
	ASSERT_NE(ByPackage, nullptr);
	EXPECT_EQ(ByPackage, ByObjectPath);
	EXPECT_EQ(ByPackage, Decorated);
	// The asset lives inside a package object named after its path, so its outer is that package.
	EXPECT_EQ(ByPackage->GetOuter(), FindPackage(nullptr, TEXT("/Test/Data/DT_Weapons")));

	// A weak pointer does not keep its object alive and neither does the raw local, so if the
	// table is still valid after the collection, something other than this test holds it.
	TWeakObjectPtr<UDataTable> Weak(ByPackage);
	CollectGarbage();
	ASSERT_TRUE(Weak.IsValid()) << "loaded assets are kept while loaded";
	// Loading again after the collection has to give the old pointer, not a second copy read from
	// the file.
	EXPECT_EQ(LoadObject<UDataTable>(nullptr, TEXT("/Test/Data/DT_Weapons")), ByPackage);

	FScopedLogCapture Log;
	// Three ways to fail, each giving null: the asset exists but has another class, the file is
	// missing under a mounted root, and the root itself is not mounted. The first one fails even
	// though the table is already in memory.
	EXPECT_EQ(LoadObject<UCurveFloat>(nullptr, TEXT("/Test/Data/DT_Weapons")), nullptr) << "a data table is not a curve";
	EXPECT_EQ(LoadObject<UDataTable>(nullptr, TEXT("/Test/Data/DT_Nowhere")), nullptr);
	EXPECT_EQ(LoadObject<UDataTable>(nullptr, TEXT("/Unmounted/DT_Weapons")), nullptr);
}

TEST(ContentLoading, CurvesAndCurveTablesLoadTheirKeys)
{
	UCurveFloat* Falloff = LoadObject<UCurveFloat>(nullptr, TEXT("/Test/Curves/C_Falloff"));
	ASSERT_NE(Falloff, nullptr);
	// Before the first key the value is held: the line through the other two samples falls by 5
	// per unit of time and would give 125 at -5, but 100 is expected. After the last key it goes
	// on falling, 100 - 5 * 30 = -50.
	EXPECT_FLOAT_EQ(Falloff->GetFloatValue(-5.f), 100.f);
	EXPECT_FLOAT_EQ(Falloff->GetFloatValue(5.f), 75.f);
	EXPECT_FLOAT_EQ(Falloff->GetFloatValue(30.f), -50.f) << "linear after the last key";

	UCurveFloat* Mixed = LoadObject<UCurveFloat>(nullptr, TEXT("/Test/Curves/C_Mixed"));
	ASSERT_NE(Mixed, nullptr);
	EXPECT_TRUE(FContentLoader::Get().GetLoadErrors(TEXT("/Test/Curves/C_Mixed")).IsEmpty()) << *Describe(FContentLoader::Get().GetLoadErrors(TEXT("/Test/Curves/C_Mixed")));
	EXPECT_TRUE(Mixed->bIsEventCurve);
	struct FCase
	{
		float Time;
		float Value;
	};
	// The cases cover linear, constant and cubic segments in turn. The last two lie beyond the
	// last key at 3 and repeat the curve from its start: 3.5 gives the value of 0.5, which is 5,
	// and 4 gives the value of 1, which is 10.
	for (const FCase& Case : {FCase{0.5f, 5.f}, FCase{1.5f, 10.f}, FCase{2.25f, 16.875f}, FCase{2.5f, 10.f}, FCase{3.5f, 5.f}, FCase{4.f, 10.f}})
	{
		EXPECT_NEAR(Mixed->GetFloatValue(Case.Time), Case.Value, 1.e-4f) << "t=" << Case.Time;
	}
	float MinTime = 0.f;
	float MaxTime = 0.f;
	// Only the last key's time is checked. With keys left in an unsorted order, the end of the
	// range would not be the largest time.
	Mixed->GetTimeRange(MinTime, MaxTime);
	EXPECT_EQ(MaxTime, 3.f) << "keys are sorted on loading";

	UCurveVector* Path = LoadObject<UCurveVector>(nullptr, TEXT("/Test/Curves/CV_Path"));
	ASSERT_NE(Path, nullptr);
	EXPECT_EQ(Path->GetVectorValue(0.5f), FVector(5.0, 5.0, -10.0));
	// Each axis is a curve with its own extrapolation. Z falls by 20 per unit of time at both
	// samples, -10 at 0.5 and -60 at 3, while X, at 5 by 0.5, has gone no further than 10.
	EXPECT_EQ(Path->GetVectorValue(3.f), FVector(10.0, 5.0, -60.0));

	UCurveLinearColor* Fade = LoadObject<UCurveLinearColor>(nullptr, TEXT("/Test/Curves/CLC_Fade"));
	ASSERT_NE(Fade, nullptr);
	EXPECT_EQ(Fade->GetLinearColorValue(0.5f), FLinearColor(1.f, 1.f, 0.5f, 1.f));

	UCurveTable* Scaling = LoadObject<UCurveTable>(nullptr, TEXT("/Test/Curves/CT_Scaling"));
	ASSERT_NE(Scaling, nullptr);
	ASSERT_EQ(Scaling->GetRowNames().Num(), 2);
	// Health grows by 100 per unit of time, so 5.5 gives 550.
	EXPECT_FLOAT_EQ(Scaling->FindCurve(TEXT("Health"), TEXT("test"))->Eval(5.5f), 550.f);
	EXPECT_FLOAT_EQ(Scaling->FindCurve(TEXT("Armor"), TEXT("test"))->Eval(7.f), 10.f) << "the row's InterpMode applies to its keys";
}

TEST(ContentLoading, DataAssetsAreTheirClassWithPropertiesSet)
{
	UTestLevelData* Levels = LoadObject<UTestLevelData>(nullptr, TEXT("/Test/Data/DA_Level.DA_Level"));
	ASSERT_NE(Levels, nullptr);
	ASSERT_EQ(Levels->LevelNames.Num(), 3);
	EXPECT_EQ(Levels->LevelNames[1], TEXT("Old Town"));
	EXPECT_EQ(Levels->StartingLevel, 1);
	// Compares pointers: the table the asset refers to has to be the same object that a direct
	// load returns, not a private copy.
	EXPECT_EQ(Levels->Weapons, LoadObject<UDataTable>(nullptr, TEXT("/Test/Data/DT_Weapons")));
	ASSERT_NE(Levels->SpawnClass.Get(), nullptr) << "a class path loads the blueprint class";
	// The path names the class generated from the blueprint, and that class carries the _C suffix.
	EXPECT_EQ(Levels->SpawnClass->GetName(), TEXT("BP_TestActor_C"));
	// The counter is raised in UTestLevelData::PostLoad and is not a UPROPERTY, so the file cannot
	// set it. Exactly 1 means the loader ran PostLoad once, and that later loads of the same path
	// do not run it again.
	EXPECT_EQ(Levels->PostLoadCalls, 1);
	// The id is made of the class name without its U prefix and the asset's own name. The class
	// default object is no asset, so its id is invalid, as checked below.
	EXPECT_EQ(Levels->GetPrimaryAssetId(), FPrimaryAssetId(FPrimaryAssetType(TEXT("TestLevelData")), TEXT("DA_Level")));
	EXPECT_EQ(Levels->GetPrimaryAssetId().ToString(), TEXT("TestLevelData:DA_Level"));
	EXPECT_FALSE(GetDefault<UTestLevelData>()->GetPrimaryAssetId().IsValid());
}

TEST(ContentLoading, SoftReferencesLoadOnlyWhenAsked)
{
	// No earlier test may load C_SoftOnly. Loaded assets stay in memory for the whole run, and
	// then the pointer would not be pending and Get would not be null.
	TSoftObjectPtr<UCurveFloat> Soft(FSoftObjectPath(TEXT("/Test/Curves/C_SoftOnly.C_SoftOnly")));
	EXPECT_TRUE(Soft.IsPending());
	EXPECT_EQ(Soft.Get(), nullptr) << "Get does not load";
	// Asks the loader itself, so that a load started by IsPending or Get would show up here.
	EXPECT_FALSE(FContentLoader::Get().IsPackageLoaded(TEXT("/Test/Curves/C_SoftOnly")));

	UCurveFloat* Loaded = Soft.LoadSynchronous();
	ASSERT_NE(Loaded, nullptr);
	EXPECT_FLOAT_EQ(Loaded->GetFloatValue(0.5f), 1.5f);
	EXPECT_EQ(Soft.Get(), Loaded);
	// A second pointer built from the path has not loaded anything itself, so it can only find the
	// curve by looking the path up in memory.
	TSoftObjectPtr<UCurveFloat> Again(FSoftObjectPath(TEXT("/Test/Curves/C_SoftOnly.C_SoftOnly")));
	EXPECT_EQ(Again.Get(), Loaded) << "once loaded, Get finds it";

	// A soft class path names the generated class with its _C suffix, not the blueprint asset.
	TSoftClassPtr<AActor> SoftClass(FSoftObjectPath(TEXT("/Test/Blueprints/BP_TestActor.BP_TestActor_C")));
	ASSERT_NE(SoftClass.LoadSynchronous(), nullptr);
	EXPECT_TRUE(SoftClass.Get()->IsChildOf(AContentTestActor::StaticClass()));
	// The curve is in memory by now, so this shows that the type is checked for objects found
	// there too and not only for those read from a file.
	TSoftObjectPtr<UDataTable> WrongType(FSoftObjectPath(TEXT("/Test/Curves/C_SoftOnly.C_SoftOnly")));
	EXPECT_EQ(WrongType.LoadSynchronous(), nullptr);
}

// Content names assets by their package path alone ("/Game/Dir/Name"); once loaded, such a
// reference must keep finding the asset, not the package that now holds it.
TEST(ContentLoading, APackagePathReferenceFindsItsAssetAgainAfterLoading)
{
	// There is no object name after the dot here. Once loaded, the package also exists under
	// exactly this name, so a plain lookup by path could return the package.
	TSoftObjectPtr<UCurveFloat> Soft(FSoftObjectPath(TEXT("/Test/Curves/C_SoftOnly")));
	UCurveFloat* Loaded = Soft.LoadSynchronous();
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Soft.Get(), Loaded);
	TSoftObjectPtr<UCurveFloat> Again(FSoftObjectPath(TEXT("/Test/Curves/C_SoftOnly")));
	EXPECT_EQ(Again.Get(), Loaded) << "in memory: the asset, not its package";
	EXPECT_EQ(Again.LoadSynchronous(), Loaded);
	// An untyped path has no class that could rule the package out, yet it must give the asset as
	// well.
	EXPECT_EQ(FSoftObjectPath(TEXT("/Test/Curves/C_SoftOnly")).TryLoad(), Loaded);
}

TEST(ContentLoading, AStreamableManagerLoadsWhatSoftReferencesNameAsTheirType)
{
	FStreamableManager Streamable;
	const FSoftObjectPath CurvePath(TEXT("/Test/Curves/C_Falloff.C_Falloff"));
	// A plain path gives a UObject of whatever class the file holds, so the class is checked
	// separately.
	UObject* Loaded = Streamable.LoadSynchronous(CurvePath);
	ASSERT_NE(Loaded, nullptr);
	EXPECT_TRUE(Loaded->IsA<UCurveFloat>());
	EXPECT_EQ(Streamable.LoadSynchronous(CurvePath), Loaded) << "in memory: the same object";
	EXPECT_EQ(Streamable.LoadSynchronous(TSoftObjectPtr<UCurveFloat>(CurvePath)), Loaded);
	// With a type argument the loaded object is checked against it, and a mismatch gives null, not
	// a wrongly typed pointer.
	EXPECT_EQ(Streamable.LoadSynchronous<UDataTable>(CurvePath), nullptr) << "not a data table";

	const TSoftClassPtr<AActor> ActorClass(FSoftObjectPath(TEXT("/Test/Blueprints/BP_TestActorChild.BP_TestActorChild_C")));
	const TSubclassOf<AActor> Class = Streamable.LoadSynchronous(ActorClass);
	ASSERT_NE(Class.Get(), nullptr);
	EXPECT_TRUE(Class->IsChildOf(AContentTestActor::StaticClass()));
	// The same path is asked for as a pawn class. The class does load, but AContentTestActor
	// derives straight from AActor, so the result has to be empty.
	EXPECT_EQ(Streamable.LoadSynchronous(TSoftClassPtr<APawn>(ActorClass.ToSoftObjectPath())).Get(), nullptr) << "not a pawn class";

	// An empty path and a path with no file behind it both give null.
	EXPECT_EQ(Streamable.LoadSynchronous(FSoftObjectPath()), nullptr);
	EXPECT_EQ(Streamable.LoadSynchronous(FSoftObjectPath(TEXT("/Test/Curves/C_Nothing.C_Nothing"))), nullptr);
}

TEST(ContentLoading, ABrokenAssetNamesFilePropertyAndProblemAndTheRestLoads)
{
	// The capture has to start before the load, because the errors are logged during it and one of
	// them is looked for in the log below.
	FScopedLogCapture Log;
	UDataTable* Table = LoadObject<UDataTable>(nullptr, TEXT("/Test/Broken/DT_Broken"));
	ASSERT_NE(Table, nullptr);
	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Test/Broken/DT_Broken"));
	const FString All = Describe(Errors);
	// A property path gives the zero-based index in Rows, the row's name in brackets, then the
	// property. The index finds the row in the file even where a name is missing or used twice.
	EXPECT_TRUE(HasError(Errors, TEXT("Rows[1] (BadDamage).Damage"), TEXT("expected a number"))) << *All;
	EXPECT_TRUE(HasError(Errors, TEXT("Rows[2] (BadKind).Kind"), TEXT("Laser"))) << *All;
	// The misspelt key belongs to the fixture: a key that matches no property is reported, not
	// passed over. Both errors of this row are expected, so reading goes on after the first.
	EXPECT_TRUE(HasError(Errors, TEXT("Rows[2] (BadKind).Dammage"), TEXT("no property"))) << *All;
	EXPECT_TRUE(HasError(Errors, TEXT("Rows[3] (BadTags).Tags[1]"), TEXT("expected a string"))) << *All;
	EXPECT_TRUE(HasError(Errors, TEXT("Rows[3] (BadTags).Damage"), TEXT("whole number"))) << *All;
	EXPECT_TRUE(HasError(Errors, TEXT("Rows[3] (BadTags).Stats.Durability"), TEXT("out of range"))) << *All;
	// This row's path has no name in brackets, because the name is what is wrong with it.
	EXPECT_TRUE(HasError(Errors, TEXT("Rows[4]"), TEXT("Name"))) << *All;
	EXPECT_TRUE(HasError(Errors, TEXT("Rows[5] (Good)"), TEXT("first one is kept"))) << *All;
	// A reference to a missing asset is charged to the property that holds it, so the message
	// leads to the table that has to be corrected.
	EXPECT_TRUE(HasError(Errors, TEXT("Rows[6] (Last).DamageCurve"), TEXT("C_Missing"))) << *All;
	// The log line joins the three parts of an error as file, property and problem, separated by
	// colons.
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("Tests/Fixtures/Content/Broken/DT_Broken.json: Rows[1] (BadDamage).Damage: expected a number")));

	// Everything that was right is there.
	const TArray<FName> Names = Table->GetRowNames();
	// The file has seven rows, 0 to 6. Row 4 has no usable name and row 5 repeats Good, which
	// leaves five.
	ASSERT_EQ(Names.Num(), 5);
	// Of the two rows called Good the first is kept, so this value comes from that one.
	EXPECT_EQ(Table->FindRow<FTestWeaponRow>(TEXT("Good"), TEXT("test"))->Damage, 7);
	const FTestWeaponRow* BadDamage = Table->FindRow<FTestWeaponRow>(TEXT("BadDamage"), TEXT("test"));
	EXPECT_EQ(BadDamage->Damage, 0) << "a bad value leaves the default";
	EXPECT_FLOAT_EQ(BadDamage->Speed, 2.5f);
	const FTestWeaponRow* BadKind = Table->FindRow<FTestWeaponRow>(TEXT("BadKind"), TEXT("test"));
	EXPECT_EQ(BadKind->Kind, ETestDamageKind::Blunt);
	// Damage is still read in a row whose Kind and misspelt key were both reported.
	EXPECT_EQ(BadKind->Damage, 9);
	const FTestWeaponRow* BadTags = Table->FindRow<FTestWeaponRow>(TEXT("BadTags"), TEXT("test"));
	EXPECT_EQ(BadTags->Tags.Num(), 0) << "an array with a bad element stays as it was";
	// The value was out of range, so the default from FTestWeaponStats stays.
	EXPECT_EQ(BadTags->Stats.Durability, 100);
	// The missing curve costs this row only its DamageCurve; its other fields are filled.
	EXPECT_EQ(Table->FindRow<FTestWeaponRow>(TEXT("Last"), TEXT("test"))->Damage, 42);
}

TEST(ContentLoading, UnreadableFilesAndUnknownKindsAreNotLoaded)
{
	FScopedLogCapture Log;
	EXPECT_EQ(LoadObject<UDataTable>(nullptr, TEXT("/Test/Broken/BadJson")), nullptr);
	EXPECT_TRUE(Log.Contains(TEXT("BadJson.json: not valid JSON")));
	// The message has to give the line of the syntax error, since no property path exists for a
	// file that could not be parsed.
	EXPECT_TRUE(Log.Contains(TEXT("line 4")));
	// NewAssetKindsRegisterAHandler later loads this same file with success, and it then stays in
	// memory. This test therefore has to run first, as it does in the order of definition.
	EXPECT_EQ(LoadObject<UObject>(nullptr, TEXT("/Test/Broken/UnknownType")), nullptr);
	EXPECT_TRUE(Log.Contains(TEXT("unknown asset type 'Spaceship'")));
	EXPECT_EQ(LoadObject<UObject>(nullptr, TEXT("/Test/Maps/MAP_Test")), nullptr) << "maps are loaded into worlds";
}

namespace ContentLoadingTestsPrivate
{
// A kind of asset another module would add: "Type": "Spaceship" makes a curve of its engine count.
class FSpaceshipHandler : public IContentAssetHandler
{
public:
	// Called by the loader with the parsed file. The handler creates the object and fills it, and
	// the loader hands it on to whoever asked for the path.
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		// The package as outer and the asset's name as object name give the path under which the
		// loader looks for it. RF_Standalone keeps the asset alive without references, and
		// RF_Public lets other packages refer to it.
		UCurveFloat* Curve = NewObject<UCurveFloat>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		const FContentValue* Engines = Document.Find(TEXT("Engines"));
		// Find gives null for a missing key, so the pointer is tested before its type. A missing
		// or non-numeric Engines makes the value 0.
		Curve->FloatCurve.AddKey(0.f, Engines && Engines->IsNumber() ? float(Engines->AsNumber()) : 0.f);
		return Curve;
	}
	// Has to name the class that BuildAsset creates.
	FString GetAssetClassPath(const FContentValue&) const override { return TEXT("/Script/Engine.CurveFloat"); }
};
}

TEST(ContentLoading, NewAssetKindsRegisterAHandler)
{
	FContentAssetTypeRegistry::Get().RegisterHandler(TEXT("Spaceship"), MakeShared<ContentLoadingTestsPrivate::FSpaceshipHandler>());
	UCurveFloat* Ship = LoadObject<UCurveFloat>(nullptr, TEXT("/Test/Broken/UnknownType"));
	// Done before the ASSERT below: a failing ASSERT leaves the test at once, and the handler
	// would stay registered for the tests that follow.
	FContentAssetTypeRegistry::Get().UnregisterHandler(TEXT("Spaceship"));
	ASSERT_NE(Ship, nullptr) << "a failed load can be retried once the kind is known";
	// The value is the fixture's engine count, stored by the handler in the single key at time 0.
	EXPECT_FLOAT_EQ(Ship->GetFloatValue(0.f), 4.f);
	EXPECT_EQ(FContentAssetTypeRegistry::Get().FindHandler(TEXT("Spaceship")), nullptr);
}

TEST(ContentValue, ParsesJsonKeepingMemberOrder)
{
	FContentValue Value;
	FString Error;
	// The text also holds a block comment, which the parser has to skip although strict JSON has
	// none.
	ASSERT_TRUE(FContentValue::Parse(TEXT("{\"b\": 1, \"a\": [true, null, \"x\", 2.5], /* note */ \"c\": {\"n\": -7}}"), Value, Error)) << *Error;
	ASSERT_TRUE(Value.IsObject());
	ASSERT_EQ(Value.Num(), 3);
	// The file writes b before a, so a container that sorts its keys would fail here. Row and
	// property order in the content depends on this.
	EXPECT_EQ(Value.GetKey(0), TEXT("b"));
	EXPECT_EQ(Value.GetKey(1), TEXT("a"));
	EXPECT_TRUE(Value.Find(TEXT("B"))->IsInteger()) << "keys are found ignoring case";
	// Refers into Value, so it may be used only until Value is passed to Parse again at the end.
	const FContentValue& Array = *Value.Find(TEXT("a"));
	ASSERT_EQ(Array.Num(), 4);
	EXPECT_TRUE(Array[0].AsBool());
	EXPECT_TRUE(Array[1].IsNull());
	EXPECT_EQ(Array[2].AsString(), TEXT("x"));
	EXPECT_FALSE(Array[3].IsInteger());
	EXPECT_EQ(Value.Find(TEXT("c"))->Find(TEXT("n"))->AsInt64(), -7);

	// A member without a value is a syntax error: Parse returns false and fills in Error.
	EXPECT_FALSE(FContentValue::Parse(TEXT("{\"a\": }"), Value, Error));
	EXPECT_FALSE(Error.IsEmpty());
}

TEST(ContentValue, WholeNumbersKeepEveryBit)
{
	struct FCase
	{
		const TCHAR* Text;
		// The two flags say whether the number fits int64 and uint64. Both are set from 0 to
		// 9223372036854775807, only the signed one below 0, only the unsigned one above that.
		bool bSigned;
		bool bUnsigned;
		// The expected value as raw bits, read as int64 or uint64 according to the flags. For -1
		// all 64 bits are set. It is 0 and not read where neither flag is set.
		uint64 Bits;
	};
	// Values sit on the edges: 2^53 + 1, the first whole number a double cannot hold, then both
	// ends of int64, one above it, the top of uint64 and one above that. The last two kinds, too
	// large and fractional, are numbers but not integers.
	const FCase Cases[] = {
		{TEXT("9007199254740993"), true, true, 9007199254740993ull},
		{TEXT("72057594037934637"), true, true, 72057594037934637ull},
		{TEXT("9223372036854775807"), true, true, 9223372036854775807ull},
		{TEXT("-9223372036854775808"), true, false, uint64(INT64_MIN)},
		{TEXT("9223372036854775808"), false, true, 9223372036854775808ull},
		{TEXT("18446744073709551615"), false, true, 18446744073709551615ull},
		{TEXT("18446744073709551616"), false, false, 0},
		{TEXT("-1"), true, false, uint64(-1ll)},
		{TEXT("1.5"), false, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		FContentValue Value;
		FString Error;
		// The number is wrapped in an array, so the document parsed is [9007199254740993] and the
		// number is its element 0.
		ASSERT_TRUE(FContentValue::Parse(FString::Printf(TEXT("[%s]"), Case.Text), Value, Error)) << *Error;
		const FContentValue& Number = Value[0];
		ASSERT_TRUE(Number.IsNumber()) << Case.Text;
		EXPECT_EQ(Number.IsInteger(), Case.bSigned) << Case.Text;
		EXPECT_EQ(Number.IsUnsignedInteger(), Case.bUnsigned) << Case.Text;
		if (Case.bSigned)
		{
			EXPECT_EQ(Number.AsInt64(), int64(Case.Bits)) << Case.Text;
		}
		if (Case.bUnsigned)
		{
			EXPECT_EQ(Number.AsUInt64(), Case.Bits) << Case.Text;
		}
		// The double form exists for every number, including those that fit no 64-bit integer, and
		// must be rounded as strtod rounds the same text.
		EXPECT_EQ(Number.AsNumber(), std::strtod(TCHAR_TO_UTF8(Case.Text), nullptr)) << "the nearest double: " << Case.Text;
	}
}

// Story ids are written as whole numbers above 2^53: each keeps all its bits, so two ids one
// apart stay apart; a number its property cannot hold names the file and the property.
TEST(ContentLoading, WholeNumbersKeepAllSixtyFourBitsAndTooBigOnesAreReported)
{
	FScopedLogCapture Log;
	const UTestWholeNumberData* Data = LoadObject<UTestWholeNumberData>(nullptr, TEXT("/Test/Data/DA_WholeNumbers"));
	ASSERT_NE(Data, nullptr);
	// Doubles of this size, just above 2^56, are 16 apart. This id and the next one would both
	// become 72057594037934640 if they passed through a double.
	EXPECT_EQ(Data->StoryId, 72057594037934636ll);
	EXPECT_EQ(Data->OtherStoryId, 72057594037934637ll);
	EXPECT_EQ(Data->LowestId, INT64_MIN);
	EXPECT_EQ(Data->Checksum, UINT64_MAX);
	EXPECT_EQ(Data->LinkedIds, TArray<int64>({9007199254740993ll, INT64_MAX}));
	EXPECT_EQ(Data->Ratio, 9007199254740992.0) << "a double property takes the nearest double";

	struct FTooBig
	{
		const TCHAR* Property;
		const TCHAR* Problem;
	};
	// Most of these lie just past a limit: 256 against 255 for uint8, -1 against 0 for uint64,
	// 9223372036854775808 against 9223372036854775807 for int64. The problem text has to name the
	// property's own type.
	const FTooBig Cases[] = {
		{TEXT("Properties.Count"), TEXT("4294967296 is out of range for int32")},
		{TEXT("Properties.Small"), TEXT("256 is out of range for uint8")},
		{TEXT("Properties.Unsigned"), TEXT("-1 is out of range for uint64")},
		{TEXT("Properties.Huge"), TEXT("9223372036854775808 is out of range for int64")},
		{TEXT("Properties.Beyond"), TEXT("is out of range for uint64")},
	};
	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Test/Data/DA_WholeNumbers"));
	// The exact count shows that the valid properties checked above raised no errors of their own.
	EXPECT_EQ(Errors.Num(), int32(std::size(Cases))) << *Describe(Errors);
	for (const FTooBig& Case : Cases)
	{
		const bool bReported = Errors.ContainsByPredicate([&Case](const FContentLoadError& Error)
		{
			// Compares the same three parts as HasError, which cannot be used here because it
			// accepts only the broken table's file name.
			return Error.File == TEXT("Tests/Fixtures/Content/Data/DA_WholeNumbers.json") && Error.Property == Case.Property && Error.Problem.Contains(Case.Problem);
		});
		EXPECT_TRUE(bReported) << Case.Property << "\n" << *Describe(Errors);
	}
	EXPECT_EQ(Data->Count, 0) << "a number too big keeps the default";
	EXPECT_EQ(Data->Small, 0);
	EXPECT_EQ(Data->Unsigned, 0u);
	EXPECT_EQ(Data->Huge, 0);
	EXPECT_EQ(Data->Beyond, 0u);
}

TEST(PackageName, MountPointsMapPackagesToFiles)
{
	FString Filename;
	// The root /Test/ is replaced by the directory mounted for it, and the extension passed in is
	// put at the end.
	ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Test/Data/DT_Weapons"), Filename, TEXT(".json")));
	EXPECT_EQ(Filename, FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Content/Data/DT_Weapons.json"));
	EXPECT_TRUE(FPackageName::DoesPackageExist(TEXT("/Test/Data/DT_Weapons")));
	EXPECT_FALSE(FPackageName::DoesPackageExist(TEXT("/Test/Data/DT_Nothing")));
	FString PackageName;
	// The way back drops the extension and finds the root from the directory, so the pair must
	// return the name it started with.
	ASSERT_TRUE(FPackageName::TryConvertFilenameToLongPackageName(Filename, PackageName));
	EXPECT_EQ(PackageName, TEXT("/Test/Data/DT_Weapons"));

	// With no extension given, the file name ends with the package's short name.
	EXPECT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Game/Maps/MAP_StartingMap"), Filename));
	EXPECT_TRUE(Filename.EndsWith(TEXT("/Content/Maps/MAP_StartingMap"))) << *Filename;
	EXPECT_FALSE(FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Nowhere/A"), Filename));

	EXPECT_TRUE(FPackageName::IsValidLongPackageName(TEXT("/Game/Maps/Start")));
	// In order: empty, no leading slash, trailing slash, empty middle part, an object name after a
	// dot, a space, a root that is not mounted, and a root with nothing after it.
	for (const TCHAR* Bad : {TEXT(""), TEXT("Game/Maps"), TEXT("/Game/Maps/"), TEXT("/Game//Start"), TEXT("/Game/Start.Start"), TEXT("/Game/Bad Name"), TEXT("/Other/Start"), TEXT("/Game/")})
	{
		EXPECT_FALSE(FPackageName::IsValidLongPackageName(Bad)) << Bad;
	}
	EXPECT_EQ(FPackageName::GetShortName(TEXT("/Game/Maps/Start")), TEXT("Start"));
	EXPECT_EQ(FPackageName::GetLongPackagePath(TEXT("/Game/Maps/Start")), TEXT("/Game/Maps"));
	// An object path is split at its dot: the package name is on the left, the object name, here
	// with the class suffix _C, on the right.
	EXPECT_EQ(FPackageName::ObjectPathToPackageName(TEXT("/Game/UI/WB_Hud.WB_Hud_C")), TEXT("/Game/UI/WB_Hud"));
	EXPECT_EQ(FPackageName::ObjectPathToObjectName(TEXT("/Game/UI/WB_Hud.WB_Hud_C")), TEXT("WB_Hud_C"));
	EXPECT_TRUE(FPackageName::IsValidObjectPath(TEXT("/Game/UI/WB_Hud.WB_Hud_C")));
	EXPECT_FALSE(FPackageName::IsValidObjectPath(TEXT("/Game/UI/WB_Hud")));

	// The directory is already mounted as /Test/Data/, so one file can be reached under two roots.
	// The mount is removed again with the same pair of arguments, so that later tests do not see
	// it.
	FPackageName::RegisterMountPoint(TEXT("/Extra/"), FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Content/Data/"));
	EXPECT_TRUE(FPackageName::DoesPackageExist(TEXT("/Extra/DT_Rifles")));
	FPackageName::UnRegisterMountPoint(TEXT("/Extra/"), FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Content/Data/"));
	EXPECT_FALSE(FPackageName::MountPointExists(TEXT("/Extra/")));
}
