// The avatar anim instance on a player character that walks, jumps, falls and looks around in a
// running world: speed and speed factor, the state flags, the blend-space copies, the held
// weapon's animation set, the leg value and the look-up offset; and nothing for another pawn.

#include "Animation/AnimSequence.h"
#include "Animation/BlendSpace.h"
#include "Animation/BlendSpace1D.h"
#include "Animation/Skeleton.h"
#include "AvatarAnimTestTypes.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Character.h"
#include "Interaction/Throwing/FPPThrowingMechanicReceiverComponent.h"
#include "Player/AvatarAnimInstance.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPCoverComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UnrealType.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Weapon.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace AvatarAnimTestsPrivate
{
constexpr double Frame = 1.0 / 60.0;
// The capsule's centre above the feet (half height 88 plus the walking gap).
constexpr double CentreAboveFeet = 90.15;

class FAvatarAnimTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AAvatarAnimTestFloor* Floor = World->Spawn<AAvatarAnimTestFloor>(AAvatarAnimTestFloor::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(50000.0, 50000.0, 50.0));

		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		Movement = Player->GetFPPMovementComponent();
		ASSERT_NE(Movement, nullptr);
		Movement->bCalcBlendSpaceMoveVec = true;
		Movement->GetNavAgentPropertiesRef().bCanCrouch = true;
		Player->SetActorLocation(FVector(0.0, 0.0, CentreAboveFeet));
		Controller->SetControlRotation(FRotator::ZeroRotator);

		Skeleton.Reset(NewObject<USkeleton>(GetTransientPackage()));
		Skeleton->GetMutableReferenceSkeleton().AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		MeshAsset.Reset(NewObject<USkeletalMesh>(GetTransientPackage()));
		MeshAsset->SetSkeleton(Skeleton.Get());
		Avatar = GiveAvatar(*Player);
		ASSERT_NE(Avatar, nullptr);
		for (int32 Step = 0; Step < 30 && !Movement->IsMovingOnGround(); ++Step)
		{
			World->Step();
		}
		ASSERT_TRUE(Movement->IsMovingOnGround());
	}

	void TearDown() override { World.Reset(); }

	UAvatarAnimInstance* GiveAvatar(ACharacter& Character) const
	{
		Character.GetMesh()->SetSkeletalMesh(MeshAsset.Get());
		Character.GetMesh()->SetAnimInstanceClass(UAvatarAnimInstance::StaticClass());
		return Cast<UAvatarAnimInstance>(Character.GetMesh()->GetAnimInstance());
	}

	// Frames with the movement input along Direction (zero: no input).
	void Walk(int32 Frames, const FVector& Direction = FVector(1.0, 0.0, 0.0))
	{
		for (int32 Step = 0; Step < Frames; ++Step)
		{
			if (!Direction.IsZero())
			{
				Player->AddMovementInput(Direction, 1.0f);
			}
			World->Step();
		}
	}

	AWeapon* HoldNewWeapon()
	{
		AWeapon* Weapon = World->Spawn<AWeapon>();
		Player->WeaponComponent->CurrentWeapon = Weapon;
		return Weapon;
	}

	FVector RootLocation() const { return Player->GetRootComponent()->GetComponentLocation(); }

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	UFPPMovementComponent* Movement = nullptr;
	UAvatarAnimInstance* Avatar = nullptr;
	TStrongObjectPtr<USkeleton> Skeleton;
	TStrongObjectPtr<USkeletalMesh> MeshAsset;
};

