// Attachment of components and actors: the four attachment rules, sockets, detaching, absolute
// flags, children following their parent, refused attachments, and actor-level attachment.

#include "ActorTestTypes.h"
#include "TestWorld.h"

#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshSocket.h"

#include <gtest/gtest.h>

namespace AttachmentTestsPrivate
{
// Absolute tolerance shared by centimetres, scale factors, degrees and quaternion parts. Rotated
// positions pass through sines and cosines, so a value such as cos 90 comes out close to 0 rather
// than equal to it, and exact comparison would fail.
constexpr double Tolerance = 1.e-4;

// Checks each axis with a non-fatal EXPECT, so one bad vector reports all its wrong axes in one
// run. GoogleTest gives the line inside this helper as the place of failure, so What is what tells
// the reader which check in the test went wrong.
void ExpectVectorNear(const FVector& Actual, const FVector& Expected, const char* What)
{
	EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << What << " X; actual " << TCHAR_TO_UTF8(*Actual.ToString());
	EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << What << " Y; actual " << TCHAR_TO_UTF8(*Actual.ToString());
	EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance) << What << " Z; actual " << TCHAR_TO_UTF8(*Actual.ToString());
}

// Translation and scale go through the vector helper. Rotation is compared as a quaternion,
// because one orientation can be written as several sets of Euler angles; the rotators appear only
// in the message.
void ExpectTransformNear(const FTransform& Actual, const FTransform& Expected, const char* What)
{
	ExpectVectorNear(Actual.GetTranslation(), Expected.GetTranslation(), What);
	ExpectVectorNear(Actual.GetScale3D(), Expected.GetScale3D(), What);
	EXPECT_TRUE(Actual.GetRotation().Equals(Expected.GetRotation(), Tolerance)) << What << ": rotation " << TCHAR_TO_UTF8(*Actual.Rotator().ToString()) << " expected " << TCHAR_TO_UTF8(*Expected.Rotator().ToString());
}
}

// GoogleTest builds a new fixture object for each test, so no actor or attachment carries over
// from one test to the next. The tests hold actors as raw pointers; the world made here has to
// outlive their use.
class ActorAttachmentTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		// A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use World
		// without checking it again.
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
	}

	// Ends the world at a fixed point, before the fixture's destructor. GoogleTest also calls this
	// after a failed SetUp.
	void TearDown() override { World.Reset(); }

	// The actor starts without a parent, so Transform is both its world transform and the relative
	// transform of its root.
	AActorTestPlainActor* SpawnPlain(const FTransform& Transform)
	{
		return World->Spawn<AActorTestPlainActor>(AActorTestPlainActor::StaticClass(), Transform);
	}

	// A mesh whose socket "Muzzle" sits 50 forward and 10 up, turned 90 degrees to the right.
	UStaticMesh* MakeMeshWithSocket()
	{
		UStaticMesh* StaticMesh = NewObject<UStaticMesh>(GetTransientPackageAsObject());
		// The mesh is the socket's outer, which ties the socket to the mesh it is then added to.
		UStaticMeshSocket* Socket = NewObject<UStaticMeshSocket>(StaticMesh);
		Socket->SocketName = TEXT("Muzzle");
		Socket->RelativeLocation = FVector(50.0, 0.0, 10.0);
		// FRotator takes pitch, yaw, roll, so the 90 is a yaw and the socket's forward axis points
		// along the mesh's +Y.
		Socket->RelativeRotation = FRotator(0.0, 90.0, 0.0);
		StaticMesh->AddSocket(Socket);
		return StaticMesh;
	}

	TUniquePtr<FTestWorld> World;
};

