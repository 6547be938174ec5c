// Dodging on AI pawns standing on a floor in the game world, with the player as the aggressor:
// arming by player aggressors and the aiming time, the refusals of the condition list, the side
// choice with a wall beside the AI, full-body montages by angle, the interrupt through the montage's
// end, the cooldown's two ends, a montage that cannot play, and the global cooldown across two AIs.

#include "AIPawnFixture.h"
#include "TestAnimationAssets.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/AI/DodgeComponent.h"
#include "Components/BoxComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Templates/Function.h"

namespace DodgeTestsPrivate
{
// A montage of one second whose root moves Sideways units along the mesh's Y axis.
UAnimMontage* MakeDodgeMontage(double Sideways, float Seconds = 1.f)
{
	UAnimMontage* Montage = MakeTestMontage(Seconds);
	// The root motion keys sit on the sequence and not on the montage, so this reaches through the
	// first segment of the first slot track. It relies on MakeTestMontage putting a UAnimSequence
	// there.
	UAnimSequence* Sequence = Cast<UAnimSequence>(Montage->SlotAnimTracks[0].AnimTrack.AnimSegments[0].AnimReference);
	FAnimRootMotionKey& Start = Sequence->RootMotionKeys.AddDefaulted_GetRef();
	Start.Time = 0.f;
	// Start has to be filled in before this second add, because the array may move when it grows
	// and the earlier reference would then dangle.
	FAnimRootMotionKey& End = Sequence->RootMotionKeys.AddDefaulted_GetRef();
	End.Time = Seconds;
	// The sign of Sideways picks the side: the tests use 300 for a dodge to the right and -300 for
	// one to the left. With Seconds at 0 both keys fall on time 0.
	End.Translation = FVector(0.0, Sideways, 0.0);
	return Montage;
}

// Sets the stage for a dodge in three steps. MakeDodger gives a possessed AI standing on the
// floor, AimFrom places the player and reports it as an aggressor, which arms the dodge, and
// StepWhileChecking runs frames until the dodge has decided. Walls are added by the tests that
// need them.
class FDodgeTest : public FAIPawnTest
{
protected:
	void SetUp() override
	{
		FAIPawnTest::SetUp();
		AAIPawnTestBlock* Floor = World->Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -20.0)));
		ASSERT_NE(Floor, nullptr);
		// Box extents are half sizes, so a floor centred at -20 with a half height of 20 has its
		// top at height 0. The pawns spawn at 100 and drop onto it.
		Floor->Box->SetBoxExtent(FVector(20000.0, 20000.0, 20.0));
		// Four separate montages, so that comparing pointers tells both the side and the kind of
		// dodge that was picked.
		Right = MakeDodgeMontage(300.0);
		Left = MakeDodgeMontage(-300.0);
		RightFull = MakeDodgeMontage(300.0);
		LeftFull = MakeDodgeMontage(-300.0);
	}

	// An enemy AI at Location facing +X whose record carries a dodge with both in-place montages and
	// no aiming wait; Configure may change the record before the controller possesses it.
	AAIPawnTestDodgeController* MakeDodger(const FVector& Location = FVector(0.0, 0.0, 100.0), TFunction<void(FBasicDodgeConfig&)> Configure = nullptr)
	{
		// The null controller class leaves the pawn without a controller, so its record can still
		// be changed before Possess below.
		AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI, Location, nullptr);
		if (!Pawn)
		{
			return nullptr;
		}
		Pawn->SetActorRotation(FRotator::ZeroRotator);
		FBasicDodgeConfig& Config = Pawn->AIComponent->AIParams.BasicDodgeConfig;
		Config.bEnableDodge = true;
		// The interrupt test counts on these two seconds: 1.8 is still inside the cooldown and 2.1
		// is past it.
		Config.DodgeCooldown = 2.f;
		Config.RightDirectionInPlaceDodgeMontages = {Right};
		Config.LeftDirectionInPlaceDodgeMontages = {Left};
		if (Configure)
		{
			Configure(Config);
		}
		AAIPawnTestDodgeController* Controller = World->Spawn<AAIPawnTestDodgeController>(AAIPawnTestDodgeController::StaticClass());
		Controller->Dodge->MinimumAimingTime = 0.f;
		// Room for the threat off the facing once a dodge has carried the AI aside.
		Controller->Dodge->MaxHalfAngleToThreatToProcessDodge = 45.f;
		// The component takes its settings at possession, so the record and the half angle have to
		// be in place by now. A test that changes the half angle later must possess the pawn
		// again.
		Controller->Possess(Pawn);
		// Settled on the floor.
		World->AdvanceSeconds(0.5);
		return Controller;
	}

	// The player Distance units from the AI at Yaw degrees off its facing, aiming at it.
	void AimFrom(AAIPawnTestDodgeController* Controller, double Distance, double Yaw = 0.0)
	{
		// Yaw counts from the world's +X, which is the AI's facing as long as its own yaw is 0. A
		// distance of 1000 at 10 degrees puts the player about 985 ahead and 174 to the side, at
		// the AI's own height.
		const FVector At = Controller->GetPawn()->GetActorLocation() + FRotator(0.0, Yaw, 0.0).Vector() * Distance;
		GetPlayer()->SetActorLocation(At);
		// The aggressor is added directly, without going through perception. This arms the dodge
		// at once, so the player has to be in position beforehand.
		Controller->AITargetsComponent->AddAggressor(GetPlayer());
	}

	// Frames until the dodge leaves checking (at most a second).
	void StepWhileChecking(const UDodgeComponent* Dodge)
	{
		// Stops on the first frame after checking, so callers see the dodge just as it starts.
		// Running out of frames is not reported, so callers have to check the state themselves.
		for (int32 Frame = 0; Frame < 60 && Dodge->GetState() == EDodgeState::CheckingDodgeConditions; ++Frame)
		{
			World->Step();
		}
	}

	AAIPawnTestBlock* Wall(const FVector& Location)
	{
		AAIPawnTestBlock* Block = World->Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(Location));
		// Half sizes again: 400 long in X, 40 thick in Y and 400 high. Centred at Y 200 the wall's
		// near face is at 180, in the way of a dodge of 300 units.
		Block->Box->SetBoxExtent(FVector(200.0, 20.0, 200.0));
		return Block;
	}

	UAnimMontage* Right = nullptr;
	UAnimMontage* Left = nullptr;
	UAnimMontage* RightFull = nullptr;
	UAnimMontage* LeftFull = nullptr;
};
} // namespace DodgeTestsPrivate

