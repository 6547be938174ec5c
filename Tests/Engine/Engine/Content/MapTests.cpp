// Maps from content: actors with class, name, transform, attachment and property values, the
// map's world settings, broken entries, and a map started through the engine.

#include "Components/SceneComponent.h"
#include "Content/MapLoader.h"
#include "ContentTestTypes.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/PlayerStart.h"
#include "Logging/ScopedLogCapture.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace MapTestsPrivate
{
// Walks the persistent level in order and returns the first actor with that name, or null when
// there is none. Empty slots in the actor array are skipped. Callers that expect an actor check
// the result before using it.
AActor* FindActor(UWorld* World, const TCHAR* Name)
{
	for (AActor* Actor : World->PersistentLevel->Actors)
	{
		if (Actor && Actor->GetName() == Name)
		{
			return Actor;
		}
	}
	return nullptr;
}

// A world that has not initialised its actors, as the engine makes one before loading a map.
class FMapWorld : public ::testing::Test
{
protected:
	// The false here and the one in TearDown belong together: the engine is told neither of the
	// world's creation nor of its destruction.
	void SetUp() override { World = UWorld::CreateWorld(EWorldType::Game, false, FName(TEXT("MapTestWorld"))); }
	void TearDown() override
	{
		// gtest runs TearDown even when an ASSERT ended the test early, so the world may be null
		// here.
		if (World)
		{
			World->DestroyWorld(false);
		}
	}

	UWorld* World = nullptr;
};
}

using namespace MapTestsPrivate;
using FMapLoading = MapTestsPrivate::FMapWorld;

