// The library's world queries on small levels of boxes: the latent asynchronous trace node,
// projection and path length on the engine's navigation mesh, the ring sampler, and radial
// impulses reaching loose bodies, destructibles and character movement.

#include "Components/CapsuleComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "NavigationData.h"
#include "NavigationSystem.h"
#include "TestWorld.h"
#include "UObject/GarbageCollection.h"
#include "WorldQueryTestTypes.h"

#include <gtest/gtest.h>

namespace WorldQueryTestsPrivate
{
AWorldQueryBox* AddBox(FTestWorld& World, const FVector& Center, const FVector& HalfSize, const TCHAR* Profile = TEXT("BlockAll"))
{
	AWorldQueryBox* Box = World.Spawn<AWorldQueryBox>(AWorldQueryBox::StaticClass(), FTransform(Center));
	if (Box)
	{
		Box->Box->SetBoxExtent(HalfSize);
		Box->Box->SetCollisionProfileName(FName(Profile));
	}
	return Box;
}

// A 2000 x 2000 floor whose top is at Z = 0.
AWorldQueryBox* AddFloor(FTestWorld& World, const FVector& Center = FVector::ZeroVector)
{
	return AddBox(World, Center + FVector(0, 0, -10), FVector(1000, 1000, 10));
}

UNavigationSystemV1* NavSysOf(const FTestWorld& World)
{
	return UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World.GetWorld());
}
} // namespace WorldQueryTestsPrivate

// ---- The latent trace node ----

// A trace along +X from the origin towards a wall at 500.
class LibraryAsyncTraceTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Wall = WorldQueryTestsPrivate::AddBox(*World, FVector(500, 0, 0), FVector(10, 200, 200));
		Listener = NewObject<UWorldQueryLatentListener>();
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
	}

	void StartTrace(const UObject* Context, int32 UUID, FHitResult& OutHit, bool bIgnoreSelf = false, int32 TraceType = 1)
	{
		const FLatentActionInfo Info(UUID * 10, UUID, TEXT("OnNodeDone"), Listener);
		UGlobalFunctionLibrary::AsyncLineTraceByChannel(Context, Info, OutHit, FVector::ZeroVector, FVector(1000, 0, 0), ECC_Visibility, false, {}, bIgnoreSelf, TraceType);
	}

	TUniquePtr<FTestWorld> World;
	AWorldQueryBox* Wall = nullptr;
	UWorldQueryLatentListener* Listener = nullptr;
};

TEST_F(LibraryAsyncTraceTest, TheNodeFiresOnceWhenItsTraceArrivesAFrameLater)
{
	FHitResult Hit;
	StartTrace(Wall, 1, Hit);
	// A second start of the same node while it waits changes nothing.
	FHitResult Ignored;
	StartTrace(Wall, 1, Ignored);
	EXPECT_EQ(World->GetWorld()->GetLatentActionManager().GetNumActionsForObject(Listener), 1);
	EXPECT_FALSE(Hit.bBlockingHit);

	World->Step();
	World->Step();
	EXPECT_EQ(Listener->Fired, TArray<int32>{10});
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.GetActor(), Wall);
	EXPECT_NEAR(Hit.ImpactPoint.X, 490.0, 0.5);
	EXPECT_FALSE(Ignored.bBlockingHit) << "the second start traced nothing";

	World->Step(5);
	EXPECT_EQ(Listener->Fired.Num(), 1);
	EXPECT_EQ(World->GetWorld()->GetLatentActionManager().GetNumActionsForObject(Listener), 0);

	// Once it has fired the node can trace again.
	FHitResult Again;
	StartTrace(Wall, 1, Again);
	World->Step(3);
	EXPECT_EQ(Listener->Fired, (TArray<int32>{10, 10}));
	EXPECT_TRUE(Again.bBlockingHit);
}

