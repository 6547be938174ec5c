// Skeletal meshes from content, posed on a mesh that is attached, moved, rotated and scaled:
// bone and socket transforms in every space, leader poses, hidden bones, ragdoll bodies from a
// bone down, when the anim instance ticks, ragdolls put to sleep, and the skeletal mesh actor.

#include "SkeletalMeshTestTypes.h"
#include "TestWorld.h"

#include "Animation/AnimationAsset.h"
#include "Animation/SkeletalMeshActor.h"
#include "Animation/Skeleton.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentLoader.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/SkeletalMeshSocket.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Misc/PackageName.h"
#include "PhysicsEngine/ConstraintInstance.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "UObject/UObjectGlobals.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

namespace SkeletalMeshTestsPrivate
{
// Tests pull these in with a using directive in their own bodies; SetUp does not, and has a local
// component called Root.
const FName Root(TEXT("root"));
const FName Pelvis(TEXT("pelvis"));
const FName Spine(TEXT("spine"));
const FName Head(TEXT("head"));
const FName HandR(TEXT("hand_r"));
const FName HeadSocket(TEXT("head_socket"));
const FName VirtualHead(TEXT("VB_pelvis_head"));
}

// An actor at (1000, 0, 0) whose root carries the mesh 100 units ahead, turned 90 degrees of yaw
// and scaled 2: a component-space point P lands at (1100, 0, 0) + Yaw90(2 P).
class SkeletalMeshTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The /Test content has to be mounted before an asset path below it can be loaded.
		MountTestFixtureContent();
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Mesh = FContentLoader::Get().LoadAsset<USkeletalMesh>(TEXT("/Test/SkeletalMesh/SK_Test"));
		ASSERT_NE(Mesh, nullptr);
		Actor = World->Spawn<AActor>(AActor::StaticClass(), FTransform(FVector(1000.0, 0.0, 0.0)));
		ASSERT_NE(Actor, nullptr);
		USceneComponent* Root = NewObject<USceneComponent>(Actor, TEXT("Root"));
		Actor->SetRootComponent(Root);
		Root->RegisterComponent();
		// A plain AActor has no root component to hold the spawn transform, so the location is set
		// again once Root is in place.
		Actor->SetActorLocation(FVector(1000.0, 0.0, 0.0));
		Comp = SpawnMesh(Mesh, TEXT("Mesh"));
		Comp->SetRelativeTransform(FTransform(FRotator(0.0, 90.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(2.0)));
	}

	// Asset, collision profile and attachment are set before registration, so the component
	// registers with all of them in place. Without a Parent it hangs on the actor's root, which
	// must exist by then.
	USkeletalMeshComponent* SpawnMesh(USkeletalMesh* Asset, const TCHAR* Name, USceneComponent* Parent = nullptr)
	{
		USkeletalMeshComponent* NewComp = NewObject<USkeletalMeshComponent>(Actor, Name);
		NewComp->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
		NewComp->SetSkeletalMesh(Asset);
		NewComp->SetupAttachment(Parent ? Parent : Actor->GetRootComponent());
		Actor->AddInstanceComponent(NewComp);
		NewComp->RegisterComponent();
		return NewComp;
	}

	// Scales by 2, then turns by 90 degrees of yaw, which takes (X, Y) to (-Y, X), then adds the
	// offset. The head at (0, 20, 120) becomes (0, 40, 240) and lands at (1060, 0, 240). This
	// holds while the actor is at (1000, 0, 0) and the mesh keeps the relative transform from
	// SetUp; a test that moves the actor adds the shift itself.
	static FVector MeshToWorld(const FVector& ComponentSpace)
	{
		const FVector Scaled = ComponentSpace * 2.0;
		return FVector(1100.0 - Scaled.Y, Scaled.X, Scaled.Z);
	}

	TUniquePtr<FTestWorld> World;
	USkeletalMesh* Mesh = nullptr;
	AActor* Actor = nullptr;
	USkeletalMeshComponent* Comp = nullptr;
};