// TEST_F takes the suite name from the fixture name it is given, so these tests are listed under
// the alias FMapLoading, not FMapWorld.
TEST_F(FMapLoading, ActorsArePlacedNamedAttachedAndSet)
{
	ASSERT_NE(World, nullptr);
	FString Error;
	ASSERT_TRUE(FMapLoader::LoadMapIntoWorld(World, TEXT("/Test/Maps/MAP_Test"), Error)) << *Error;

	const TArray<AActor*>& Actors = World->PersistentLevel->Actors;
	ASSERT_EQ(Actors.Num(), 6) << "the world settings and the five placed actors";
	ATestMapWorldSettings* Settings = Cast<ATestMapWorldSettings>(World->GetWorldSettings());
	ASSERT_NE(Settings, nullptr) << "the map's world settings class replaces the default";
	// The replacement settings actor takes the first slot of the level, ahead of the placed
	// actors.
	EXPECT_EQ(Actors[0], Settings);
	EXPECT_EQ(Settings->GetName(), TEXT("WorldSettings"));
	EXPECT_FLOAT_EQ(Settings->KillZ, -5000.f);
	EXPECT_EQ(Settings->AmbientTrack, TEXT("Harbour_Night"));

	APlayerStart* Start = Cast<APlayerStart>(FindActor(World, TEXT("PlayerStart_0")));
	ASSERT_NE(Start, nullptr);
	EXPECT_EQ(Start->GetActorLocation(), FVector(100.0, 200.0, 50.0));
	EXPECT_NEAR(Start->GetActorRotation().Yaw, 90.0, 1.e-3);
	EXPECT_EQ(Start->PlayerStartTag, FName(TEXT("Dock")));

	AContentTestActor* Lamp = Cast<AContentTestActor>(FindActor(World, TEXT("Lamp_1")));
	AContentTestActor* Crate = Cast<AContentTestActor>(FindActor(World, TEXT("Crate")));
	AContentTestActor* Loose = Cast<AContentTestActor>(FindActor(World, TEXT("Loose")));
	ASSERT_NE(Lamp, nullptr);
	ASSERT_NE(Crate, nullptr);
	ASSERT_NE(Loose, nullptr);
	// The _C ending marks the class generated from a blueprint, so this shows that the lamp was
	// not spawned from its native parent class.
	EXPECT_EQ(Lamp->GetClass()->GetName(), TEXT("BP_TestActor_C"));
	EXPECT_EQ(Lamp->GetActorScale3D(), FVector(2.0, 2.0, 2.0));
	EXPECT_EQ(Lamp->Health, 75);
	// Loose does not exist yet when Lamp is placed. Setting each actor's properties as soon as it
	// is spawned would leave Partner null, so references need the other actors to be there first.
	EXPECT_EQ(Lamp->Partner, Loose) << "a property may name another actor of the map, placed later";
	EXPECT_FLOAT_EQ(Lamp->Sensor->Range, 333.f);
	UTestLampComponent* LampComponent = Lamp->FindComponentByName<UTestLampComponent>(TEXT("Lamp"));
	ASSERT_NE(LampComponent, nullptr);
	EXPECT_FLOAT_EQ(LampComponent->Brightness, 9.f) << "values for a component the blueprint adds";

	EXPECT_EQ(Crate->GetAttachParentActor(), Lamp);
	// The check above tells which actor is the parent; this one pins down the component, which the
	// actor alone does not show.
	EXPECT_EQ(Crate->GetRootComponent()->GetAttachParent(), LampComponent);
	// Lamp is scaled by two, so a location taken as relative to it would end up somewhere else.
	// The map's location is in world space and has to survive the attaching, give or take
	// rounding.
	EXPECT_TRUE(Crate->GetActorLocation().Equals(FVector(1000.0, 0.0, 400.0), 1.e-3)) << "attached where the map placed it";
	EXPECT_EQ(Crate->Title, TEXT("On the lamp"));
	EXPECT_EQ(Loose->GetActorLocation(), FVector(5.0, 6.0, 7.0));
	EXPECT_EQ(Loose->GetAttachParentActor(), nullptr);

	// A blueprint of a class without a root: its first scene component becomes the root, placed by the map.
	AActor* Marker = FindActor(World, TEXT("Marker_1"));
	ASSERT_NE(Marker, nullptr);
	ASSERT_NE(Marker->GetRootComponent(), nullptr);
	EXPECT_EQ(Marker->GetRootComponent()->GetName(), TEXT("Pivot"));
	EXPECT_EQ(Marker->GetActorLocation(), FVector(0.0, 0.0, 900.0));
	USceneComponent* Flag = Marker->FindComponentByName<USceneComponent>(TEXT("Flag"));
	ASSERT_NE(Flag, nullptr);
	// The flag stands 10 above the pivot, 900 + 10 = 910, so child components follow when the map
	// places the new root.
	EXPECT_EQ(Flag->GetComponentLocation(), FVector(0.0, 0.0, 910.0));

	// Built and registered, left for the world to initialise.
	EXPECT_TRUE(Lamp->HasFinishedSpawning());
	EXPECT_TRUE(LampComponent->IsRegistered());
	// Loading stops short of initialising. TheEngineStartsALoadedMap checks the same lamp after
	// the engine has gone on from here.
	EXPECT_FALSE(Lamp->IsActorInitialized());
	EXPECT_TRUE(Lamp->bPostLoadCalled) << "map actors are loaded, not created (UWorld::SpawnActor must pass RF_WasLoaded on from FActorSpawnParameters::ObjectFlags)";
	EXPECT_TRUE(World->PersistentLevel->HasBeenLoaded());
}