TEST_F(LibraryAsyncTraceTest, NodesAreToldApartAndEachGetsItsOwnResult)
{
	struct FCase
	{
		const char* Name;
		int32 UUID;
		bool bIgnoreSelf;
		int32 TraceType;
		bool bBlockingHit;
	};
	const FCase Cases[] = {
		{"single", 2, false, 1, true},
		{"test", 3, false, 0, true},
		{"multi", 4, false, 2, true},
		// The context is the wall itself: ignoring self leaves nothing to hit, and the hit is reset.
		{"ignoring the wall as self", 5, true, 1, false},
	};
	TArray<FHitResult> Hits;
	Hits.SetNum(UE_ARRAY_COUNT(Cases));
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		Hits[Index].bBlockingHit = !Cases[Index].bBlockingHit;
		StartTrace(Wall, Cases[Index].UUID, Hits[Index], Cases[Index].bIgnoreSelf, Cases[Index].TraceType);
	}
	World->Step(3);
	EXPECT_EQ(Listener->Fired, (TArray<int32>{20, 30, 40, 50}));
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		EXPECT_EQ(Hits[Index].bBlockingHit, Cases[Index].bBlockingHit) << Cases[Index].Name;
	}

	// A component's outer actor counts as self too.
	FHitResult FromComponent;
	FromComponent.bBlockingHit = true;
	StartTrace(Wall->Box, 6, FromComponent, true);
	World->Step(3);
	EXPECT_FALSE(FromComponent.bBlockingHit);
}

TEST_F(LibraryAsyncTraceTest, ANodeWhoseObjectDiesNeverFiresAndWritesNothing)
{
	UWorldQueryLatentListener* Doomed = NewObject<UWorldQueryLatentListener>();
	FHitResult* Hit = new FHitResult();
	const FLatentActionInfo Info(1, 9, TEXT("OnNodeDone"), Doomed);
	UGlobalFunctionLibrary::AsyncLineTraceByChannel(Wall, Info, *Hit, FVector::ZeroVector, FVector(1000, 0, 0), ECC_Visibility, false, {}, false, 1);
	// The object and the storage of its output go before the trace is answered (a write into
	// the freed hit would stop the sanitizer build).
	CollectGarbage();
	delete Hit;
	World->Step(3);
	EXPECT_TRUE(Listener->Fired.IsEmpty());

	// Without a world the node never starts.
	FHitResult Unused;
	const FLatentActionInfo Orphan(1, 10, TEXT("OnNodeDone"), Listener);
	UGlobalFunctionLibrary::AsyncLineTraceByChannel(nullptr, Orphan, Unused, FVector::ZeroVector, FVector(1000, 0, 0), ECC_Visibility, false, {}, false, 1);
	World->Step(3);
	EXPECT_TRUE(Listener->Fired.IsEmpty());
}

// ---- Navigation ----

// A floor with a wall across the straight way (open at its +Y end) and a separate island, the
// navigation mesh built on them, and a character to ask for.
class LibraryNavigationTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		using namespace WorldQueryTestsPrivate;
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AddFloor(*World);
		AddBox(*World, FVector(0, -200, 100), FVector(50, 600, 100));
		AddFloor(*World, FVector(4000, 0, 0));
		NavSys = NavSysOf(*World);
		ASSERT_NE(NavSys, nullptr);
		NavSys->Build();
		Pawn = World->Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(FVector(-600, 0, 100)));
		ASSERT_NE(Pawn, nullptr);
	}

	TUniquePtr<FTestWorld> World;
	UNavigationSystemV1* NavSys = nullptr;
	ACharacter* Pawn = nullptr;
};