TEST_F(FAvatarAnimTest, SpeedIsTheRootsMoveOverTheFrameAndItsFactorTheShareOfTheMaximum)
{
	EXPECT_EQ(Avatar->Fpp, Player);
	FVector Previous = RootLocation();
	bool bReachedFullSpeed = false;
	for (int32 Step = 0; Step < 90; ++Step)
	{
		Walk(1);
		const FVector Location = RootLocation();
		const double Expected = (Location - Previous).Size() / Frame;
		Previous = Location;
		ASSERT_NEAR(Avatar->Speed, Expected, 1e-2) << "frame " << Step;
		ASSERT_NEAR(Avatar->SpeedFactor, Avatar->Speed / Movement->GetMaxSpeed(), 1e-5) << "frame " << Step;
		bReachedFullSpeed |= Avatar->SpeedFactor > 0.99f;
	}
	EXPECT_TRUE(bReachedFullSpeed);
	EXPECT_GT(Avatar->Speed, 100.f);
}

// The body moved by hand while the movement is stopped (maximum speed 0), and jumps without a
// maximum jump height (no jump speed, no gravity): the ratios are 0, never a division by zero.
TEST_F(FAvatarAnimTest, RatiosAreZeroWhileTheirMaximumIsZero)
{
	Movement->SetIsMovementStopped(true);
	ASSERT_EQ(Movement->GetMaxSpeed(), 0.f);
	for (int32 Step = 1; Step <= 5; ++Step)
	{
		Player->SetActorLocation(FVector(6.0 * Step, 0.0, CentreAboveFeet));
		World->Step();
		if (Step > 1)
		{
			EXPECT_NEAR(Avatar->Speed, 6.0 / Frame, 1e-2);
		}
		EXPECT_EQ(Avatar->SpeedFactor, 0.f);
	}
	Movement->SetIsMovementStopped(false);

	struct FCase
	{
		const char* Name;
		float JumpZVelocity;
		float GravityScale;
	};
	for (const FCase& Case : {FCase{"no jump speed", 0.f, 1.f}, FCase{"no gravity", 420.f, 0.f}})
	{
		SCOPED_TRACE(Case.Name);
		Movement->JumpZVelocity = Case.JumpZVelocity;
		Movement->GravityScale = Case.GravityScale;
		ASSERT_EQ(Movement->GetMaxJumpHeight(), 0.f);
		Movement->SetMovementMode(MOVE_Falling);
		Movement->Velocity = FVector(0.0, 0.0, 300.0);
		World->Step(3);
		EXPECT_TRUE(Avatar->bIsInAir);
		EXPECT_EQ(Avatar->JumpFraction, 0.f);
		EXPECT_TRUE(std::isfinite(Avatar->SpeedFactor));
		Movement->GravityScale = 1.f;
		Movement->Velocity = FVector::ZeroVector;
		Player->SetActorLocation(FVector(0.0, 0.0, CentreAboveFeet));
		Movement->SetMovementMode(MOVE_Walking);
		World->Step(2);
	}
}

// A real jump: the fraction is the height the vertical speed still carries over the apex height,
// near 1 at the take-off and near 0 at the apex; the jump is not a fall from height.
TEST_F(FAvatarAnimTest, AJumpGivesItsFractionAndIsNotAFallFromHeight)
{
	Movement->JumpZVelocity = 420.f;
	const float MaxHeight = Movement->GetMaxJumpHeight();
	ASSERT_GT(MaxHeight, 0.f);
	Player->Jump();
	World->Step();
	Player->StopJumping();
	ASSERT_TRUE(Avatar->bIsInAir);
	EXPECT_FALSE(Avatar->bIsFallingFromHeight);
	EXPECT_GT(Avatar->JumpFraction, 0.8f);
	float Lowest = Avatar->JumpFraction;
	for (int32 Step = 0; Step < 120 && Avatar->bIsInAir; ++Step)
	{
		EXPECT_NEAR(Avatar->JumpFraction, Movement->GetCurrentJumpHeight() / MaxHeight, 1e-4);
		EXPECT_FALSE(Avatar->bIsFallingFromHeight);
		Lowest = FMath::Min(Lowest, Avatar->JumpFraction);
		World->Step();
	}
	EXPECT_LT(Lowest, 0.05f);
	EXPECT_FALSE(Avatar->bIsInAir);

	// Dropped from above without jumping: a fall from height.
	Player->SetActorLocation(FVector(0.0, 0.0, 600.0));
	Movement->SetMovementMode(MOVE_Falling);
	World->Step(2);
	EXPECT_TRUE(Avatar->bIsInAir);
	EXPECT_TRUE(Avatar->bIsFallingFromHeight);
}