TEST_F(FMapLoading, BrokenEntriesAreReportedAndTheRestIsBuilt)
{
	ASSERT_NE(World, nullptr);
	FScopedLogCapture Log;
	FMapData Data;
	FString Error;
	// Reading and building are called separately, not through LoadMapIntoWorld, because the test
	// needs the Errors list in Data. Both steps return true in spite of the broken entries: a bad
	// entry does not fail the map.
	ASSERT_TRUE(FMapLoader::ReadMap(TEXT("/Test/Maps/MAP_Broken"), Data, Error)) << *Error;
	ASSERT_TRUE(FMapLoader::BuildMap(World, Data, Error)) << *Error;
	// An error matches when its property path and file are exactly as given and its problem text
	// contains the given words. The wording may change around those words, but blaming the wrong
	// entry fails the test.
	auto Has = [&Data](const TCHAR* Property, const TCHAR* Problem)
	{
		for (const FContentLoadError& Entry : Data.Errors)
		{
			if (Entry.Property == Property && Entry.Problem.Contains(Problem) && Entry.File == TEXT("Tests/Fixtures/Content/Maps/MAP_Broken.json"))
			{
				return true;
			}
		}
		return false;
	};
	EXPECT_TRUE(Has(TEXT("Actors[0] (Ghost).Class"), TEXT("NoSuchActor")));
	EXPECT_TRUE(Has(TEXT("Actors[1] (Survivor).Colour"), TEXT("not a field")));
	EXPECT_TRUE(Has(TEXT("Actors[1] (Survivor).Properties.Health"), TEXT("expected a number")));
	EXPECT_TRUE(Has(TEXT("Actors[2] (Survivor).Name"), TEXT("already named")));
	EXPECT_TRUE(Has(TEXT("Actors[3] (Orphan).AttachTo"), TEXT("Nobody")));
	EXPECT_TRUE(Has(TEXT("Actors[4] (Loop_A).AttachTo"), TEXT("circle")));
	// The six checks above account for every error, so an extra one fails here. The circle in
	// particular is reported once, at Loop_A, and not again at Loop_B.
	EXPECT_EQ(Data.Errors.Num(), 6);

	// The world settings take one slot, so four placed actors were built, Survivor and both Loop
	// actors among them.
	EXPECT_EQ(World->PersistentLevel->Actors.Num(), 5);
	AContentTestActor* Survivor = Cast<AContentTestActor>(FindActor(World, TEXT("Survivor")));
	ASSERT_NE(Survivor, nullptr);
	EXPECT_EQ(Survivor->Title, TEXT("Made it"));
	// The bad Health value is skipped on its own; Title from the same entry was still applied.
	EXPECT_EQ(Survivor->Health, 100);
	// The circle is cut at one link: Loop_A loses its parent, while Loop_B stays attached to
	// Loop_A.
	EXPECT_EQ(FindActor(World, TEXT("Loop_B"))->GetAttachParentActor(), FindActor(World, TEXT("Loop_A")));
	EXPECT_EQ(FindActor(World, TEXT("Loop_A"))->GetAttachParentActor(), nullptr);
}

TEST_F(FMapLoading, MissingMapsAndOtherAssetsAreNotMaps)
{
	FString Error;
	FScopedLogCapture Log;
	EXPECT_FALSE(FMapLoader::LoadMapIntoWorld(World, TEXT("/Test/Maps/MAP_Nowhere"), Error));
	EXPECT_TRUE(Error.Contains(TEXT("MAP_Nowhere")));
	EXPECT_FALSE(FMapLoader::LoadMapIntoWorld(World, TEXT("/Test/Data/DT_Weapons"), Error));
	EXPECT_TRUE(Error.Contains(TEXT("not a map")));
	EXPECT_FALSE(FMapLoader::LoadMapIntoWorld(nullptr, TEXT("/Test/Maps/MAP_Test"), Error));
	// The one actor is the world's own settings actor, present before any load. Three failed loads
	// in a row must leave the level as it was.
	EXPECT_EQ(World->PersistentLevel->Actors.Num(), 1) << "nothing was spawned";

	EXPECT_TRUE(FMapLoader::DoesMapExist(TEXT("/Test/Maps/MAP_Test")));
	EXPECT_TRUE(FMapLoader::DoesMapExist(TEXT("MAP_Test"))) << "short names are found through the asset registry";
	EXPECT_FALSE(FMapLoader::DoesMapExist(TEXT("/Test/Data/DT_Weapons")));
	EXPECT_FALSE(FMapLoader::DoesMapExist(TEXT("MAP_Nowhere")));
	// The options after the question mark are cut off and the short name becomes the full package
	// path.
	EXPECT_EQ(FMapLoader::ResolveMapPath(TEXT("MAP_Test?Listen")), TEXT("/Test/Maps/MAP_Test"));
}

TEST(MapStartUp, TheEngineStartsALoadedMap)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Test/Maps/MAP_Test");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	EXPECT_TRUE(World->GetWorldSettings()->IsA<ATestMapWorldSettings>());
	AContentTestActor* Lamp = Cast<AContentTestActor>(FindActor(World, TEXT("Lamp_1")));
	ASSERT_NE(Lamp, nullptr);
	// In ActorsArePlacedNamedAttachedAndSet this is false for the same lamp, since that test loads
	// the map without starting the world.
	EXPECT_TRUE(Lamp->IsActorInitialized());
	EXPECT_TRUE(Lamp->HasActorBegunPlay());
	TestWorld.Step(2);
	EXPECT_TRUE(IsValid(Lamp));
}