// Needs no world, so it does without the fixture and mounts the content itself.
TEST(SkeletalMeshContent, BuildsBonesSocketsAndReportsBadEntries)
{
	using namespace SkeletalMeshTestsPrivate;
	MountTestFixtureContent();
	USkeletalMesh* Mesh = FContentLoader::Get().LoadAsset<USkeletalMesh>(TEXT("/Test/SkeletalMesh/SK_Test"));
	ASSERT_NE(Mesh, nullptr);
	const FReferenceSkeleton& Bones = Mesh->GetRefSkeleton();
	// Five bones come from the asset; the virtual bone is the sixth and counts in GetNum alone.
	EXPECT_EQ(Bones.GetRawBoneNum(), 5);
	ASSERT_EQ(Bones.GetNum(), 6);
	EXPECT_EQ(Bones.GetParentIndex(Bones.FindBoneIndex(Head)), Bones.FindBoneIndex(Spine));
	// A virtual bone hangs below its source bone, the pelvis, not below the spine as the head it
	// follows does.
	EXPECT_EQ(Bones.GetParentIndex(Bones.FindBoneIndex(VirtualHead)), Bones.FindBoneIndex(Pelvis));
	EXPECT_TRUE(Bones.BoneIsChildOf(Bones.FindBoneIndex(HandR), Bones.FindBoneIndex(Pelvis)));
	EXPECT_FALSE(Bones.BoneIsChildOf(Bones.FindBoneIndex(Pelvis), Bones.FindBoneIndex(HandR)));
	ASSERT_NE(Mesh->GetSkeleton(), nullptr);
	EXPECT_EQ(Mesh->GetSkeleton()->GetReferenceSkeleton().GetRawBoneNum(), 5);
	ASSERT_NE(Mesh->FindSocket(HeadSocket), nullptr);
	EXPECT_EQ(Mesh->FindSocket(HeadSocket)->BoneName, Head);
	ASSERT_EQ(Mesh->GetMaterials().Num(), 2);
	EXPECT_EQ(Mesh->GetMaterials()[1].MaterialSlotName, FName(TEXT("Head")));
	ASSERT_NE(Mesh->GetPhysicsAsset(), nullptr);
	// The pelvis, spine and head have bodies. The right hand has none, which the ragdoll test
	// relies on.
	EXPECT_EQ(Mesh->GetPhysicsAsset()->SkeletalBodySetups.Num(), 3);
	EXPECT_TRUE(Mesh->HasMorphTarget(FName(TEXT("Smile"))));

	// The orphan, the second "root" and the second root bone are left out, and so is the socket.
	USkeletalMesh* Broken = FContentLoader::Get().LoadAsset<USkeletalMesh>(TEXT("/Test/SkeletalMesh/SK_Broken"));
	ASSERT_NE(Broken, nullptr);
	EXPECT_EQ(Broken->GetRefSkeleton().GetNum(), 1);
	EXPECT_EQ(Broken->Sockets.Num(), 0);
	// One error for each entry left out: three bones and the socket.
	EXPECT_EQ(FContentLoader::Get().GetLoadErrors(TEXT("/Test/SkeletalMesh/SK_Broken")).Num(), 4);
}

// Checks each name in component, world and actor space against one component-space position, then
// goes through bone space and back, and at last moves the actor.
TEST_F(SkeletalMeshTest, BonesAndSocketsThroughAnAttachedScaledRotatedMesh)
{
	using namespace SkeletalMeshTestsPrivate;
	struct FCase
	{
		FName Name;
		FVector ComponentSpace;
		// The mesh's 90 degrees plus the bone's own yaw in component space: root and pelvis are
		// unturned, while the head is turned by 90 and so faces 180 in the world.
		double WorldYaw;
	};
	const FCase Cases[] = {
		{Root, FVector(0.0, 0.0, 0.0), 90.0},
		{Pelvis, FVector(0.0, 0.0, 100.0), 90.0},
		{Head, FVector(0.0, 20.0, 120.0), 180.0},
		{HandR, FVector(-30.0, 0.0, 120.0), 180.0},
		{VirtualHead, FVector(0.0, 20.0, 120.0), 180.0},
		{HeadSocket, FVector(0.0, 30.0, 120.0), 180.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Name.ToString());
		EXPECT_TRUE(Comp->DoesSocketExist(Case.Name));
		EXPECT_TRUE(Comp->GetSocketTransform(Case.Name, RTS_Component).GetLocation().Equals(Case.ComponentSpace, 1.0e-3));
		// Hides the fixture's World for the rest of the loop body.
		const FTransform World = Comp->GetSocketTransform(Case.Name, RTS_World);
		EXPECT_TRUE(World.GetLocation().Equals(MeshToWorld(Case.ComponentSpace), 1.0e-3)) << *World.GetLocation().ToString();
		EXPECT_TRUE(World.GetScale3D().Equals(FVector(2.0), 1.0e-4));
		// Normalizing the difference makes -180 and 180 count as the same yaw: -180 - 180 = -360
		// becomes 0.
		EXPECT_NEAR(FRotator::NormalizeAxis(World.Rotator().Yaw - Case.WorldYaw), 0.0, 1.0e-3);
		// The actor is neither turned nor scaled, so its space is world space less its location.
		EXPECT_TRUE(Comp->GetSocketTransform(Case.Name, RTS_Actor).GetLocation().Equals(MeshToWorld(Case.ComponentSpace) - FVector(1000.0, 0.0, 0.0), 1.0e-3));
		// A socket has no bone index, so head_socket skips the bone lookup.
		if (Comp->GetBoneIndex(Case.Name) != INDEX_NONE)
		{
			EXPECT_TRUE(Comp->GetBoneLocation(Case.Name).Equals(MeshToWorld(Case.ComponentSpace), 1.0e-3));
		}
	}
	EXPECT_EQ(Comp->GetSocketBoneName(HeadSocket), Head);
	EXPECT_EQ(Comp->GetParentBone(Head), Spine);
	EXPECT_FALSE(Comp->DoesSocketExist(FName(TEXT("nothing"))));
	// An unknown name gives the component's own location.
	EXPECT_TRUE(Comp->GetSocketLocation(FName(TEXT("nothing"))).Equals(Comp->GetComponentLocation()));

	// The socket in its bone's space, and a world point into a bone's space and back.
	EXPECT_TRUE(Comp->GetSocketTransform(HeadSocket, RTS_ParentBoneSpace).GetLocation().Equals(FVector(10.0, 0.0, 0.0), 1.0e-4));
	FVector InBone;
	FRotator InBoneRotation;
	// The point is where head_socket lies. It is 20 world units from the head, and bone space
	// takes out the mesh's scale of 2, which leaves 10 along the bone's X axis.
	ASSERT_TRUE(Comp->TransformToBoneSpace(Head, MeshToWorld(FVector(0.0, 30.0, 120.0)), FRotator::ZeroRotator, InBone, InBoneRotation));
	EXPECT_TRUE(InBone.Equals(FVector(10.0, 0.0, 0.0), 1.0e-3));
	FVector Back;
	FRotator BackRotation;
	ASSERT_TRUE(Comp->TransformFromBoneSpace(Head, InBone, InBoneRotation, Back, BackRotation));
	EXPECT_TRUE(Back.Equals(MeshToWorld(FVector(0.0, 30.0, 120.0)), 1.0e-3));
	// An unknown bone is reported by the return value.
	EXPECT_FALSE(Comp->TransformToBoneSpace(FName(TEXT("nothing")), FVector::ZeroVector, FRotator::ZeroRotator, InBone, InBoneRotation));

	// A component on the socket, and everything after the actor moves.
	USceneComponent* Attached = NewObject<USceneComponent>(Actor, TEXT("OnSocket"));
	Attached->SetupAttachment(Comp, HeadSocket);
	Attached->RegisterComponent();
	EXPECT_TRUE(Attached->GetComponentLocation().Equals(MeshToWorld(FVector(0.0, 30.0, 120.0)), 1.0e-3));
	Actor->SetActorLocation(FVector(1000.0, 500.0, 0.0));
	// After the step, both the attached component and the posed bones must show the actor's 500
	// units in Y.
	World->Step(1);
	EXPECT_TRUE(Attached->GetComponentLocation().Equals(MeshToWorld(FVector(0.0, 30.0, 120.0)) + FVector(0.0, 500.0, 0.0), 1.0e-3));
	EXPECT_TRUE(Comp->GetBoneLocation(Head).Equals(MeshToWorld(FVector(0.0, 20.0, 120.0)) + FVector(0.0, 500.0, 0.0), 1.0e-3));
	// No other bone lies where the hand is, whereas the head and VB_pelvis_head coincide and would
	// tie.
	EXPECT_EQ(Comp->FindClosestBone(Comp->GetBoneLocation(HandR) + FVector(0.0, 0.0, 1.0)), HandR);
}

