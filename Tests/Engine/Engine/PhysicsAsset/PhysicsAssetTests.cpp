// Physics assets and the per-bone bodies made from them: bodies follow their bones until they
// simulate, simulation from a bone down, joints that break by hand or under load, the constraint
// component, and physics assets in content.

#include "PhysicsAssetTestTypes.h"
#include "TestWorld.h"

#include "Components/SphereComponent.h"
#include "Content/ContentLoader.h"
#include "Engine/World.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "PhysicsEngine/PhysicsConstraintTemplate.h"
#include "PhysicsEngine/SkeletalBodySetup.h"
#include "UObject/StrongObjectPtr.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace PhysicsAssetTestsPrivate
{
const FName Pelvis(TEXT("pelvis"));
const FName Spine(TEXT("spine"));
const FName Head(TEXT("head"));

// A sphere per bone; with joints spine -> pelvis and head -> spine (the head's joint breaks above
// HeadBreakThreshold when that is positive).
UPhysicsAsset* MakeRagdoll(bool bWithJoints, float HeadBreakThreshold = 0.0f)
{
	// Nothing owns the new asset until InitWith pins it.
	UPhysicsAsset* Asset = NewObject<UPhysicsAsset>();
	// Order matters: bodies get indices 0, 1, 2 in this sequence, and the joints added below get 0
	// for the spine and 1 for the head, which the tests check by number.
	for (const FName& Bone : {Pelvis, Spine, Head})
	{
		Asset->AddBodySetup(Bone)->AggGeom.SphereElems.Add(FKSphereElem(10.0f));
	}
	if (bWithJoints)
	{
		Asset->AddConstraint(Spine, Pelvis);
		UPhysicsConstraintTemplate* HeadJoint = Asset->AddConstraint(Head, Spine);
		// At the default of 0 the joint is marked unbreakable, rather than breakable at zero load.
		HeadJoint->DefaultInstance.SetLinearBreakable(HeadBreakThreshold > 0.0f, HeadBreakThreshold);
	}
	return Asset;
}
}

// A three-bone component 500 units up, in a world without a floor: pelvis, spine up and to the
// side, head above the spine.
class PhysicsAssetTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		using namespace PhysicsAssetTestsPrivate;
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		ASSERT_NE(World->GetWorld()->GetPhysicsScene(), nullptr);
		Actor = World->Spawn<APhysicsAssetTestActor>(APhysicsAssetTestActor::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0)));
		ASSERT_NE(Actor, nullptr);
		Boned = Actor->Boned;
		Boned->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
		// Bones must be in place before InitWith, because the bodies ask for bone transforms
		// through callbacks that search this list. With the actor at height 500, the pelvis starts
		// at (0, 0, 500), the spine at (50, 0, 550) and the head at (50, 0, 600).
		Boned->AddBone(Pelvis, FName(), FVector::ZeroVector);
		// Off to the side, so a falling spine misses the pelvis.
		Boned->AddBone(Spine, Pelvis, FVector(50.0, 0.0, 50.0));
		Boned->AddBone(Head, Spine, FVector(0.0, 0.0, 50.0));
	}

	void InitWith(UPhysicsAsset* Asset)
	{
		// The strong reference keeps garbage collection from taking the asset while bodies made
		// from it are in use. A second call replaces the earlier asset.
		AssetRef.Reset(Asset);
		ASSERT_TRUE(Boned->InitBodies(Asset));
	}

	FVector BodyLocation(FName Bone) const
	{
		const FBodyInstance* Body = Boned->Bodies.GetBodyInstance(Bone);
		// A missing body yields a point far outside the scene, so an Equals check fails instead of
		// the test dereferencing null.
		return Body ? Body->GetUnrealWorldTransform().GetLocation() : FVector(-1.0e9, -1.0e9, -1.0e9);
	}

	TUniquePtr<FTestWorld> World;
	APhysicsAssetTestActor* Actor = nullptr;
	UPhysicsAssetTestBonedComponent* Boned = nullptr;
	TStrongObjectPtr<UPhysicsAsset> AssetRef;
};