TEST_F(LibraryNavigationTest, PointsAreProjectedOntoThePawnsNavigation)
{
	const FVector Extent(100, 100, 200);
	struct FCase
	{
		const char* Name;
		FVector Point;
		bool bExpected;
	};
	const FCase Cases[] = {
		{"above the floor", FVector(-500, 300, 80), true},
		{"below the floor", FVector(500, -300, -60), true},
		{"beside the floor, within the extent", FVector(-500, 1030, 0), true},
		{"far off the mesh", FVector(-500, 3000, 0), false},
		{"high above, out of the extent", FVector(-500, 300, 900), false},
	};
	for (const FCase& Case : Cases)
	{
		FVector Location(7, 7, 7);
		EXPECT_EQ(UGlobalFunctionLibrary::ProjectPointToNavigation(World->GetWorld(), Pawn, Case.Point, Location, nullptr, Extent), Case.bExpected) << Case.Name;
		FVector ByData(7, 7, 7);
		EXPECT_EQ(UGlobalFunctionLibrary::ProjectPointToNavigationNavData(World->GetWorld(), NavSys->GetDefaultNavDataInstance(), Case.Point, ByData, nullptr, Extent), Case.bExpected) << Case.Name;
		if (Case.bExpected)
		{
			EXPECT_NEAR(Location.Z, 0.0, 30.0) << Case.Name << ": on the floor";
			EXPECT_NEAR(Location.X, Case.Point.X, 60.0) << Case.Name;
			EXPECT_EQ(ByData, Location) << Case.Name;
		}
		else
		{
			EXPECT_EQ(Location, FVector::ZeroVector) << Case.Name;
			EXPECT_EQ(ByData, FVector::ZeroVector) << Case.Name;
		}
	}

	// Nothing to project with: no pawn, no data, no navigation system.
	FVector Location(7, 7, 7);
	EXPECT_FALSE(UGlobalFunctionLibrary::ProjectPointToNavigation(World->GetWorld(), nullptr, FVector(-500, 300, 80), Location, nullptr, Extent));
	EXPECT_EQ(Location, FVector::ZeroVector);
	EXPECT_FALSE(UGlobalFunctionLibrary::ProjectPointToNavigationNavData(World->GetWorld(), nullptr, FVector(-500, 300, 80), Location, nullptr, Extent));
	EXPECT_FALSE(UGlobalFunctionLibrary::ProjectPointToNavigation(nullptr, Pawn, FVector(-500, 300, 80), Location, nullptr, Extent));
}

TEST_F(LibraryNavigationTest, PathLengthGoesAroundTheWallAndReportsWhatAFailedSearchFound)
{
	float Length = -1.0f;
	// Along the free side of the floor: nearly the straight distance.
	ASSERT_TRUE(UGlobalFunctionLibrary::GetNavPathLength(World->GetWorld(), FVector(-600, 600, 0), FVector(600, 600, 0), Pawn, Length));
	EXPECT_NEAR(Length, 1200.0f, 60.0f);

	// Across the wall: round its open end, well over the straight 1200.
	ASSERT_TRUE(UGlobalFunctionLibrary::GetNavPathLength(World->GetWorld(), FVector(-600, 0, 0), FVector(600, 0, 0), Pawn, Length));
	EXPECT_GT(Length, 1500.0f);
	EXPECT_LT(Length, 2400.0f);

	// To the island: no full path, but the length of the part found is kept.
	Length = -1.0f;
	EXPECT_FALSE(UGlobalFunctionLibrary::GetNavPathLength(World->GetWorld(), FVector(-600, 600, 0), FVector(4000, 0, 0), Pawn, Length));
	EXPECT_GT(Length, 0.0f);

	// No pawn or no world: nothing measured.
	Length = -1.0f;
	EXPECT_FALSE(UGlobalFunctionLibrary::GetNavPathLength(World->GetWorld(), FVector(-600, 600, 0), FVector(600, 600, 0), nullptr, Length));
	EXPECT_EQ(Length, 0.0f);
	Length = -1.0f;
	EXPECT_FALSE(UGlobalFunctionLibrary::GetNavPathLength(nullptr, FVector(-600, 600, 0), FVector(600, 600, 0), Pawn, Length));
	EXPECT_EQ(Length, 0.0f);
}

