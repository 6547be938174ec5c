// Root motion read from content and extracted over ranges of sequences and montages (loops, play
// rates, turns followed by steps, backwards), gathered by anim instances in each mode as montages
// play through the real component tick, and turned by the character movement into velocity and
// rotation through a collision world.

#include "RootMotionFixtures.h"
#include "RootMotionTestTypes.h"
#include "TestWorld.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <gtest/gtest.h>

namespace
{
using RootMotionFixtures::ErrorProperties;

// Tolerance widens the translation check alone: yaw and pitch stay within 0.01 degrees and the
// scale must be one, so a row that may miss a frame of movement still gets a strict check of its
// turn.
void ExpectMotion(const FTransform& Motion, const FVector& Translation, double Yaw, const FString& What, double Tolerance = 0.01)
{
	EXPECT_TRUE(Motion.GetTranslation().Equals(Translation, Tolerance)) << *What << ": moved " << *Motion.GetTranslation().ToString();
	EXPECT_NEAR(Motion.Rotator().Yaw, Yaw, 0.01) << *What;
	EXPECT_NEAR(Motion.Rotator().Pitch, 0.0, 0.01) << *What;
	EXPECT_TRUE(Motion.GetScale3D().Equals(FVector::OneVector)) << *What;
}

// Each axis's share of a 100-unit step taken at 45 degrees, 100 * 0.7071 = 70.71.
const double Diagonal = 100.0 * UE_HALF_SQRT_2;

TEST(RootMotionExtraction, MontageRangesFollowSegmentsLoopsAndTurns)
{
	// A Start greater than End asks for the motion backwards. Translation is given in the root's
	// frame at Start, not in the asset's.
	struct FCase
	{
		const TCHAR* Montage;
		float Start;
		float End;
		FVector Translation;
		double Yaw;
	};
	// From 0.5 to 2 in AM_TurnThenStride half the turn remains, 45 degrees, and then a 100-unit
	// step along that facing, which the start frame sees as 70.71 on X and on Y. From 3 to 0 is
	// the inverse of 0 to 3: undoing (0, 200) as seen from a facing of yaw 90 gives (-200, 0) and
	// yaw -90.
	const FCase Cases[] = {
		{TEXT("AM_Stride"), 0.f, 1.f, FVector(200, 0, 0), 0},
		{TEXT("AM_Stride"), 0.25f, 0.75f, FVector(100, 0, 0), 0},
		{TEXT("AM_Stride"), 0.75f, 0.25f, FVector(-100, 0, 0), 0},
		// The second loop starts again from the first key; the loop seam adds no jump back.
		{TEXT("AM_StrideTwice"), 0.5f, 1.5f, FVector(200, 0, 0), 0},
		{TEXT("AM_StrideTwice"), 0.f, 2.f, FVector(400, 0, 0), 0},
		// The stride comes after the turn, in the facing the turn left: in the start frame it goes right.
		{TEXT("AM_TurnThenStride"), 0.f, 3.f, FVector(0, 200, 0), 90},
		{TEXT("AM_TurnThenStride"), 0.5f, 2.f, FVector(Diagonal, Diagonal, 0), 45},
		{TEXT("AM_TurnThenStride"), 3.f, 0.f, FVector(-200, 0, 0), -90},
		// The key past the turn's end was left out of the content.
		{TEXT("AM_Turn"), 0.f, 1.f, FVector::ZeroVector, 90},
		{TEXT("AM_Idle"), 0.f, 1.f, FVector::ZeroVector, 0},
	};
	for (const FCase& Case : Cases)
	{
		const UAnimMontage* Montage = RootMotionFixtures::Load<UAnimMontage>(Case.Montage);
		ASSERT_NE(Montage, nullptr);
		ExpectMotion(Montage->ExtractRootMotionFromTrackRange(Case.Start, Case.End), Case.Translation, Case.Yaw,
			FString::Printf(TEXT("%s %g to %g"), Case.Montage, Case.Start, Case.End));
	}
	// The AM_Idle row above proves zero motion only, which a montage with root-motion data could
	// also give; the flag tells the two apart.
	EXPECT_TRUE(RootMotionFixtures::Load<UAnimMontage>(TEXT("AM_TurnThenStride"))->HasRootMotion());
	EXPECT_FALSE(RootMotionFixtures::Load<UAnimMontage>(TEXT("AM_Idle"))->HasRootMotion()) << "a montage without root-motion data extracts nothing";
	// Index 2 is the third key. Comparing the whole list also proves that no other error was
	// recorded for the sequence.
	EXPECT_EQ(ErrorProperties(TEXT("A_Turn")), TArray<FString>({TEXT("RootMotionKeys[2]")}));
}

TEST(RootMotionExtraction, SequenceStepsWrapOnlyWhenLooping)
{
	const UAnimSequence* Stride = RootMotionFixtures::Load<UAnimSequence>(TEXT("A_Stride"));
	ASSERT_NE(Stride, nullptr);
	struct FCase
	{
		float Start;
		float Delta;
		bool bLoop;
		double Distance;
	};
	// The stride covers 200 units in one second. From 0.5 a step of 1.0 without looping stops at
	// the end after half a second, so 100; looping it wraps and gives the full 200. Backwards
	// works the same way: -100 when stopped at the start, -200 when wrapped. A step of 2.5 crosses
	// the seam more than once and must still count all of it, 2.5 * 200 = 500.
	const FCase Cases[] = {
		{0.5f, 1.0f, false, 100},
		{0.5f, 1.0f, true, 200},
		{0.5f, 2.5f, true, 500},
		{0.5f, -1.0f, true, -200},
		{0.5f, -1.0f, false, -100},
		{0.2f, 0.f, true, 0},
	};
	for (const FCase& Case : Cases)
	{
		ExpectMotion(Stride->ExtractRootMotion(Case.Start, Case.Delta, Case.bLoop), FVector(Case.Distance, 0, 0), 0,
			FString::Printf(TEXT("from %g by %g%s"), Case.Start, Case.Delta, Case.bLoop ? TEXT(" looping") : TEXT("")));
	}
}

TEST(RootMotionExtraction, MovementParamsAccumulateScaleAndConsumeInParts)
{
	FRootMotionMovementParams Params;
	EXPECT_FALSE(Params.HasRootMotion());
	Params.Accumulate(FTransform(FRotator(0, 90, 0), FVector(100, 0, 0)));
	// Accumulate applies the new step after what is held: the held yaw of 90 turns (50, 0) into
	// (0, 50), and the sum is (100, 50).
	Params.Accumulate(FTransform(FVector(50, 0, 0)));
	// The second step goes along the turned facing.
	ExpectMotion(Params.GetRootMotionTransform(), FVector(100, 50, 0), 90, TEXT("accumulated"));
	// The scale works on the accumulated translation, axis by axis in the start frame, and not on
	// the single steps: X goes from 100 to 200, Y stays at 50 and the yaw is untouched.
	Params.ScaleRootMotionTranslation(FVector(2, 1, 1));
	ExpectMotion(Params.GetRootMotionTransform(), FVector(200, 50, 0), 90, TEXT("scaled"));

	FRootMotionMovementParams Straight;
	Straight.Set(FTransform(FVector(100, 0, 0)));
	// Consuming returns the fraction and leaves the remainder behind: 25 of the 100 are taken and
	// 75 stay for later calls.
	const FRootMotionMovementParams Quarter = Straight.ConsumeRootMotion(0.25f);
	ExpectMotion(Quarter.GetRootMotionTransform(), FVector(25, 0, 0), 0, TEXT("a quarter taken"));
	ExpectMotion(Straight.GetRootMotionTransform(), FVector(75, 0, 0), 0, TEXT("the rest"));
	EXPECT_TRUE(Straight.HasRootMotion());
	// Taking the whole also clears the flag, so a further call hands out nothing instead of a zero
	// motion.
	ExpectMotion(Straight.ConsumeRootMotion(1.f).GetRootMotionTransform(), FVector(75, 0, 0), 0, TEXT("all the rest"));
	EXPECT_FALSE(Straight.HasRootMotion());
	EXPECT_FALSE(Straight.ConsumeRootMotion(1.f).HasRootMotion());
	// Params still holds (200, 50) and yaw 90 here, so this shows that the transform is reset
	// along with the flag.
	Params.Clear();
	EXPECT_FALSE(Params.HasRootMotion());
	EXPECT_TRUE(Params.GetRootMotionTransform().Equals(FTransform::Identity));
}

// Gives each test its own world without a player, and a helper that equips a mesh for montages.
// The character fixture below builds on it.
class RootMotionWorldTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
	}

	void TearDown() override { World.Reset(); }

	void SetUpMesh(USkeletalMeshComponent* Mesh)
	{
		Mesh->SetSkeletalMesh(RootMotionFixtures::Load<USkeletalMesh>(TEXT("SK_RootMotion")));
		// The plain class has no animation graph of its own, so the montages a test plays are the
		// sole source of root motion.
		Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
		ASSERT_NE(Mesh->GetAnimInstance(), nullptr);
	}

	TUniquePtr<FTestWorld> World;
};