// No body simulates here, so every position must come from the component's transform plus the bone
// offsets.
TEST_F(PhysicsAssetTest, BodiesFollowTheirBonesWhileKinematic)
{
	using namespace PhysicsAssetTestsPrivate;
	InitWith(MakeRagdoll(false));
	ASSERT_EQ(Boned->Bodies.GetNumBodies(), 3);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		const FBodyInstance* Body = Boned->Bodies.GetBodyInstanceByIndex(Index);
		ASSERT_NE(Body, nullptr);
		EXPECT_TRUE(Body->IsValidBodyInstance());
		EXPECT_EQ(Body->InstanceBodyIndex, Index);
		EXPECT_EQ(Body->OwnerComponent.Get(), Boned);
	}
	EXPECT_TRUE(BodyLocation(Spine).Equals(FVector(50.0, 0.0, 550.0), 0.01));
	// The component's override and the body set must hand out the same instance, not the
	// component's own body.
	EXPECT_EQ(Boned->GetBodyInstance(Head), Boned->Bodies.GetBodyInstance(Head));

	// Moving the actor 100 along X must carry the bodies with it: the spine goes from X 50 to 150,
	// and heights stay as they were.
	Actor->SetActorLocation(FVector(100.0, 0.0, 500.0));
	World->Step(1);
	EXPECT_TRUE(BodyLocation(Spine).Equals(FVector(150.0, 0.0, 550.0), 0.01));
	EXPECT_TRUE(BodyLocation(Head).Equals(FVector(150.0, 0.0, 600.0), 0.01));

	// A trace finds the bone's body and names the bone.
	FHitResult Hit;
	// The ray runs along Y through the head's centre at (150, 0, 600). The spine's sphere, 50
	// lower with radius 10, tops out at 560, so only the head can be hit.
	ASSERT_TRUE(World->GetWorld()->LineTraceSingleByChannel(Hit, FVector(150.0, -100.0, 600.0), FVector(150.0, 100.0, 600.0), ECC_Visibility));
	EXPECT_EQ(Hit.GetComponent(), Boned);
	EXPECT_EQ(Hit.BoneName, Head);
}

TEST_F(PhysicsAssetTest, SimulationStartsAtABoneAndGoesDown)
{
	using namespace PhysicsAssetTestsPrivate;
	InitWith(MakeRagdoll(false));
	struct FCase
	{
		FName Bone;
		bool bIncludeSelf;
		bool bPelvis, bSpine, bHead;
	};
	// The last case must stay last: it leaves the spine and head simulating and the pelvis
	// kinematic, which the falling part after the loop relies on. The second case starts at the
	// spine but excludes it, so only the head simulates.
	const FCase Cases[] = {
		{Pelvis, true, true, true, true},
		{Spine, false, false, false, true},
		{Head, true, false, false, true},
		{Spine, true, false, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Bone.ToString());
		// Clears what the previous case switched on; otherwise the first case, which simulates all
		// three, would leak into the next.
		Boned->Bodies.SetAllBodiesSimulatePhysics(false);
		Boned->Bodies.SetAllBodiesBelowSimulatePhysics(Case.Bone, true, Case.bIncludeSelf);
		EXPECT_EQ(Boned->Bodies.IsSimulatingPhysics(Pelvis), Case.bPelvis);
		EXPECT_EQ(Boned->Bodies.IsSimulatingPhysics(Spine), Case.bSpine);
		EXPECT_EQ(Boned->Bodies.IsSimulatingPhysics(Head), Case.bHead);
	}

	// Spine and head fall and pose their bones; the pelvis stays with the component.
	World->Step(30);
	EXPECT_TRUE(Boned->Bodies.IsSimulatingPhysics(Spine));
	// The spine starts at 550 and the head at 600, so each has to drop more than 50 units to pass.
	EXPECT_LT(BodyLocation(Spine).Z, 500.0);
	EXPECT_LT(BodyLocation(Head).Z, 550.0);
	EXPECT_TRUE(BodyLocation(Pelvis).Equals(FVector(0.0, 0.0, 500.0), 0.01));
	FTransform SpineBone;
	// The bone matches its fallen body only if the simulated pose was written back; pelvis plus
	// offset would still give height 550.
	ASSERT_TRUE(Boned->GetBoneWorldTransform(Spine, SpineBone));
	EXPECT_TRUE(SpineBone.GetLocation().Equals(BodyLocation(Spine), 0.01));
	EXPECT_GT(Boned->Bodies.GetPhysicsLinearVelocity(Head).Size(), 100.0);
}