// Each flag follows its source both ways while the player walks.
TEST_F(FAvatarAnimTest, FlagsFollowThePlayersState)
{
	AWeapon* Weapon = HoldNewWeapon();
	ASSERT_NE(Weapon, nullptr);
	ASSERT_NE(Player->ThrowMechanicReceiverComponent, nullptr);
	ASSERT_NE(Player->CoverComponent, nullptr);
	struct FCase
	{
		const char* Name;
		std::function<void(bool)> Set;
		bool UAvatarAnimInstance::*Flag;
	};
	const FCase Cases[] = {
		{"crouching", [&](bool bOn) { bOn ? Player->Crouch() : Player->UnCrouch(); }, &UAvatarAnimInstance::bIsCrouching},
		{"aiming", [&](bool bOn) { Player->AimingComponent->bAimActive = bOn; }, &UAvatarAnimInstance::bIsAiming},
		{"sprinting",
			[&](bool bOn) {
				// At walking pace the movement would end the sprint (and the run) as idle.
				Movement->SprintMaximumIdleTime = 1.0e6f;
				bOn ? Movement->StartSprint() : Movement->StopSprint();
			},
			&UAvatarAnimInstance::bIsSprinting},
		{"shooting", [&](bool bOn) { Weapon->bIsShooting = bOn; }, &UAvatarAnimInstance::bIsShooting},
		{"running",
			[&](bool bOn) {
				Movement->SprintMaximumIdleTime = 1.0e6f;
				ICommonMovementInterface::Execute_SetMovementStyle(
					Movement, bOn ? EMovementStyle::RUN : EMovementStyle::WALK, EMovementStyleChangeReason::NotDefined);
			},
			&UAvatarAnimInstance::bIsRunning},
		{"sliding",
			[&](bool bOn) {
				Movement->MinimumSlideStartSpeed = 0.f;
				Movement->MinimumSlideMantainSpeed = 0.f;
				bOn ? Movement->TryStartSlide() : Movement->EndSlide();
			},
			&UAvatarAnimInstance::bIsSliding},
		// The character's own friendly-stare step paused while the flag is set by hand.
		{"staring at a friendly",
			[&](bool bOn) {
				Player->SetActorTickEnabled(!bOn);
				Player->WeaponComponent->bStaringAtFriendly = bOn;
			},
			&UAvatarAnimInstance::bStaringAtFriendly},
		// The cover's own wall test paused, so the flag stays as set.
		{"behind an obstacle",
			[&](bool bOn) {
				Player->CoverComponent->SetComponentTickEnabled(false);
				Player->CoverComponent->bBehindObstacle = bOn;
			},
			&UAvatarAnimInstance::bIsBehindObstacle},
		{"being thrown",
			[&](bool bOn) { Player->ThrowMechanicReceiverComponent->SetState(bOn ? EThrowingState::HOLDING : EThrowingState::IDLE); },
			&UAvatarAnimInstance::bDuringThrow},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		for (const bool bOn : {false, true, false})
		{
			Case.Set(bOn);
			Walk(3);
			EXPECT_EQ(Avatar->*Case.Flag, bOn) << (bOn ? "on" : "off");
		}
	}
}