// Runs each rule on the same pair of transforms and compares both the world and the relative
// result. KeepRelative and the snap rules change where the child is in the world; KeepWorld
// changes the relative transform instead.
TEST_F(ActorAttachmentTest, EachRuleSetsTheRelativeTransformItPromises)
{
	using namespace AttachmentTestsPrivate;
	// Location, rotation and scale all differ from identity and from the child's, so a rule that
	// mixes up or forgets one part gives a visibly different result.
	const FTransform ParentTransform(FRotator(0.0, 90.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(2.0));
	const FTransform ChildWorld(FRotator(0.0, 45.0, 0.0), FVector(0.0, 100.0, 50.0), FVector(3.0));
	// The child's relative transform equals its world transform before attaching (no parent).
	struct FCase
	{
		const char* Name;
		FAttachmentTransformRules Rules;
		FTransform ExpectedWorld;
	};
	// FTransform products apply the left side first. For KeepRelative the child's (0, 100, 50) is
	// doubled to (0, 200, 100), turned by 90 degrees to (-200, 0, 100) and moved to (-100, 0,
	// 100), with yaw 135 and scale 6. The snap rule without scale keeps world scale 3, which makes
	// the relative scale 1.5.
	const FCase Cases[] = {
		{"KeepRelative", FAttachmentTransformRules::KeepRelativeTransform, ChildWorld * ParentTransform},
		{"KeepWorld", FAttachmentTransformRules::KeepWorldTransform, ChildWorld},
		{"SnapNotIncludingScale", FAttachmentTransformRules::SnapToTargetNotIncludingScale, FTransform(ParentTransform.GetRotation(), ParentTransform.GetTranslation(), ChildWorld.GetScale3D())},
		{"SnapIncludingScale", FAttachmentTransformRules::SnapToTargetIncludingScale, ParentTransform},
	};
	for (const FCase& Case : Cases)
	{
		// A new pair for each case, because an attachment left from the previous rule would change
		// the starting relative transform.
		AActorTestPlainActor* Parent = SpawnPlain(ParentTransform);
		AActorTestPlainActor* Child = SpawnPlain(ChildWorld);
		ASSERT_TRUE(Parent && Child);
		ASSERT_TRUE(Child->AttachToActor(Parent, Case.Rules)) << Case.Name;

		ExpectTransformNear(Child->GetActorTransform(), Case.ExpectedWorld, Case.Name);
		// The expected relative transform is worked back from the world one. For KeepWorld the
		// offset (-100, 100, 50) is turned back to (100, 100, 50) and halved to (50, 50, 25), with
		// yaw -45 and scale 1.5.
		ExpectTransformNear(Child->GetRootComponent()->GetRelativeTransform(), Case.ExpectedWorld.GetRelativeTransform(ParentTransform), Case.Name);
		EXPECT_EQ(Child->GetAttachParentActor(), Parent) << Case.Name;
		// The link is stored at both ends, so the parent's list is checked as well as the child's
		// parent.
		EXPECT_TRUE(Parent->GetRootComponent()->GetAttachChildren().Contains(Child->GetRootComponent())) << Case.Name;
	}
}

// Builds a chain of three actors, moves and scales only the top one, and expects the change to
// reach the bottom through the unchanged relative transforms.
TEST_F(ActorAttachmentTest, ChildrenFollowTheirParentDownTheTree)
{
	using namespace AttachmentTestsPrivate;
	AActorTestPlainActor* Parent = SpawnPlain(FTransform::Identity);
	AActorTestPlainActor* Child = SpawnPlain(FTransform(FVector(10.0, 0.0, 0.0)));
	// Given in world space: since the child stands at (10, 0, 0), KeepWorld leaves the grandchild
	// with a relative offset of (0, 0, 5).
	AActorTestPlainActor* GrandChild = SpawnPlain(FTransform(FVector(10.0, 0.0, 5.0)));
	ASSERT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));
	ASSERT_TRUE(GrandChild->AttachToActor(Child, FAttachmentTransformRules::KeepWorldTransform));

	Parent->SetActorLocationAndRotation(FVector(0.0, 0.0, 100.0), FRotator(0.0, 90.0, 0.0));

	// Yaw 90 turns +X into +Y.
	ExpectVectorNear(Child->GetActorLocation(), FVector(0.0, 10.0, 100.0), "child");
	// The grandchild adds its own 5 up to the child's new place: 100 + 5 = 105. Yaw does not
	// affect that vertical offset.
	ExpectVectorNear(GrandChild->GetActorLocation(), FVector(0.0, 10.0, 105.0), "grandchild");
	EXPECT_NEAR(GrandChild->GetActorRotation().Yaw, 90.0, Tolerance);
	// The relative transforms did not change; only the world ones did.
	ExpectVectorNear(Child->GetRootComponent()->GetRelativeLocation(), FVector(10.0, 0.0, 0.0), "child relative");

	Parent->SetActorScale3D(FVector(2.0));
	// The parent's scale stretches the child's offset from 10 to 20, while the parent's own
	// location stays where it was.
	ExpectVectorNear(Child->GetActorLocation(), FVector(0.0, 20.0, 100.0), "scaled child");
	// Both lower actors keep relative scale 1, so the 2 is passed down once for the whole chain
	// and does not grow with depth.
	ExpectVectorNear(GrandChild->GetActorScale3D(), FVector(2.0), "scaled grandchild");

	TArray<AActor*> Direct;
	// With the default arguments the search stops at direct children, so the grandchild must be
	// absent.
	Parent->GetAttachedActors(Direct);
	EXPECT_EQ(Direct, TArray<AActor*>({Child}));
	TArray<AActor*> All;
	// The first flag empties the array beforehand, the second makes the search go down the whole
	// tree.
	Parent->GetAttachedActors(All, true, true);
	EXPECT_EQ(All.Num(), 2);
	EXPECT_TRUE(All.Contains(GrandChild));
	// Being attached counts through intermediate parents too, unlike the direct parent link.
	EXPECT_TRUE(GrandChild->IsAttachedTo(Parent));
}