TEST_F(LibraryNavigationTest, RingPointsAreProjectedWhenAsked)
{
	FMath::RandInit(5);
	int32 Projected = 0;
	for (int32 Sample = 0; Sample < 50; ++Sample)
	{
		bool bProjected = false;
		const FVector Origin(-500, 500, 60);
		const FVector Point = UGlobalFunctionLibrary::RandomPointInCircle(World->GetWorld(), Origin, 300.0f, bProjected, 0.0f, FVector2D::ZeroVector, true, Pawn, nullptr, FVector(50, 50, 200));
		if (bProjected)
		{
			++Projected;
			EXPECT_NEAR(Point.Z, 0.0, 30.0) << "on the floor";
		}
		EXPECT_LE(FVector::Dist2D(Point, Origin), 300.0 + 60.0);
	}
	EXPECT_GT(Projected, 40);

	// Not asked, or nothing to project with: the point stays at the origin's height.
	for (const bool bAsk : {false, true})
	{
		bool bProjected = true;
		const FVector Point = UGlobalFunctionLibrary::RandomPointInCircle(World->GetWorld(), FVector(-500, 500, 60), 300.0f, bProjected, 0.0f, FVector2D::ZeroVector, bAsk, bAsk ? nullptr : Pawn, nullptr, FVector(50, 50, 200));
		EXPECT_FALSE(bProjected);
		EXPECT_EQ(Point.Z, 60.0);
	}
}

// ---- The ring sampler ----

TEST(LibraryRingSampler, WithoutAMinCircleThePointsCoverTheDiscEvenly)
{
	FMath::RandInit(1234);
	const FVector Origin(100, -200, 30);
	constexpr float Radius = 1000.0f;
	constexpr int32 Samples = 8000;
	int32 InsideHalfRadius = 0;
	int32 InsideHalfArea = 0;
	int32 Quadrants[4] = {};
	for (int32 Sample = 0; Sample < Samples; ++Sample)
	{
		bool bProjected = true;
		const FVector Point = UGlobalFunctionLibrary::RandomPointInCircle(nullptr, Origin, Radius, bProjected, 0.0f, FVector2D::ZeroVector, false, nullptr, nullptr, FVector::ZeroVector);
		ASSERT_FALSE(bProjected);
		ASSERT_EQ(Point.Z, Origin.Z);
		const FVector Offset = Point - Origin;
		const double Distance = Offset.Size2D();
		ASSERT_LE(Distance, Radius + 0.01);
		InsideHalfRadius += Distance < Radius * 0.5 ? 1 : 0;
		InsideHalfArea += Distance < Radius * UE_HALF_SQRT_2 ? 1 : 0;
		++Quadrants[(Offset.X >= 0.0 ? 0 : 1) + (Offset.Y >= 0.0 ? 0 : 2)];
	}
	// Uniform over the area: a quarter inside half the radius, half inside 1/sqrt(2) of it.
	EXPECT_NEAR(double(InsideHalfRadius) / Samples, 0.25, 0.02);
	EXPECT_NEAR(double(InsideHalfArea) / Samples, 0.5, 0.02);
	for (const int32 Count : Quadrants)
	{
		EXPECT_NEAR(double(Count) / Samples, 0.25, 0.02);
	}
}

TEST(LibraryRingSampler, PointsStayOutOfTheMinCircle)
{
	struct FCase
	{
		const char* Name;
		FVector Origin;
		FVector2D MinCenter;
		float MinRadius;
		// Fraction of points expected inside half the radius around the origin, or -1.
		double MinNearFraction;
	};
	const FCase Cases[] = {
		// The origin inside a min circle that lies within Radius: only the outer ring is used.
		{"origin inside, centred", FVector(0, 0, 0), FVector2D(0, 0), 400.0f, -1.0},
		{"origin inside, off centre", FVector(0, 0, 0), FVector2D(150, 100), 300.0f, -1.0},
		// A min circle beside the origin: the ring before it and behind it, never inside.
		{"min circle beside the origin", FVector(0, 0, 0), FVector2D(500, 0), 200.0f, 0.1},
	};
	constexpr float Radius = 1000.0f;
	for (const FCase& Case : Cases)
	{
		FMath::RandInit(99);
		const FVector MinCenter(Case.MinCenter.X, Case.MinCenter.Y, Case.Origin.Z);
		int32 NearOrigin = 0;
		constexpr int32 Samples = 4000;
		for (int32 Sample = 0; Sample < Samples; ++Sample)
		{
			bool bProjected = true;
			const FVector Point = UGlobalFunctionLibrary::RandomPointInCircle(nullptr, Case.Origin, Radius, bProjected, Case.MinRadius, Case.MinCenter, false, nullptr, nullptr, FVector::ZeroVector);
			ASSERT_GE(FVector::Dist2D(Point, MinCenter), Case.MinRadius - 0.5) << Case.Name;
			ASSERT_LE(FVector::Dist2D(Point, Case.Origin), Radius + 0.5) << Case.Name;
			NearOrigin += FVector::Dist2D(Point, Case.Origin) < Radius * 0.5 ? 1 : 0;
		}
		if (Case.MinNearFraction >= 0.0)
		{
			EXPECT_GT(double(NearOrigin) / Samples, Case.MinNearFraction) << Case.Name << ": the near side is used too";
		}
	}
}