// Held and thrown (PREPARING, THROWING) the body moves but its speed is 0; every state before the
// cooldown counts as during a throw.
TEST_F(FAvatarAnimTest, TheThrowReceiversStateStopsTheSpeedAndMarksTheThrow)
{
	UFPPThrowingMechanicReceiverComponent* Receiver = Player->ThrowMechanicReceiverComponent;
	ASSERT_NE(Receiver, nullptr);
	struct FCase
	{
		EThrowingState State;
		bool bSpeedZero;
		bool bDuringThrow;
	};
	const FCase Cases[] = {
		{EThrowingState::BEGINING, false, true},
		{EThrowingState::PREPARING, true, true},
		{EThrowingState::HOLDING, false, true},
		{EThrowingState::THROWING, true, true},
		{EThrowingState::FINALIZE, false, true},
		{EThrowingState::COOLDOWN, false, false},
		{EThrowingState::IDLE, false, false},
		{EThrowingState::RELEASING, false, false},
	};
	Walk(20);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.State));
		Receiver->SetState(Case.State);
		const FVector Before = RootLocation();
		Walk(2);
		ASSERT_GT((RootLocation() - Before).Size(), 1.0);
		EXPECT_EQ(Avatar->Speed == 0.f, Case.bSpeedZero) << Avatar->Speed;
		EXPECT_EQ(Avatar->bDuringThrow, Case.bDuringThrow);
	}
}

// The blend-space vector is the movement's every frame; the last input frame's copy stays while
// the player coasts without input.
TEST_F(FAvatarAnimTest, BlendSpaceVectorsFollowTheMovementAndTheLastInput)
{
	for (int32 Step = 0; Step < 30; ++Step)
	{
		Walk(1);
		ASSERT_TRUE(Avatar->bHasMovementInput);
		ASSERT_EQ(Avatar->BlendSpaceMoveVec, Movement->GetBlendSpaceMoveVec());
		ASSERT_EQ(Avatar->LastInputBlendSpaceMoveVec, Avatar->BlendSpaceMoveVec);
	}
	const FVector LastWithInput = Avatar->BlendSpaceMoveVec;
	ASSERT_GT(LastWithInput.Size(), 0.1);
	Walk(30, FVector::ZeroVector);
	EXPECT_FALSE(Avatar->bHasMovementInput);
	EXPECT_EQ(Avatar->BlendSpaceMoveVec, Movement->GetBlendSpaceMoveVec());
	EXPECT_NE(Avatar->BlendSpaceMoveVec, LastWithInput);
	EXPECT_EQ(Avatar->LastInputBlendSpaceMoveVec, LastWithInput);
}