// Plays each montage to its end on a plain actor under one mode, sums what the anim instance hands
// out after each world step, and compares the sum with the montage's whole distance, or with
// nothing where the mode or the asset yields no motion.
TEST_F(RootMotionWorldTest, AnimInstanceGathersTheMontagesMotionInEachMode)
{
	struct FCase
	{
		ERootMotionMode::Type Mode;
		const TCHAR* Montage;
		bool bPlaysRootMotion;
		double Distance;
		// The fade row widens this to 200 / 60 + 0.01 = 3.34, the way covered in a sixtieth of a
		// second at 200 units per second.
		double Tolerance = 0.01;
	};
	const FCase Cases[] = {
		{ERootMotionMode::RootMotionFromMontagesOnly, TEXT("AM_Stride"), true, 200},
		{ERootMotionMode::RootMotionFromEverything, TEXT("AM_StrideTwice"), true, 400},
		// Blending out does not stop the root (that would stop it at 140). The play ends when its
		// blend does, which can be within its last frame: a frame's stride may be missing.
		{ERootMotionMode::RootMotionFromMontagesOnly, TEXT("AM_StrideFade"), true, 200, 200.0 / 60.0 + 0.01},
		{ERootMotionMode::IgnoreRootMotion, TEXT("AM_Stride"), false, 0},
		{ERootMotionMode::NoRootMotionExtraction, TEXT("AM_Stride"), false, 0},
		{ERootMotionMode::RootMotionFromMontagesOnly, TEXT("AM_Idle"), false, 0},
	};
	for (const FCase& Case : Cases)
	{
		AActor* Actor = World->Spawn<AActor>();
		ASSERT_NE(Actor, nullptr);
		USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Actor, TEXT("Mesh"));
		// With the mesh as the root, a tick that moved the mesh itself would show in the actor's
		// location, which is checked at the end of the row.
		Actor->SetRootComponent(Mesh);
		Mesh->RegisterComponent();
		SetUpMesh(Mesh);
		UAnimInstance* Anim = Mesh->GetAnimInstance();
		// Set before the montage starts, so that the first update already follows the mode.
		Anim->SetRootMotionMode(Case.Mode);
		UAnimMontage* Montage = RootMotionFixtures::Load<UAnimMontage>(Case.Montage);
		ASSERT_GT(Anim->Montage_Play(Montage), 0.f);
		// Asked before the world has stepped: the answer must be right as soon as the montage
		// starts, and depends on both the mode and whether the montage has root-motion data.
		EXPECT_EQ(Mesh->IsPlayingRootMotion(), Case.bPlaysRootMotion) << Case.Montage;
		EXPECT_EQ(Mesh->IsPlayingRootMotionFromEverything(), Case.bPlaysRootMotion && Case.Mode == ERootMotionMode::RootMotionFromEverything);

		// Each update's motion is taken once; nobody moves the actor, so the sum is the montage's.
		FRootMotionMovementParams Total;
		int32 Frames = 0;
		// The limit of 600 frames turns a montage that never ends into a failure of the check
		// after the loop instead of a hang.
		while (Anim->IsAnyMontagePlaying() && Frames++ < 600)
		{
			World->Step();
			Total.Accumulate(Anim->ConsumeExtractedRootMotion(1.f));
			EXPECT_FALSE(Anim->ConsumeExtractedRootMotion(1.f).HasRootMotion()) << "taken already";
		}
		EXPECT_FALSE(Anim->IsAnyMontagePlaying());
		EXPECT_FALSE(Mesh->IsPlayingRootMotion());
		// Where no motion is expected the flag must stay off too: accumulating empty params must
		// not count as motion.
		EXPECT_EQ(Total.HasRootMotion(), Case.Distance != 0) << Case.Montage;
		ExpectMotion(Total.GetRootMotionTransform(), FVector(Case.Distance, 0, 0), 0, FString::Printf(TEXT("%s in mode %d"), Case.Montage, int32(Case.Mode)),
			Case.Tolerance);
		EXPECT_TRUE(Actor->GetActorLocation().IsNearlyZero());
		Actor->Destroy();
	}
}

