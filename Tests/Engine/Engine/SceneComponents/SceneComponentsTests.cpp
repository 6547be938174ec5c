// Scene components in a running world: a spring arm shortened by a real sweep at a wall and
// lagging behind its owner, instanced meshes queried by sphere, lights and labels set by code and
// loaded from a blueprint.

#include "SceneComponentsTestTypes.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"

#include "Components/InstancedStaticMeshComponent.h"
#include "Components/PointLightComponent.h"
#include "Components/SphereComponent.h"
#include "Components/SpotLightComponent.h"
#include "Components/TextRenderComponent.h"
#include "GameFramework/Controller.h"
#include "Engine/StaticMesh.h"

#include <gtest/gtest.h>

namespace
{
// Copies the converted text into a std::string, because the buffer behind TCHAR_TO_UTF8 lasts only
// until the end of the full expression.
std::string ToString(const FVector& V)
{
	return TCHAR_TO_UTF8(*V.ToString());
}
}

// Gives each test a world of its own without a player. Time passes in it when a test calls Step,
// so a test sets its components up first, steps, and then reads the result.
class SceneComponentsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		// A fatal failure in SetUp makes gtest skip the test body, so the tests can use World
		// without checking it again.
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
	}

	void TearDown() override
	{
		// The world goes first, while the fixture still exists; the raw actor and component
		// pointers in a test body must not be kept beyond that test.
		World.Reset();
	}

	TUniquePtr<FTestWorld> World;
};

TEST_F(SceneComponentsTest, ASpringArmShortensToTheFirstBlockOnItsProbeChannel)
{
	// The arm points along +X from (0, 0, 100), so its end hangs back towards -X. The wall's near
	// face is at X = -190; a probe of radius 12 stops with its centre 12 short of it.
	struct FCase
	{
		const char* Name;
		bool bWall;
		bool bCollisionTest;
		bool bWallIgnoresProbe;
		FVector SocketOffset;
		// World space. The actor is unrotated, so a socket offset of (0, 0, 50) in the arm's frame
		// simply raises the end from Z = 100 to Z = 150.
		FVector ExpectedEnd;
		bool bExpectFixed;
	};
	const FCase Cases[] = {
		{"nothing behind", false, true, false, FVector::ZeroVector, FVector(-300, 0, 100), false},
		{"a wall behind", true, true, false, FVector::ZeroVector, FVector(-178, 0, 100), true},
		{"collision test off", true, false, false, FVector::ZeroVector, FVector(-300, 0, 100), false},
		{"a wall that ignores the probe channel", true, true, true, FVector::ZeroVector, FVector(-300, 0, 100), false},
		{"socket offset in the arm's frame", false, true, false, FVector(0, 0, 50), FVector(-300, 0, 150), false},
	};
	for (const FCase& Case : Cases)
	{
		ASceneTestWall* Wall = nullptr;
		if (Case.bWall)
		{
			// Spawned before the arm, so the wall already stands there when the arm is first
			// stepped.
			Wall = World->Spawn<ASceneTestWall>(ASceneTestWall::StaticClass(), FTransform(FVector(-200, 0, 100)));
			ASSERT_NE(Wall, nullptr);
			if (Case.bWallIgnoresProbe)
			{
				// Changes the response to this one channel and leaves the rest of the BlockAll
				// profile, so the case shows that the arm sweeps on its probe channel and not
				// against everything that blocks.
				Wall->Box->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
			}
		}
		ASceneTestArmActor* Actor = World->Spawn<ASceneTestArmActor>(ASceneTestArmActor::StaticClass(), FTransform(FVector(0, 0, 100)));
		ASSERT_NE(Actor, nullptr);
		USpringArmComponent* Arm = Actor->Arm;
		// The expected ends below are worked out from this default length: 0 - 300 = -300.
		EXPECT_FLOAT_EQ(Arm->TargetArmLength, 300.0f) << Case.Name;
		// The settings go in before the step, since the arm works out its end when it ticks.
		Arm->bDoCollisionTest = Case.bCollisionTest;
		Arm->SocketOffset = Case.SocketOffset;

		World->Step();
		const FVector End = Arm->GetSocketLocation(USpringArmComponent::SocketName);
		EXPECT_TRUE(End.Equals(Case.ExpectedEnd, 0.05)) << Case.Name << ": " << ToString(End);
		// Tip hangs on the socket, so it has to agree with it far more closely than the end has to
		// agree with the worked-out position.
		EXPECT_TRUE(Actor->Tip->GetComponentLocation().Equals(End, 1e-6)) << Case.Name << ": the child sits at the end";
		EXPECT_EQ(Arm->IsCollisionFixApplied(), Case.bExpectFixed) << Case.Name;
		// The unfixed position is where the end would be without the sweep, so it stays at X =
		// -300 even in the case where the wall holds the real end at X = -178.
		EXPECT_TRUE(Arm->GetUnfixedCameraPosition().Equals(FVector(-300, 0, 100) + Case.SocketOffset, 0.05)) << Case.Name;
		EXPECT_TRUE(Arm->DoesSocketExist(USpringArmComponent::SocketName)) << Case.Name;

		// Moving the wall away lets the arm out again on the next tick.
		if (Wall)
		{
			Wall->SetActorLocation(FVector(-2000, 0, 100));
			World->Step();
			// Also holds for the walls that never blocked: their arms were at full length before
			// and must stay there.
			EXPECT_NEAR(Arm->GetSocketLocation(USpringArmComponent::SocketName).X, -300.0, 0.05) << Case.Name;
			Wall->Destroy();
		}
		// The cases share one world and spawn in the same place, so each one removes its actors
		// before the next begins.
		Actor->Destroy();
		World->Step();
	}
}