// The location alone must be the full world transform's to the last bit, whatever the scales
// (negative ones included), turns and offsets of the socket, its bone and the mesh.
TEST_F(SkeletalMeshTest, ASocketsLocationIsItsWorldTransformsToTheLastBit)
{
	using namespace SkeletalMeshTestsPrivate;
	const FName Probe(TEXT("probe_socket"));
	const FName OnNoBone(TEXT("socket_on_no_bone"));
	const int32 HeadIndex = Comp->GetBoneIndex(Head);
	ASSERT_NE(HeadIndex, INDEX_NONE);
	// The pointer is kept so that each case can rewrite this one socket in place.
	USkeletalMeshSocket* ProbeSocket = Mesh->AddSocket(Probe, Head, FTransform::Identity);
	// A socket whose bone does not exist must give the same answer from both functions too.
	Mesh->AddSocket(OnNoBone, FName(TEXT("no_such_bone")), FTransform(FVector(5.0, 0.0, 0.0)));
	// Taken as a copy, because the cases overwrite this array entry and the end of the test puts
	// it back.
	const FTransform HeadPose = Comp->GetComponentSpaceTransforms()[HeadIndex];

	struct FCase
	{
		const TCHAR* What;
		FVector SocketLocation;
		FRotator SocketRotation;
		FVector SocketScale;
		FVector HeadScale;
		FTransform MeshRelative;
	};
	// Turned on all three axes with uneven scale, so a step left out or taken in another order
	// would show in the result.
	const FTransform Turned(FRotator(12.5, 97.3, -33.1), FVector(100.1, -3.7, 0.3), FVector(2.0, 0.7, 1.3));
	const FCase Cases[] = {
		{TEXT("plain"), FVector(10.0, 0.0, 0.0), FRotator::ZeroRotator, FVector::OneVector, FVector::OneVector, FTransform::Identity},
		{TEXT("turned everywhere"), FVector(3.3, -7.1, 0.9), FRotator(40.0, -15.0, 70.0), FVector(0.5, 1.5, 2.5), FVector(1.1, 0.9, 1.0), Turned},
		{TEXT("far from the origin"), FVector(0.1, 0.2, 0.3), FRotator(1.0, 2.0, 3.0), FVector::OneVector, FVector::OneVector,
			FTransform(FRotator(0.0, 33.0, 0.0), FVector(123456.789, -98765.4321, 1.0e-3), FVector(1.0))},
		{TEXT("negative socket scale"), FVector(3.3, -7.1, 0.9), FRotator(40.0, -15.0, 70.0), FVector(-1.0, 1.0, 2.0), FVector::OneVector, Turned},
		{TEXT("negative bone scale"), FVector(3.3, -7.1, 0.9), FRotator(40.0, -15.0, 70.0), FVector::OneVector, FVector(1.0, -1.0, 1.0), Turned},
		{TEXT("negative mesh scale"), FVector(3.3, -7.1, 0.9), FRotator(40.0, -15.0, 70.0), FVector::OneVector, FVector::OneVector,
			FTransform(FRotator(5.0, 60.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(2.0, 2.0, -2.0))},
		{TEXT("zero scale"), FVector(3.3, -7.1, 0.9), FRotator(40.0, -15.0, 70.0), FVector(0.0, 1.0, 1.0), FVector::OneVector, Turned},
	};
	// Besides sockets and bones, the list has a socket without a bone, an unknown name and
	// NAME_None, so the fallback paths are compared as well.
	const FName Names[] = {Probe, HeadSocket, Head, VirtualHead, OnNoBone, FName(TEXT("nothing")), NAME_None};
	for (const FCase& Case : Cases)
	{
		ProbeSocket->RelativeLocation = Case.SocketLocation;
		ProbeSocket->RelativeRotation = Case.SocketRotation;
		ProbeSocket->RelativeScale = Case.SocketScale;
		// Starts from the saved pose in every case, so that head scales do not pile up from one
		// case to the next.
		FTransform Pose = HeadPose;
		Pose.SetScale3D(HeadPose.GetScale3D() * Case.HeadScale);
		// Written straight into the pose. The world is not stepped in this loop, so no tick
		// refreshes the pose over it.
		Comp->GetEditableComponentSpaceTransforms()[HeadIndex] = Pose;
		Comp->SetRelativeTransform(Case.MeshRelative);
		for (const FName Name : Names)
		{
			SCOPED_TRACE(*FString::Printf(TEXT("%s, %s"), Case.What, *Name.ToString()));
			const FVector Full = Comp->GetSocketTransform(Name, RTS_World).GetLocation();
			const FVector Location = Comp->GetSocketLocation(Name);
			// The call through the base class must end in the same override as the direct one.
			const USceneComponent* AsScene = Comp;
			// EXPECT_EQ compares the components exactly; a tolerance would let a differently
			// rounded calculation pass.
			EXPECT_EQ(Location.X, Full.X);
			EXPECT_EQ(Location.Y, Full.Y);
			EXPECT_EQ(Location.Z, Full.Z);
			EXPECT_EQ(AsScene->GetSocketLocation(Name), Location);
		}
	}
	Comp->GetEditableComponentSpaceTransforms()[HeadIndex] = HeadPose;
	// Takes the two added sockets off the loaded mesh again, leaving its own head_socket alone.
	Mesh->Sockets.RemoveAll([&](const USkeletalMeshSocket* Socket) { return Socket && (Socket->SocketName == Probe || Socket->SocketName == OnNoBone); });
	EXPECT_EQ(Mesh->FindSocket(Probe), nullptr);
}

TEST_F(SkeletalMeshTest, FollowerCopiesItsLeadersPoseByBoneName)
{
	using namespace SkeletalMeshTestsPrivate;
	USkeletalMesh* FollowerMesh = FContentLoader::Get().LoadAsset<USkeletalMesh>(TEXT("/Test/SkeletalMesh/SK_Follower"));
	ASSERT_NE(FollowerMesh, nullptr);
	// Attached to the leader without an offset, so both components share one world transform and
	// equal component-space poses mean equal world positions.
	USkeletalMeshComponent* Follower = SpawnMesh(FollowerMesh, TEXT("Follower"), Comp);
	// Its own pelvis is at 50 and the leader's at 100, so a copied pose can be told from its own.
	EXPECT_TRUE(Follower->GetBoneLocation(Pelvis, EBoneSpaces::ComponentSpace).Equals(FVector(0.0, 0.0, 50.0)));

	// With true the pose is copied during the call; the checks below run without a world step.
	Follower->SetLeaderPoseComponent(Comp, true);
	ASSERT_EQ(Follower->GetLeaderPoseComponent(), Comp);
	EXPECT_EQ(Comp->GetFollowerPoseComponents().Num(), 1);
	// Shared bones take the leader's pose; the strap keeps its offset from the copied spine.
	EXPECT_TRUE(Follower->GetBoneLocation(Pelvis, EBoneSpaces::ComponentSpace).Equals(FVector(0.0, 0.0, 100.0), 1.0e-4));
	// The spine is at (0, 0, 120) with 90 degrees of yaw, so the strap's offset of 5 along the
	// bone's X axis shows up as 5 in Y.
	EXPECT_TRUE(Follower->GetBoneLocation(FName(TEXT("strap")), EBoneSpaces::ComponentSpace).Equals(FVector(0.0, 5.0, 120.0), 1.0e-4));
	EXPECT_TRUE(Follower->GetBoneLocation(Spine).Equals(Comp->GetBoneLocation(Spine), 1.0e-3));

	// The leader's ragdolled head: the follower's copy moves with it frame by frame.
	Comp->SetAllBodiesBelowSimulatePhysics(Spine, true);
	World->Step(30);
	const FVector LeaderSpine = Comp->GetBoneLocation(Spine, EBoneSpaces::ComponentSpace);
	const FQuat LeaderSpineRotation = Comp->GetBoneQuaternion(Spine, EBoneSpaces::ComponentSpace);
	// Makes sure that the spine has really left its reference rotation; otherwise the comparisons
	// below would hold without any copying of the ragdoll.
	EXPECT_FALSE(LeaderSpineRotation.Equals(FQuat(FRotator(0.0, 90.0, 0.0)), 1.0e-3));
	EXPECT_TRUE(Follower->GetBoneLocation(Spine, EBoneSpaces::ComponentSpace).Equals(LeaderSpine, 1.0e-3));
	EXPECT_TRUE(Follower->GetBoneQuaternion(Spine, EBoneSpaces::ComponentSpace).Equals(LeaderSpineRotation, 1.0e-4));

	// Let go: back to its own reference pose; no loops.
	Follower->SetLeaderPoseComponent(nullptr, true);
	// Refreshes by hand, as the world is not stepped here.
	Follower->RefreshBoneTransforms();
	EXPECT_TRUE(Follower->GetBoneLocation(Pelvis, EBoneSpaces::ComponentSpace).Equals(FVector(0.0, 0.0, 50.0)));
	EXPECT_EQ(Comp->GetFollowerPoseComponents().Num(), 0);
	Follower->SetLeaderPoseComponent(Comp);
	// The follower already has Comp as its leader, so this request would close a loop; it is
	// refused and Comp stays without a leader.
	Comp->SetLeaderPoseComponent(Follower);
	EXPECT_EQ(Comp->GetLeaderPoseComponent(), nullptr);
}

TEST_F(SkeletalMeshTest, HiddenBonesHideTheirChildrenAndMayLoseTheirBodies)
{
	using namespace SkeletalMeshTestsPrivate;
	ASSERT_EQ(Comp->GetNumBodies(), 3);
	// The steps build on each other: each one starts from the hidden bones the last one left, and
	// the four flags give the state expected after it.
	struct FStep
	{
		FName Bone;
		bool bHide;
		EPhysBodyOp Op;
		bool bSpineHidden, bHeadHidden, bHandHidden, bPelvisHidden;
	};
	const FStep Steps[] = {
		{Spine, true, PBO_None, true, true, true, false},
		// Still under a hidden parent.
		{Head, false, PBO_None, true, true, true, false},
		{Spine, false, PBO_None, false, false, false, false},
		{Head, true, PBO_None, false, true, false, false},
		{Head, false, PBO_None, false, false, false, false},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%s %s"), Step.bHide ? TEXT("hide") : TEXT("unhide"), *Step.Bone.ToString()));
		if (Step.bHide)
		{
			Comp->HideBoneByName(Step.Bone, Step.Op);
		}
		else
		{
			// Showing a bone takes no body operation, so Op matters to the hiding steps alone.
			Comp->UnHideBoneByName(Step.Bone);
		}
		EXPECT_EQ(Comp->IsBoneHiddenByName(Spine), Step.bSpineHidden);
		EXPECT_EQ(Comp->IsBoneHiddenByName(Head), Step.bHeadHidden);
		EXPECT_EQ(Comp->IsBoneHiddenByName(HandR), Step.bHandHidden);
		EXPECT_EQ(Comp->IsBoneHiddenByName(Pelvis), Step.bPelvisHidden);
		// Hiding without terminating keeps every body.
		EXPECT_NE(Comp->GetBodyInstance(Head), nullptr);
	}

	// Terminating from the spine down: the spine and head bodies and both joints go.
	const FVector HeadWorld = Comp->GetBoneLocation(Head);
	FHitResult Hit;
	// The trace has to hit the head here, so that the miss after the termination can be put down
	// to the missing body.
	ASSERT_TRUE(World->GetWorld()->LineTraceSingleByChannel(Hit, HeadWorld + FVector(0.0, -100.0, 0.0), HeadWorld + FVector(0.0, 100.0, 0.0), ECC_Visibility));
	EXPECT_EQ(Hit.BoneName, Head);
	Comp->HideBoneByName(Spine, PBO_Term);
	EXPECT_TRUE(Comp->IsBoneHiddenByName(Head));
	EXPECT_EQ(Comp->GetBodyInstance(Spine), nullptr);
	EXPECT_EQ(Comp->GetBodyInstance(Head), nullptr);
	ASSERT_NE(Comp->GetBodyInstance(Pelvis), nullptr);
	// Without a name the root-most body is returned, which is still the pelvis.
	EXPECT_EQ(Comp->GetBodyInstance(), Comp->GetBodyInstance(Pelvis));
	// The lookup still finds an entry for the joint, but the joint in it is no longer valid.
	EXPECT_FALSE(Comp->FindConstraintInstance(Spine)->IsValidConstraintInstance());
	EXPECT_FALSE(Comp->FindConstraintInstance(Head)->IsValidConstraintInstance());
	EXPECT_FALSE(World->GetWorld()->LineTraceSingleByChannel(Hit, HeadWorld + FVector(0.0, -100.0, 0.0), HeadWorld + FVector(0.0, 100.0, 0.0), ECC_Visibility));
	// Removed bodies stay removed when asked to simulate; the rest still works.
	Comp->SetAllBodiesSimulatePhysics(true);
	World->Step(10);
	// The call for all bodies passes over the terminated ones: the head does not simulate, the
	// pelvis does.
	EXPECT_FALSE(Comp->IsSimulatingPhysics(Head));
	EXPECT_TRUE(Comp->IsSimulatingPhysics(Pelvis));
}

TEST_F(SkeletalMeshTest, BodiesBelowABoneSimulateAndPoseTheirBones)
{
	using namespace SkeletalMeshTestsPrivate;
	// The start values are read before anything simulates; later phases compare with them to tell
	// animation from physics.
	const FTransform SpineRef = Comp->GetSocketTransform(Spine, RTS_Component);
	const FVector HeadStart = Comp->GetBoneLocation(Head);
	const FVector PelvisStart = Comp->GetBoneLocation(Pelvis);

	Comp->SetAllBodiesBelowSimulatePhysics(Spine, true);
	EXPECT_TRUE(Comp->IsSimulatingPhysics(Spine));
	EXPECT_TRUE(Comp->IsSimulatingPhysics(Head));
	EXPECT_FALSE(Comp->IsSimulatingPhysics(Pelvis));
	// Switching on simulation below the spine also gives those bodies full physics weight.
	EXPECT_EQ(Comp->GetPhysicsBlendWeight(Head), 1.0f);
	World->Step(40);

	// The head swings down on its joint; the pelvis keeps its animated place and the mesh its parent.
	EXPECT_LT(Comp->GetBoneLocation(Head).Z, HeadStart.Z - 5.0);
	// At full weight the bone lies exactly where its body is.
	EXPECT_TRUE(Comp->GetBoneLocation(Head).Equals(Comp->GetBodyInstance(Head)->GetUnrealWorldTransform().GetLocation(), 1.0e-3));
	EXPECT_TRUE(Comp->GetBoneLocation(Pelvis).Equals(PelvisStart, 1.0e-3));
	// The pelvis body does not simulate, so the mesh stays attached, unlike in the whole ragdoll
	// further down.
	EXPECT_EQ(Comp->GetAttachParent(), Actor->GetRootComponent());
	// A bone without a body rides on its simulated parent.
	const FTransform SpineNow = Comp->GetSocketTransform(Spine, RTS_Component);
	const FTransform HandNow = Comp->GetSocketTransform(HandR, RTS_Component);
	// Relative to the spine the hand keeps its reference offset of 30 in Y, however far the spine
	// has swung.
	EXPECT_TRUE(HandNow.GetRelativeTransform(SpineNow).GetLocation().Equals(FVector(0.0, 30.0, 0.0), 1.0e-2));

	// No weight: the bones show the animation again while the bodies go on simulating.
	Comp->SetAllBodiesBelowPhysicsBlendWeight(Spine, 0.0f);
	// The new weight reaches the bones with the next pose refresh, so one step is needed before
	// they are read.
	World->Step(1);
	EXPECT_TRUE(Comp->IsSimulatingPhysics(Head));
	EXPECT_TRUE(Comp->GetSocketTransform(Spine, RTS_Component).Equals(SpineRef, 1.0e-3));
	EXPECT_TRUE(Comp->GetBoneLocation(Head).Equals(HeadStart, 1.0e-3));

	// The whole ragdoll: the root-most body simulates, so the mesh leaves its parent where it is.
	const FVector MeshLocation = Comp->GetComponentLocation();
	Comp->SetAllBodiesSimulatePhysics(true);
	// The mesh is detached during the call, before the world steps.
	EXPECT_EQ(Comp->GetAttachParent(), nullptr);
	EXPECT_TRUE(Comp->GetComponentLocation().Equals(MeshLocation, 1.0e-3));
	World->Step(20);
	EXPECT_LT(Comp->GetBoneLocation(Pelvis).Z, PelvisStart.Z - 1.0);
	Comp->SetAllBodiesSimulatePhysics(false);
	// Until the next pose refresh the bones stay where the ragdoll left them.
	EXPECT_LT(Comp->GetBoneLocation(Pelvis).Z, PelvisStart.Z - 1.0);
	// One refresh brings the pelvis back to its first place in the world, which also shows that
	// the detached component has not moved.
	World->Step(1);
	EXPECT_TRUE(Comp->GetBoneLocation(Pelvis).Equals(PelvisStart, 1.0e-3));

	// A broken joint lets the part go.
	Comp->BreakConstraint(FVector(0.0, 0.0, 100.0), Comp->GetBoneLocation(Head), Head);
	EXPECT_TRUE(Comp->FindConstraintInstance(Head)->IsBroken());
	// Simulation was just switched off for all bodies, so the head simulates because its joint
	// broke, while the spine above it stays kinematic.
	EXPECT_TRUE(Comp->IsSimulatingPhysics(Head));
	EXPECT_FALSE(Comp->IsSimulatingPhysics(Spine));
}

// The bones' bodies collide as their component says, also after a change: a mesh switched from
// queries only to physics lands a falling body on the floor instead of dropping it through.
TEST_F(SkeletalMeshTest, BoneBodiesTakeTheComponentsCollisionChanges)
{
	using namespace SkeletalMeshTestsPrivate;
	Comp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Comp->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
	// These are the three bones with bodies; all of them must have taken both changes made on the
	// component.
	for (const FName& Bone : {Pelvis, Spine, Head})
	{
		const FBodyInstance* Body = Comp->GetBodyInstance(Bone);
		ASSERT_NE(Body, nullptr);
		EXPECT_EQ(Body->GetCollisionEnabled(), ECollisionEnabled::QueryOnly) << *Bone.ToString();
		EXPECT_EQ(Body->GetResponseToChannel(ECC_Camera), ECR_Ignore) << *Bone.ToString();
	}

	Comp->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
	// Set after the profile, and the bodies still report PhysicsActor as their profile name below.
	Comp->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	for (const FName& Bone : {Pelvis, Spine, Head})
	{
		const FBodyInstance* Body = Comp->GetBodyInstance(Bone);
		EXPECT_EQ(Body->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics) << *Bone.ToString();
		EXPECT_EQ(Body->CollisionProfileName, FName(TEXT("PhysicsActor"))) << *Bone.ToString();
	}
}

TEST_F(SkeletalMeshTest, AnimInstanceTicksByVisibilityOption)
{
	Comp->SetAnimInstanceClass(USkeletalMeshTestAnimInstance::StaticClass());
	// The cast gives null if the component made an instance of another class, and the assertion
	// stops the test there.
	USkeletalMeshTestAnimInstance* Instance = Cast<USkeletalMeshTestAnimInstance>(Comp->GetAnimInstance());
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->GetOwningComponent(), Comp);
	EXPECT_EQ(Comp->GetAnimationMode(), EAnimationMode::AnimationBlueprint);

	// Pairs an option with the visible and paused flags, and says whether the instance is to
	// update on each step.
	struct FCase
	{
		EVisibilityBasedAnimTickOption Option;
		bool bVisible;
		bool bPaused;
		bool bTicks;
	};
	const FCase Cases[] = {
		{EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones, false, false, true},
		{EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered, true, false, true},
		{EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered, false, false, false},
		{EVisibilityBasedAnimTickOption::OnlyTickMontagesWhenNotRendered, false, false, true},
		{EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones, true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("option %d visible %d paused %d"), int32(Case.Option), Case.bVisible, Case.bPaused));
		Comp->VisibilityBasedAnimTickOption = Case.Option;
		Comp->SetVisibility(Case.bVisible);
		Comp->bPauseAnims = Case.bPaused;
		// Two steps let the new visibility settle before the counting starts.
		World->Step(2);
		EXPECT_EQ(Comp->WasRecentlyRendered(0.0f), Case.bVisible);
		const int32 Before = Instance->Updates;
		World->Step(3);
		// Either exactly one update per step or none: montages-only still updates the hidden
		// instance, and a pause wins over the option that ticks in all cases.
		EXPECT_EQ(Instance->Updates - Before, Case.bTicks ? 3 : 0);
	}

	// Skipped frames hand their time to the next update.
	Comp->bPauseAnims = false;
	Comp->SetVisibility(false);
	Comp->VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones;
	Comp->bEnableUpdateRateOptimizations = true;
	ASSERT_NE(Comp->AnimUpdateRateParams, nullptr);
	// The mesh is hidden, so the rate for meshes that are not rendered applies: one update in four
	// frames.
	Comp->AnimUpdateRateParams->BaseNonRenderedUpdateRate = 4;
	// Runs one full round of four frames first, so that the counted stretch begins at a settled
	// point of the cycle.
	World->Step(4);
	const int32 Before = Instance->Updates;
	const float TimeBefore = Instance->UpdatedTime;
	World->Step(8);
	// 8 frames at one update in 4 give 2 updates, and together they must carry the time of all 8
	// frames, not of 2.
	EXPECT_EQ(Instance->Updates - Before, 2);
	EXPECT_NEAR(Instance->UpdatedTime - TimeBefore, 8.0 * World->GetFrameSeconds(), 1.0e-4);

	// A new class replaces the instance; none removes it.
	Comp->SetAnimInstanceClass(nullptr);
	EXPECT_EQ(Comp->GetAnimInstance(), nullptr);
}

