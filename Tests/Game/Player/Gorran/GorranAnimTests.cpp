// The robot's anim instance on a robot-like player character in a running world: it waits for a
// controller before it initialises, follows the stomp tag, measures speed, takes the state flags
// from the movement, the aiming and the weapon sets, copies the current set's animation set, swings
// and settles the leg value, tilts when looking up, and reads how far the player looks.

#include "AbilitySystemComponent.h"
#include "Animation/AnimSequence.h"
#include "Animation/BlendSpace.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "GorranAnimTestTypes.h"
#include "Player/FPPMovementComponent.h"
#include "Player/GameNativeTags.h"
#include "Player/Gorran/GorranAvatarAnimInstance.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"
#include "UObject/Package.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponsSyncComponent.h"

#include <gtest/gtest.h>

namespace GorranAnimTestsPrivate
{
// One world step in seconds; the tests divide distances by it to get the speed they expect.
constexpr double Frame = 1.0 / 60.0;
// Height of the robot's centre when it stands on the test floor, whose top lies at Z 0.
constexpr double CentreAboveFeet = 90.15;

// Hands out a reference, so the init handler can raise the count and SetUp can put it back to 0.
// The count is shared by all tests of the suite.
int32& InitCalls()
{
	static int32 Count = 0;
	return Count;
}

// The anim class as its blueprint would be: the init event counts itself.
UClass* RecordingAnimClass()
{
	// The class is made on the first call and reused by every later test. A static raw pointer
	// does not keep an object from garbage collection, so the class is added to the root set to
	// outlive each test's world.
	static UClass* Class = [] {
		UClass* Made = UClass::CreateDerivedClass(UGorranAvatarAnimInstance::StaticClass(), nullptr, TEXT("GorranAnimTestAnim_C"));
		Made->SetFunctionHandler(TEXT("InitAnimInstance"), [](UObject*, void*) { ++InitCalls(); });
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}

// Each call makes a new object, so two animation fields never hold the same sequence and a mix-up
// between them fails the comparison. Rooted, so it stays alive without a property holding it.
UAnimSequence* Sequence()
{
	UAnimSequence* Made = NewObject<UAnimSequence>(GetTransientPackage());
	Made->AddToRoot();
	return Made;
}

// Gives each test a fresh world with a floor, a player controller and a robot nobody possesses
// yet. The raw pointers belong to the world and are valid only until TearDown resets it.
class FGorranAnimTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		InitCalls() = 0;
		// Has to come before the robot is spawned, because the robot reads it while its components
		// are initialised.
		AGorranAnimTestRobot::AnimClass = RecordingAnimClass();
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AGorranAnimTestFloor* Floor = World->Spawn<AGorranAnimTestFloor>(AGorranAnimTestFloor::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		// The extent is half the size: centred at Z -50 and reaching 50 up, the box has its top at
		// Z 0.
		Floor->Box->SetBoxExtent(FVector(50000.0, 50000.0, 50.0));
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Controller->GetPawn();
		ASSERT_NE(Player, nullptr);
		// The pawn the controller started with is moved far below the floor, away from the place
		// where the robot spawns. It stays alive, so a test can possess it again.
		Player->SetActorLocation(FVector(0.0, 0.0, -5000.0));
		Robot = World->Spawn<AGorranAnimTestRobot>(AGorranAnimTestRobot::StaticClass(), FTransform(FVector(0.0, 0.0, CentreAboveFeet)));
		ASSERT_NE(Robot, nullptr);
		Anim = Cast<UGorranAvatarAnimInstance>(Robot->GetMesh()->GetAnimInstance());
		ASSERT_NE(Anim, nullptr);
	}

	void TearDown() override
	{
		// The flag is static and would otherwise carry over into the next test's robot.
		AGorranAnimTestRobot::bRemoveSync = false;
		World.Reset();
	}

	// The player takes the robot and stands it on the floor.
	void Possess()
	{
		Controller->Possess(Robot);
		Controller->SetControlRotation(FRotator::ZeroRotator);
		UFPPMovementComponent* Movement = Robot->GetFPPMovementComponent();
		// Landing can take a few frames, so the world is stepped until the movement reports
		// ground, for at most 30 steps or half a second. The assertion after the loop tells a
		// landing from a timeout.
		for (int32 Step = 0; Step < 30 && !Movement->IsMovingOnGround(); ++Step)
		{
			World->Step();
		}
		ASSERT_TRUE(Movement->IsMovingOnGround());
	}

	void Walk(int32 Frames)
	{
		for (int32 Step = 0; Step < Frames; ++Step)
		{
			// Movement input is used up by each frame's movement, so it is added again before
			// every step.
			Robot->AddMovementInput(FVector(1.0, 0.0, 0.0), 1.0f);
			World->Step();
		}
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	APawn* Player = nullptr;
	AGorranAnimTestRobot* Robot = nullptr;
	UGorranAvatarAnimInstance* Anim = nullptr;
};

TEST_F(FGorranAnimTest, InitialisesOnceTheFirstControllerComesAndFollowsTheStompTag)
{
	EXPECT_EQ(Anim->Fpp, Robot);
	EXPECT_EQ(Anim->LookAtDistance, TNumericLimits<float>::Max());
	EXPECT_EQ(InitCalls(), 0) << "no controller yet";
	Possess();
	EXPECT_EQ(InitCalls(), 1);
	// Giving the robot up and taking it back is a second controller change for it, which must not
	// run the init event again.
	Controller->Possess(Player);
	Controller->Possess(Robot);
	EXPECT_EQ(InitCalls(), 1) << "the binding went with the first controller";

	UAbilitySystemComponent* Abilities = Robot->GetAbilitySystemComponent();
	ASSERT_NE(Abilities, nullptr);
	Abilities->AddLooseGameplayTag(TAG_Ability_Stomp_Ability);
	EXPECT_TRUE(Anim->bIsStompInProgress);
	// Loose tags are counted: two adds and one removal leave a count of 1, so the flag has to stay
	// set until the second removal.
	Abilities->AddLooseGameplayTag(TAG_Ability_Stomp_Ability);
	Abilities->RemoveLooseGameplayTag(TAG_Ability_Stomp_Ability);
	EXPECT_TRUE(Anim->bIsStompInProgress) << "one stomp tag is still there";
	Abilities->RemoveLooseGameplayTag(TAG_Ability_Stomp_Ability);
	EXPECT_FALSE(Anim->bIsStompInProgress);
}

TEST_F(FGorranAnimTest, SpeedFlagsAndTheLegValueFollowTheRobotsMovementAimAndFire)
{
	Possess();
	UFPPMovementComponent* Movement = Robot->GetFPPMovementComponent();
	FVector Previous = Robot->GetActorLocation();
	float LastLeg = 0.f;
	for (int32 Step = 0; Step < 60; ++Step)
	{
		Walk(1);
		const FVector Location = Robot->GetActorLocation();
		// Speed is checked against the distance really covered in this one frame. At 60 frames a
		// second, 5 units in a frame make 300 units per second.
		ASSERT_NEAR(Anim->Speed, (Location - Previous).Size() / Frame, 1e-2) << "frame " << Step;
		ASSERT_NEAR(Anim->SpeedFactor, Anim->Speed / Movement->GetMaxSpeed(), 1e-5) << "frame " << Step;
		Previous = Location;
		EXPECT_TRUE(Anim->bHasMovementInput);
		EXPECT_FALSE(Anim->bIsInAir);
		// Growth is only demanded from a speed of 75 on; the slower first frames just update the
		// value that the next frame is compared with.
		if (Anim->Speed >= 75.f)
		{
			ASSERT_GE(Anim->LegTarget, LastLeg) << "the leg swings out while walking fast";
		}
		LastLeg = Anim->LegTarget;
	}
	EXPECT_GT(Anim->LegTarget, 0.f);
	EXPECT_LE(Anim->LegTarget, 1.f);
	// While there is input, the remembered blend space vector keeps up with the current one.
	EXPECT_EQ(Anim->LastInputBlendSpaceMoveVec, Anim->BlendSpaceMoveVec);

	// Standing: the leg value settles to 0.
	World->AdvanceSeconds(2.0);
	EXPECT_FALSE(Anim->bHasMovementInput);
	EXPECT_EQ(Anim->LegTarget, 0.f);

	Robot->AimingComponent->bAimActive = true;
	// The mode is chosen before the trigger is pressed, so the shot already starts under it.
	Robot->WeaponSyncComponent->WeaponSyncMode = EWeaponSyncMode::Simultaneously;
	Robot->WeaponSyncComponent->ShootInputPressed();
	World->Step();
	EXPECT_TRUE(Anim->bIsAiming);
	EXPECT_TRUE(Anim->bIsShooting);
	Robot->AimingComponent->bAimActive = false;
	Robot->WeaponSyncComponent->StopShooting();
	World->Step();
	EXPECT_FALSE(Anim->bIsAiming);
	EXPECT_FALSE(Anim->bIsShooting);

	// Pushed off a ledge: in the air and falling from height, which a jump is not.
	Movement->SetMovementMode(MOVE_Falling);
	// Falling mode is set before the move, so the next step finds the robot falling high above the
	// floor instead of walking.
	Robot->SetActorLocation(FVector(0.0, 0.0, 1000.0));
	World->Step();
	EXPECT_TRUE(Anim->bIsInAir);
	EXPECT_TRUE(Anim->bIsFallingFromHeight);
}

TEST_F(FGorranAnimTest, TheCurrentSetsFirstWeaponGivesTheAnimationSet)
{
	Possess();
	UFPPWeaponsSyncComponent* Sync = Robot->WeaponSyncComponent;
	AWeapon* Gun = Sync->GetFirstCurrentWeapon();
	ASSERT_NE(Gun, nullptr);
	// A reference into the gun itself: what is assigned here is what the anim instance finds on
	// the weapon at the next step.
	FCharacterBaseAnimSet& Set = Gun->BaseAnimSet;
	Set.AnimIdle = Sequence();
	Set.AnimEquip = Sequence();
	Set.AnimUnequip = Sequence();
	Set.AnimJumpStart = Sequence();
	Set.AnimJumpLoop = Sequence();
	Set.AnimJumpEnd = Sequence();
	Set.AnimAiming = Sequence();
	Set.AnimIdleVariations = {Sequence(), Sequence()};
	Set.StartWalkBlendSpace = NewObject<UBlendSpace>(Gun);
	World->Step();
	EXPECT_EQ(Anim->AnimIdle, Set.AnimIdle);
	EXPECT_EQ(Anim->AnimEquip, Set.AnimEquip);
	EXPECT_EQ(Anim->AnimUnequip, Set.AnimUnequip);
	EXPECT_EQ(Anim->AnimJumpStart, Set.AnimJumpStart);
	EXPECT_EQ(Anim->AnimJumpLoop, Set.AnimJumpLoop);
	EXPECT_EQ(Anim->AnimJumpEnd, Set.AnimJumpEnd);
	EXPECT_EQ(Anim->AnimAiming, Set.AnimAiming);
	EXPECT_EQ(Anim->AnimWalkingAndAiming, Set.AnimAiming) << "without its own, the aiming one";
	EXPECT_EQ(Anim->AnimIdleVariations.Num(), 2);
	EXPECT_EQ(Anim->StartWalkBlendSpace, Set.StartWalkBlendSpace);
	EXPECT_FALSE(Anim->bUseLocomotionBlendSpace) << "only a walk blend space turns it on";

	Set.AnimWalkingAndAiming = Sequence();
	Set.WalkBlendSpace = NewObject<UBlendSpace>(Gun);
	World->Step();
	EXPECT_EQ(Anim->AnimWalkingAndAiming, Set.AnimWalkingAndAiming);
	EXPECT_EQ(Anim->WalkBlendSpace, Set.WalkBlendSpace);
	EXPECT_TRUE(Anim->bUseLocomotionBlendSpace);

	// The launcher set's own (empty) set replaces it.
	Sync->SelectWeaponSet(1);
	World->Step();
	// Null entries are copied as well, so nothing of the gun's set stays behind after the switch.
	EXPECT_EQ(Anim->AnimIdle, nullptr);
	EXPECT_EQ(Anim->WalkBlendSpace, nullptr);
	EXPECT_FALSE(Anim->bUseLocomotionBlendSpace);
}

TEST_F(FGorranAnimTest, LookingUpTiltsUnlessAiming)
{
	Possess();
	struct FCase
	{
		const char* Name;
		double Pitch;
		bool bAiming;
		float Expected;
	};
	// The expected tilt starts at 45 degrees and grows over the next 45: 67.5 gives (67.5 - 45) /
	// 45 = 0.5 and 89 gives 44 / 45, about 0.978. At 30 and -30 it stays 0.
	const FCase Cases[] = {
		{"67.5 degrees up", 67.5, false, 0.5f},
		{"the same while aiming", 67.5, true, 0.f},
		{"below 45 degrees", 30.0, false, 0.f},
		{"nearly straight up", 89.0, false, 44.f / 45.f},
		{"looking down", -30.0, false, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The cases share one robot, so aiming is set in each of them; otherwise the aiming case
		// would spill into those after it.
		Robot->AimingComponent->bAimActive = Case.bAiming;
		Controller->SetControlRotation(FRotator(Case.Pitch, 0.0, 0.0));
		World->Step();
		EXPECT_NEAR(Anim->LookUpOffset, Case.Expected, 1e-4);
	}
}

TEST_F(FGorranAnimTest, LookAtDistanceIsTheBlockingLookAtHitsElseTheRobotsDisplayDistance)
{
	Possess();
	FHitResult Hit;
	Hit.bBlockingHit = true;
	Hit.Distance = 321.f;
	Controller->Closest = Hit;
	World->Step();
	EXPECT_EQ(Anim->LookAtDistance, 321.f);
	// The distance of 321 stays in the hit and only the blocking flag changes, which shows that a
	// hit that does not block has its distance ignored.
	Hit.bBlockingHit = false;
	Controller->Closest = Hit;
	World->Step();
	EXPECT_EQ(Anim->LookAtDistance, Robot->GetInfoDisplayDistance());
}

TEST_F(FGorranAnimTest, WithoutASyncComponentNothingIsUpdated)
{
	// The fixture has already spawned a robot with a sync component, so the world is built anew.
	// The flag is set between the two calls because TearDown clears it and SetUp's spawn reads it.
	TearDown();
	AGorranAnimTestRobot::bRemoveSync = true;
	SetUp();
	Possess();
	Walk(30);
	// The robot was given input for 30 frames, so values still at their defaults show that the
	// update was skipped.
	EXPECT_EQ(Anim->Speed, 0.f);
	EXPECT_FALSE(Anim->bHasMovementInput);
}
}

namespace GorranAnimTestsPrivate
{
// The robot moved by hand while its movement is stopped (maximum speed 0): the speed is measured,
// its share of the maximum is 0 rather than a division by zero.
TEST_F(FGorranAnimTest, SpeedFactorIsZeroWhileTheMaximumSpeedIsZero)
{
	Possess();
	UFPPMovementComponent* Movement = Robot->GetFPPMovementComponent();
	Movement->SetIsMovementStopped(true);
	ASSERT_EQ(Movement->GetMaxSpeed(), 0.f);
	for (int32 Step = 1; Step <= 4; ++Step)
	{
		// Each step puts the robot 6 units further along X at the same height, which makes 6 /
		// (1/60) = 360 units per second.
		Robot->SetActorLocation(FVector(6.0 * Step, 0.0, CentreAboveFeet));
		World->Step();
		// The first move starts from where the robot came to rest, whose height may differ a
		// little from the one set here, so its speed is not compared.
		if (Step > 1)
		{
			EXPECT_NEAR(Anim->Speed, 6.0 / Frame, 1e-2);
		}
		EXPECT_EQ(Anim->SpeedFactor, 0.f);
	}
}
}