// Moves the owner in one jump and looks at the arm's end twice: after one frame, when a lagging
// arm must be on its way, and after 120 more, when it must have arrived.
TEST_F(SceneComponentsTest, ASpringArmWithLagTrailsItsOwnerAndCatchesUp)
{
	struct FCase
	{
		const char* Name;
		bool bLocationLag;
		bool bRotationLag;
		FVector NewLocation;
		FRotator NewRotation;
	};
	const FCase Cases[] = {
		{"no lag", false, false, FVector(0, 300, 100), FRotator(0, 90, 0)},
		{"location lag", true, false, FVector(0, 300, 100), FRotator::ZeroRotator},
		{"rotation lag", false, true, FVector(0, 0, 100), FRotator(0, 90, 0)},
	};
	for (const FCase& Case : Cases)
	{
		ASceneTestArmActor* Actor = World->Spawn<ASceneTestArmActor>(ASceneTestArmActor::StaticClass(), FTransform(FVector(0, 0, 100)));
		ASSERT_NE(Actor, nullptr);
		USpringArmComponent* Arm = Actor->Arm;
		Arm->bDoCollisionTest = false;
		Arm->bEnableCameraLag = Case.bLocationLag;
		Arm->bEnableCameraRotationLag = Case.bRotationLag;
		// Lets the arm settle at the old place first. Without this step there would be no earlier
		// position to trail from, and Start would not be the settled end.
		World->Step();

		const FVector Start = Arm->GetSocketLocation(USpringArmComponent::SocketName);
		Actor->SetActorLocationAndRotation(Case.NewLocation, Case.NewRotation);
		// The arm hangs opposite to the facing. With location lag that is (0, 300, 100) - (300, 0,
		// 0) = (-300, 300, 100); with rotation lag the facing is +Y and the goal is (0, -300,
		// 100).
		const FVector Goal = Case.NewLocation - Case.NewRotation.Vector() * 300.0;
		World->Step();
		const FVector AfterOne = Arm->GetSocketLocation(USpringArmComponent::SocketName);
		if (!Case.bLocationLag && !Case.bRotationLag)
		{
			EXPECT_TRUE(AfterOne.Equals(Goal, 0.05)) << Case.Name << ": " << ToString(AfterOne);
			EXPECT_NEAR(Actor->Tip->GetComponentRotation().Yaw, Case.NewRotation.Yaw, 1e-3) << Case.Name;
		}
		else
		{
			// At speed 10 one frame of 1/60 s covers a sixth of the way.
			const double Covered = (AfterOne - Start).Size() / (Goal - Start).Size();
			// The share is measured in a straight line. With location lag it is 50 of 300, about
			// 0.17. With rotation lag a sixth of 90 degrees is 15, a chord of about 78 against one
			// of about 424, or 0.18. The wide band accepts both but fails an arm that stands still
			// or jumps to the goal.
			EXPECT_GT(Covered, 0.05) << Case.Name << ": " << ToString(AfterOne);
			EXPECT_LT(Covered, 0.5) << Case.Name << ": " << ToString(AfterOne);
		}
		// Each frame leaves five sixths of the remaining way, so after 120 frames practically
		// nothing of the 300 units is left.
		World->Step(120);
		EXPECT_TRUE(Arm->GetSocketLocation(USpringArmComponent::SocketName).Equals(Goal, 0.5)) << Case.Name << ": caught up";
		EXPECT_NEAR(Actor->Tip->GetComponentRotation().Yaw, Case.NewRotation.Yaw, 0.1) << Case.Name;
		Actor->Destroy();
		World->Step();
	}
}