TEST_F(SkeletalMeshTest, SingleNodePlaysOneAnimationOnceOrLooping)
{
	using namespace SkeletalMeshTestsPrivate;
	UAnimationAsset* Turn = FContentLoader::Get().LoadAsset<UAnimationAsset>(TEXT("/Test/SkeletalMesh/A_Turn"));
	ASSERT_NE(Turn, nullptr);
	// The second pass plays the same asset on the same component after Stop, so it also covers
	// starting again.
	for (const bool bLooping : {false, true})
	{
		SCOPED_TRACE(bLooping ? "looping" : "once");
		Comp->PlayAnimation(Turn, bLooping);
		EXPECT_EQ(Comp->GetAnimationMode(), EAnimationMode::AnimationSingleNode);
		ASSERT_NE(Comp->GetAnimInstance(), nullptr);
		EXPECT_TRUE(Comp->IsPlaying());
		World->Step(30);
		// Half way: the spine has turned from 90 to 135 degrees, and the head with it.
		EXPECT_NEAR(Comp->GetBoneQuaternion(Spine, EBoneSpaces::ComponentSpace).Rotator().Yaw, 135.0, 2.0);
		// 30 steps make half a second, so a frame is 1/60 or about 0.017 and the spine turns about
		// 1.5 degrees in it. Both tolerances allow one frame of difference, but not two.
		EXPECT_NEAR(Comp->GetPosition(), 0.5f, 0.02f);
		// 75 steps in all are 1.25 seconds, past the end at 1 second: played once it has stopped
		// by itself, looping it is still running.
		World->Step(45);
		EXPECT_EQ(Comp->IsPlaying(), bLooping);
		Comp->Stop();
		EXPECT_FALSE(Comp->IsPlaying());
	}
}

