// Part meshes merged into one transient mesh, which a component in a world then shows and poses.

#include "SkeletalControlTestTypes.h"
#include "TestWorld.h"

#include "Animation/Skeleton.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/SkeletalMeshMerge.h"
#include "Engine/SkeletalMeshSocket.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Materials/Material.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "ReferenceSkeleton.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace SkeletalMeshMergeTestsPrivate
{
// Reads the names in index order, virtual bones included, so comparing the array with an expected
// list checks the order as well as the set.
TArray<FName> BoneNames(const FReferenceSkeleton& Bones)
{
	TArray<FName> Names;
	for (const FMeshBoneInfo& Info : Bones.GetRefBoneInfo())
	{
		Names.Add(Info.Name);
	}
	return Names;
}
}

using namespace SkeletalMeshMergeTestsPrivate;

// Two parts share the chain root, pelvis, spine but disagree on the pelvis height, the bone under
// head_socket, the material slots and the morph targets, so the merged mesh shows which part won.
class SkeletalMeshMergeTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		// The actor stands at Y 500, so expected world positions are the component-space ones plus
		// 500 in Y.
		Actor = SpawnSkeletalControlTestActor(*World, FVector(0.0, 500.0, 0.0));
		ASSERT_NE(Actor, nullptr);

		SkinMaterial = NewObject<UMaterial>(Actor);
		ClothMaterial = NewObject<UMaterial>(Actor);
		// The body: the spine up to the head, with a virtual bone and a socket on the head.
		Body = MakeSkeletalControlTestMesh(Actor, {{TEXT("root"), nullptr, FVector::ZeroVector}, {TEXT("pelvis"), TEXT("root"), FVector(0.0, 0.0, 100.0)},
			{TEXT("spine"), TEXT("pelvis"), FVector(0.0, 0.0, 20.0)}, {TEXT("head"), TEXT("spine"), FVector(0.0, 0.0, 30.0)}}, 3);
		// The virtual bone becomes a child of the pelvis and lies where the head is. GetRawBoneNum
		// does not count it.
		Body->GetMutableRefSkeleton().AddVirtualBone(FName(TEXT("VB_pelvis_head")), FName(TEXT("pelvis")), FName(TEXT("head")));
		Body->SetMaterials({FSkeletalMaterial(SkinMaterial, FName(TEXT("Skin")))});
		Body->AddSocket(FName(TEXT("head_socket")), FName(TEXT("head")), FTransform(FVector(10.0, 0.0, 0.0)));
		Body->MorphTargetNames = {FName(TEXT("Smile"))};
		// The arms: the same chain (the pelvis placed differently) with both hands below the spine.
		Arms = MakeSkeletalControlTestMesh(Actor, {{TEXT("root"), nullptr, FVector::ZeroVector}, {TEXT("pelvis"), TEXT("root"), FVector(0.0, 0.0, 90.0)},
			{TEXT("spine"), TEXT("pelvis"), FVector(0.0, 0.0, 20.0)}, {TEXT("hand_l"), TEXT("spine"), FVector(0.0, -30.0, 0.0)},
			{TEXT("hand_r"), TEXT("spine"), FVector(0.0, 30.0, 0.0)}}, 2);
		Arms->SetMaterials({FSkeletalMaterial(SkinMaterial, FName(TEXT("Skin"))), FSkeletalMaterial(ClothMaterial, FName(TEXT("Sleeves")))});
		// The body has a socket of this name on its head; here it sits on the spine, so the bone
		// tells whose socket was kept.
		Arms->AddSocket(FName(TEXT("head_socket")), FName(TEXT("spine")), FTransform::Identity);
		Arms->AddSocket(FName(TEXT("hand_socket")), FName(TEXT("hand_r")), FTransform::Identity);
		Arms->MorphTargetNames = {FName(TEXT("Smile")), FName(TEXT("Fist"))};

		// Starts empty; a test may preset its skeleton and physics asset, and DoMerge fills in the
		// rest.
		Merged = NewObject<USkeletalMesh>(Actor, NAME_None, RF_Transient);
	}

	TUniquePtr<FTestWorld> World;
	AActor* Actor = nullptr;
	UMaterial* SkinMaterial = nullptr;
	UMaterial* ClothMaterial = nullptr;
	USkeletalMesh* Body = nullptr;
	USkeletalMesh* Arms = nullptr;
	USkeletalMesh* Merged = nullptr;
};