class RootMotionCharacterTest : public RootMotionWorldTest
{
protected:
	// Height of the capsule's centre above the floor at rest: its half-height of 88 plus the small
	// gap that walking keeps, 90.15 in all.
	static constexpr double RestAboveFloor = 88.0 + 2.15;

	void SetUp() override
	{
		RootMotionWorldTest::SetUp();
		ARootMotionTestBlock* Floor = World->Spawn<ARootMotionTestBlock>(ARootMotionTestBlock::StaticClass(), FTransform(FVector(0, 0, -50)));
		ASSERT_NE(Floor, nullptr);
		// The block's centre is at Z -50 with a half-height of 50, so its top is at Z 0 and a
		// position on the floor is given with Z 0.
		Floor->Box->SetBoxExtent(FVector(2000, 2000, 50));
	}

	// Takes the position of the feet and lifts the spawn point to the capsule's centre. A function
	// that returns a value can't use ASSERT, so a failed spawn is reported and returned as null,
	// and the caller has to assert on it.
	ARootMotionTestCharacter* AddCharacter(const FVector& Feet, double Yaw)
	{
		ARootMotionTestCharacter* Character = World->Spawn<ARootMotionTestCharacter>(ARootMotionTestCharacter::StaticClass(),
			FTransform(FRotator(0, Yaw, 0), Feet + FVector(0, 0, RestAboveFloor)));
		EXPECT_NE(Character, nullptr);
		if (Character)
		{
			SetUpMesh(Character->GetMesh());
			// Lets the movement find the floor and settle before a test records where the
			// character starts.
			World->Step(10);
		}
		return Character;
	}