TEST_F(SkeletalMeshTest, ASleepingRagdollHangsWhereItIsUntilWoken)
{
	using namespace SkeletalMeshTestsPrivate;
	Comp->SetAllBodiesSimulatePhysics(true);
	// Lets the ragdoll fall first, so the bodies are moving when they are put to sleep.
	World->Step(10);
	const FName Bones[] = {Pelvis, Spine, Head};
	for (const FName& Bone : Bones)
	{
		EXPECT_TRUE(Comp->RigidBodyIsAwake(Bone)) << *Bone.ToString();
	}

	Comp->PutAllRigidBodiesToSleep();
	// Read after the call to sleep; 20 further steps must not change these places.
	const FVector PelvisAsleep = Comp->GetBoneLocation(Pelvis);
	const FVector HeadAsleep = Comp->GetBoneLocation(Head);
	World->Step(20);
	for (const FName& Bone : Bones)
	{
		EXPECT_FALSE(Comp->RigidBodyIsAwake(Bone)) << *Bone.ToString();
	}
	// Sleeping bodies still count as simulating, which is why they can be woken without switching
	// physics on again.
	EXPECT_TRUE(Comp->IsSimulatingPhysics(Pelvis)) << "asleep, not kinematic";
	EXPECT_TRUE(Comp->GetBoneLocation(Pelvis).Equals(PelvisAsleep, 1.0e-3));
	EXPECT_TRUE(Comp->GetBoneLocation(Head).Equals(HeadAsleep, 1.0e-3));

	// Waking one body lets gravity have it again.
	Comp->WakeRigidBody(Pelvis);
	// Gravity needs some steps to pull the pelvis more than 1 unit below the place where it slept.
	World->Step(10);
	EXPECT_LT(Comp->GetBoneLocation(Pelvis).Z, PelvisAsleep.Z - 1.0);
}

