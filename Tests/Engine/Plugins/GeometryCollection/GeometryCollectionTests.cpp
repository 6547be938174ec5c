// A statue of geometry pieces in a running world: its collection and materials load from content,
// fields spawned from a blueprint are kept as its initialisation fields, and a new rest collection
// brings its defaults only when asked.

#include "FieldSystemActor.h"
#include "FieldSystemComponent.h"
#include "GeometryCollection.h"
#include "GeometryCollectionComponent.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"

#include "Materials/MaterialInterface.h"

#include <gtest/gtest.h>

// gtest builds a fresh fixture for each test, so slots, fields and thresholds changed on the mesh
// in one test do not reach the next.
class GeometryCollectionTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The "/Test/" paths used here and in the tests need this content mounted, so it comes
		// before the first load.
		MountTestFixtureContent();
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		// A failed ASSERT in SetUp skips the test body, so the tests use Statue and FrozenMesh
		// without checking them again. TearDown still runs.
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		UClass* Class = LoadClass<AActor>(nullptr, TEXT("/Test/Destruction/BP_Statue.BP_Statue_C"));
		ASSERT_NE(Class, nullptr);
		// The yaw and position come back in the field test, which expects a field at (100, 200,
		// 90) turned by 45 degrees. Change them together.
		Statue = World->Spawn<AActor>(Class, FTransform(FRotator(0, 45, 0), FVector(100, 200, 0)));
		ASSERT_NE(Statue, nullptr);
		FrozenMesh = Statue->FindComponentByClass<UGeometryCollectionComponent>();
		ASSERT_NE(FrozenMesh, nullptr);
	}

	void TearDown() override { World.Reset(); }

	TUniquePtr<FTestWorld> World;
	AActor* Statue = nullptr;
	UGeometryCollectionComponent* FrozenMesh = nullptr;
};

TEST_F(GeometryCollectionTest, CollectionAndItsMaterialsLoadFromContent)
{
	const UGeometryCollection* Collection = LoadObject<UGeometryCollection>(nullptr, TEXT("/Test/Destruction/GC_Statue"));
	ASSERT_NE(Collection, nullptr);
	UMaterialInterface* Base = LoadObject<UMaterialInterface>(nullptr, TEXT("/Test/Materials/M_Base"));
	UMaterialInterface* Rough = LoadObject<UMaterialInterface>(nullptr, TEXT("/Test/Materials/MI_Rough"));
	ASSERT_NE(Base, nullptr);
	ASSERT_NE(Rough, nullptr);
	// Arrays compare element by element, so the order of the slots is checked as well as their
	// contents.
	EXPECT_EQ(Collection->Materials, TArray<UMaterialInterface*>({ Base, Rough }));
	EXPECT_EQ(Collection->DamageThreshold, TArray<float>({ 500.0f, 50.0f }));

	EXPECT_EQ(FrozenMesh->GetRestCollection(), Collection);
	EXPECT_TRUE(FrozenMesh->InitializationFields.IsEmpty());
	// The slots are the collection's until the component overrides one.
	ASSERT_EQ(FrozenMesh->GetNumMaterials(), 2);
	EXPECT_EQ(FrozenMesh->GetMaterial(0), Base);
	EXPECT_EQ(FrozenMesh->GetMaterial(1), Rough);
	// Index 2 is one past the last slot; asking for it gives null.
	EXPECT_EQ(FrozenMesh->GetMaterial(2), nullptr);
	FrozenMesh->SetMaterial(1, Base);
	// Setting slot 3 of a two-slot list grows it to four. Slot 0 still comes from the collection,
	// slot 1 is the override above, and the skipped slot 2 reads as null.
	FrozenMesh->SetMaterial(3, Rough);
	EXPECT_EQ(FrozenMesh->GetMaterials(), TArray<UMaterialInterface*>({ Base, Base, nullptr, Rough }));
}

TEST_F(GeometryCollectionTest, SpawnedFieldsBecomeInitialisationFields)
{
	UClass* FieldClass = LoadClass<AFieldSystemActor>(nullptr, TEXT("/Test/Destruction/BP_ShatterField.BP_ShatterField_C"));
	ASSERT_NE(FieldClass, nullptr);
	ASSERT_TRUE(FieldClass->IsChildOf(AFieldSystemActor::StaticClass()));

	// Placed at the statue's mesh, with the statue's rotation and unit scale.
	const FVector Location = Statue->GetActorLocation() + FrozenMesh->GetRelativeLocation();
	AFieldSystemActor* Field = World->Spawn<AFieldSystemActor>(FieldClass, FTransform(Statue->GetActorRotation(), Location));
	ASSERT_NE(Field, nullptr);
	ASSERT_NE(Field->GetFieldSystemComponent(), nullptr);
	EXPECT_EQ(Field->GetRootComponent(), Field->GetFieldSystemComponent());
	// The statue stands at (100, 200, 0), so the mesh sits 90 above it. Adding the relative
	// location without rotating it works because that offset is purely vertical.
	EXPECT_TRUE(Field->GetActorLocation().Equals(FVector(100, 200, 90)));
	EXPECT_NEAR(Field->GetActorRotation().Yaw, 45.0, 1e-3);

	FrozenMesh->InitializationFields.Add(Field);
	// The null entry checks that a world step neither drops empty entries nor reorders the list.
	FrozenMesh->InitializationFields.Add(nullptr);
	World->Step();
	EXPECT_EQ(FrozenMesh->InitializationFields, TArray<AFieldSystemActor*>({ Field, nullptr }));
}

TEST_F(GeometryCollectionTest, NewRestCollectionAppliesItsDefaultsOnlyWhenAsked)
{
	UGeometryCollection* Broken = NewObject<UGeometryCollection>();
	Broken->DamageThreshold = { 10.0f };
	// The 7 differs from the collection's 10, so each check below shows whose threshold is in
	// force.
	FrozenMesh->DamageThreshold = { 7.0f };

	FrozenMesh->SetRestCollection(Broken, false);
	EXPECT_EQ(FrozenMesh->GetRestCollection(), Broken);
	EXPECT_EQ(FrozenMesh->DamageThreshold, TArray<float>({ 7.0f }));
	// The material slots follow the new collection even when its defaults are not applied: this
	// one has no materials, so the count is 0.
	EXPECT_EQ(FrozenMesh->GetNumMaterials(), 0);

	// Without the second argument the defaults are applied, and the threshold goes from 7 to 10.
	FrozenMesh->SetRestCollection(Broken);
	EXPECT_EQ(FrozenMesh->DamageThreshold, TArray<float>({ 10.0f }));

	// Clearing keeps what the component has.
	FrozenMesh->SetRestCollection(nullptr);
	EXPECT_EQ(FrozenMesh->GetRestCollection(), nullptr);
	EXPECT_EQ(FrozenMesh->DamageThreshold, TArray<float>({ 10.0f }));
}