TEST_F(PhysicsAssetTest, BreakingAJointSetsTheBoneFree)
{
	using namespace PhysicsAssetTestsPrivate;
	InitWith(MakeRagdoll(true));
	ASSERT_EQ(Boned->Bodies.GetNumConstraints(), 2);
	FConstraintInstance* HeadJoint = Boned->Bodies.FindConstraintInstance(Head);
	ASSERT_NE(HeadJoint, nullptr);
	EXPECT_TRUE(HeadJoint->IsValidConstraintInstance());
	EXPECT_EQ(HeadJoint->ConstraintBone2, Spine);
	// The joint sits at the child bone, the head, not at the spine it hangs from.
	EXPECT_TRUE(HeadJoint->GetConstraintLocation().Equals(FVector(50.0, 0.0, 600.0), 0.01));

	// Nothing has been told to simulate yet, so the break itself must set the head simulating. The
	// impulse points along +Y, a direction gravity cannot account for.
	Boned->Bodies.BreakConstraint(FVector(0.0, 2000.0, 0.0), BodyLocation(Head), Head);
	EXPECT_TRUE(HeadJoint->IsBroken());
	// The head's joint is index 1 because MakeRagdoll adds the spine's joint first.
	EXPECT_EQ(Boned->BrokenConstraints, TArray<int32>({1}));
	EXPECT_TRUE(Boned->Bodies.IsSimulatingPhysics(Head));
	EXPECT_FALSE(Boned->Bodies.IsSimulatingPhysics(Spine));
	// Breaking an already broken joint must not report again, so the count stays at 1.
	Boned->Bodies.BreakConstraint(FVector::ZeroVector, FVector::ZeroVector, Head);
	EXPECT_EQ(Boned->BrokenConstraints.Num(), 1);

	World->Step(20);
	EXPECT_GT(BodyLocation(Head).Y, 1.0);
	EXPECT_LT(BodyLocation(Head).Z, 600.0);
	EXPECT_FALSE(Boned->Bodies.FindConstraintInstance(Spine)->IsBroken());

	Boned->Bodies.SetAllMotorsAngularDriveParams(5.0f, 1.0f, 0.0f);
	// ForceLimit starts at -1 so that reading back 0 proves the getter wrote it.
	float Spring = 0.0f, Damping = 0.0f, ForceLimit = -1.0f;
	Boned->Bodies.FindConstraintInstance(Spine)->GetAngularDriveParams(Spring, Damping, ForceLimit);
	EXPECT_EQ(Spring, 5.0f);
	EXPECT_EQ(Damping, 1.0f);
	EXPECT_EQ(ForceLimit, 0.0f);
}