TEST_F(SceneComponentsTest, ASpringArmOnAPawnPointsAlongItsControllersView)
{
	ASceneTestArmPawn* Pawn = World->Spawn<ASceneTestArmPawn>(ASceneTestArmPawn::StaticClass(), FTransform(FVector(0, 0, 100)));
	ASSERT_NE(Pawn, nullptr);
	USpringArmComponent* Arm = Pawn->Arm;
	// Looking 30 degrees down lifts the arm's end: the view's Z is -0.5, so the end is at 100 +
	// 0.5 * 300 = 250, and about -184 in both X and Y.
	const FRotator View(-30, 45, 0);
	struct FCase
	{
		const char* Name;
		bool bPossessed;
		bool bInheritPitch;
		FRotator ExpectedRotation;
	};
	// In order: the pawn is possessed from the second case on.
	const FCase Cases[] = {
		{"without a controller: the pawn's own rotation", false, true, FRotator::ZeroRotator},
		{"the controller's view", true, true, View},
		{"pitch not inherited", true, false, FRotator(0, 45, 0)},
	};
	// Kept outside the loop so that the pawn is possessed once and stays possessed. Moving the
	// first case further down would run it with a controller.
	AController* Controller = nullptr;
	for (const FCase& Case : Cases)
	{
		if (Case.bPossessed && !Controller)
		{
			Controller = World->Spawn<AController>(AController::StaticClass());
			ASSERT_NE(Controller, nullptr);
			Controller->Possess(Pawn);
			// Set after Possess, so nothing that possessing does to the control rotation can
			// replace the view.
			Controller->SetControlRotation(View);
		}
		Arm->bInheritPitch = Case.bInheritPitch;
		World->Step();
		EXPECT_TRUE(Arm->GetTargetRotation().Equals(Case.ExpectedRotation, 1e-3)) << Case.Name;
		// Computed from the expected rotation and not from the arm's own answer, so the rotation
		// and the end's position are checked independently.
		const FVector Expected = FVector(0, 0, 100) - Case.ExpectedRotation.Vector() * 300.0;
		const FVector End = Arm->GetSocketLocation(USpringArmComponent::SocketName);
		EXPECT_TRUE(End.Equals(Expected, 0.05)) << Case.Name << ": " << ToString(End);
	}
}