TEST_F(SkeletalMeshTest, ASkeletalMeshActorCarriesItsPosedMeshAsItsRoot)
{
	using namespace SkeletalMeshTestsPrivate;
	ASkeletalMeshActor* Prop = World->Spawn<ASkeletalMeshActor>(ASkeletalMeshActor::StaticClass(), FTransform(FVector(0.0, 500.0, 0.0)));
	ASSERT_NE(Prop, nullptr);
	USkeletalMeshComponent* PropMesh = Prop->GetSkeletalMeshComponent();
	ASSERT_NE(PropMesh, nullptr);
	// The mesh component is itself the root, so moving the actor moves the mesh directly.
	EXPECT_EQ(Prop->GetRootComponent(), PropMesh);
	EXPECT_EQ(PropMesh->GetFName(), FName(TEXT("SkeletalMeshComponent0")));
	EXPECT_TRUE(PropMesh->IsRegistered());

	PropMesh->SetSkeletalMesh(Mesh);
	const FVector HeadAtStart = PropMesh->GetBoneLocation(Head);
	// The actor is at height 0, so a head above it shows that the mesh is posed as soon as it is
	// set, without a world step.
	EXPECT_GT(HeadAtStart.Z, 0.0);
	Prop->SetActorLocation(FVector(0.0, 800.0, 0.0));
	World->Step(1);
	// The actor went from 500 to 800 in Y, so the head must be 300 further along.
	EXPECT_TRUE(PropMesh->GetBoneLocation(Head).Equals(HeadAtStart + FVector(0.0, 300.0, 0.0), 1.0e-3));
}