// Follows one attachment from the socket's own coordinates to the world, then through a turn of
// the holder and a change of socket name.
TEST_F(ActorAttachmentTest, SocketsPlaceChildrenAndFallBackToTheComponent)
{
	using namespace AttachmentTestsPrivate;
	AActorTestActor* Holder = World->Spawn<AActorTestActor>(AActorTestActor::StaticClass(), FTransform(FVector(100.0, 0.0, 0.0)));
	ASSERT_TRUE(Holder);
	// Sockets are looked up on the mesh asset, so it must be assigned before the queries below can
	// find Muzzle.
	Holder->Mesh->SetStaticMesh(MakeMeshWithSocket());
	const FName Muzzle(TEXT("Muzzle"));

	EXPECT_TRUE(Holder->Mesh->DoesSocketExist(Muzzle));
	EXPECT_FALSE(Holder->Mesh->DoesSocketExist(TEXT("Barrel")));
	EXPECT_EQ(Holder->Mesh->GetAllSocketNames(), TArray<FName>({Muzzle}));
	// The holder stands unrotated at X 100, so the socket's offset simply adds up: 100 + 50 = 150.
	ExpectVectorNear(Holder->Mesh->GetSocketLocation(Muzzle), FVector(150.0, 0.0, 10.0), "socket world");
	ExpectVectorNear(Holder->Mesh->GetSocketTransform(Muzzle, RTS_Component).GetTranslation(), FVector(50.0, 0.0, 10.0), "socket in component space");
	// Actor space gives the same numbers as component space because this mesh sits on the actor's
	// root without an offset.
	ExpectVectorNear(Holder->Mesh->GetSocketTransform(Muzzle, RTS_Actor).GetTranslation(), FVector(50.0, 0.0, 10.0), "socket in actor space");
	// An unknown socket is the component itself.
	ExpectVectorNear(Holder->Mesh->GetSocketLocation(TEXT("Barrel")), FVector(100.0, 0.0, 0.0), "unknown socket");

	AActorTestPlainActor* Attachment = SpawnPlain(FTransform::Identity);
	ASSERT_TRUE(Attachment->AttachToComponent(Holder->Mesh, FAttachmentTransformRules::SnapToTargetNotIncludingScale, Muzzle));
	EXPECT_EQ(Attachment->GetAttachParentSocketName(), Muzzle);
	// Snapping zeroes the relative location and rotation against the socket, so the actor takes
	// the socket's place and its yaw of 90.
	ExpectVectorNear(Attachment->GetActorLocation(), FVector(150.0, 0.0, 10.0), "snapped to socket");
	EXPECT_NEAR(Attachment->GetActorRotation().Yaw, 90.0, Tolerance);

	// Turning the holder swings the socket, and the attachment with it.
	Holder->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	// The socket offset (50, 0, 10) turns into (0, 50, 10) and is added to the holder's (100, 0,
	// 0). The yaws add up as well, 90 from the holder and 90 from the socket.
	ExpectVectorNear(Attachment->GetActorLocation(), FVector(100.0, 50.0, 10.0), "after the holder turned");
	EXPECT_NEAR(Attachment->GetActorRotation().Yaw, 180.0, Tolerance);

	// Moving to another socket name keeps the parent.
	Attachment->GetRootComponent()->SetAttachSocketName(NAME_None);
	// The relative location, zero since the snap, is kept and now measured from the component. The
	// world location therefore jumps from the socket to the component's origin.
	ExpectVectorNear(Attachment->GetActorLocation(), FVector(100.0, 0.0, 0.0), "on the component itself");
}