// ---- Radial impulse ----

// A loose crate, a destructible and a character around the origin of a push.
class LibraryRadialImpulseTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		using namespace WorldQueryTestsPrivate;
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AddFloor(*World, FVector(0, 0, -100));
		Crate = AddBox(*World, FVector(200, 0, 0), FVector(20), TEXT("PhysicsActor"));
		ASSERT_NE(Crate, nullptr);
		Crate->Box->SetSimulatePhysics(true);
		Crate->Box->SetEnableGravity(false);
		Destructible = World->Spawn<AWorldQueryDestructible>(AWorldQueryDestructible::StaticClass(), FTransform(FVector(0, 250, 0)));
		ASSERT_NE(Destructible, nullptr);
		Destructible->Destructible->SetSimulatePhysics(true);
		Destructible->Destructible->SetEnableGravity(false);
		Character = World->Spawn<AWorldQueryCharacter>(AWorldQueryCharacter::StaticClass(), FTransform(FVector(-300, 0, 0)));
		ASSERT_NE(Character, nullptr);
		World->Step();
	}

	FRadialImpulseParameters Params(float DestructibleDamage, ERadialImpulseFalloff Falloff = RIF_Constant) const
	{
		FRadialImpulseParameters Result;
		Result.Radius = 500.0f;
		Result.ImpulseStrength = 1000.0f;
		Result.bImpulseVelChange = true;
		Result.Falloff = Falloff;
		Result.DestructibleDamage = DestructibleDamage;
		return Result;
	}

	TUniquePtr<FTestWorld> World;
	AWorldQueryBox* Crate = nullptr;
	AWorldQueryDestructible* Destructible = nullptr;
	AWorldQueryCharacter* Character = nullptr;
};

TEST(LibraryRadialImpulseDefaults, PushPawnsBodiesVehiclesAndDestructibles)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	const FRadialImpulseParameters Defaults;
	EXPECT_EQ(Defaults.Radius, 200.0f);
	EXPECT_EQ(Defaults.Falloff, RIF_Constant);
	EXPECT_EQ(Defaults.ImpulseStrength, 1000.0f);
	EXPECT_FALSE(Defaults.bImpulseVelChange);
	EXPECT_EQ(Defaults.DestructibleDamage, 0.0f);
	TArray<TEnumAsByte<EObjectTypeQuery>> Expected;
	for (const ECollisionChannel Channel : {ECC_Pawn, ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible})
	{
		Expected.Add(UEngineTypes::ConvertToObjectType(Channel));
	}
	EXPECT_EQ(Defaults.ObjectTypesToAffect, Expected);
}