TEST_F(SkeletalMeshTest, SwappingTheMeshKeepsTheMatchingBonesOnlyWithoutReinit)
{
	using namespace SkeletalMeshTestsPrivate;
	USkeletalMesh* FollowerMesh = FContentLoader::Get().LoadAsset<USkeletalMesh>(TEXT("/Test/SkeletalMesh/SK_Follower"));
	ASSERT_NE(FollowerMesh, nullptr);
	const int32 PelvisIndex = Comp->GetBoneIndex(Pelvis);
	ASSERT_NE(PelvisIndex, INDEX_NONE);
	// Neither mesh has its pelvis here in the reference pose, so finding it here means that the
	// old pose was kept.
	const FTransform Moved(FVector(7.0, 8.0, 9.0));

	Comp->GetEditableComponentSpaceTransforms()[PelvisIndex] = Moved;
	// With false the new mesh takes over the places of bones it shares by name with the old one.
	Comp->SetSkeletalMesh(FollowerMesh, false);
	EXPECT_TRUE(Comp->GetBoneLocation(Pelvis, EBoneSpaces::ComponentSpace).Equals(Moved.GetLocation())) << "a bone of the same name keeps its place";

	// The index is looked up again, because bone numbers belong to the mesh now set and may differ
	// from the last one's.
	Comp->GetEditableComponentSpaceTransforms()[Comp->GetBoneIndex(Pelvis)] = Moved;
	Comp->SetSkeletalMesh(Mesh, true);
	EXPECT_FALSE(Comp->GetBoneLocation(Pelvis, EBoneSpaces::ComponentSpace).Equals(Moved.GetLocation())) << "a reinitialised pose starts over";

	// The post-process animation switch and the cloth state stay with the component across swaps.
	EXPECT_TRUE(Comp->bAllowClothActors);
	EXPECT_FALSE(Comp->GetDisablePostProcessBlueprint());
	Comp->SetDisablePostProcessBlueprint(true);
	Comp->SuspendClothingSimulation();
	// Even a swap that starts the pose over must leave both switches as they were set.
	Comp->SetSkeletalMesh(FollowerMesh, true);
	EXPECT_TRUE(Comp->GetDisablePostProcessBlueprint());
	EXPECT_TRUE(Comp->IsClothingSimulationSuspended());
	Comp->SetDisablePostProcessBlueprint(false);
	EXPECT_FALSE(Comp->GetDisablePostProcessBlueprint());
}