using namespace DodgeTestsPrivate;

TEST_F(FDodgeTest, OnlyAPlayerAimingLongEnoughArmsADodgeThatTurnsTheAIToIt)
{
	AAIPawnTestDodgeController* Controller = MakeDodger();
	ASSERT_NE(Controller, nullptr);
	UDodgeComponent* Dodge = Controller->Dodge;
	// Brings back the aiming wait that MakeDodger sets to zero.
	Dodge->MinimumAimingTime = 0.5f;
	World->Step();

	// An AI aiming at it neither arms nor disarms the dodge.
	AAIPawnTestCharacter* OtherAI = SpawnAI(EAITeamIdByType::FRIENDLY_AI, FVector(1000.0, 0.0, 100.0));
	ASSERT_NE(OtherAI, nullptr);
	// The other AI stands straight ahead at 1000 units, a distance and angle at which the player
	// does trigger dodges in other tests. What rules it out is that it is not the player.
	Controller->AITargetsComponent->AddAggressor(OtherAI);
	World->Step();
	EXPECT_EQ(Dodge->GetState(), EDodgeState::Inactive);
	EXPECT_EQ(Dodge->GetThreat(), nullptr);

	// The player aims from a little off the AI's facing: the dodge waits for the aiming time.
	AimFrom(Controller, 1000.0, 10.0);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::CheckingDodgeConditions);
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::CheckingDodgeConditions);
	EXPECT_EQ(Dodge->GetLastFailReason(), EDodgeFailReason::WaitingForAimingPrerequisite);

	// Looking away in between starts the wait over.
	Controller->AITargetsComponent->RemoveAggressor(GetPlayer());
	// Removing the aggressor disarms the dodge in the call itself, with no frame in between.
	EXPECT_EQ(Dodge->GetState(), EDodgeState::Inactive);
	EXPECT_FALSE(Dodge->IsAimingTimerRunning());
	Controller->AITargetsComponent->AddAggressor(GetPlayer());
	// Added to the 0.3 seconds before the break this makes 0.6, more than the 0.5 needed. Still
	// checking therefore proves that the wait began again from zero.
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::CheckingDodgeConditions);
	// Now the new wait alone has reached 0.6 seconds and the dodge starts.
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::PerformingDodge);
	EXPECT_EQ(Dodge->GetLastFailReason(), EDodgeFailReason::NotDefined);
	const UAnimMontage* Playing = Dodge->GetCurrentDodgeMontage();
	// Nothing stands on either side, so the roll may pick either montage.
	EXPECT_TRUE(Playing == Right || Playing == Left);
	UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Controller->GetPawn());
	ASSERT_NE(AnimInstance, nullptr);
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Playing));
	EXPECT_NEAR(Controller->GetPawn()->GetActorRotation().Yaw, 10.0, 0.5) << "turned to the threat";
	EXPECT_TRUE(Dodge->IsCommonActionActive());
}