// Every animation field of the weapon's set reaches the field of the same name; the aiming walk
// falls back to the aiming animation; the locomotion blend spaces count only all three together.
TEST_F(FAvatarAnimTest, TheHeldWeaponsAnimationSetIsCopiedFieldByField)
{
	AWeapon* Weapon = HoldNewWeapon();
	ASSERT_NE(Weapon, nullptr);
	const UScriptStruct* SetStruct = FCharacterBaseAnimSet::StaticStruct();
	int32 ObjectFields = 0;
	for (TFieldIterator<FObjectPropertyBase> It(SetStruct); It; ++It)
	{
		UObject* Asset = NewObject<UObject>(Weapon, It->GetPropertyClass(), FName(It->GetName()));
		It->SetObjectPropertyValue_InContainer(&Weapon->BaseAnimSet, Asset);
		++ObjectFields;
	}
	EXPECT_EQ(ObjectFields, 22);
	UAnimSequence* Variation = NewObject<UAnimSequence>(Weapon);
	Weapon->BaseAnimSet.AnimIdleVariations = {Variation, Weapon->BaseAnimSet.AnimIdle};
	World->Step();

	for (TFieldIterator<FObjectPropertyBase> It(SetStruct); It; ++It)
	{
		const FObjectPropertyBase* Mirror = CastField<FObjectPropertyBase>(UAvatarAnimInstance::StaticClass()->FindPropertyByName(It->GetFName()));
		ASSERT_NE(Mirror, nullptr) << *It->GetName();
		EXPECT_EQ(Mirror->GetObjectPropertyValue_InContainer(Avatar), It->GetObjectPropertyValue_InContainer(&Weapon->BaseAnimSet))
			<< *It->GetName();
	}
	EXPECT_EQ(Avatar->AnimIdleVariations, Weapon->BaseAnimSet.AnimIdleVariations);
	EXPECT_TRUE(Avatar->bUseLocomotionBlendSpace);
	// The run-while-shooting flag reads the copy of the frame before.
	EXPECT_FALSE(Avatar->bIsAnimRunWhileShootingValid);
	World->Step();
	EXPECT_TRUE(Avatar->bIsAnimRunWhileShootingValid);

	Weapon->BaseAnimSet.AnimWalkingAndAiming = nullptr;
	Weapon->BaseAnimSet.AnimRunWhileShooting = nullptr;
	World->Step();
	EXPECT_EQ(Avatar->AnimWalkingAndAiming, Weapon->BaseAnimSet.AnimAiming);
	EXPECT_EQ(Avatar->AnimRunWhileShooting, nullptr);
	EXPECT_TRUE(Avatar->bIsAnimRunWhileShootingValid);
	World->Step();
	EXPECT_FALSE(Avatar->bIsAnimRunWhileShootingValid);

	struct FCase
	{
		bool bCrouch;
		bool bWalk;
		bool bSprint;
	};
	UBlendSpace* Crouch = Weapon->BaseAnimSet.CrouchBlendSpace;
	UBlendSpace* WalkSpace = Weapon->BaseAnimSet.WalkBlendSpace;
	UBlendSpace* Sprint = Weapon->BaseAnimSet.SprintBlendSpace;
	for (const FCase& Case : {FCase{true, true, true}, FCase{false, true, true}, FCase{true, false, true}, FCase{true, true, false}})
	{
		Weapon->BaseAnimSet.CrouchBlendSpace = Case.bCrouch ? Crouch : nullptr;
		Weapon->BaseAnimSet.WalkBlendSpace = Case.bWalk ? WalkSpace : nullptr;
		Weapon->BaseAnimSet.SprintBlendSpace = Case.bSprint ? Sprint : nullptr;
		World->Step();
		EXPECT_EQ(Avatar->bUseLocomotionBlendSpace, Case.bCrouch && Case.bWalk && Case.bSprint)
			<< Case.bCrouch << Case.bWalk << Case.bSprint;
	}

	// Without a weapon the last copy stays.
	Player->WeaponComponent->CurrentWeapon = nullptr;
	World->Step();
	EXPECT_EQ(Avatar->AnimAiming, Weapon->BaseAnimSet.AnimAiming);
}

// The no-weapon placeholder gives its set like any weapon, but its shooting does not count.
TEST_F(FAvatarAnimTest, TheNoWeaponPlaceholderGivesItsSetButNeverShoots)
{
	AWeapon* Placeholder = HoldNewWeapon();
	ASSERT_NE(Placeholder, nullptr);
	Player->WeaponComponent->WeaponNoWeapon = Placeholder;
	Placeholder->BaseAnimSet.AnimIdle = NewObject<UAnimSequence>(Placeholder);
	Placeholder->bIsShooting = true;
	World->Step();
	EXPECT_EQ(Avatar->AnimIdle, Placeholder->BaseAnimSet.AnimIdle);
	EXPECT_FALSE(Avatar->bIsShooting);
}