// With the body first, shared bones, slots, morph targets and sockets appear once, and what the
// arms add follows.
TEST_F(SkeletalMeshMergeTest, BonesAreTheUnionOfThePartsInOrder)
{
	USkeleton* BaseSkeleton = NewObject<USkeleton>(Actor);
	UPhysicsAsset* BasePhysics = NewObject<UPhysicsAsset>(Actor);
	// Both are set before the merge, which must leave them as they are instead of taking those of
	// a part.
	Merged->Skeleton = BaseSkeleton;
	Merged->PhysicsAsset = BasePhysics;
	// The null entry in the middle is passed over and does not make DoMerge fail.
	FSkeletalMeshMerge Merge(Merged, {Body, nullptr, Arms});
	ASSERT_TRUE(Merge.DoMerge());

	const FReferenceSkeleton& Bones = Merged->GetRefSkeleton();
	const TArray<FName> Expected = {FName(TEXT("root")), FName(TEXT("pelvis")), FName(TEXT("spine")), FName(TEXT("head")),
		FName(TEXT("hand_l")), FName(TEXT("hand_r")), FName(TEXT("VB_pelvis_head"))};
	EXPECT_EQ(BoneNames(Bones), Expected);
	// Indices into the merged order: the head and both hands hang below the spine at 2. The
	// virtual bone comes after the raw bones but still hangs below the pelvis at 1.
	const int32 ExpectedParents[] = {INDEX_NONE, 0, 1, 2, 2, 2, 1};
	for (int32 Index = 0; Index < Bones.GetNum(); ++Index)
	{
		EXPECT_EQ(Bones.GetParentIndex(Index), ExpectedParents[Index]) << Index;
	}
	// A bone in both parts keeps the first part's place.
	EXPECT_TRUE(Bones.GetRefBonePose()[1].GetLocation().Equals(FVector(0.0, 0.0, 100.0)));

	EXPECT_EQ(Merged->GetSkeleton(), BaseSkeleton);
	EXPECT_EQ(Merged->GetPhysicsAsset(), BasePhysics);
	// The body is made with 3 and the arms with 2; the merged mesh has the smaller number of LODs.
	EXPECT_EQ(Merged->GetLODNum(), 2);
	// Three slots go in, but Skin is in both parts with the same material, so two come out and
	// Sleeves lands at index 1.
	ASSERT_EQ(Merged->GetMaterials().Num(), 2);
	EXPECT_EQ(Merged->GetSlotName(0), FName(TEXT("Skin")));
	EXPECT_EQ(Merged->GetSlotMaterial(1), ClothMaterial);
	const TArray<FName> ExpectedMorphs = {FName(TEXT("Smile")), FName(TEXT("Fist"))};
	EXPECT_EQ(Merged->GetMorphTargetNames(), ExpectedMorphs);
	ASSERT_EQ(Merged->Sockets.Num(), 2);
	EXPECT_EQ(Merged->FindSocket(FName(TEXT("head_socket")))->BoneName, FName(TEXT("head")));
	// The socket belongs to the merged mesh, not to the arms it came from.
	EXPECT_EQ(Merged->FindSocket(FName(TEXT("hand_socket")))->GetOuter(), Merged);

	// One component shows the whole body, posed from the merged reference pose.
	USkeletalMeshComponent* Comp = NewObject<USkeletalMeshComponent>(Actor, TEXT("Mesh"));
	Comp->SetupAttachment(Actor->GetRootComponent());
	Actor->AddInstanceComponent(Comp);
	Comp->RegisterComponent();
	Comp->SetSkinnedAssetAndUpdate(Merged, true);
	World->Step(1);
	// Heights add up along the chain: 100 + 20 + 30 = 150. The right hand leaves the spine at 100
	// + 20 = 120, with 500 + 30 = 530 in Y.
	EXPECT_TRUE(Comp->GetBoneLocation(FName(TEXT("head"))).Equals(FVector(0.0, 500.0, 150.0), 1e-4));
	EXPECT_TRUE(Comp->GetBoneLocation(FName(TEXT("hand_r"))).Equals(FVector(0.0, 530.0, 120.0), 1e-4));
	EXPECT_TRUE(Comp->GetBoneLocation(FName(TEXT("VB_pelvis_head"))).Equals(FVector(0.0, 500.0, 150.0), 1e-4));
	EXPECT_TRUE(Comp->GetSocketLocation(FName(TEXT("hand_socket"))).Equals(FVector(0.0, 530.0, 120.0), 1e-4));
}