TEST_F(FDodgeTest, EachRefusalOfTheConditionListIsRecordedWhileTheDodgeKeepsChecking)
{
	AAIPawnTestDodgeController* Controller = MakeDodger();
	ASSERT_NE(Controller, nullptr);
	UDodgeComponent* Dodge = Controller->Dodge;
	APawn* Pawn = Controller->GetPawn();
	UCharacterMovementComponent* Movement = Pawn->FindComponentByClass<UCharacterMovementComponent>();
	ASSERT_NE(Movement, nullptr);
	World->AdvanceSeconds(0.5);
	UAIAggressiveActivityManager* Aggressive = GetManager()->AIAggressiveActivityManager;

	struct FCase
	{
		const TCHAR* Name;
		double Distance;
		double Yaw;
		TFunction<void()> Set;
		TFunction<void()> Reset;
		EDodgeFailReason Expected;
	};
	// Each case changes one thing about a player 1000 units straight ahead, a position that
	// otherwise lets the dodge through. The global cooldown is started without a dodging AI and
	// ended by calling its finish directly, so no time has to pass. The case without montages has
	// no reset and must stay last, or the cases after it would fail for want of montages.
	const FCase Cases[] = {
		{TEXT("below the minimum distance"), 500.0, 0.0, nullptr, nullptr, EDodgeFailReason::TooCloseToThreat},
		{TEXT("beyond the maximum distance"), 2100.0, 0.0, nullptr, nullptr, EDodgeFailReason::TooFarFromThreat},
		{TEXT("outside the threat's half-angle"), 1000.0, 60.0, nullptr, nullptr, EDodgeFailReason::ThreatNotInFront},
		{TEXT("while crouching"), 1000.0, 0.0, [Movement] { Movement->bWantsToCrouch = true; }, [Movement] { Movement->bWantsToCrouch = false; },
			EDodgeFailReason::Crouching},
		{TEXT("while walking"), 1000.0, 0.0, [Movement] { Movement->Velocity = FVector(0.0, 400.0, 0.0); }, [Movement] { Movement->Velocity = FVector::ZeroVector; },
			EDodgeFailReason::DuringMovement},
		{TEXT("during the global cooldown"), 1000.0, 0.0, [Aggressive] { Aggressive->OnDodgeActivated(nullptr); },
			[Aggressive] { Aggressive->OnGlobalDodgeCooldownFinished(); }, EDodgeFailReason::GlobalCooldown},
		{TEXT("without montages"), 1000.0, 0.0, [Dodge] { Dodge->BasicDodgeConfig.RightDirectionInPlaceDodgeMontages.Empty(); Dodge->BasicDodgeConfig.LeftDirectionInPlaceDodgeMontages.Empty(); },
			nullptr, EDodgeFailReason::NotEnoughSpaceForMontage},
	};
	for (const FCase& Case : Cases)
	{
		if (Case.Set)
		{
			// Runs before the player aims, because with no aiming wait the dodge could otherwise
			// start before the obstacle is in place.
			Case.Set();
		}
		AimFrom(Controller, Case.Distance, Case.Yaw);
		World->Step();
		if (Case.Set)
		{
			// Set again because a frame of movement may have changed the state, for example by
			// braking the walking velocity. The second frame then checks the condition as
			// intended.
			Case.Set();
		}
		World->Step();
		EXPECT_EQ(Dodge->GetLastFailReason(), Case.Expected) << Case.Name;
		EXPECT_EQ(Dodge->GetState(), EDodgeState::CheckingDodgeConditions) << Case.Name;
		EXPECT_EQ(Dodge->GetCurrentDodgeMontage(), nullptr) << Case.Name;
		if (Case.Reset)
		{
			Case.Reset();
		}
		// Disarms the dodge so that the next case arms it afresh.
		Controller->AITargetsComponent->RemoveAggressor(GetPlayer());
		// The walking case shifts the pawn, and AimFrom measures from wherever it stands. It is
		// put back at height 100, so the half second below lets it land again.
		Pawn->SetActorLocationAndRotation(FVector(0.0, 0.0, 100.0), FRotator::ZeroRotator);
		Movement->Velocity = FVector::ZeroVector;
		World->AdvanceSeconds(0.5);
	}

	// The distance bounds themselves let a dodge through.
	Dodge->BasicDodgeConfig.RightDirectionInPlaceDodgeMontages = {Right};
	// Passes at 600.5 units, where 500 was refused as too close.
	AimFrom(Controller, 600.5);
	StepWhileChecking(Dodge);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::PerformingDodge);
}

