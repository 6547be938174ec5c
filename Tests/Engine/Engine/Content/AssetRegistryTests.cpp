// The asset registry lists the fixture assets by class, by folder and by path without loading them,
// and names the classes below a class.

#include "AssetRegistry/AssetRegistryModule.h"
#include "Content/ContentLoader.h"
#include "ContentTestTypes.h"
#include "Engine/CurveTable.h"
#include "Engine/DataTable.h"
#include "GameFramework/Pawn.h"
#include "Misc/PackageName.h"

#include <gtest/gtest.h>

namespace AssetRegistryTestsPrivate
{
TArray<FString> PackageNames(const TArray<FAssetData>& Assets, const TCHAR* Under = TEXT("/Test/"))
{
	TArray<FString> Names;
	for (const FAssetData& Asset : Assets)
	{
		if (Asset.PackageName.ToString().StartsWith(Under))
		{
			Names.Add(Asset.PackageName.ToString());
		}
	}
	Names.Sort();
	return Names;
}
}

using namespace AssetRegistryTestsPrivate;

TEST(AssetRegistry, ListsAssetsByClass)
{
	IAssetRegistry& Registry = FAssetRegistryModule::GetRegistry();
	TArray<FAssetData> Tables;
	Registry.GetAssetsByClass(FTopLevelAssetPath(UDataTable::StaticClass()), Tables);
	const TArray<FString> TableNames = PackageNames(Tables);
	ASSERT_EQ(TableNames.Num(), 5);
	EXPECT_EQ(TableNames[0], TEXT("/Test/Abilities/DT_AttributeReferences"));
	EXPECT_EQ(TableNames[1], TEXT("/Test/Broken/DT_Broken"));
	EXPECT_EQ(TableNames[2], TEXT("/Test/Data/DT_Rifles"));
	EXPECT_EQ(TableNames[3], TEXT("/Test/Data/DT_Weapons"));
	EXPECT_EQ(TableNames[4], TEXT("/Test/Music/DT_MusicLevels"));

	TArray<FAssetData> ByName;
	Registry.GetAssetsByClass(FName(TEXT("DataTable")), ByName);
	EXPECT_EQ(PackageNames(ByName), TableNames);

	const FAssetData Rifles = Registry.GetAssetByObjectPath(FSoftObjectPath(TEXT("/Test/Data/DT_Rifles.DT_Rifles")));
	ASSERT_TRUE(Rifles.IsValid());
	EXPECT_EQ(Rifles.AssetName, FName(TEXT("DT_Rifles")));
	EXPECT_EQ(Rifles.PackagePath, FName(TEXT("/Test/Data")));
	EXPECT_EQ(Rifles.AssetClassPath.ToString(), TEXT("/Script/Engine.DataTable"));
	EXPECT_EQ(Rifles.GetClass(), UDataTable::StaticClass());
	EXPECT_EQ(Rifles.GetTagValueRef(TEXT("RowStructure")), TEXT("/Script/EngineContentTests.TestRifleRow"));
	EXPECT_EQ(Rifles.GetSoftObjectPath().ToString(), TEXT("/Test/Data/DT_Rifles.DT_Rifles"));

	// Child classes of a class in memory.
	TArray<FAssetData> DataAssets;
	Registry.GetAssetsByClass(FTopLevelAssetPath(UPrimaryDataAsset::StaticClass()), DataAssets);
	EXPECT_TRUE(PackageNames(DataAssets).IsEmpty());
	Registry.GetAssetsByClass(FTopLevelAssetPath(UPrimaryDataAsset::StaticClass()), DataAssets, true);
	ASSERT_EQ(PackageNames(DataAssets).Num(), 1);
	EXPECT_EQ(PackageNames(DataAssets)[0], TEXT("/Test/Data/DA_Level"));

	TArray<FAssetData> Maps;
	Registry.GetAssetsByClass(FTopLevelAssetPath(TEXT("/Script/Engine.World")), Maps);
	const TArray<FString> MapNames = PackageNames(Maps, TEXT("/Test/Maps/"));
	ASSERT_EQ(MapNames.Num(), 2);
	EXPECT_EQ(MapNames[1], TEXT("/Test/Maps/MAP_Test"));

	const FAssetData Blueprint = Registry.GetAssetByObjectPath(FSoftObjectPath(TEXT("/Test/Blueprints/BP_TestActor.BP_TestActor_C")));
	ASSERT_TRUE(Blueprint.IsValid()) << "a blueprint's class path finds its asset";
	EXPECT_EQ(Blueprint.AssetClassPath.ToString(), TEXT("/Script/Engine.Blueprint"));
	EXPECT_EQ(Blueprint.GetTagValueRef(TEXT("ParentClass")), TEXT("/Script/EngineContentTests.ContentTestActor"));
	EXPECT_FALSE(Registry.GetAssetByObjectPath(FSoftObjectPath(TEXT("/Test/Data/DT_Nothing.DT_Nothing"))).IsValid());
}

