// The radial damage's line of sight on the game's skeletal mesh: the bone nearest the blast, then
// up its parents while a wall is in the way, with the ignore list, bones scaled away, the leader's
// pose, the mesh's own bodies and a blast at a bone itself.

#include "CharacterMeshTestTypes.h"
#include "TestWorld.h"

#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"

#include <gtest/gtest.h>

class DamageableCheckTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Assets = MakeUnique<FMeshTestAssets>();
		Holder = World->Spawn<AActor>();
		Mesh = AddMesh(Holder);
		World->Step(1);
	}

	void TearDown() override { World.Reset(); }

	// A mesh standing on the world origin, its bodies unseen by the visibility channel.
	UMySkeletalMeshComponent* AddMesh(AActor* Owner)
	{
		UMySkeletalMeshComponent* NewMesh = NewObject<UMySkeletalMeshComponent>(Owner);
		if (!Owner->GetRootComponent())
		{
			Owner->SetRootComponent(NewMesh);
		}
		NewMesh->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
		NewMesh->SetCollisionResponseToChannel(ECC_Visibility, ECR_Ignore);
		NewMesh->RegisterComponent();
		NewMesh->SetSkeletalMesh(Assets->Mesh.Get());
		return NewMesh;
	}

	// A thin wall across Y = 100 from BottomZ up to 400.
	AMeshTestBlock* AddWall(double BottomZ)
	{
		const double HalfHeight = (400.0 - BottomZ) * 0.5;
		AMeshTestBlock* Wall = World->Spawn<AMeshTestBlock>(AMeshTestBlock::StaticClass(), FTransform(FVector(0.0, 100.0, BottomZ + HalfHeight)));
		Wall->Box->SetBoxExtent(FVector(300.0, 2.0, HalfHeight));
		return Wall;
	}

	// The blast the walls stand between: nearest to the head.
	static inline const FVector Blast{0.0, 200.0, 180.0};

	TUniquePtr<FTestWorld> World;
	TUniquePtr<FMeshTestAssets> Assets;
	AActor* Holder = nullptr;
	UMySkeletalMeshComponent* Mesh = nullptr;
};