TEST_F(FDodgeTest, AWallOnOneSideSendsEveryDodgeToTheOtherAndWallsOnBothRefuseIt)
{
	struct FCase
	{
		const TCHAR* Name;
		double WallY;
		bool bExpectLeft;
	};
	// The AI faces +X, so positive Y is its right. A wall there leaves the left as the free side.
	const FCase Cases[] = {
		{TEXT("wall on the right"), 200.0, true},
		{TEXT("wall on the left"), -200.0, false},
	};
	for (const FCase& Case : Cases)
	{
		AAIPawnTestBlock* Block = Wall(FVector(0.0, Case.WallY, 100.0));
		// Whichever side each roll prefers, the dodge ends on the free one.
		for (int32 Seed = 1; Seed <= 6; ++Seed)
		{
			// One seed could pass by luck, with the roll preferring the free side anyway. Several
			// seeds make it likely that the blocked side is also preferred at times and has to be
			// given up.
			FMath::RandInit(Seed * 7919);
			// A new AI for each seed, so no cooldown from the previous dodge gets in the way.
			AAIPawnTestDodgeController* Controller = MakeDodger(FVector(0.0, 0.0, 100.0));
			ASSERT_NE(Controller, nullptr);
			World->Step();
			AimFrom(Controller, 1000.0);
			StepWhileChecking(Controller->Dodge);
			ASSERT_EQ(Controller->Dodge->GetState(), EDodgeState::PerformingDodge) << Case.Name << ", seed " << Seed;
			EXPECT_EQ(Controller->Dodge->GetCurrentDodgeMontage(), Case.bExpectLeft ? Left : Right) << Case.Name << ", seed " << Seed;
			APawn* Pawn = Controller->GetPawn();
			// The pawn is fetched before this, since GetPawn gives null after UnPossess. Pawn and
			// controller both have to go, because the next AI spawns on the same spot.
			Controller->UnPossess();
			Pawn->Destroy();
			Controller->Destroy();
			World->Step();
		}
		// Without this the second case would have walls on both sides and no dodge at all.
		Block->Destroy();
	}

	Wall(FVector(0.0, 200.0, 100.0));
	Wall(FVector(0.0, -200.0, 100.0));
	AAIPawnTestDodgeController* Boxed = MakeDodger();
	ASSERT_NE(Boxed, nullptr);
	World->Step();
	AimFrom(Boxed, 1000.0);
	// A fixed time is used because the dodge is expected to stay in checking; StepWhileChecking
	// would merely run through all its frames.
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Boxed->Dodge->GetState(), EDodgeState::CheckingDodgeConditions);
	EXPECT_EQ(Boxed->Dodge->GetLastFailReason(), EDodgeFailReason::NotEnoughSpaceForMontage);
}