	// Plays the montage and steps until its last motion was taken: one frame after it ends, since
	// the movement takes what the mesh's previous update extracted.
	void PlayToEnd(ARootMotionTestCharacter* Character, const TCHAR* Name)
	{
		UAnimMontage* Montage = RootMotionFixtures::Load<UAnimMontage>(Name);
		ASSERT_GT(Character->PlayAnimMontage(Montage), 0.f);
		EXPECT_TRUE(Character->IsPlayingRootMotion());
		int32 Frames = 0;
		bool bSawRootMotionVelocity = false;
		while (Character->GetMesh()->GetAnimInstance()->IsAnyMontagePlaying() && Frames++ < 600)
		{
			World->Step();
			// Sampled after every step, because by the end of the play the velocity may be gone
			// again; one frame with a velocity is enough.
			bSawRootMotionVelocity |= !Character->GetCharacterMovement()->AnimRootMotionVelocity.IsNearlyZero();
		}
		World->Step();
		// AM_Turn turns on the spot and has no translation to make a velocity from.
		EXPECT_TRUE(bSawRootMotionVelocity || FString(Name) == TEXT("AM_Turn")) << Name;
		EXPECT_FALSE(Character->IsPlayingRootMotion());
		EXPECT_FALSE(Character->GetCharacterMovement()->HasAnimRootMotion()) << "only while it moves the character";
	}
};