TEST_F(SkeletalMeshMergeTest, SettingsComeFromTheFirstPartWhenUnsetAndLODsCanBeStripped)
{
	UPhysicsAsset* BodyPhysics = NewObject<UPhysicsAsset>(Actor);
	Body->SetPhysicsAsset(BodyPhysics);
	// The parts are swapped, and the last argument strips one LOD: the smaller count is 2, so 1
	// remains.
	FSkeletalMeshMerge Merge(Merged, {Arms, Body}, 1);
	ASSERT_TRUE(Merge.DoMerge());
	EXPECT_EQ(Merged->GetSkeleton(), Arms->GetSkeleton());
	// The arms have no physics asset. The merge does not go on to the body for one, although the
	// body has it.
	EXPECT_EQ(Merged->GetPhysicsAsset(), nullptr);
	EXPECT_EQ(Merged->GetLODNum(), 1);
	// The arms come first now: their pelvis place and their socket of the shared name win.
	EXPECT_TRUE(Merged->GetRefSkeleton().GetRefBonePose()[1].GetLocation().Equals(FVector(0.0, 0.0, 90.0)));
	EXPECT_EQ(Merged->FindSocket(FName(TEXT("head_socket")))->BoneName, FName(TEXT("spine")));
	// The arms fill indices 0 to 4 with root, pelvis, spine, hand_l and hand_r, so the head that
	// the body adds comes at 5.
	EXPECT_EQ(Merged->GetRefSkeleton().FindBoneIndex(FName(TEXT("head"))), 5);
}

TEST_F(SkeletalMeshMergeTest, PartsThatDoNotFitAreLeftOutAndReported)
{
	// A prop with its own root cannot hang anywhere; nor can anything below it.
	USkeletalMesh* Prop = MakeSkeletalControlTestMesh(Actor, {{TEXT("prop_root"), nullptr, FVector::ZeroVector}, {TEXT("blade"), TEXT("prop_root"), FVector(0.0, 0.0, 50.0)}}, 1);
	FSkeletalMeshMerge Merge(Merged, {Body, Prop});
	// False reports the prop that was left out; the body is merged all the same, with its four raw
	// bones.
	EXPECT_FALSE(Merge.DoMerge());
	EXPECT_EQ(Merged->GetRefSkeleton().GetRawBoneNum(), 4);
	EXPECT_EQ(Merged->GetRefSkeleton().FindBoneIndex(FName(TEXT("blade"))), INDEX_NONE);

	// A list without a usable part and a null target both end in a false return.
	FSkeletalMeshMerge NoParts(Merged, {nullptr});
	EXPECT_FALSE(NoParts.DoMerge());
	FSkeletalMeshMerge NoTarget(nullptr, {Body});
	EXPECT_FALSE(NoTarget.DoMerge());
}