TEST_F(PhysicsAssetTest, AJointBreaksUnderLoadOnlyWhenBreakable)
{
	using namespace PhysicsAssetTestsPrivate;
	struct FCase
	{
		float Threshold;
		bool bBreaks;
	};
	// A threshold of 0 gives an unbreakable joint; at 1 the weight of the hanging head is enough
	// to break it.
	for (const FCase Case : {FCase{0.0f, false}, FCase{1.0f, true}})
	{
		SCOPED_TRACE(Case.Threshold);
		Boned->BrokenConstraints.Reset();
		for (UPhysicsAssetTestBonedComponent::FTestBone& Bone : Boned->Bones)
		{
			// The first pass leaves the head marked as simulated. Without this reset,
			// GetBoneWorldTransform would give the second pass the old pose instead of one
			// computed from the spine.
			Bone.bSimulated = false;
		}
		InitWith(MakeRagdoll(true, Case.Threshold));
		// The head hangs from the kinematic spine by its joint.
		Boned->Bodies.SetAllBodiesBelowSimulatePhysics(Head, true);
		World->Step(30);
		EXPECT_EQ(Boned->Bodies.FindConstraintInstance(Head)->IsBroken(), Case.bBreaks);
		EXPECT_EQ(Boned->BrokenConstraints.Num(), Case.bBreaks ? 1 : 0);
		// The head starts at 600. A holding joint must keep it at 580 or above, while a broken one
		// must let it fall past that within the 30 steps.
		EXPECT_EQ(BodyLocation(Head).Z < 580.0, Case.bBreaks);
	}
}

// InitWith is not called here, so the bone component has no bodies and serves only as the ball's
// attachment parent.
TEST_F(PhysicsAssetTest, ConstraintComponentHoldsABodyAndReportsItsBreak)
{
	for (const float Threshold : {1.0f, 0.0f})
	{
		SCOPED_TRACE(Threshold);
		USphereComponent* Ball = NewObject<USphereComponent>(Actor);
		Ball->InitSphereRadius(10.0f);
		Ball->SetupAttachment(Boned);
		Ball->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
		Ball->RegisterComponent();
		Ball->SetWorldLocation(FVector(0.0, 300.0, 500.0));
		Ball->SetSimulatePhysics(true);

		UPhysicsConstraintComponent* Joint = NewObject<UPhysicsConstraintComponent>(Actor);
		Joint->RegisterComponent();
		// The joint is moved to the ball's centre and given its threshold before the components
		// are named, since naming them creates the live constraint checked below.
		Joint->SetWorldLocation(FVector(0.0, 300.0, 500.0));
		Joint->SetLinearBreakable(Threshold > 0.0f, Threshold);
		// Dynamic delegates hold their target weakly, so this pointer is what keeps the listener
		// alive through the steps.
		TStrongObjectPtr<UPhysicsAssetTestListener> Listener(NewObject<UPhysicsAssetTestListener>());
		Joint->OnConstraintBroken.AddDynamic(Listener.Get(), &UPhysicsAssetTestListener::OnBroken);
		// With no second component, the ball is held to a fixed point in the world.
		Joint->SetConstrainedComponents(Ball, NAME_None, nullptr, NAME_None);
		ASSERT_TRUE(Joint->ConstraintInstance.IsValidConstraintInstance());

		World->Step(30);
		const bool bBreakable = Threshold > 0.0f;
		EXPECT_EQ(Joint->IsBroken(), bBreakable);
		EXPECT_EQ(Listener->Broken.Num(), bBreakable ? 1 : 0);
		// From 500, a freed ball must fall more than 20 units, and a held one must not.
		EXPECT_EQ(Ball->GetComponentLocation().Z < 480.0, bBreakable);

		// Breaking by hand tells once; a broken joint stays quiet.
		Joint->BreakConstraint();
		Joint->BreakConstraint();
		EXPECT_TRUE(Joint->IsBroken());
		// Both passes end with a single report of index 0. In the breakable pass it came from the
		// load and both manual breaks are silent; in the other the first manual break sends it.
		EXPECT_EQ(Listener->Broken, TArray<int32>({0}));
		// Joint and ball are removed so the next pass can put a new pair at the same spot.
		Joint->DestroyComponent();
		Ball->DestroyComponent();
	}
}