// Gives two children the same relative transform, then detaches one by each rule, so that any
// difference afterwards comes from the rule alone.
TEST_F(ActorAttachmentTest, DetachKeepsWorldOrRelativeAsAsked)
{
	using namespace AttachmentTestsPrivate;
	const FTransform ParentTransform(FRotator(0.0, 90.0, 0.0), FVector(100.0, 0.0, 0.0));
	AActorTestPlainActor* Parent = SpawnPlain(ParentTransform);
	AActorTestPlainActor* KeepsWorld = SpawnPlain(FTransform::Identity);
	AActorTestPlainActor* KeepsRelative = SpawnPlain(FTransform::Identity);
	const FTransform Relative(FRotator(0.0, 10.0, 0.0), FVector(20.0, 0.0, 0.0));
	for (AActorTestPlainActor* Child : {KeepsWorld, KeepsRelative})
	{
		ASSERT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::KeepRelativeTransform));
		// Set after attaching, so it is read in the parent's space: (20, 0, 0) becomes (0, 20, 0)
		// and lands at (100, 20, 0) with yaw 100.
		Child->SetActorRelativeTransform(Relative);
	}
	// Taken before the detach, as the reference for the checks after it.
	const FTransform WorldWhileAttached = KeepsWorld->GetActorTransform();
	ExpectTransformNear(WorldWhileAttached, Relative * ParentTransform, "attached");

	KeepsWorld->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	EXPECT_EQ(KeepsWorld->GetAttachParentActor(), nullptr);
	// Detaching must take out just the one child; its sibling stays in the parent's list.
	EXPECT_EQ(Parent->GetRootComponent()->GetAttachChildren(), TArray<USceneComponent*>({KeepsRelative->GetRootComponent()}));
	KeepsRelative->DetachFromActor(FDetachmentTransformRules::KeepRelativeTransform);
	EXPECT_TRUE(Parent->GetRootComponent()->GetAttachChildren().IsEmpty());
	ExpectTransformNear(KeepsWorld->GetActorTransform(), WorldWhileAttached, "detached keeping world");
	// Without a parent the kept relative transform is the world transform.
	ExpectTransformNear(KeepsRelative->GetActorTransform(), Relative, "detached keeping relative");

	// A detached child no longer follows.
	Parent->SetActorLocation(FVector(0.0, 0.0, 500.0));
	// If the link still had an effect, the child would now be at (0, 20, 500).
	ExpectTransformNear(KeepsWorld->GetActorTransform(), WorldWhileAttached, "after the parent moved");
}

// Each flag makes one part of the relative transform count as a world value, while the other parts
// still combine with the parent.
TEST_F(ActorAttachmentTest, AbsoluteFlagsIgnoreThatPartOfTheParent)
{
	using namespace AttachmentTestsPrivate;
	// With this parent a normal child at (10, 0, 0) is scaled to 20, turned onto +Y and placed at
	// (100, 20, 0), with yaw 30 + 90 = 120. The "scale" case keeps that location: the flag frees
	// the child's own scale, not its offset, from the parent's scale.
	AActorTestPlainActor* Parent = SpawnPlain(FTransform(FRotator(0.0, 90.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(2.0)));
	struct FCase
	{
		const char* Name;
		bool bLocation;
		bool bRotation;
		bool bScale;
		FVector ExpectedLocation;
		double ExpectedYaw;
		FVector ExpectedScale;
	};
	// Relative: location (10, 0, 0), yaw 30, scale 1.
	const FCase Cases[] = {
		{"none", false, false, false, FVector(100.0, 20.0, 0.0), 120.0, FVector(2.0)},
		{"location", true, false, false, FVector(10.0, 0.0, 0.0), 120.0, FVector(2.0)},
		{"rotation", false, true, false, FVector(100.0, 20.0, 0.0), 30.0, FVector(2.0)},
		{"scale", false, false, true, FVector(100.0, 20.0, 0.0), 120.0, FVector(1.0)},
		{"all", true, true, true, FVector(10.0, 0.0, 0.0), 30.0, FVector(1.0)},
	};
	for (const FCase& Case : Cases)
	{
		AActorTestPlainActor* Child = SpawnPlain(FTransform::Identity);
		USceneComponent* ChildRoot = Child->GetRootComponent();
		ChildRoot->SetAbsolute(Case.bLocation, Case.bRotation, Case.bScale);
		ASSERT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::KeepRelativeTransform));
		// Set after attaching, so the same relative numbers are in force in each case, whatever
		// the attach did.
		ChildRoot->SetRelativeLocationAndRotation(FVector(10.0, 0.0, 0.0), FRotator(0.0, 30.0, 0.0));

		ExpectVectorNear(ChildRoot->GetComponentLocation(), Case.ExpectedLocation, Case.Name);
		// Both angles are brought into one range first, so headings that differ by a full turn
		// compare as equal.
		EXPECT_NEAR(FRotator::NormalizeAxis(ChildRoot->GetComponentRotation().Yaw), FRotator::NormalizeAxis(Case.ExpectedYaw), Tolerance) << Case.Name;
		ExpectVectorNear(ChildRoot->GetComponentScale(), Case.ExpectedScale, Case.Name);
		EXPECT_EQ(ChildRoot->IsUsingAbsoluteLocation(), Case.bLocation);

		// Setting the world location of an absolute-location child sets its relative location as is.
		ChildRoot->SetWorldLocation(FVector(1.0, 2.0, 3.0));
		ExpectVectorNear(ChildRoot->GetComponentLocation(), FVector(1.0, 2.0, 3.0), Case.Name);
		// Other children store the point in parent space: (1, 2, 3) becomes (1, 49.5, 1.5) here,
		// after taking off 100, turning back and halving. Relative and world location agree only
		// under the flag.
		if (Case.bLocation)
		{
			ExpectVectorNear(ChildRoot->GetRelativeLocation(), FVector(1.0, 2.0, 3.0), Case.Name);
		}
	}
}