TEST_F(FDodgeTest, FullBodyMontagesAreTakenOnlyWithinTheirHalfAngleOfTheFacing)
{
	// The in-place montages are removed, because they could still serve at 25 degrees and hide
	// that the full-body ones were refused. With a half angle of 15, a threat at 5 degrees is
	// inside and one at 25 outside.
	auto OnlyFullBody = [this](FBasicDodgeConfig& Config) {
		Config.RightDirectionInPlaceDodgeMontages.Empty();
		Config.LeftDirectionInPlaceDodgeMontages.Empty();
		Config.RightDirectionFullBodyDodgeMontages = {RightFull};
		Config.LeftDirectionFullBodyDodgeMontages = {LeftFull};
		Config.HalfAngleToEnableFullBodyDodge = 15.f;
	};
	struct FCase
	{
		double Yaw;
		bool bDodges;
	};
	for (const FCase& Case : {FCase{5.0, true}, FCase{25.0, false}})
	{
		AAIPawnTestDodgeController* Controller = MakeDodger(FVector(0.0, 0.0, 100.0), OnlyFullBody);
		ASSERT_NE(Controller, nullptr);
		// Both tested angles lie well inside 60 degrees, so neither can be refused for a threat
		// that is not in front.
		Controller->Dodge->MaxHalfAngleToThreatToProcessDodge = 60.f;
		// The threat cone is read at possession.
		APawn* Pawn = Controller->GetPawn();
		Controller->UnPossess();
		Controller->Possess(Pawn);
		World->Step();
		AimFrom(Controller, 1000.0, Case.Yaw);
		World->AdvanceSeconds(0.2);
		if (Case.bDodges)
		{
			EXPECT_EQ(Controller->Dodge->GetState(), EDodgeState::PerformingDodge) << Case.Yaw << ", refused for " << int(Controller->Dodge->GetLastFailReason());
			const UAnimMontage* Playing = Controller->Dodge->GetCurrentDodgeMontage();
			EXPECT_TRUE(Playing == RightFull || Playing == LeftFull) << Case.Yaw;
		}
		else
		{
			EXPECT_EQ(Controller->Dodge->GetState(), EDodgeState::CheckingDodgeConditions) << Case.Yaw;
			// A threat outside the full-body angle gives the same reason as walls on both sides or
			// empty montage lists: no montage was left to play.
			EXPECT_EQ(Controller->Dodge->GetLastFailReason(), EDodgeFailReason::NotEnoughSpaceForMontage) << Case.Yaw;
		}
		Controller->UnPossess();
		Pawn->Destroy();
		Controller->Destroy();
	}

	// Without an override in the record, the component's own half angle sets the full-body cone.
	AAIPawnTestCharacter* Own = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 2000.0, 100.0), nullptr);
	ASSERT_NE(Own, nullptr);
	Own->AIComponent->AIParams.bOverrideBasicDodgeConfig = false;
	AAIPawnTestDodgeController* OwnController = World->Spawn<AAIPawnTestDodgeController>(AAIPawnTestDodgeController::StaticClass());
	// Set before Possess, since the component works out its cosine from the half angle there.
	OwnController->Dodge->BasicDodgeConfig.HalfAngleToEnableFullBodyDodge = 40.f;
	OwnController->Possess(Own);
	// The component keeps the cosine and not the angle: 40 degrees gives about 0.766, and a wider
	// cone gives a smaller number.
	EXPECT_NEAR(OwnController->Dodge->GetCosHalfAngleToEnableFullBodyDodge(), FMath::Cos(FMath::DegreesToRadians(40.f)), 1e-6);
	EXPECT_FALSE(OwnController->Dodge->BasicDodgeConfig.bEnableDodge) << "the component's own config stays";
}

TEST_F(FDodgeTest, AnInterruptedDodgeCoolsDownAndReturnsToCheckingOnlyWhileThePlayerStillAims)
{
	AAIPawnTestDodgeController* Controller = MakeDodger();
	ASSERT_NE(Controller, nullptr);
	UDodgeComponent* Dodge = Controller->Dodge;
	World->Step();
	AimFrom(Controller, 1000.0);
	StepWhileChecking(Dodge);
	ASSERT_EQ(Dodge->GetState(), EDodgeState::PerformingDodge);

	// A threat cuts the dodge short through the montage's end.
	for (UActorComponent* Action : GetAICommonActionComponents(Controller->GetPawn()))
	{
		// The dodge is not interrupted directly but found among the common actions collected for
		// the pawn, so it has to be listed there and report itself active.
		if (IAICommonActionInterface* Interface = Cast<IAICommonActionInterface>(Action); Interface && Interface->IsActionActive())
		{
			Interface->InterruptAction(true);
		}
	}
	World->Step();
	EXPECT_EQ(Dodge->GetState(), EDodgeState::Cooldown);
	EXPECT_EQ(Dodge->GetCurrentDodgeMontage(), nullptr);
	EXPECT_TRUE(Dodge->IsCooldownRunning());
	World->AdvanceSeconds(1.8);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::Cooldown);
	// That makes 2.1 seconds in all, past the cooldown of 2. The rest of the time is enough to
	// check the conditions and start the next dodge, as there is no aiming wait.
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::PerformingDodge) << "the player still aims: checked again and dodged";

	// A dodge that runs to its end cools down; the player looked away meanwhile: back to rest.
	World->AdvanceSeconds(1.1);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::Cooldown);
	Controller->AITargetsComponent->RemoveAggressor(GetPlayer());
	EXPECT_EQ(Dodge->GetState(), EDodgeState::Cooldown) << "an aggressor leaving during the cooldown only disarms";
	// The cooldown runs its full two seconds even with nobody aiming, and the state goes to rest
	// only when it ends.
	World->AdvanceSeconds(2.1);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::Inactive);
	EXPECT_FALSE(Dodge->IsCooldownRunning());
}