TEST_F(PhysicsAssetTest, ContentAssetsKeepTheGoodEntriesAndReportTheRest)
{
	const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "CsPhysicsAssetContent";
	std::filesystem::create_directories(Folder);
	// Three entries are bad on purpose: a second pelvis body, a body without a bone name, and a
	// joint whose head bone has no body. The rest must load despite them.
	const FString Json = TEXT(R"({
	"Type": "PhysicsAsset",
	"Bodies": [
		{"BoneName": "pelvis", "AggGeom": {"SphereElems": [{"Radius": 12}]}},
		{"BoneName": "spine", "AggGeom": {"SphylElems": [{"Center": [0, 0, 20], "Radius": 8, "Length": 30}]}, "PhysicsType": "PhysType_Kinematic"},
		{"BoneName": "pelvis", "AggGeom": {"SphereElems": [{"Radius": 1}]}},
		{"AggGeom": {}}
	],
	"Constraints": [
		{"ConstraintBone1": "spine", "ConstraintBone2": "pelvis", "ProfileInstance": {"Swing1LimitDegrees": 30, "TwistMotion": "ACM_Locked", "bLinearBreakable": true, "LinearBreakThreshold": 500}},
		{"ConstraintBone1": "head", "ConstraintBone2": "spine"}
	]
})");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Json, *FString((Folder / "PA_Test.json").string().c_str())));
	// Maps /PhysTest/ to the temporary folder, so the package path /PhysTest/PA_Test resolves to
	// PA_Test.json there.
	const FScopedMountPoint PhysTest(TEXT("/PhysTest/"), FString(Folder.string().c_str()) + TEXT("/"));

	UPhysicsAsset* Asset = FContentLoader::Get().LoadAsset<UPhysicsAsset>(TEXT("/PhysTest/PA_Test"));
	ASSERT_NE(Asset, nullptr);
	EXPECT_EQ(Asset->SkeletalBodySetups.Num(), 2);
	EXPECT_EQ(Asset->FindBodyIndex(FName(TEXT("spine"))), 1);
	const USkeletalBodySetup* SpineSetup = Asset->FindBodySetup(FName(TEXT("spine")));
	ASSERT_NE(SpineSetup, nullptr);
	ASSERT_EQ(SpineSetup->AggGeom.SphylElems.Num(), 1);
	EXPECT_EQ(SpineSetup->AggGeom.SphylElems[0].Length, 30.0f);
	EXPECT_EQ(SpineSetup->PhysicsType, PhysType_Kinematic);
	// Radius 12 rather than 1 shows that the first pelvis entry is kept and the duplicate dropped.
	EXPECT_EQ(Asset->FindBodySetup(FName(TEXT("pelvis")))->AggGeom.SphereElems[0].Radius, 12.0f);

	ASSERT_EQ(Asset->ConstraintSetup.Num(), 1);
	EXPECT_EQ(Asset->FindConstraintIndex(FName(TEXT("spine"))), 0);
	// The pair is given in reverse of the file's order, so a two-bone lookup must match either way
	// round.
	EXPECT_EQ(Asset->FindConstraintIndex(FName(TEXT("pelvis")), FName(TEXT("spine"))), 0);
	const FConstraintInstance& Joint = Asset->ConstraintSetup[0]->DefaultInstance;
	EXPECT_EQ(Joint.GetAngularSwing1Limit(), 30.0f);
	EXPECT_EQ(Joint.GetAngularTwistMotion(), ACM_Locked);
	EXPECT_TRUE(Joint.IsLinearBreakable());
	EXPECT_EQ(Joint.GetBreakThreshold(), 500.0f);

	// One error for each rejected entry: two bodies and one constraint.
	EXPECT_EQ(FContentLoader::Get().GetLoadErrors(TEXT("/PhysTest/PA_Test")).Num(), 3);
	std::error_code Error;
	// The error_code overload keeps a failed cleanup from throwing out of the test.
	std::filesystem::remove_all(Folder, Error);
}
