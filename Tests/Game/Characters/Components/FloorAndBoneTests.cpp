// Floor alignment in a ticking world (a slope turned to at a capped rate, nothing to align to
// out of reach) and the reference-pose transforms of the bone utilities, with and without the
// per-asset cache, virtual bones included.

#include "CharacterMeshTestTypes.h"
#include "TestWorld.h"

#include "Characters/BoneHierarchyUtils.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Characters/Components/Locomotion/SnapToFloorComponent.h"
#include "Components/BoxComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "ReferenceSkeleton.h"

#include <gtest/gtest.h>

// Runs floor alignment and bone lookups against real engine objects, with a fresh world without a
// player and fresh mesh assets for each test. The floor tests put a slab under an aligned owner,
// let the world tick and compare the owner's rotation with the slab's tilt. The bone tests hang a
// mesh component on a bare actor and compare what UBoneHierarchyUtils returns with the reference
// skeleton or with places worked out by hand. In the cache test the order of calls is the point:
// what is asked for before the bones are rebuilt decides which values are kept.
class FloorAndBoneTest : public ::testing::Test
{
protected:
	// A failed ASSERT leaves only SetUp, but googletest then skips the test body, so no test meets
	// a null Assets.
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Assets = MakeUnique<FMeshTestAssets>();
	}

	// Runs before the fixture's members are destroyed, so the world and its mesh components go
	// while Assets still holds the mesh they use.
	void TearDown() override { World.Reset(); }

	// A wide slab whose top passes through (0, 0, TopZ), rolled by Roll degrees.
	AMeshTestBlock* AddFloor(double TopZ, double Roll)
	{
		const FRotator Rotation(0.0, 0.0, Roll);
		// Steps back from the top point by half the thickness along the slab's own up axis. With
		// TopZ 0, a level slab is centred at Z -50, one rolled by 30 degrees at about -43.3.
		const FVector Centre = FVector(0.0, 0.0, TopZ) - Rotation.RotateVector(FVector(0.0, 0.0, 50.0));
		AMeshTestBlock* Floor = World->Spawn<AMeshTestBlock>(AMeshTestBlock::StaticClass(), FTransform(Rotation, Centre));
		// Half sizes: the slab is 4000 by 4000 and 100 thick. The 50 here has to match the 50 in
		// Centre, or the top misses TopZ.
		Floor->Box->SetBoxExtent(FVector(2000.0, 2000.0, 50.0));
		return Floor;
	}

	UMySkeletalMeshComponent* AddMesh()
	{
		AActor* Holder = World->Spawn<AActor>();
		UMySkeletalMeshComponent* Mesh = NewObject<UMySkeletalMeshComponent>(Holder);
		Holder->SetRootComponent(Mesh);
		Mesh->RegisterComponent();
		Mesh->SetSkeletalMesh(Assets->Mesh.Get());
		return Mesh;
	}

	TUniquePtr<FTestWorld> World;
	TUniquePtr<FMeshTestAssets> Assets;
};

TEST_F(FloorAndBoneTest, TheOwnerTurnsToASlopeAtMostAHundredDegreesASecondPerAxis)
{
	AMeshTestBlock* Slope = AddFloor(0.0, 30.0);
	AMeshTestFloorAligned* Box = World->Spawn<AMeshTestFloorAligned>(AMeshTestFloorAligned::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
	ASSERT_NE(Box, nullptr);
	// The small addition absorbs rounding. With frames of 0.02 seconds the cap would be 2.001
	// degrees.
	const double Cap = 100.0 * World->GetFrameSeconds() + 1e-3;
	FRotator Previous = Box->GetActorRotation();
	bool bCapReached = false;
	// A turn of 30 degrees at 100 a second takes 0.3 seconds, so the 60 frames must cover at least
	// that for the final comparison to hold.
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		World->Step(1);
		const FRotator Now = Box->GetActorRotation();
		// Normalizing keeps a step across 180 degrees from counting as a turn of nearly 360.
		const FRotator Delta = (Now - Previous).GetNormalized();
		EXPECT_LE(FMath::Abs(Delta.Pitch), Cap);
		EXPECT_LE(FMath::Abs(Delta.Yaw), Cap);
		EXPECT_LE(FMath::Abs(Delta.Roll), Cap);
		// Within 0.001 degrees of the full rate. Without this check an owner that turned far too
		// slowly would still pass the three limits above.
		bCapReached |= FMath::Abs(Delta.Roll) > Cap - 2e-3;
		Previous = Now;
	}
	EXPECT_TRUE(bCapReached);
	EXPECT_LT(FVector::Dist(Box->GetActorUpVector(), Slope->GetActorUpVector()), 1e-3);
	// Its right axis stays where it was: only the tilt changed.
	EXPECT_NEAR(Box->GetActorRightVector().X, 0.0, 1e-3);
}