// From the blast a line to a bone at height Z on the mesh's axis crosses Y = 100 at (180 + Z) / 2:
// head 180, neck 170, spine 155, pelvis 140, root 90.
TEST_F(DamageableCheckTest, ABlockedBoneHandsTheTestToItsParentsUpToTheTryLimit)
{
	struct FCase
	{
		const char* Name;
		double WallBottom;
		uint8 Tries;
		bool bSeen;
		const TCHAR* Bone;
	};
	const FCase Cases[] = {
		{"nothing in the way: the nearest bone", 390.0, 3, true, TEXT("head")},
		{"head hidden, neck seen", 172.0, 3, true, TEXT("neck")},
		{"the grandparent is the third try", 160.0, 3, true, TEXT("spine")},
		{"three tries all blocked", 150.0, 3, false, TEXT("")},
		{"a fourth try reaches the pelvis", 150.0, 4, true, TEXT("pelvis")},
		{"no tries still tries the nearest", 172.0, 0, false, TEXT("")},
		{"the walk ends at the root", 80.0, 10, false, TEXT("")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AMeshTestBlock* Wall = AddWall(Case.WallBottom);
		Mesh->MaxNumberOfChecksPerformedToFindBone = Case.Tries;
		FHitResult Hit;
		EXPECT_EQ(Mesh->CheckDamageableFrom(Blast, {}, ECC_Visibility, Hit), Case.bSeen);
		if (Case.bSeen)
		{
			const FVector BoneAt = Mesh->GetBoneLocation(FName(Case.Bone));
			EXPECT_EQ(Hit.BoneName, FName(Case.Bone));
			EXPECT_LT(FVector::Dist(Hit.ImpactPoint, BoneAt), 1e-6);
			EXPECT_LT(FVector::Dist(Hit.Normal, (Blast - BoneAt).GetSafeNormal()), 1e-6);
			EXPECT_EQ(Hit.GetActor(), Holder);
			EXPECT_EQ(Hit.GetComponent(), Mesh);
		}
		else
		{
			// The last blocking hit stays: on the wall, not this mesh.
			EXPECT_TRUE(Hit.bBlockingHit);
			EXPECT_EQ(Hit.GetActor(), Wall);
		}
		Wall->Destroy();
	}
}

TEST_F(DamageableCheckTest, IgnoredAndZeroScaledBonesAreNeverPicked)
{
	const FVector Above(0.0, 0.0, 260.0);
	FHitResult Hit;
	ASSERT_TRUE(Mesh->CheckDamageableFrom(Above, {}, ECC_Visibility, Hit));
	EXPECT_EQ(Hit.BoneName, FName(TEXT("head")));

	Mesh->BonesToBeIgnoredWhenCheckingForDamageableBone = {TEXT("head")};
	ASSERT_TRUE(Mesh->CheckDamageableFrom(Above, {}, ECC_Visibility, Hit));
	EXPECT_EQ(Hit.BoneName, FName(TEXT("neck")));

	// The neck scaled to zero in the pose (the head stays ignored): the spine, its parent, is next.
	Mesh->GetEditableComponentSpaceTransforms()[Mesh->GetBoneIndex(TEXT("neck"))].SetScale3D(FVector::ZeroVector);
	ASSERT_TRUE(Mesh->CheckDamageableFrom(Above, {}, ECC_Visibility, Hit));
	EXPECT_EQ(Hit.BoneName, FName(TEXT("spine")));

	// No bone left to pick: nothing of the mesh can be reached.
	TArray<FName> Everything;
	Mesh->GetBoneNames(Everything);
	Mesh->BonesToBeIgnoredWhenCheckingForDamageableBone = Everything;
	EXPECT_FALSE(Mesh->CheckDamageableFrom(Above, {}, ECC_Visibility, Hit));
	EXPECT_FALSE(Hit.bBlockingHit);
}

TEST_F(DamageableCheckTest, TheNearestBoneWinsTiesByIndexAndVirtualBonesCount)
{
	struct FCase
	{
		const char* Name;
		FVector Origin;
		TArray<FName> Ignored;
		const TCHAR* Bone;
	};
	// The hands sit at (50, 0, 130) and (-50, 0, 130), the virtual bone at the left hand's place.
	const FCase Cases[] = {
		{"the hands and the virtual bone tie: the lowest index", FVector(0.0, 300.0, 130.0),
			{TEXT("root"), TEXT("pelvis"), TEXT("spine"), TEXT("neck"), TEXT("head")}, TEXT("l_hand")},
		{"the left hand before its virtual twin", FVector(80.0, 0.0, 130.0), {}, TEXT("l_hand")},
		{"the virtual bone once the hand is ignored", FVector(80.0, 0.0, 130.0), {TEXT("l_hand")}, TEXT("VB head_hand")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Mesh->BonesToBeIgnoredWhenCheckingForDamageableBone = Case.Ignored;
		FHitResult Hit;
		ASSERT_TRUE(Mesh->CheckDamageableFrom(Case.Origin, {}, ECC_Visibility, Hit));
		EXPECT_EQ(Hit.BoneName, FName(Case.Bone));
		EXPECT_LT(FVector::Dist(Hit.ImpactPoint, Mesh->GetBoneLocation(FName(Case.Bone))), 1e-6);
	}
}

TEST_F(DamageableCheckTest, IgnoredActorsTheMeshItselfAndABlastAtTheBone)
{
	AMeshTestBlock* Wall = AddWall(150.0);
	FHitResult Hit;
	ASSERT_FALSE(Mesh->CheckDamageableFrom(Blast, {}, ECC_Visibility, Hit));
	ASSERT_TRUE(Mesh->CheckDamageableFrom(Blast, {Wall}, ECC_Visibility, Hit));
	EXPECT_EQ(Hit.BoneName, FName(TEXT("head")));
	Wall->Destroy();

	// The mesh's own bodies in the way: every try hits the mesh, which counts as seen.
	Mesh->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
	ASSERT_TRUE(Mesh->CheckDamageableFrom(Blast, {}, ECC_Visibility, Hit));
	EXPECT_EQ(Hit.GetComponent(), Mesh);
	EXPECT_GT(Hit.ImpactPoint.Y, 1.0);

	// A blast exactly at the bone: no trace, the hit is the bone with no normal.
	const FVector HeadAt = Mesh->GetBoneLocation(TEXT("head"));
	ASSERT_TRUE(Mesh->CheckDamageableFrom(HeadAt, {}, ECC_Visibility, Hit));
	EXPECT_EQ(Hit.BoneName, FName(TEXT("head")));
	EXPECT_TRUE(Hit.Normal.IsZero());
}

TEST_F(DamageableCheckTest, AFollowerLooksAtItsLeadersPose)
{
	AActor* LeaderHolder = World->Spawn<AActor>();
	UMySkeletalMeshComponent* Leader = AddMesh(LeaderHolder);
	Mesh->SetLeaderPoseComponent(Leader, true);
	// The leader's head raised to 400, not yet copied to the follower.
	Leader->GetEditableComponentSpaceTransforms()[Leader->GetBoneIndex(TEXT("head"))].SetLocation(FVector(0.0, 0.0, 400.0));
	FHitResult Hit;
	ASSERT_TRUE(Mesh->CheckDamageableFrom(FVector(0.0, 0.0, 390.0), {}, ECC_Visibility, Hit));
	EXPECT_EQ(Hit.BoneName, FName(TEXT("head")));
	EXPECT_NEAR(Hit.ImpactPoint.Z, 400.0, 1e-6);
	ASSERT_TRUE(Mesh->CheckDamageableFrom(FVector(0.0, 0.0, 185.0), {}, ECC_Visibility, Hit));
	EXPECT_EQ(Hit.BoneName, FName(TEXT("neck")));
}