TEST_F(LibraryRadialImpulseTest, EverythingInTheRadiusIsPushedAwayAndDestructiblesDamagedWhenAsked)
{
	UGlobalFunctionLibrary::ApplyRadialImpulse(World->GetWorld(), Params(0.0f), FVector::ZeroVector, nullptr, false);

	const FVector CrateVelocity = Crate->Box->GetPhysicsLinearVelocity();
	EXPECT_NEAR(CrateVelocity.X, 1000.0, 1.0) << "a velocity change, straight away";
	EXPECT_NEAR(CrateVelocity.Size(), 1000.0, 1.0);
	EXPECT_TRUE(Destructible->Destructible->GetDamageCalls().IsEmpty()) << "no destructible damage asked";
	EXPECT_NEAR(Destructible->Destructible->GetPhysicsLinearVelocity().Y, 1000.0, 1.0) << "but it is pushed all the same";
	const FVector Pending = Character->GetCharacterMovement()->GetPendingImpulseToApply();
	EXPECT_NEAR(Pending.X, -1000.0, 1.0) << "the movement takes the push of its capsule";
	EXPECT_NEAR(Pending.Y, 0.0, 1.0);

	// With damage for destructibles: one radius call with the push's values, full damage for a
	// constant falloff; the linear one falls off.
	for (const ERadialImpulseFalloff Falloff : {RIF_Constant, RIF_Linear})
	{
		Destructible->Destructible->ClearDamageCalls();
		UGlobalFunctionLibrary::ApplyRadialImpulse(World->GetWorld(), Params(75.0f, Falloff), FVector(0, 10, 0), nullptr, false);
		ASSERT_EQ(Destructible->Destructible->GetDamageCalls().Num(), 1) << int32(Falloff);
		EXPECT_EQ(Destructible->Destructible->GetDamageCalls()[0], FDestructibleDamageCall::MakeRadius(75.0f, FVector(0, 10, 0), 500.0f, 1000.0f, Falloff == RIF_Constant));
	}
}

TEST_F(LibraryRadialImpulseTest, TheRadiusFalloffAndInstigatorDecideWhoIsPushed)
{
	// Linear falloff: the character at 300 of 500 gets 40 per cent.
	UGlobalFunctionLibrary::ApplyRadialImpulse(World->GetWorld(), Params(0.0f, RIF_Linear), FVector::ZeroVector, nullptr, false);
	EXPECT_NEAR(Character->GetCharacterMovement()->GetPendingImpulseToApply().X, -400.0, 1.0);
	EXPECT_NEAR(Crate->Box->GetPhysicsLinearVelocity().X, 600.0, 1.0);
	World->Step();

	// The instigator ignored: the character is left alone, the crate pushed again.
	Crate->Box->SetPhysicsLinearVelocity(FVector::ZeroVector);
	UGlobalFunctionLibrary::ApplyRadialImpulse(World->GetWorld(), Params(0.0f), FVector::ZeroVector, Character, true);
	EXPECT_TRUE(Character->GetCharacterMovement()->GetPendingImpulseToApply().IsNearlyZero());
	EXPECT_NEAR(Crate->Box->GetPhysicsLinearVelocity().X, 1000.0, 1.0);

	// Out of the radius, or object types not asked for: nothing moves.
	Crate->Box->SetPhysicsLinearVelocity(FVector::ZeroVector);
	FRadialImpulseParameters Small = Params(50.0f);
	Small.Radius = 100.0f;
	UGlobalFunctionLibrary::ApplyRadialImpulse(World->GetWorld(), Small, FVector::ZeroVector, nullptr, false);
	FRadialImpulseParameters PawnsOnly = Params(50.0f);
	PawnsOnly.ObjectTypesToAffect = {UEngineTypes::ConvertToObjectType(ECC_Pawn)};
	UGlobalFunctionLibrary::ApplyRadialImpulse(World->GetWorld(), PawnsOnly, FVector(-300, 100, 0), nullptr, false);
	EXPECT_TRUE(Crate->Box->GetPhysicsLinearVelocity().IsNearlyZero());
	EXPECT_TRUE(Destructible->Destructible->GetDamageCalls().IsEmpty());
	EXPECT_LT(Character->GetCharacterMovement()->GetPendingImpulseToApply().Y, -1.0) << "the pawn was";

	// No world: nothing happens.
	UGlobalFunctionLibrary::ApplyRadialImpulse(nullptr, Params(50.0f), FVector::ZeroVector, nullptr, false);
	EXPECT_TRUE(Destructible->Destructible->GetDamageCalls().IsEmpty());
}