TEST_F(FloorAndBoneTest, WithoutAFloorInReachNothingTurns)
{
	struct FCase
	{
		const char* Name;
		double FloorZ;
		FRotator Start;
		FRotator End;
	};
	// The owner stands at Z 100, so the floors lie 100, 250 and 150 below it: the trace is
	// expected to reach 150 but not 250.
	const FCase Cases[] = {
		{"a level floor keeps a level owner", 0.0, FRotator::ZeroRotator, FRotator::ZeroRotator},
		{"a floor beyond the trace leaves the tilt", -150.0, FRotator(0.0, 0.0, 20.0), FRotator(0.0, 0.0, 20.0)},
		{"a level floor in reach takes the tilt away", -50.0, FRotator(0.0, 0.0, 20.0), FRotator::ZeroRotator},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AMeshTestBlock* Floor = AddFloor(Case.FloorZ, 0.0);
		AMeshTestFloorAligned* Box = World->Spawn<AMeshTestFloorAligned>(AMeshTestFloorAligned::StaticClass(), FTransform(Case.Start, FVector(0.0, 0.0, 100.0)));
		// Half a second allows 50 degrees at the capped rate, more than the 20 the last case has
		// to undo.
		World->AdvanceSeconds(0.5);
		EXPECT_TRUE(Box->GetActorRotation().Equals(Case.End, 1e-3)) << *Box->GetActorRotation().ToString();
		// Both go before the next case, or the floor at 0 would still lie in reach above the one
		// at -150.
		Box->Destroy();
		Floor->Destroy();
	}
}

TEST_F(FloorAndBoneTest, ReferencePoseTransformsMatchTheSkeletonWithAndWithoutTheCache)
{
	UMySkeletalMeshComponent* Mesh = AddMesh();
	const FReferenceSkeleton& Bones = Mesh->GetRefSkeleton();
	// GetNum counts virtual bones too, so the loop below covers them.
	ASSERT_EQ(Bones.GetNum(), 8);
	for (int32 Index = 0; Index < Bones.GetNum(); ++Index)
	{
		const FName Name = Bones.GetBoneName(Index);
		SCOPED_TRACE(*Name.ToString());
		const FTransform Expected = Bones.GetComponentSpaceRefPose(Index);
		// First without the cache, then twice with it, so that the last call can be answered from
		// what the second one kept.
		for (const bool bCache : {false, true, true})
		{
			const FTransform Got = UBoneHierarchyUtils::GetRefSkeletonBoneTransform(Mesh, Name, bCache);
			EXPECT_TRUE(Got.Equals(Expected, 1e-6)) << bCache;
		}
	}
	// Hand-made checks of the layout: the turned spine carries the hands onto the X axis.
	struct FPlace
	{
		const TCHAR* Bone;
		FVector Location;
	};
	const FPlace Places[] = {
		{TEXT("head"), FVector(0.0, 0.0, 180.0)},
		{TEXT("l_hand"), FVector(50.0, 0.0, 130.0)},
		{TEXT("r_hand"), FVector(-50.0, 0.0, 130.0)},
		{TEXT("VB head_hand"), FVector(50.0, 0.0, 130.0)},
	};
	for (const FPlace& Place : Places)
	{
		SCOPED_TRACE(Place.Bone);
		for (const bool bCache : {false, true})
		{
			EXPECT_LT(FVector::Dist(UBoneHierarchyUtils::GetRefSkeletonBoneTransform(Mesh, Place.Bone, bCache).GetLocation(), Place.Location), 1e-6);
		}
	}
	// An unknown bone and a missing mesh both give the identity, whichever way the lookup goes.
	for (const bool bCache : {false, true})
	{
		EXPECT_TRUE(UBoneHierarchyUtils::GetRefSkeletonBoneTransform(Mesh, TEXT("tail"), bCache).Equals(FTransform::Identity));
		EXPECT_TRUE(UBoneHierarchyUtils::GetRefSkeletonBoneTransform(nullptr, TEXT("head"), bCache).Equals(FTransform::Identity));
	}
}

TEST_F(FloorAndBoneTest, TheCacheKeepsWhatItWorkedOutAndWalksOnlyToTheFirstKnownAncestor)
{
	UMySkeletalMeshComponent* Mesh = AddMesh();
	// Only root, pelvis and spine are worked out.
	EXPECT_NEAR(UBoneHierarchyUtils::GetRefSkeletonBoneTransform(Mesh, TEXT("spine"), true).GetLocation().Z, 130.0, 1e-6);

	// The asset's bones twice as far apart now.
	FMeshTestAssets::BuildBones(Assets->Mesh->GetMutableRefSkeleton(), 2.0);
	struct FCase
	{
		const char* Name;
		const TCHAR* Bone;
		bool bCache;
		double Z;
	};
	// Doubling makes the true heights 260 for the spine and 360 for the head. A kept spine stays
	// at 130, and only the offsets above it are read anew: 60 + 40 in place of 30 + 20, so 230 for
	// the head. The uncached walk must give 360, not 230, and the pelvis 100, not 200, as it was
	// kept on the way to the spine.
	const FCase Cases[] = {
		{"the kept spine", TEXT("spine"), true, 130.0},
		{"the head on the kept spine with its new offsets", TEXT("head"), true, 130.0 + 60.0 + 40.0},
		{"the head walked afresh", TEXT("head"), false, 360.0},
		{"the pelvis kept", TEXT("pelvis"), true, 100.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_NEAR(UBoneHierarchyUtils::GetRefSkeletonBoneTransform(Mesh, Case.Bone, Case.bCache).GetLocation().Z, Case.Z, 1e-6);
	}
	// Another asset has entries of its own.
	FMeshTestAssets Other;
	Mesh->SetSkeletalMesh(Other.Mesh.Get());
	EXPECT_NEAR(UBoneHierarchyUtils::GetRefSkeletonBoneTransform(Mesh, TEXT("spine"), true).GetLocation().Z, 130.0, 1e-6);
	// The head tells the assets apart: an entry shared with the first one would give 230, while
	// the spine is 130 in both.
	EXPECT_NEAR(UBoneHierarchyUtils::GetRefSkeletonBoneTransform(Mesh, TEXT("head"), true).GetLocation().Z, 180.0, 1e-6);
}
