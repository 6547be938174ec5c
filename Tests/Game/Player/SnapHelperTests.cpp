// The snap helper on real frames, montages, timers, overlaps and character movement: the arrival
// time set by the slower axis, arrival on the first tick, when the character is let go by itself,
// no falling while gravity is off, the character's state given back, and an overlap by another
// actor left alone.

#include "AI/AISndMoveToComponent.h"
#include "AI/AIWaypoint.h"
#include "AI/WaypointSystem.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Player/SnapHelper.h"
#include "SnapHelperTestTypes.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

namespace SnapHelperTestsPrivate
{
constexpr double Frame = 1.0 / 60.0;

class FSnapHelperTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Helper = World->Spawn<ASnapHelper>(ASnapHelper::StaticClass(), FTransform(FRotator(0.0, 90.0, 0.0), FVector(200.0, 0.0, 300.0)));
		ASSERT_NE(Helper, nullptr);
		Character = SpawnCharacter(FVector(0.0, 0.0, 300.0));
		ASSERT_NE(Character, nullptr);
		Controller = Cast<ASnapHelperTestController>(Character->GetController());
		ASSERT_NE(Controller, nullptr);
		Helper->CharacterReference = Character;
		Listener.Reset(NewObject<USnapHelperTestListener>());
		Listener->Listen(Helper);
	}

	void TearDown() override
	{
		Listener.Reset();
		World.Reset();
	}

	ASnapHelperTestCharacter* SpawnCharacter(const FVector& Location)
	{
		return World->Spawn<ASnapHelperTestCharacter>(ASnapHelperTestCharacter::StaticClass(), FTransform(Location));
	}

	double Now() const { return World->GetWorld()->GetTimeSeconds(); }

	// Steps until the helper's move has arrived (at most Seconds); the seconds it took.
	double SecondsUntilArrival(double Seconds)
	{
		const double Start = Now();
		while (Listener->TimeOf(TEXT("snapped in")) < 0.0 && Now() - Start < Seconds)
		{
			World->Step();
		}
		return Now() - Start;
	}

	UCharacterMovementComponent* Movement() const { return Character->GetCharacterMovement(); }

	TUniquePtr<FTestWorld> World;
	ASnapHelper* Helper = nullptr;
	ASnapHelperTestCharacter* Character = nullptr;
	ASnapHelperTestController* Controller = nullptr;
	TStrongObjectPtr<USnapHelperTestListener> Listener;
};

TEST_F(FSnapHelperTest, ArrivalTimeIsSetByTheSlowerAxisAndEndsOnTheHelpersTransform)
{
	struct FCase
	{
		FVector Offset;
		double Yaw;
		double Seconds;
	};
	// Both speeds 100: 200 units beat 90 degrees; 150 degrees beat 50 units.
	const FCase Cases[] = {
		{FVector(-200.0, 0.0, 0.0), 0.0, 2.0},
		{FVector(0.0, -50.0, 0.0), -60.0, 1.5},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Seconds);
		TearDown();
		SetUp();
		Character->SetActorLocationAndRotation(Helper->GetActorLocation() + Case.Offset, FRotator(0.0, Case.Yaw, 0.0));
		Helper->SnapIn();
		EXPECT_TRUE(Helper->bIsSnappedIn);
		EXPECT_TRUE(Helper->IsSnapInRunning());

		// It arrives in the frame after the last step, when nothing moved any more.
		const double Took = SecondsUntilArrival(5.0);
		EXPECT_GE(Took, Case.Seconds);
		EXPECT_LE(Took, Case.Seconds + 3 * Frame);
		EXPECT_FALSE(Helper->IsSnapInRunning());
		EXPECT_FALSE(Helper->IsActorTickEnabled());
		EXPECT_TRUE(Character->GetActorLocation().Equals(Helper->GetActorLocation(), 1e-3));
		EXPECT_NEAR(FRotator::NormalizeAxis(Character->GetActorRotation().Yaw - Helper->GetActorRotation().Yaw), 0.0, 1e-3);
		EXPECT_TRUE(Helper->bIsSnappedIn) << "OnlyEvent keeps it";
	}
}