TEST_F(SceneComponentsTest, ASpheresBoundsFollowItsMovesTurnedOrNotAtAnyScale)
{
	// Every move updates the bounds; unturned spheres take a shorter way to the same values as
	// the general transform of the sphere's box.
	AActor* Owner = World->Spawn<AActor>(AActor::StaticClass(), FTransform(FVector(0, 0, 100)));
	ASSERT_NE(Owner, nullptr);
	USphereComponent* Sphere = NewObject<USphereComponent>(Owner, TEXT("Sphere"));
	Sphere->SetSphereRadius(12.5f);
	Owner->SetRootComponent(Sphere);
	// A component made with NewObject has to be registered by hand before it takes part in the
	// world.
	Sphere->RegisterComponent();
	struct FCase
	{
		const char* Name;
		FQuat Rotation;
		FVector Scale;
	};
	const FCase Cases[] = {
		{"unturned", FQuat::Identity, FVector(1, 1, 1)},
		{"unturned, scaled unevenly", FQuat::Identity, FVector(2, 0.5, 3)},
		{"unturned, mirrored", FQuat::Identity, FVector(-1.5, 1, -2)},
		{"turned", FQuat(FVector(0, 0, 1), 0.7), FVector(1, 1, 1)},
		{"turned and scaled", FQuat(FVector(1, 1, 0).GetSafeNormal(), 1.1), FVector(2, 1, 0.5)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The scale goes first, so the bounds left by the move below reflect both the case's scale
		// and its rotation.
		Sphere->SetWorldScale3D(Case.Scale);
		// The first argument is a delta, so the sphere drifts on by (30, -20, 5) with each case,
		// while the rotation is absolute. The expected value is taken from the transform reached,
		// so the drift does not matter.
		Sphere->MoveComponent(FVector(30, -20, 5), Case.Rotation, true);
		const FTransform& Placed = Sphere->GetComponentTransform();
		// The general way: a local box of half size 12.5 put through the whole transform. Unturned
		// with scale (2, 0.5, 3) it gives half sizes (25, 6.25, 37.5) and a sphere radius of 37.5,
		// from the largest scale.
		const FBoxSphereBounds Expected = FBoxSphereBounds(FVector::ZeroVector, FVector(12.5), 12.5).TransformBy(Placed);
		// These comparisons are exact, with no tolerance: the shorter way has to give the same
		// numbers, not merely close ones.
		EXPECT_EQ(Sphere->Bounds.Origin, Expected.Origin) << ToString(Sphere->Bounds.Origin);
		EXPECT_EQ(Sphere->Bounds.BoxExtent, Expected.BoxExtent) << ToString(Sphere->Bounds.BoxExtent);
		EXPECT_EQ(Sphere->Bounds.SphereRadius, Expected.SphereRadius);
		// A mirrored scale must not turn an extent negative: -1.5 has to give 18.75, not -18.75.
		EXPECT_GT(Sphere->Bounds.BoxExtent.GetMin(), 0.0);
	}
	Owner->Destroy();
}

TEST_F(SceneComponentsTest, InstancesAreFoundInASphereByTheirMeshBounds)
{
	ASceneTestInstancesActor* Actor = World->Spawn<ASceneTestInstancesActor>(ASceneTestInstancesActor::StaticClass(), FTransform(FVector(1000, 0, 0)));
	ASSERT_NE(Actor, nullptr);
	UInstancedStaticMeshComponent* Instances = Actor->Instances;
	EXPECT_EQ(Instances->AddInstance(FTransform(FVector(0, 0, 0))), 0);
	EXPECT_EQ(Instances->AddInstance(FTransform(FVector(100, 0, 0))), 1);
	EXPECT_EQ(Instances->AddInstance(FTransform(FRotator::ZeroRotator, FVector(300, 0, 0), FVector(5.0))), 2);
	// The last argument says the transform is in world space. The component is at X = 1000, so
	// (1000, 0, 500) is stored as (0, 0, 500); the three before it are given relative to the
	// component.
	EXPECT_EQ(Instances->AddInstance(FTransform(FVector(1000, 0, 500)), true), 3);
	ASSERT_EQ(Instances->GetInstanceCount(), 4);

	FTransform Transform;
	ASSERT_TRUE(Instances->GetInstanceTransform(3, Transform));
	EXPECT_TRUE(Transform.GetLocation().Equals(FVector(0, 0, 500))) << "stored relative to the component";
	ASSERT_TRUE(Instances->GetInstanceTransform(3, Transform, true));
	EXPECT_TRUE(Transform.GetLocation().Equals(FVector(1000, 0, 500)));

	// A mesh 20 across: bounds reach 10 beyond an instance's centre (50 for the one at scale 5).
	UStaticMesh* Cube = NewObject<UStaticMesh>();
	// The mesh has no geometry, only this box, and that is enough for the query.
	Cube->SetBoundingBox(FBox(FVector(-10.0), FVector(10.0)));
	struct FCase
	{
		const char* Name;
		bool bMesh;
		FVector Center;
		float Radius;
		bool bWorldSpace;
		TArray<int32> Expected;
	};
	// The sphere at X = 1100 with radius 95 covers 1005 to 1195. Instance 0 has its centre at
	// 1000, outside, but its bounds reach 1010. Instance 2 is centred at 1300 and reaches 1350, so
	// the sphere from 1344 to 1346 touches it and the one starting at 1350.5 does not.
	const FCase Cases[] = {
		{"points: only the centre inside", false, FVector(1100, 0, 0), 95.0f, true, {1}},
		{"mesh bounds reach into the sphere", true, FVector(1100, 0, 0), 95.0f, true, {0, 1}},
		{"a scaled instance's bounds scale with it", true, FVector(1345, 0, 0), 1.0f, true, {2}},
		{"a point beyond the scaled bounds", true, FVector(1351, 0, 0), 0.5f, true, {}},
		{"a sphere in the component's space", false, FVector(0, 0, 500), 1.0f, false, {3}},
		{"everything", true, FVector(1000, 0, 0), 1000.0f, true, {0, 1, 2, 3}},
		{"a negative radius finds nothing", true, FVector(1000, 0, 0), -1.0f, true, {}},
	};
	for (const FCase& Case : Cases)
	{
		// With no mesh there are no bounds to test, and each instance counts as a point at its
		// centre.
		Instances->SetStaticMesh(Case.bMesh ? Cube : nullptr);
		// Arrays compare element by element, so the indices must also come back in ascending
		// order.
		EXPECT_EQ(Instances->GetInstancesOverlappingSphere(Case.Center, Case.Radius, Case.bWorldSpace), Case.Expected) << Case.Name;
	}

	// Instances live in the component's space: moving the actor moves them.
	Instances->SetStaticMesh(Cube);
	Actor->SetActorLocation(FVector(0, 0, 0));
	// Instance 1 was at world X = 1100 while the actor stood at 1000; with the actor at the origin
	// it is at 100.
	EXPECT_EQ(Instances->GetInstancesOverlappingSphere(FVector(100, 0, 0), 1.0f), TArray<int32>({1}));
	// The instance at scale 5 reaches furthest: 300 + 5 * 10 = 350.
	EXPECT_NEAR(Instances->Bounds.GetBox().Max.X, 350.0, 1e-6) << "bounds cover every instance";

	// What a sphere finds can be removed at once; the later indices move down.
	ASSERT_TRUE(Instances->RemoveInstances(Instances->GetInstancesOverlappingSphere(FVector(0, 0, 0), 150.0f)));
	ASSERT_EQ(Instances->GetInstanceCount(), 2);
	ASSERT_TRUE(Instances->GetInstanceTransform(0, Transform));
	EXPECT_TRUE(Transform.GetLocation().Equals(FVector(300, 0, 0)));
	// The update is given in world space and read back in component space. The two agree here
	// because the actor now stands at the origin.
	ASSERT_TRUE(Instances->UpdateInstanceTransform(0, FTransform(FVector(50, 50, 50)), true));
	ASSERT_TRUE(Instances->GetInstanceTransform(0, Transform));
	EXPECT_TRUE(Transform.GetLocation().Equals(FVector(50, 50, 50)));
	Instances->ClearInstances();
	EXPECT_EQ(Instances->GetInstanceCount(), 0);
	// However large the sphere, a cleared component must give an empty list.
	EXPECT_TRUE(Instances->GetInstancesOverlappingSphere(FVector::ZeroVector, 1.e6f).IsEmpty());
}

TEST_F(SceneComponentsTest, AnInstanceIndexOutOfRangeChangesNothing)
{
	ASceneTestInstancesActor* Actor = World->Spawn<ASceneTestInstancesActor>(ASceneTestInstancesActor::StaticClass());
	ASSERT_NE(Actor, nullptr);
	UInstancedStaticMeshComponent* Instances = Actor->Instances;
	Instances->AddInstance(FTransform(FVector(1, 2, 3)));
	Instances->AddInstance(FTransform(FVector(4, 5, 6)));
	const FTransform Moved(FVector(9, 9, 9));
	struct FCase
	{
		const char* Name;
		TFunction<bool()> Call;
	};
	// The calls are stored as lambdas and run in the loop below. Removing {0, 7} has to be all or
	// nothing: index 0 is valid, but the bad 7 must keep it from being removed as well.
	const FCase Cases[] = {
		{"remove -1", [&] { return Instances->RemoveInstance(-1); }},
		{"remove past the end", [&] { return Instances->RemoveInstance(2); }},
		{"remove several, one out of range", [&] { return Instances->RemoveInstances({0, 7}); }},
		{"update past the end", [&] { return Instances->UpdateInstanceTransform(2, Moved); }},
		{"update -1", [&] { return Instances->UpdateInstanceTransform(-1, Moved, true); }},
	};
	// The same two instances serve all cases, so a call that changed something would also upset
	// the cases after it.
	for (const FCase& Case : Cases)
	{
		EXPECT_FALSE(Case.Call()) << Case.Name;
		// Fatal, because the lookups of index 0 and 1 below make sense only while both instances
		// exist.
		ASSERT_EQ(Instances->GetInstanceCount(), 2) << Case.Name;
		FTransform First;
		FTransform Second;
		ASSERT_TRUE(Instances->GetInstanceTransform(0, First)) << Case.Name;
		ASSERT_TRUE(Instances->GetInstanceTransform(1, Second)) << Case.Name;
		EXPECT_TRUE(First.GetLocation().Equals(FVector(1, 2, 3))) << Case.Name;
		EXPECT_TRUE(Second.GetLocation().Equals(FVector(4, 5, 6))) << Case.Name;
	}
	// Filled with a recognisable value beforehand, to show that a failed lookup leaves the
	// caller's transform alone.
	FTransform Untouched(FVector(7, 7, 7));
	EXPECT_FALSE(Instances->GetInstanceTransform(2, Untouched));
	EXPECT_TRUE(Untouched.GetLocation().Equals(FVector(7, 7, 7)));
	// An instanced mesh makes no body of its own at the component.
	EXPECT_FALSE(Instances->GetBodyInstance() && Instances->GetBodyInstance()->IsValidBodyInstance());
}

TEST_F(SceneComponentsTest, LightsKeepTheirSettingsAndFollowVisibilityOfTheirParents)
{
	// The /Test path has to be mounted before a class can be loaded from it.
	MountTestFixtureContent();
	// The _C suffix names the class generated from the blueprint, not the blueprint asset.
	UClass* Class = LoadClass<AActor>(nullptr, TEXT("/Test/Blueprints/BP_SceneLamp.BP_SceneLamp_C"));
	ASSERT_NE(Class, nullptr);
	AActor* Actor = World->Spawn<AActor>(Class, FTransform(FVector(0, 0, 200)));
	ASSERT_NE(Actor, nullptr);
	TArray<ULightComponent*> Lights;
	Actor->GetComponents<ULightComponent>(Lights);
	ASSERT_EQ(Lights.Num(), 2) << "a point and a spot light, both lights";
	UPointLightComponent* Lamp = nullptr;
	USpotLightComponent* Beam = nullptr;
	for (ULightComponent* Light : Lights)
	{
		// The spot light is tried first because its class derives from the point light's: a cast
		// to the point light would succeed for both and could not tell them apart.
		if (USpotLightComponent* Spot = Cast<USpotLightComponent>(Light))
		{
			Beam = Spot;
		}
		else
		{
			Lamp = Cast<UPointLightComponent>(Light);
		}
	}
	ASSERT_NE(Lamp, nullptr);
	ASSERT_NE(Beam, nullptr);

	// What the blueprint set, and the defaults it left.
	EXPECT_FLOAT_EQ(Lamp->Intensity, 800.0f);
	EXPECT_EQ(Lamp->LightColor, FColor(255, 128, 0, 255));
	EXPECT_FLOAT_EQ(Lamp->AttenuationRadius, 350.0f);
	EXPECT_FALSE(Lamp->CastShadows);
	EXPECT_FLOAT_EQ(Beam->InnerConeAngle, 10.0f);
	EXPECT_FLOAT_EQ(Beam->OuterConeAngle, 25.0f);
	EXPECT_FLOAT_EQ(Beam->AttenuationRadius, 900.0f);
	EXPECT_FLOAT_EQ(Beam->Intensity, 5000.0f);
	EXPECT_TRUE(Beam->CastShadows);
	EXPECT_EQ(Beam->LightColor, FColor::White);

	// The lamp hangs at the end of its arm: 120 back, 20 up.
	const USpringArmComponent* Boom = Actor->FindComponentByClass<USpringArmComponent>();
	ASSERT_NE(Boom, nullptr);
	EXPECT_FALSE(Boom->bDoCollisionTest);
	EXPECT_TRUE(Boom->bEnableCameraRotationLag);
	EXPECT_EQ(Boom->ProbeChannel, ECC_Visibility);
	// No step has run, so the arm must already have placed the lamp when the actor was spawned,
	// and rotation lag must not hold it back.
	EXPECT_TRUE(Lamp->GetComponentLocation().Equals(FVector(-120, 0, 220), 1e-6)) << ToString(Lamp->GetComponentLocation());

	// Set by code.
	Lamp->SetIntensity(42.0f);
	EXPECT_FLOAT_EQ(Lamp->Intensity, 42.0f);
	Lamp->SetLightColor(FLinearColor(1.0f, 0.0f, 0.0f));
	EXPECT_EQ(Lamp->LightColor, FColor(255, 0, 0, 255));
	Lamp->SetLightColor(FLinearColor(0.5f, 0.5f, 0.5f), false);
	// Read before the second call overwrites the stored colour. Taken as it is, 0.5 becomes about
	// 0.5 * 255 = 128.
	const uint8 Linear = Lamp->LightColor.R;
	Lamp->SetLightColor(FLinearColor(0.5f, 0.5f, 0.5f), true);
	EXPECT_NEAR(Linear, 128, 1) << "taken as it is";
	// Encoded as sRGB, 0.5 is stored as about 188, well clear of 128 + 40.
	EXPECT_GT(Lamp->LightColor.R, Linear + 40) << "encoded as sRGB";
	EXPECT_NEAR(Lamp->GetLightColor().R, 0.5f, 0.01f) << "and read back as linear";
	Lamp->SetAttenuationRadius(10.0f);
	EXPECT_FLOAT_EQ(Lamp->AttenuationRadius, 10.0f);
	Lamp->SetCastShadows(true);
	EXPECT_TRUE(Lamp->CastShadows);

	struct FConeCase
	{
		float Requested;
		float Expected;
	};
	// Requests outside 0 to 89 degrees are clamped to the nearer end, so 120 gives 89 and -5 gives
	// 0.
	const FConeCase ConeCases[] = {{30.0f, 30.0f}, {120.0f, 89.0f}, {-5.0f, 0.0f}};
	for (const FConeCase& Case : ConeCases)
	{
		Beam->SetOuterConeAngle(Case.Requested);
		Beam->SetInnerConeAngle(Case.Requested);
		EXPECT_FLOAT_EQ(Beam->OuterConeAngle, Case.Expected) << Case.Requested;
		EXPECT_FLOAT_EQ(Beam->InnerConeAngle, Case.Expected) << Case.Requested;
	}

	// Hiding the lamp with its children hides the beam it carries; showing brings both back.
	ASSERT_TRUE(Lamp->IsVisible());
	ASSERT_TRUE(Beam->IsVisible());
	Lamp->SetVisibility(false, true);
	EXPECT_FALSE(Lamp->IsVisible());
	EXPECT_FALSE(Beam->IsVisible());
	Lamp->SetVisibility(true, true);
	EXPECT_TRUE(Beam->IsVisible());
}

TEST_F(SceneComponentsTest, ALabelAndInstancesComeFromTheBlueprint)
{
	MountTestFixtureContent();
	UClass* Class = LoadClass<AActor>(nullptr, TEXT("/Test/Blueprints/BP_SceneLamp.BP_SceneLamp_C"));
	ASSERT_NE(Class, nullptr);
	AActor* Actor = World->Spawn<AActor>(Class, FTransform(FVector(0, 0, 200)));
	ASSERT_NE(Actor, nullptr);

	UTextRenderComponent* Label = Actor->FindComponentByClass<UTextRenderComponent>();
	ASSERT_NE(Label, nullptr);
	EXPECT_EQ(Label->Text.ToString(), TEXT("Cover 3"));
	EXPECT_EQ(Label->TextRenderColor, FColor(0, 255, 0, 255));
	EXPECT_FLOAT_EQ(Label->WorldSize, 40.0f);
	EXPECT_EQ(Label->HorizontalAlignment, EHTA_Center);
	EXPECT_EQ(Label->VerticalAlignment, EVRTA_TextCenter);
	// Given in world space: the actor stands at Z = 200, so the label sits 65 to the side and 50
	// above it.
	EXPECT_TRUE(Label->GetComponentLocation().Equals(FVector(0, 65, 250)));
	EXPECT_EQ(Label->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	Label->SetText(FText::FromString(TEXT("Cover 4")));
	Label->SetHorizontalAlignment(EHTA_Right);
	Label->SetTextRenderColor(FColor::Red);
	EXPECT_EQ(Label->Text.ToString(), TEXT("Cover 4"));
	EXPECT_EQ(Label->HorizontalAlignment, EHTA_Right);
	EXPECT_EQ(Label->TextRenderColor, FColor::Red);

	UInstancedStaticMeshComponent* Debris = Actor->FindComponentByClass<UInstancedStaticMeshComponent>();
	ASSERT_NE(Debris, nullptr);
	ASSERT_EQ(Debris->GetInstanceCount(), 2);
	FTransform Second;
	// Asks for world space, so the result includes the actor's height of 200.
	ASSERT_TRUE(Debris->GetInstanceTransform(1, Second, true));
	EXPECT_TRUE(Second.GetLocation().Equals(FVector(0, 20, 200)));
	EXPECT_TRUE(Second.GetScale3D().Equals(FVector(2.0)));
	// Instance 1 is about 22 from this centre, so a sphere of radius 1 must find instance 0 alone.
	EXPECT_EQ(Debris->GetInstancesOverlappingSphere(FVector(10, 0, 200), 1.0f), TArray<int32>({0}));
}

TEST_F(SceneComponentsTest, ABoundsScaleWidensTheBoundsAroundTheSameOriginAndMovesKeepIt)
{
	AActor* Owner = World->Spawn<AActor>(AActor::StaticClass(), FTransform(FVector(0, 0, 100)));
	ASSERT_NE(Owner, nullptr);
	USphereComponent* Sphere = NewObject<USphereComponent>(Owner, TEXT("Sphere"));
	Sphere->SetSphereRadius(10.f);
	Owner->SetRootComponent(Sphere);
	Sphere->RegisterComponent();
	// A copy, not a reference, so it keeps the unscaled bounds while the component's own change.
	const FBoxSphereBounds Plain = Sphere->Bounds;

	// The half size goes from 10 to 1000 on each axis; the origin must not be scaled with it.
	Sphere->SetBoundsScale(100.f);
	EXPECT_EQ(Sphere->Bounds.Origin, Plain.Origin);
	EXPECT_EQ(Sphere->Bounds.BoxExtent, Plain.BoxExtent * 100.0) << ToString(Sphere->Bounds.BoxExtent);
	// Compared as floats with gtest's small tolerance, unlike the exact comparison of the box.
	EXPECT_FLOAT_EQ(float(Sphere->Bounds.SphereRadius), float(Plain.SphereRadius * 100.0));
	// A move works the bounds out again, so the scale has to be applied there too and not just
	// once when it is set.
	Sphere->MoveComponent(FVector(50, 0, 0), FQuat::Identity, false);
	EXPECT_EQ(Sphere->Bounds.BoxExtent, Plain.BoxExtent * 100.0) << "kept through a move";

	Sphere->SetBoundsScale(1.f);
	// The extent does not depend on the place, so after the move it must still equal the first one
	// exactly, with no trace of the factor 100.
	EXPECT_EQ(Sphere->Bounds.BoxExtent, Plain.BoxExtent);
	Owner->Destroy();
}