// The rotation exists as a stored rotator and as part of the computed world transform. This test
// drives the two apart and checks that the rotator is what counts.
TEST_F(ActorAttachmentTest, TheRotatorAsWrittenIsTheOneTheTransformUses)
{
	// The relative rotator may be written directly (content, code): the next update and the next
	// move go by what it says then, not by an earlier value.
	using namespace AttachmentTestsPrivate;
	AActorTestPlainActor* Actor = SpawnPlain(FTransform::Identity);
	USceneComponent* Root = Actor->GetRootComponent();
	Root->SetRelativeRotation(FRotator(0.0, 30.0, 0.0));
	Root->SetWorldLocation(FVector(10.0, 0.0, 0.0));
	// The actor has no parent, so relative and world yaw are the same number, and a move of
	// location alone must leave it at 30.
	EXPECT_NEAR(Root->GetComponentRotation().Yaw, 30.0, Tolerance);

	Root->SetRelativeRotation_Direct(FRotator(0.0, 60.0, 0.0));
	// The direct write changes the stored rotator without refreshing the world transform, so the
	// update has to be asked for.
	Root->UpdateComponentToWorld();
	EXPECT_NEAR(Root->GetComponentRotation().Yaw, 60.0, Tolerance);
	// A move that keeps that rotation keeps it.
	Root->SetWorldLocationAndRotation(FVector(20.0, 0.0, 0.0), FRotator(0.0, 60.0, 0.0).Quaternion());
	EXPECT_NEAR(Root->GetRelativeRotation().Yaw, 60.0, Tolerance);
	EXPECT_NEAR(Root->GetComponentRotation().Yaw, 60.0, Tolerance);
	ExpectVectorNear(Root->GetComponentLocation(), FVector(20.0, 0.0, 0.0), "moved");

	// Written again and then moved to the old rotation: the move turns it back.
	Root->SetRelativeRotation_Direct(FRotator(0.0, 90.0, 0.0));
	// There is no update between the write and this move, so the last computed world rotation is
	// still 60, equal to the target. Comparing the target with that alone would look like no
	// change and leave the rotator at 90.
	Root->SetWorldLocationAndRotation(FVector(30.0, 0.0, 0.0), FRotator(0.0, 60.0, 0.0).Quaternion());
	EXPECT_NEAR(Root->GetRelativeRotation().Yaw, 60.0, Tolerance);
	EXPECT_NEAR(Root->GetComponentRotation().Yaw, 60.0, Tolerance);
}