TEST_F(FSnapHelperTest, SnapOutConditionsDecideWhenTheCharacterIsLetGo)
{
	constexpr float StartLength = 0.5f;
	constexpr float EndLength = 0.3f;
	struct FCase
	{
		ESnapOutAfter Condition;
		bool bEndMontage;
		// Seconds after SnapIn at which "snapped out" is heard; -1: not within 2 s.
		double ReleasedAfter;
	};
	// The character stands on the helper already: the move arrives on the first tick.
	const FCase Cases[] = {
		{ESnapOutAfter::OnlyEvent, false, -1.0},
		{ESnapOutAfter::SnapIn, false, Frame},
		{ESnapOutAfter::SnapIn, true, Frame + EndLength},
		{ESnapOutAfter::StartMontageFinished, false, StartLength},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("condition %d, end montage %d"), int32(Case.Condition), int32(Case.bEndMontage)));
		TearDown();
		SetUp();
		Character->SetActorLocationAndRotation(Helper->GetActorLocation(), Helper->GetActorRotation());
		Helper->SnapOutCondition = Case.Condition;
		Helper->StartMontage = SnapHelperTest::Montage(TEXT("SnapStart"), StartLength);
		Helper->EndMontage = Case.bEndMontage ? SnapHelperTest::Montage(TEXT("SnapEnd"), EndLength) : nullptr;
		const double Start = Now();
		Helper->SnapIn();
		UAnimInstance* Anim = Character->GetMesh()->GetAnimInstance();
		ASSERT_NE(Anim, nullptr);
		EXPECT_TRUE(Anim->Montage_IsPlaying(Helper->StartMontage)) << "played at once";

		World->Step();
		EXPECT_NEAR(Listener->TimeOf(TEXT("snapped in")) - Start, Frame, 1e-6) << "arrives on the first tick";

		World->AdvanceSeconds(2.0);
		const double Released = Listener->TimeOf(TEXT("snapped out"));
		if (Case.ReleasedAfter < 0.0)
		{
			EXPECT_LT(Released, 0.0);
			EXPECT_TRUE(Helper->bIsSnappedIn);
		}
		else
		{
			EXPECT_NEAR(Released - Start, Case.ReleasedAfter, 2 * Frame);
			EXPECT_FALSE(Helper->bIsSnappedIn);
			EXPECT_EQ(Listener->TimeOf(TEXT("end montage finished")) >= 0.0, Case.bEndMontage);
		}
	}
}

TEST_F(FSnapHelperTest, WithGravityOffTheSnappedCharacterNeverFalls)
{
	Character->SetActorLocationAndRotation(Helper->GetActorLocation(), Helper->GetActorRotation());
	const float GravityBefore = Movement()->GravityScale;
	Helper->SnapIn();
	World->Step();
	EXPECT_EQ(Movement()->MovementMode, MOVE_Custom);
	EXPECT_EQ(Movement()->GravityScale, 0.f);

	// Stepping off a ledge makes a character fall; the helper turns that back at once.
	Movement()->SetMovementMode(MOVE_Falling);
	EXPECT_EQ(Movement()->MovementMode, MOVE_Custom);
	const double Z = Character->GetActorLocation().Z;
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Movement()->MovementMode, MOVE_Custom);
	EXPECT_NEAR(Character->GetActorLocation().Z, Z, 1e-6);

	Helper->SnapOut();
	EXPECT_EQ(Movement()->GravityScale, GravityBefore);
	EXPECT_NE(Movement()->MovementMode, MOVE_Custom);
	// Released, a fall is a fall again.
	Movement()->SetMovementMode(MOVE_Falling);
	EXPECT_EQ(Movement()->MovementMode, MOVE_Falling);
}