TEST_F(FDodgeTest, AMontageThatCannotPlayEndsTheDodgeAtOnce)
{
	UAnimMontage* Empty = MakeDodgeMontage(300.0, 0.f);
	// Both sides get the montage of zero length, so whichever side is chosen cannot play.
	AAIPawnTestDodgeController* Controller = MakeDodger(FVector(0.0, 0.0, 100.0), [Empty](FBasicDodgeConfig& Config) {
		Config.RightDirectionInPlaceDodgeMontages = {Empty};
		Config.LeftDirectionInPlaceDodgeMontages = {Empty};
	});
	ASSERT_NE(Controller, nullptr);
	World->Step();
	AimFrom(Controller, 1000.0);
	World->AdvanceSeconds(0.1);
	// With nothing playing there is no montage end to wait for, so the dodge has to go to its
	// cooldown without one.
	EXPECT_EQ(Controller->Dodge->GetState(), EDodgeState::Cooldown) << "not stuck dodging; refused for " << int(Controller->Dodge->GetLastFailReason());
	EXPECT_TRUE(Controller->Dodge->IsCooldownRunning());
}

TEST_F(FDodgeTest, OneAggressiveAIsDodgeHoldsTheOthersForTheGlobalCooldown)
{
	AAIPawnTestDodgeController* First = MakeDodger(FVector(0.0, 0.0, 100.0));
	// The second AI stands 600 units to the side, out of reach of the first one's dodge of 300.
	AAIPawnTestDodgeController* Second = MakeDodger(FVector(0.0, 600.0, 100.0));
	ASSERT_TRUE(First && Second);
	UAIAggressiveActivityManager* Aggressive = GetManager()->AIAggressiveActivityManager;
	ASSERT_NE(Aggressive, nullptr);
	// Both join the manager's aggressive members before the first dodge, so that the cooldown it
	// starts applies between them.
	Aggressive->AddAggressiveMember(First);
	Aggressive->AddAggressiveMember(Second);
	World->Step();

	AimFrom(First, 1000.0);
	StepWhileChecking(First->Dodge);
	ASSERT_EQ(First->Dodge->GetState(), EDodgeState::PerformingDodge);
	EXPECT_EQ(Aggressive->GetLastDodgeComponent(), First->Dodge);
	// With the player still on it, the first AI would be checking again after about three seconds,
	// one of montage and two of cooldown, and would compete with the second when the global
	// cooldown ends.
	First->AITargetsComponent->RemoveAggressor(GetPlayer());

	// The second AI faces the player too.
	Second->GetPawn()->SetActorRotation((GetPlayer()->GetActorLocation() - Second->GetPawn()->GetActorLocation()).Rotation());
	Second->AITargetsComponent->AddAggressor(GetPlayer());
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Second->Dodge->GetLastFailReason(), EDodgeFailReason::GlobalCooldown);
	EXPECT_EQ(Second->Dodge->GetState(), EDodgeState::CheckingDodgeConditions);
	// Together with the half second above this makes 5.2 seconds, just past the manager's five.
	World->AdvanceSeconds(4.7);
	EXPECT_EQ(Second->Dodge->GetState(), EDodgeState::PerformingDodge) << "the manager's five seconds are over; refused for " << int(Second->Dodge->GetLastFailReason());
}