// A refused attach returns false and must leave the existing links as they were, so the tree is
// checked again after the refusals.
TEST_F(ActorAttachmentTest, InvalidAttachmentsAreRefusedAndChangeNothing)
{
	AActorTestPlainActor* Parent = SpawnPlain(FTransform::Identity);
	AActorTestPlainActor* Child = SpawnPlain(FTransform(FVector(5.0, 0.0, 0.0)));
	ASSERT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));
	USceneComponent* ParentRoot = Parent->GetRootComponent();
	USceneComponent* ChildRoot = Child->GetRootComponent();

	EXPECT_FALSE(ParentRoot->AttachToComponent(ParentRoot, FAttachmentTransformRules::KeepWorldTransform));
	// The child already hangs below this parent, so accepting would close a loop that a walk up or
	// down the tree could not leave.
	EXPECT_FALSE(ParentRoot->AttachToComponent(ChildRoot, FAttachmentTransformRules::KeepWorldTransform)) << "a cycle";
	EXPECT_FALSE(ChildRoot->AttachToComponent(nullptr, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_EQ(ParentRoot->GetAttachParent(), nullptr);
	// A null parent is refused rather than taken as a request to detach.
	EXPECT_EQ(ChildRoot->GetAttachParent(), ParentRoot);

	// A static component cannot hang below a movable one.
	AActorTestPlainActor* Fixed = SpawnPlain(FTransform::Identity);
	// Actor attachment goes through the root components, so the mobility of the root is what
	// decides.
	Fixed->GetRootComponent()->SetMobility(EComponentMobility::Static);
	EXPECT_FALSE(Fixed->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_EQ(Fixed->GetAttachParentActor(), nullptr);

	// Attaching again to the same parent and socket changes nothing.
	EXPECT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::SnapToTargetIncludingScale));
	// Doing the snap would have put the child at the parent's origin, (0, 0, 0). Staying at X 5
	// shows that the rule was not applied, although the call reports success.
	EXPECT_EQ(Child->GetActorLocation(), FVector(5.0, 0.0, 0.0));
	// The child must not be entered in the parent's list a second time.
	EXPECT_EQ(ParentRoot->GetAttachChildren().Num(), 1);
}

// After spawning, the components form the chain Root, Mesh, Trigger, which the checks read from
// both ends before the middle link is taken out.
TEST_F(ActorAttachmentTest, ConstructorAttachmentsHappenAtRegistration)
{
	using namespace AttachmentTestsPrivate;
	AActorTestActor* Actor = World->Spawn<AActorTestActor>(AActorTestActor::StaticClass(), FTransform(FVector(0.0, 0.0, 50.0)));
	ASSERT_TRUE(Actor);
	EXPECT_EQ(Actor->Mesh->GetAttachParent(), Actor->Root);
	EXPECT_EQ(Actor->Trigger->GetAttachParent(), Actor->Mesh);
	EXPECT_EQ(Actor->Root->GetAttachChildren(), TArray<USceneComponent*>({Actor->Mesh}));

	TArray<USceneComponent*> Descendants;
	Actor->Root->GetChildrenComponents(true, Descendants);
	// The recursive search lists a parent before its child, and the comparison depends on that
	// order.
	EXPECT_EQ(Descendants, TArray<USceneComponent*>({Actor->Mesh, Actor->Trigger}));
	ExpectVectorNear(Actor->Trigger->GetComponentLocation(), FVector(0.0, 0.0, 50.0), "trigger");

	// Destroying the mesh alone hands its children to its parent, keeping them in place.
	Actor->Trigger->SetRelativeLocation(FVector(0.0, 0.0, 10.0));
	Actor->Mesh->DestroyComponent();
	EXPECT_EQ(Actor->Trigger->GetAttachParent(), Actor->Root);
	// The actor stands at Z 50 and the trigger 10 above the mesh, so it must remain at 60 once it
	// hangs below the root.
	ExpectVectorNear(Actor->Trigger->GetComponentLocation(), FVector(0.0, 0.0, 60.0), "trigger after its parent went");
}

// The child survives its parent and keeps its world place, which means that its relative transform
// has to be rewritten during the destruction.
TEST_F(ActorAttachmentTest, DestroyingAParentDetachesItsChildrenWhereTheyAre)
{
	using namespace AttachmentTestsPrivate;
	AActorTestPlainActor* Parent = SpawnPlain(FTransform(FVector(100.0, 0.0, 0.0)));
	AActorTestPlainActor* Child = SpawnPlain(FTransform(FVector(110.0, 0.0, 0.0)));
	ASSERT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));

	ASSERT_TRUE(Parent->Destroy());
	EXPECT_EQ(Child->GetAttachParentActor(), nullptr);
	// While attached, its relative location was (10, 0, 0). Keeping that value instead of the
	// world one would leave the orphan at X 10.
	ExpectVectorNear(Child->GetActorLocation(), FVector(110.0, 0.0, 0.0), "orphan");
	// Runs a frame after the destruction, so that the child is also checked once the world has
	// moved on without its parent.
	World->Step();
	EXPECT_TRUE(IsValid(Child));
}
