// A physics handle in a running world: it pulls a simulated crate through the physics scene towards
// its target (the crate still collides on the way), keeps its orientation when grabbed with
// rotation, follows the target at its interpolation speed, and refuses what does not simulate.

#include "PhysicsHandleTestTypes.h"
#include "TestWorld.h"

#include "Components/StaticMeshComponent.h"

#include <gtest/gtest.h>

namespace
{
std::string ToString(const FVector& V)
{
	return TCHAR_TO_UTF8(*V.ToString());
}
}

class PhysicsHandleTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		// The floor's top is at Z = 0.
		Floor = World->Spawn<AHandleTestBlock>(AHandleTestBlock::StaticClass(), FTransform(FVector(0, 0, -10)));
		ASSERT_NE(Floor, nullptr);
		Holder = World->Spawn<AHandleTestHolder>(AHandleTestHolder::StaticClass());
		ASSERT_NE(Holder, nullptr);
		Handle = Holder->Handle;
	}

	void TearDown() override
	{
		World.Reset();
	}

	// A crate resting on the floor at (X, Y).
	AHandleTestCrate* SpawnCrate(double X, double Y, bool bSimulate = true)
	{
		AHandleTestCrate* Crate = World->Spawn<AHandleTestCrate>(AHandleTestCrate::StaticClass(), FTransform(FVector(X, Y, 20.5)));
		Crate->Box->SetSimulatePhysics(bSimulate);
		return Crate;
	}

	TUniquePtr<FTestWorld> World;
	AHandleTestBlock* Floor = nullptr;
	AHandleTestHolder* Holder = nullptr;
	UPhysicsHandleComponent* Handle = nullptr;
};

TEST_F(PhysicsHandleTest, AHandlePullsACrateTowardsItsTarget)
{
	struct FCase
	{
		const char* Name;
		bool bWithRotation;
		// Where on the crate it is grabbed, from its centre.
		FVector GrabOffset;
		FRotator TargetRotation;
	};
	const FCase Cases[] = {
		{"at its centre", false, FVector::ZeroVector, FRotator::ZeroRotator},
		{"at its centre, turned with the target", true, FVector::ZeroVector, FRotator(0, 90, 0)},
		{"by its top face, held upright", true, FVector(0, 0, 20), FRotator::ZeroRotator},
	};
	for (const FCase& Case : Cases)
	{
		AHandleTestCrate* Crate = SpawnCrate(0, 0);
		World->Step(30);
		const FVector Start = Crate->GetActorLocation();
		ASSERT_NEAR(Start.Z, 20.0, 1.0) << Case.Name << ": rests on the floor";
		const FVector GrabPoint = Start + Case.GrabOffset;
		const bool bGrabbed = Case.bWithRotation
			? Handle->GrabComponentAtLocationWithRotation(Crate->Box, NAME_None, GrabPoint, FRotator::ZeroRotator)
			: Handle->GrabComponentAtLocation(Crate->Box, NAME_None, GrabPoint);
		ASSERT_TRUE(bGrabbed) << Case.Name;
		EXPECT_EQ(Handle->GetGrabbedComponent(), Crate->Box) << Case.Name;
		EXPECT_TRUE(Handle->GetTargetLocation().Equals(GrabPoint)) << Case.Name << ": the target starts at the grab";

		// Lift it and carry it sideways: the grabbed point comes to the target and stays there.
		const FVector Target(150, 50, 150);
		Handle->SetTargetLocationAndRotation(Target, Case.TargetRotation);
		World->Step(10);
		const FVector Early = Crate->GetActorLocation() + Crate->GetActorQuat().RotateVector(Case.GrabOffset);
		EXPECT_GT(Early.Z, Start.Z + 10.0) << Case.Name << ": on its way up after 10 frames, " << ToString(Early);
		EXPECT_LT(FVector::Dist(Early, Target), FVector::Dist(GrabPoint, Target)) << Case.Name;
		World->Step(170);
		const FVector Held = Crate->GetActorLocation() + Crate->GetActorQuat().RotateVector(Case.GrabOffset);
		EXPECT_LT(FVector::Dist(Held, Target), 1.0) << Case.Name << ": held at " << ToString(Held);
		EXPECT_LT(Crate->Box->GetPhysicsLinearVelocity().Size(), 1.0) << Case.Name << ": and at rest there, its weight carried";
		EXPECT_TRUE(Handle->GetCurrentLocation().Equals(Target, 0.01)) << Case.Name;
		if (Case.bWithRotation)
		{
			EXPECT_NEAR(Crate->GetActorRotation().Yaw, Case.TargetRotation.Yaw, 2.0) << Case.Name;
			EXPECT_NEAR(Crate->GetActorRotation().Pitch, 0.0, 2.0) << Case.Name;
			EXPECT_NEAR(Crate->GetActorRotation().Roll, 0.0, 2.0) << Case.Name;
		}

		// Let go: it falls back to the floor.
		EXPECT_TRUE(Handle->ReleaseComponent()) << Case.Name;
		EXPECT_EQ(Handle->GetGrabbedComponent(), nullptr) << Case.Name;
		World->Step(120);
		EXPECT_NEAR(Crate->GetActorLocation().Z, 20.0, 2.0) << Case.Name << ": fell back";
		Crate->Destroy();
		World->Step();
	}
}