TEST_F(RootMotionCharacterTest, RootMotionMovesAndTurnsTheCharacterInItsFacing)
{
	struct FCase
	{
		const TCHAR* Montage;
		double StartYaw;
		FVector Moved;
		double Turned;
	};
	// The montage's motion is turned by the yaw the character starts with: (200, 0) from yaw 90
	// becomes (0, 200), and (0, 200) from yaw 180 becomes (0, -200).
	const FCase Cases[] = {
		{TEXT("AM_Stride"), 0, FVector(200, 0, 0), 0},
		{TEXT("AM_Stride"), 90, FVector(0, 200, 0), 0},
		{TEXT("AM_Turn"), 30, FVector::ZeroVector, 90},
		{TEXT("AM_TurnThenStride"), 0, FVector(0, 200, 0), 90},
		{TEXT("AM_TurnThenStride"), 180, FVector(0, -200, 0), 90},
	};
	// The characters stay in the world after their row, so each gets its own lane. Five lanes 600
	// apart run from Y -1500 to 900, within the floor's 2000, and moves of 200 keep neighbours
	// clear of each other.
	double Y = -1500;
	for (const FCase& Case : Cases)
	{
		const FVector Start(-1000, Y, 0);
		Y += 600;
		ARootMotionTestCharacter* Character = AddCharacter(Start, Case.StartYaw);
		ASSERT_NE(Character, nullptr);
		const FVector Before = Character->GetActorLocation();
		PlayToEnd(Character, Case.Montage);
		const FString What = FString::Printf(TEXT("%s from yaw %g"), Case.Montage, Case.StartYaw);
		const FVector Moved = Character->GetActorLocation() - Before;
		// A frame of walking speed at most: the last velocity brakes after the motion.
		EXPECT_NEAR(Moved.X, Case.Moved.X, 4.0) << *What << " moved " << *Moved.ToString();
		EXPECT_NEAR(Moved.Y, Case.Moved.Y, 4.0) << *What << " moved " << *Moved.ToString();
		EXPECT_NEAR(Moved.Z, 0.0, 0.5) << *What;
		// Normalizing handles the wrap: starting at 180, a turn of 90 may read as yaw -90, and -90
		// - 180 = -270 becomes 90.
		EXPECT_NEAR(FRotator::NormalizeAxis(Character->GetActorRotation().Yaw - Case.StartYaw), Case.Turned, 0.1) << *What;
		EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround()) << *What;
	}
}

TEST_F(RootMotionCharacterTest, RootMotionIntoAWallStopsAtTheWall)
{
	ARootMotionTestBlock* Wall = World->Spawn<ARootMotionTestBlock>(ARootMotionTestBlock::StaticClass(), FTransform(FVector(150, 0, 100)));
	ASSERT_NE(Wall, nullptr);
	// Centred at X 150 and 10 deep to each side, the wall has its near face at X 140; centred at Z
	// 100, it stands on the floor and reaches up to 200. A capsule of radius 34 therefore stops
	// with its centre at 106.
	Wall->Box->SetBoxExtent(FVector(10, 500, 100));
	ARootMotionTestCharacter* Character = AddCharacter(FVector::ZeroVector, 0);
	ASSERT_NE(Character, nullptr);
	PlayToEnd(Character, TEXT("AM_Stride"));
	// The capsule's radius from the wall's face, not the 200 the animation walks.
	EXPECT_NEAR(Character->GetActorLocation().X, 140.0 - 34.0, 2.0);
	// Hitting the wall head-on must not make the character slide along it.
	EXPECT_NEAR(Character->GetActorLocation().Y, 0.0, 0.5);
}
}
