// The drone's animation values (attack, the dodge drawn from 1 to 3, its tilt) and its health's
// death montage ending through the montage-ended event.

#include "DroneTestFixture.h"
#include "DroneTestTypes.h"

#include "AI/WaypointSystem.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/Drones/DroneAnimInstance.h"
#include "Enemies/Drones/DroneHealthComponent.h"
#include "TestMontages.h"

// The dodge is asked for through the blackboard and drawn by the animation instance on its next
// update. It stays at -1 until asked for, then keeps its value while the key is set.
TEST_F(FDronesTest, ADodgeAskedForDrawsOneOfThreeUnlessTheDronePatrols)
{
	TSet<int32> Drawn;
	// Twelve seeds give enough draws for 1, 2 and 3 to come up. Fixed seeds make the run
	// repeatable, but another random call ahead of the draw can change which values appear.
	for (const int32 Seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
	{
		SCOPED_TRACE(Seed);
		FMath::RandInit(Seed);
		AAnimatedTestDrone* Drone = SpawnDrone<AAnimatedTestDrone>(FVector(0.0, 0.0, 500.0));
		ASSERT_NE(Drone, nullptr);
		ADroneController* Controller = Possess(Drone);
		ASSERT_NE(Controller, nullptr);
		UDroneAnimInstance* Anim = Cast<UDroneAnimInstance>(Drone->Mesh->GetAnimInstance());
		ASSERT_NE(Anim, nullptr);
		UBlackboardComponent* Board = Controller->GetBrainBlackboard();
		World->Step(1);
		EXPECT_EQ(Anim->DodgeSequence, -1) << "no dodge asked";
		Board->SetValueAsBool(TEXT("Dodge"), true);
		World->Step(1);
		ASSERT_GE(Anim->DodgeSequence, 1);
		ASSERT_LE(Anim->DodgeSequence, 3);
		Drawn.Add(Anim->DodgeSequence);
		const int32 Kept = Anim->DodgeSequence;
		// The key is still true during these steps, so drawing anew on each update could change
		// the value.
		World->Step(2);
		EXPECT_EQ(Anim->DodgeSequence, Kept) << "kept once drawn";

		// The state is set directly, without a route. The next step must clear the key on the
		// blackboard itself.
		Controller->WaypointSystem->State = EWaypointSystemState::ACTIVE;
		World->Step(1);
		EXPECT_FALSE(Board->GetValueAsBool(TEXT("Dodge"))) << "no dodge along a waypoint leg";
		Drone->Destroy();
		Controller->Destroy();
	}
	EXPECT_EQ(Drawn.Num(), 3) << "each of the three comes up";
}

TEST_F(FDronesTest, TheAnimationTiltsWithTheLocalVelocity)
{
	AAnimatedTestDrone* Drone = SpawnDrone<AAnimatedTestDrone>(FVector(0.0, 0.0, 500.0));
	ASSERT_NE(Drone, nullptr);
	UDroneAnimInstance* Anim = Cast<UDroneAnimInstance>(Drone->Mesh->GetAnimInstance());
	ASSERT_NE(Anim, nullptr);
	Drone->MovementComponent->LocalSpaceVelocity = FVector(30.0, -20.0, 0.0);
	World->Step(1);
	EXPECT_FLOAT_EQ(Anim->X, 0.f) << "nothing without a controller";
	ADroneController* Controller = Possess(Drone);
	ASSERT_NE(Controller, nullptr);
	// The step above also ran the movement, which can overwrite the velocity, so it is set again.
	// Calling the update directly then leaves no movement tick between the value and its reading.
	Drone->MovementComponent->LocalSpaceVelocity = FVector(30.0, -20.0, 0.0);
	Anim->NativeUpdateAnimation(0.f);
	EXPECT_FLOAT_EQ(Anim->X, 30.f);
	EXPECT_FLOAT_EQ(Anim->Y, -20.f);
	EXPECT_FALSE(Anim->bIsAttacking);
}

TEST_F(FDronesTest, TheDeathMontageEndsThroughTheMontageEndedEvent)
{
	for (const bool bRagdoll : {false, true})
	{
		SCOPED_TRACE(bRagdoll);
		AAnimatedTestDrone* Drone = SpawnDrone<AAnimatedTestDrone>(FVector(0.0, 0.0, 500.0));
		ASSERT_NE(Drone, nullptr);
		UDroneHealthComponent* Health = Cast<UDroneHealthComponent>(Drone->HealthComponent);
		ASSERT_NE(Health, nullptr);
		Health->bActivateRagdoll = bRagdoll;
		int32 AfterDeath = 0;
		// The lambda counts into a local of this round by reference; the drone is destroyed before
		// that local goes out of scope.
		Health->PostDeathEvent.AddLambda([&AfterDeath]() { ++AfterDeath; });
		UAnimMontage* Montage = CachedTestMontage(TEXT("AM_DroneDeath"), 0.5f);
		Health->PlayMontage(Montage);
		UAnimInstance* Anim = Drone->Mesh->GetAnimInstance();
		ASSERT_NE(Anim, nullptr);
		EXPECT_TRUE(Anim->Montage_IsPlaying(Montage));
		// The montage is made with 0.5: at 0.2 it still plays, and by 0.8 in total it has ended.
		World->AdvanceSeconds(0.2);
		EXPECT_EQ(AfterDeath, 0) << "no timer ends it early";
		World->AdvanceSeconds(0.6);
		EXPECT_FALSE(Anim->Montage_IsPlaying(Montage));
		EXPECT_EQ(AfterDeath, bRagdoll ? 0 : 1) << "the after-death actions, or the ragdoll instead";
		Drone->Destroy();
	}
}