TEST_F(PhysicsHandleTest, ACrateCarriedIntoAWallStopsAtTheWall)
{
	// A wall whose near face is at X = 100.
	AHandleTestBlock* Wall = World->Spawn<AHandleTestBlock>(AHandleTestBlock::StaticClass(), FTransform(FVector(110, 0, 0)));
	ASSERT_NE(Wall, nullptr);
	Wall->Box->SetBoxExtent(FVector(10, 500, 500));
	AHandleTestCrate* Crate = SpawnCrate(0, 0);
	World->Step(30);
	ASSERT_TRUE(Handle->GrabComponentAtLocationWithRotation(Crate->Box, NAME_None, Crate->GetActorLocation(), FRotator::ZeroRotator));
	Handle->SetTargetLocation(FVector(300, 0, 60));
	World->Step(180);
	const FVector Stopped = Crate->GetActorLocation();
	EXPECT_LT(Stopped.X, 81.0) << "pressed against the wall, not through it: " << ToString(Stopped);
	EXPECT_GT(Stopped.X, 70.0) << ToString(Stopped);
	EXPECT_NEAR(Stopped.Z, 60.0, 5.0) << "still held up, pressed on the wall";
	EXPECT_EQ(Handle->GetGrabbedComponent(), Crate->Box);
}

TEST_F(PhysicsHandleTest, TheCurrentTransformFollowsTheTargetAtTheInterpolationSpeed)
{
	struct FCase
	{
		const char* Name;
		bool bInterpolate;
		float Speed;
		// The share of the way covered in one frame of 1/60 s.
		double ExpectedShare;
	};
	const FCase Cases[] = {
		{"speed 6: a tenth a frame", true, 6.0f, 0.1},
		{"speed 30: half a frame", true, 30.0f, 0.5},
		{"faster than a frame: all of it", true, 600.0f, 1.0},
		{"no interpolation: at once", false, 6.0f, 1.0},
	};
	for (const FCase& Case : Cases)
	{
		AHandleTestCrate* Crate = SpawnCrate(0, 0);
		World->Step();
		const FVector Start = Crate->GetActorLocation();
		ASSERT_TRUE(Handle->GrabComponentAtLocation(Crate->Box, NAME_None, Start)) << Case.Name;
		Handle->bInterpolateTarget = Case.bInterpolate;
		Handle->SetInterpolationSpeed(Case.Speed);
		Handle->SetTargetLocation(Start + FVector(0, 0, 100));
		World->Step();
		EXPECT_NEAR(Handle->GetCurrentLocation().Z, Start.Z + 100.0 * Case.ExpectedShare, 1e-3) << Case.Name;
		FVector TargetLocation;
		FRotator TargetRotation;
		Handle->GetTargetLocationAndRotation(TargetLocation, TargetRotation);
		EXPECT_TRUE(TargetLocation.Equals(Start + FVector(0, 0, 100))) << Case.Name << ": the target itself stays";
		EXPECT_TRUE(Handle->ReleaseComponent()) << Case.Name;
		Crate->Destroy();
		World->Step();
	}
}

TEST_F(PhysicsHandleTest, OnlyASimulatedBodyCanBeGrabbedAndItIsReleasedOnce)
{
	AHandleTestCrate* Resting = SpawnCrate(0, 0, false);
	// A mesh component without a mesh has no geometry, so no body, even when told to simulate.
	UStaticMeshComponent* Bodiless = NewObject<UStaticMeshComponent>(Holder);
	Bodiless->RegisterComponent();
	Bodiless->SetSimulatePhysics(true);
	struct FCase
	{
		const char* Name;
		UPrimitiveComponent* Component;
	};
	const FCase Cases[] = {
		{"no component", nullptr},
		{"a body that does not simulate", Resting->Box},
		{"a component without a body", Bodiless},
		{"the floor", Floor->Box},
	};
	for (const FCase& Case : Cases)
	{
		const FVector Location = Case.Component ? Case.Component->GetComponentLocation() : FVector::ZeroVector;
		EXPECT_FALSE(Handle->GrabComponentAtLocation(Case.Component, NAME_None, Location)) << Case.Name;
		EXPECT_FALSE(Handle->GrabComponentAtLocationWithRotation(Case.Component, NAME_None, Location, FRotator::ZeroRotator)) << Case.Name;
		EXPECT_EQ(Handle->GetGrabbedComponent(), nullptr) << Case.Name;
	}
	EXPECT_FALSE(Handle->ReleaseComponent()) << "nothing held";

	// A failed grab keeps what is held; a second release does nothing.
	AHandleTestCrate* Crate = SpawnCrate(-200, 0);
	World->Step();
	ASSERT_TRUE(Handle->GrabComponentAtLocation(Crate->Box, NAME_None, Crate->GetActorLocation()));
	EXPECT_FALSE(Handle->GrabComponentAtLocation(Resting->Box, NAME_None, Resting->GetActorLocation()));
	EXPECT_EQ(Handle->GetGrabbedComponent(), Crate->Box);
	EXPECT_TRUE(Handle->ReleaseComponent());
	EXPECT_FALSE(Handle->ReleaseComponent());
	EXPECT_EQ(Handle->GetGrabbedComponent(), nullptr);

	// A held crate that is destroyed leaves the handle empty.
	ASSERT_TRUE(Handle->GrabComponentAtLocation(Crate->Box, NAME_None, Crate->GetActorLocation()));
	Crate->Destroy();
	World->Step(2);
	EXPECT_EQ(Handle->GetGrabbedComponent(), nullptr);
	EXPECT_FALSE(Handle->ReleaseComponent());

	// A crate that stops simulating is no longer pulled.
	AHandleTestCrate* Stopping = SpawnCrate(400, 0);
	World->Step();
	ASSERT_TRUE(Handle->GrabComponentAtLocation(Stopping->Box, NAME_None, Stopping->GetActorLocation()));
	Stopping->Box->SetSimulatePhysics(false);
	const FVector Parked = Stopping->GetActorLocation();
	Handle->SetTargetLocation(Parked + FVector(0, 0, 200));
	World->Step(30);
	EXPECT_TRUE(Stopping->GetActorLocation().Equals(Parked, 1e-3));
}