TEST_F(FSnapHelperTest, CharacterGetsItsStateBackAtSnapOut)
{
	Character->AI->SetStance(EStance::SAFE);
	AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(600.0, 0.0, 0.0)));
	Controller->GetWaypointSystem()->RequestForegroundWaypoint(Controller, Waypoint, false);
	ASSERT_FALSE(Controller->GetWaypointSystem()->IsIdle());
	Controller->ForegroundWaypoint = Waypoint;
	USkeletalMeshComponent* Mesh = Character->GetMesh();
	Mesh->bUseAttachParentBound = true;
	Movement()->bUpdateOnlyIfRendered = true;
	const FName ProfileBefore = Character->GetCapsuleComponent()->GetCollisionProfileName();
	const EMovementMode ModeBefore = Movement()->MovementMode;
	Helper->AnimCollisionProfileName = TEXT("OverlapAllDynamic");

	Helper->SnapIn();
	EXPECT_EQ(Character->AI->GetStance(), EStance::CARELESS);
	EXPECT_EQ(Cast<UAIMovementComponent>(Movement())->Stance, EStance::CARELESS);
	EXPECT_TRUE(Controller->GetWaypointSystem()->IsIdle());
	EXPECT_EQ(Controller->ForegroundWaypoint, nullptr);
	EXPECT_TRUE(Controller->SecondaryMoveTo->IsBlockedFor(EBlockSecondaryMoveToReason::DuringStaticAnimation));
	EXPECT_FALSE(Mesh->bUseAttachParentBound);
	EXPECT_FALSE(Movement()->bUpdateOnlyIfRendered);
	EXPECT_EQ(Character->GetCapsuleComponent()->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));

	World->AdvanceSeconds(0.5);
	Helper->SnapOut();
	EXPECT_FALSE(Helper->bIsSnappedIn);
	EXPECT_EQ(Character->AI->GetStance(), EStance::SAFE);
	EXPECT_FALSE(Controller->SecondaryMoveTo->AreSecondaryMoveToRequestsBlocked());
	EXPECT_TRUE(Mesh->bUseAttachParentBound);
	EXPECT_EQ(Character->GetCapsuleComponent()->GetCollisionProfileName(), ProfileBefore);
	EXPECT_EQ(Movement()->MovementMode, ModeBefore);
	// The controller decides again: a calm AI that is not watchful may skip unseen updates.
	EXPECT_TRUE(Movement()->bUpdateOnlyIfRendered);

	// Stopped half-way: a new snap-in starts from where the character is now.
	const FVector Stopped = Character->GetActorLocation();
	EXPECT_GT(FVector::Dist(Stopped, Helper->GetActorLocation()), 1.0);
	World->AdvanceSeconds(0.2);
	// Released, it may fall; across the ground it stays where the move stopped.
	EXPECT_NEAR(Character->GetActorLocation().X, Stopped.X, 1e-3) << "the move stopped where it was";
	EXPECT_NEAR(Character->GetActorLocation().Y, Stopped.Y, 1e-3);
}

TEST_F(FSnapHelperTest, OnlyTheReferencedCharactersOverlapSnapsIn)
{
	Helper->bShouldSnapOnOverlap = true;
	Helper->CapsuleComponent->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
	Helper->CapsuleComponent->SetGenerateOverlapEvents(true);
	ASnapHelperTestCharacter* Stranger = SpawnCharacter(FVector(-500.0, 0.0, 300.0));
	ASSERT_NE(Stranger, nullptr);

	Stranger->SetActorLocation(Helper->GetActorLocation());
	World->Step();
	ASSERT_TRUE(Helper->CapsuleComponent->IsOverlappingActor(Stranger));
	EXPECT_FALSE(Helper->bIsSnappedIn);

	Character->SetActorLocation(Helper->GetActorLocation() + FVector(20.0, 0.0, 0.0));
	EXPECT_TRUE(Helper->bIsSnappedIn);
}
}