// At full speed the leg value grows by Speed x SpeedFactor x dt x 0.0125 a frame (towards -1 to
// the left) and stops at 1; standing, or in the air, it decays by 10 dt of its value to exactly 0.
TEST_F(FAvatarAnimTest, TheLegValueSwingsWithSpeedAndDecaysWhenStopped)
{
	Movement->MaxSpeedRunning = 400.f;
	Movement->MaxWalkSpeed = 400.f;
	Walk(60);
	ASSERT_NEAR(Avatar->Speed, 400.f, 1.f);
	ASSERT_NEAR(Avatar->SpeedFactor, 1.f, 1e-3);
	Avatar->LegTarget = 0.f;
	Walk(1);
	EXPECT_NEAR(Avatar->LegTarget, 400.0 * (1.0 / 60.0) * 0.0125, 2e-3);
	for (int32 Step = 0; Step < 15; ++Step)
	{
		const float Before = Avatar->LegTarget;
		Walk(1);
		const float Expected = FMath::Min(1.f, Before + Avatar->Speed * Avatar->SpeedFactor * float(Frame) * 0.0125f);
		ASSERT_NEAR(Avatar->LegTarget, Expected, 1e-5) << "frame " << Step;
	}
	EXPECT_EQ(Avatar->LegTarget, 1.f);

	Avatar->bToLeft = true;
	Walk(30);
	EXPECT_EQ(Avatar->LegTarget, -1.f);

	// Stopped: the speed falls below 75 and the value decays towards 0.
	Walk(60, FVector::ZeroVector);
	ASSERT_LT(Avatar->Speed, 75.f);
	Avatar->LegTarget = 0.5f;
	Walk(1, FVector::ZeroVector);
	EXPECT_NEAR(Avatar->LegTarget, 0.5f * (1.f - 10.f * float(Frame)), 1e-5);
	Walk(200, FVector::ZeroVector);
	EXPECT_EQ(Avatar->LegTarget, 0.f);

	// Fast but in the air: decays too.
	Avatar->bToLeft = false;
	Walk(40);
	Avatar->LegTarget = 0.5f;
	Movement->SetMovementMode(MOVE_Falling);
	Movement->Velocity = FVector(400.0, 0.0, 200.0);
	World->Step();
	ASSERT_TRUE(Avatar->bIsInAir);
	EXPECT_NEAR(Avatar->LegTarget, 0.5f * (1.f - 10.f * float(Frame)), 1e-5);
}

TEST_F(FAvatarAnimTest, LookingUpBlendsInBetween45And90DegreesUnlessAiming)
{
	struct FCase
	{
		double Pitch;
		bool bAiming;
		float Expected;
	};
	const FCase Cases[] = {
		{67.5, false, 0.5f},
		{67.5, true, 0.f},
		{45.0, false, 0.f},
		{80.0, false, float(35.0 / 45.0)},
		{300.0, false, 0.f},
		{-30.0, false, 0.f},
		{20.0, false, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Pitch);
		Player->AimingComponent->bAimActive = Case.bAiming;
		Controller->SetControlRotation(FRotator(Case.Pitch, 0.0, 0.0));
		World->Step();
		EXPECT_NEAR(Avatar->LookUpOffset, Case.Expected, 1e-4) << "aiming " << Case.bAiming;
	}

	// Without a controller the value is left as it was.
	Player->AimingComponent->bAimActive = false;
	Controller->SetControlRotation(FRotator(67.5, 0.0, 0.0));
	World->Step();
	ASSERT_NEAR(Avatar->LookUpOffset, 0.5f, 1e-4);
	Controller->UnPossess();
	World->Step(3);
	EXPECT_NEAR(Avatar->LookUpOffset, 0.5f, 1e-4);
}

// Another character with the same anim class: no player, so nothing is written while it moves.
TEST_F(FAvatarAnimTest, APawnThatIsNotThePlayerGetsNothing)
{
	ACharacter* Other = World->Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(FVector(500.0, 0.0, CentreAboveFeet)));
	ASSERT_NE(Other, nullptr);
	UAvatarAnimInstance* OtherAvatar = GiveAvatar(*Other);
	ASSERT_NE(OtherAvatar, nullptr);
	const UAvatarAnimInstance* Defaults = GetDefault<UAvatarAnimInstance>();
	for (int32 Step = 1; Step <= 30; ++Step)
	{
		Other->SetActorLocation(FVector(500.0 + 8.0 * Step, 0.0, CentreAboveFeet));
		World->Step();
	}
	EXPECT_EQ(OtherAvatar->Fpp, nullptr);
	for (TFieldIterator<FProperty> It(UAvatarAnimInstance::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		EXPECT_TRUE(It->Identical_InContainer(OtherAvatar, Defaults)) << *It->GetName();
	}
}
}