TEST(AssetRegistry, ListsAssetsByFolderAndLoadsThemOnRequest)
{
	IAssetRegistry& Registry = IAssetRegistry::GetChecked();
	TArray<FAssetData> Curves;
	Registry.GetAssetsByPath(FName(TEXT("/Test/Curves")), Curves);
	EXPECT_EQ(PackageNames(Curves).Num(), 6);
	TArray<FAssetData> Everything;
	Registry.GetAssetsByPath(FName(TEXT("/Test")), Everything, true);
	TArray<FAssetData> TopOnly;
	Registry.GetAssetsByPath(FName(TEXT("/Test")), TopOnly, false);
	EXPECT_GT(PackageNames(Everything).Num(), 15);
	EXPECT_TRUE(PackageNames(TopOnly).IsEmpty());
	EXPECT_FALSE(PackageNames(Everything).Contains(TEXT("/Test/Broken/BadJson"))) << "files that are not assets are not listed";

	const FAssetData Scaling = Registry.GetAssetByObjectPath(FSoftObjectPath(TEXT("/Test/Curves/CT_Scaling.CT_Scaling")));
	ASSERT_TRUE(Scaling.IsValid());
	EXPECT_FALSE(Scaling.IsAssetLoaded()) << "listing loads nothing";
	UCurveTable* Table = Cast<UCurveTable>(Scaling.GetAsset());
	ASSERT_NE(Table, nullptr);
	EXPECT_TRUE(Scaling.IsAssetLoaded());
	EXPECT_EQ(Table, LoadObject<UCurveTable>(nullptr, TEXT("/Test/Curves/CT_Scaling")));

	// A folder mounted later is picked up by the next query.
	FPackageName::RegisterMountPoint(TEXT("/More/"), FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Content/Maps/"));
	TArray<FAssetData> More;
	Registry.GetAssetsByPath(FName(TEXT("/More")), More);
	EXPECT_EQ(PackageNames(More, TEXT("/More/")).Num(), 2);
	FPackageName::UnRegisterMountPoint(TEXT("/More/"), FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Content/Maps/"));
	More.Reset();
	Registry.GetAssetsByPath(FName(TEXT("/More")), More);
	EXPECT_TRUE(More.IsEmpty());
}

TEST(AssetRegistry, DerivedClassNamesTakeInNativeAndContentClassesLoadedOrNot)
{
	IAssetRegistry& Registry = IAssetRegistry::GetChecked();
	const FTopLevelAssetPath Base(AContentTestActor::StaticClass());
	const FTopLevelAssetPath TestActor(TEXT("/Test/Blueprints/BP_TestActor.BP_TestActor_C"));
	// Its parent is named by the asset's package alone.
	const FTopLevelAssetPath Child(TEXT("/Test/Blueprints/BP_TestActorChild.BP_TestActorChild_C"));
	const FTopLevelAssetPath Marker(TEXT("/Test/Blueprints/BP_Marker.BP_Marker_C"));
	const FTopLevelAssetPath Actor(AActor::StaticClass());

	struct FCase
	{
		const char* Name;
		TArray<FTopLevelAssetPath> Bases;
		TSet<FTopLevelAssetPath> Excluded;
		TArray<FTopLevelAssetPath> In;
		TArray<FTopLevelAssetPath> Out;
	};
	const FCase Cases[] = {
		{"below a native class", {Base}, {}, {Base, TestActor, Child}, {Marker, Actor}},
		{"a subtree left out", {Base}, {TestActor}, {Base}, {TestActor, Child}},
		{"below a content class", {TestActor}, {}, {TestActor, Child}, {Base}},
		{"several bases", {Child, Marker}, {}, {Child, Marker}, {TestActor, Base}},
		{"below the actor", {Actor}, {Base}, {Actor, Marker, FTopLevelAssetPath(APawn::StaticClass())}, {Base, Child}},
	};
	// The same answers before and after the content classes are loaded.
	for (const bool bLoaded : {false, true})
	{
		if (bLoaded)
		{
			ASSERT_NE(LoadObject<UClass>(nullptr, TEXT("/Test/Blueprints/BP_TestActorChild.BP_TestActorChild_C")), nullptr);
		}
		for (const FCase& Case : Cases)
		{
			TSet<FTopLevelAssetPath> Derived;
			Registry.GetDerivedClassNames(Case.Bases, Case.Excluded, Derived);
			for (const FTopLevelAssetPath& Path : Case.In)
			{
				EXPECT_TRUE(Derived.Contains(Path)) << Case.Name << (bLoaded ? " (loaded)" : "") << ": " << *Path.ToString();
			}
			for (const FTopLevelAssetPath& Path : Case.Out)
			{
				EXPECT_FALSE(Derived.Contains(Path)) << Case.Name << (bLoaded ? " (loaded)" : "") << ": " << *Path.ToString();
			}
		}
	}
}
