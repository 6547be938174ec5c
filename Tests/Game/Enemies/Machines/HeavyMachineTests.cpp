// The heavy machines' controllers in a game world: the tracked machine's aim point, activation,
// frozen recovery, track speeds and scanning blend; the flying machine's keys, weak points, lights
// and dodges; the walker's keys, behaviour sequence, rocket chance and overload.

#include "TurretFixture.h"

#include "AI/AIShootingControlComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/Perception/MyAISense_Damage.h"
#include "AI/Perception/MyAISense_Hearing.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AISense_Sight.h"
#include "Perception/AISense_Team.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/M62HealthComponent.h"
#include "Characters/Components/Health/SkarnAerialHealthComponent.h"
#include "Characters/Components/Health/SkarnTankHealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Enemies/Machines/TankAnimInstance.h"
#include "Enemies/SkarnAerialLookAtControlComponent.h"
#include "AI/Perception/SkarnAerialTargetsComponent.h"
#include "AI/Perception/SkarnAerialSensesControlComponent.h"
#include "AI/SkarnAerialAlertComponent.h"
#include "Enemies/SkarnTankLookAtControlComponent.h"
#include "AI/Perception/SkarnTankSensesControlComponent.h"
#include "TestAnimationAssets.h"
#include "Characters/Components/AI/AIComponent.h"
#include "TimerManager.h"
#include "Weapons/Damage/RadialDamageAreaComponent.h"

namespace HeavyMachineTestsPrivate
{
class FHeavyMachineTest : public FTurretTest
{
protected:
	// Prepare sets the machine's parameters before its controller reads them, which tests such as
	// the one on the aerial's blackboard keys rely on; a null Prepare leaves the class defaults.
	template<class T>
	T* SpawnMachine(const FVector& Location = FVector(0.0, 0.0, 200.0), TFunction<void(T&)> Prepare = nullptr)
	{
		return SpawnTurret<T>(Location, Prepare);
	}

	template<class TController>
	TController* BoardedController(APawn& Pawn) const
	{
		// Gives null when the controller is of another class, so callers assert the result before
		// use.
		return Cast<TController>(ControllerWithBoard(Pawn));
	}
};

FDamageInfo Hit(float Damage, FName Bone = NAME_None)
{
	FDamageInfo Info;
	Info.Damage = Damage;
	Info.BoneName = Bone;
	return Info;
}
} // namespace HeavyMachineTestsPrivate

using namespace HeavyMachineTestsPrivate;

TEST_F(FHeavyMachineTest, TankAimPointIsPulledTowardTheMachineOnlyBeyond2500)
{
	AMachinesTestTank* Tank = SpawnMachine<AMachinesTestTank>();
	ASSERT_NE(Tank, nullptr);
	auto* Controller = Cast<ASkarnTankController>(Tank->GetController());
	ASSERT_NE(Controller, nullptr);
	EXPECT_NE(Cast<USkarnTankLookAtControlComponent>(Controller->AILookAtControlComponent), nullptr);
	EXPECT_NE(Cast<USkarnTankSensesControlComponent>(Controller->AISensesControlComponent), nullptr);
	EXPECT_EQ(Controller->MaxStateToStartShootingRockets, 2);
	EXPECT_EQ(Tank->HealthComponent->ShotsToDeath, 4);
	GetPlayer()->SetActorLocation(FVector(0.0, -5000.0, 100.0));
	AMachinesTestMarker* Target = World->Spawn<AMachinesTestMarker>(AMachinesTestMarker::StaticClass(), FTransform(FVector::ZeroVector));
	ASSERT_NE(Target, nullptr);
	const struct
	{
		double Distance;
		// The figures fit a tenth of the distance beyond 2500, at most 250: 3000 gives (3000 -
		// 2500) / 10 = 50, while 6000 would give 350 and is held at 250.
		double Pull;
	} Cases[] = {{2400.0, 0.0}, {2500.0, 0.0}, {3000.0, 50.0}, {6000.0, 250.0}, {9000.0, 250.0}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Distance);
		// The target lies on X at the tank's own height, so a pull toward the tank lowers X and
		// leaves Y and Z alone.
		const FVector At = Tank->GetActorLocation() + FVector(Case.Distance, 0.0, 0.0);
		Target->SetActorLocation(At);
		const FVector Aim = Controller->GetAimTargetLocation(Target);
		EXPECT_NEAR(Aim.X, At.X - Case.Pull, 1e-3);
		EXPECT_NEAR(Aim.Y, At.Y, 1e-3);
		EXPECT_NEAR(Aim.Z, At.Z, 1e-3);
	}
}

TEST_F(FHeavyMachineTest, TankSwitchesOnAndOffOnlyOnce)
{
	AMachinesTestTank* Tank = SpawnMachine<AMachinesTestTank>();
	ASSERT_NE(Tank, nullptr);
	auto* Controller = BoardedController<ASkarnTankController>(*Tank);
	ASSERT_NE(Controller, nullptr);
	EXPECT_TRUE(Controller->GetBrainBlackboard()->GetValueAsBool(TEXT("HasStoppedMovement")));
	// Puts the controller in a known off state, so that the Activate after it is a real change.
	Controller->Deactivate(EDeactivationReason::NotSpecified);
	Controller->Activate();
	ASSERT_TRUE(Controller->IsActive());
	EXPECT_TRUE(Controller->IsScanning());

	// Already on: switching on again leaves the sweep as it is.
	Controller->bScanning = false;
	// bScanning serves as a probe here. A real activation starts the sweep, so a flag that stays
	// false shows that the repeated call did nothing.
	Controller->Activate();
	EXPECT_FALSE(Controller->bScanning);

	Controller->bScanning = true;
	Controller->Deactivate(EDeactivationReason::NotSpecified);
	EXPECT_FALSE(Controller->IsActive());
	EXPECT_FALSE(Controller->bScanning);
	// Already off: nothing.
	Controller->bScanning = true;
	// The same probe the other way round: a real deactivation clears the flag, so its staying true
	// shows that nothing was done.
	Controller->Deactivate(EDeactivationReason::NotSpecified);
	EXPECT_TRUE(Controller->bScanning);
}

TEST_F(FHeavyMachineTest, FrozenTankTurnsBackOnWithAndWithoutItsMontage)
{
	for (const bool bWithMontage : {false, true})
	{
		SCOPED_TRACE(bWithMontage);
		AMachinesTestTank* Tank = SpawnMachine<AMachinesTestTank>(FVector(0.0, 0.0, 200.0),
			[bWithMontage](AMachinesTestTank& Made)
			{
				// A freeze of 1 second and montages of 0.5 seconds set the waits below: 1.1
				// seconds outlasts the freeze, 0.7 more the turn-on montage.
				Made.SkarnTankParams.FrozenTimeInFight = 1.f;
				Made.SkarnTankParams.FrozenAnimOff = bWithMontage ? MakeTestMontage(0.5f) : nullptr;
				Made.SkarnTankParams.FrozenAnimOn = bWithMontage ? MakeTestMontage(0.5f) : nullptr;
			});
		ASSERT_NE(Tank, nullptr);
		auto* Controller = Cast<ASkarnTankController>(Tank->GetController());
		ASSERT_NE(Controller, nullptr);
		Controller->Activate();
		ASSERT_TRUE(Controller->IsActive());
		Listener->Heard.Reset();
		Tank->OnTankOverloaded.AddDynamic(Listener.Get(), &UMachinesTestListener::OnTankOverloaded);
		Tank->OnTankOverloadFinished.AddDynamic(Listener.Get(), &UMachinesTestListener::OnTankOverloadFinished);
		// Marks the damage area as used, so that the checks for 0 and false at the end prove that
		// the recovery reset it.
		Tank->HeadDamageArea->AppliedCount = 3;
		Tank->HeadDamageArea->bFired = true;

		// Freezes the machine: it goes off, counts as frozen and announces the overload within
		// this one call, before time passes.
		Controller->ProcessHeadDamage(nullptr);
		EXPECT_FALSE(Controller->IsActive());
		EXPECT_TRUE(Controller->IsFrozen());
		EXPECT_EQ(Listener->Heard, TArray<FString>{TEXT("TankOverloaded")});
		World->AdvanceSeconds(1.1);
		EXPECT_FALSE(Controller->IsFrozen());
		// With the montage the machine waits for the turn-on animation to end.
		EXPECT_EQ(Controller->IsActive(), !bWithMontage);
		if (bWithMontage)
		{
			World->AdvanceSeconds(0.7);
			EXPECT_TRUE(Controller->IsActive());
		}
		EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("TankOverloaded"), TEXT("TankOverloadFinished")}));
		EXPECT_EQ(Tank->HeadDamageArea->AppliedCount, 0);
		EXPECT_FALSE(Tank->HeadDamageArea->bFired);
		EXPECT_EQ(Controller->AIStateComponent->AIState, EAIState::IDLE);
		// The next round spawns its tank at the same place, so this one must go first.
		Tank->Destroy();
	}
}

TEST_F(FHeavyMachineTest, TrackSpeedsTakeTheFullDifferentialFromATinyTurn)
{
	AMachinesTestTank* Tank = SpawnMachine<AMachinesTestTank>();
	ASSERT_NE(Tank, nullptr);
	auto* Anim = Cast<UTankAnimInstance>(Tank->GetMesh()->GetAnimInstance());
	ASSERT_NE(Anim, nullptr);
	ASSERT_EQ(Anim->GetTank(), Tank);
	// Without movement the tank neither falls nor drives, so the rotation set by hand is what the
	// track speeds see.
	Tank->GetCharacterMovement()->DisableMovement();
	constexpr float Dt = 1.f / 60.f;
	struct FCase
	{
		double TurnPerFrame;
		float Left;
		float Right;
	};
	// A turn of 0.1 degrees a frame is just 6 degrees a second, yet the tracks go to the full 2
	// and -2; the sign of the turn picks which side runs forward.
	for (const FCase& Case : {FCase{0.0, 0.f, 0.f}, FCase{0.1, 2.f, -2.f}, FCase{-0.1, -2.f, 2.f}})
	{
		SCOPED_TRACE(Case.TurnPerFrame);
		Anim->NativeInitializeAnimation();
		// One update with no turn, so that the frames counted below start from the present
		// rotation and not from the last case's.
		Anim->UpdateTrackSpeeds(Dt);
		// 120 frames make 2 seconds. At 2 a second the full speed is reached after about 60
		// frames, so the final values have settled.
		for (int32 Frame = 0; Frame < 120; ++Frame)
		{
			Tank->SetActorRotation(Tank->GetActorRotation() + FRotator(0.0, Case.TurnPerFrame, 0.0));
			Anim->UpdateTrackSpeeds(Dt);
			// At most 2 a second.
			ASSERT_LE(FMath::Abs(Anim->SpeedLeft), 2.f * Dt * float(Frame + 1) + 1e-4f);
		}
		EXPECT_NEAR(Anim->SpeedLeft, Case.Left, 1e-4f);
		EXPECT_NEAR(Anim->SpeedRight, Case.Right, 1e-4f);
	}
}

TEST_F(FHeavyMachineTest, ScanningBlendRisesWhileScanningHoldsWhileFrozenAndDropsWhenStopped)
{
	AMachinesTestTank* Tank = SpawnMachine<AMachinesTestTank>();
	ASSERT_NE(Tank, nullptr);
	auto* Controller = Cast<ASkarnTankController>(Tank->GetController());
	auto* Anim = Cast<UTankAnimInstance>(Tank->GetMesh()->GetAnimInstance());
	ASSERT_TRUE(Controller && Anim);
	Controller->bScanning = false;
	// Lets the anim instance see bScanning as false first, so that setting it true is a change.
	Anim->NativeUpdateAnimation(0.f);
	Controller->bScanning = true;
	// This update just takes note of the change: alpha stays 0 although a whole second is passed
	// in. The next one adds 0.33 for its second.
	Anim->UpdateScanningAlpha(1.f);
	EXPECT_EQ(Anim->ScanningAlpha, 0.f) << "the change is taken first";
	Anim->UpdateScanningAlpha(1.f);
	EXPECT_NEAR(Anim->ScanningAlpha, 0.33f, 1e-5f);
	// Starting the controller's frozen timer by hand makes it count as frozen without the
	// deactivation that ProcessHeadDamage brings.
	World->GetWorld()->GetTimerManager().SetTimer(Controller->TimerHandleFrozen, FTimerDelegate(), 10.f, false);
	Anim->UpdateScanningAlpha(1.f);
	EXPECT_NEAR(Anim->ScanningAlpha, 0.33f, 1e-5f) << "held while frozen";
	World->GetWorld()->GetTimerManager().ClearTimer(Controller->TimerHandleFrozen);
	// Five seconds would add 1.65 to the held 0.33, so the exact 1 shows the upper limit.
	Anim->UpdateScanningAlpha(5.f);
	EXPECT_EQ(Anim->ScanningAlpha, 1.f);
	Controller->bScanning = false;
	// Stopping is not a fade: one update of 0.1 seconds takes alpha from 1 straight to 0, without
	// the wait seen on starting.
	Anim->UpdateScanningAlpha(0.1f);
	EXPECT_EQ(Anim->ScanningAlpha, 0.f);
}

TEST_F(FHeavyMachineTest, AerialWritesItsKeysAndHitsOnWeakPointsCountTwoAndAHalfTimes)
{
	AMachinesTestAerial* Aerial = SpawnMachine<AMachinesTestAerial>(FVector(0.0, 0.0, 2000.0),
		[](AMachinesTestAerial& Made)
		{
			Made.SkarnAerialParams.CircleRadius1 = 1200.f;
			Made.SkarnAerialParams.CircleRadius2 = 2400.f;
			Made.SkarnAerialParams.FlyingHeightAbsolute = 1800.f;
			Made.SkarnAerialParams.FlyingHeightVariation = 300.f;
			// A hit counts as a weak point hit by its bone name, so Jet_L is listed here and Body
			// is left out.
			Made.HealthComponent->WeakPointNames = {TEXT("Jet_L")};
			Made.HealthComponent->MaxHealth = 1000.f;
		});
	ASSERT_NE(Aerial, nullptr);
	auto* Controller = BoardedController<ASkarnAerialController>(*Aerial);
	ASSERT_NE(Controller, nullptr);
	EXPECT_NE(Cast<USkarnAerialSensesControlComponent>(Controller->AISensesControlComponent), nullptr);
	EXPECT_NE(Cast<USkarnAerialAlertComponent>(Controller->AIAlertComponent), nullptr);
	const UBlackboardComponent* Board = Controller->GetBrainBlackboard();
	EXPECT_EQ(Board->GetValueAsFloat(TEXT("CircleRadius1")), 1200.f);
	EXPECT_EQ(Board->GetValueAsFloat(TEXT("CircleRadius2")), 2400.f);
	EXPECT_EQ(Board->GetValueAsFloat(TEXT("FlyingHeight")), 1800.f);
	EXPECT_EQ(Board->GetValueAsFloat(TEXT("FlyingHeightVariation")), 300.f);
	EXPECT_TRUE(Controller->GetSpawnLocation().Equals(Aerial->GetActorLocation(), 1e-3));

	USkarnAerialHealthComponent* Health = Aerial->HealthComponent;
	EXPECT_EQ(Health->WeakPointDamageMultiplier, 2.5f);
	const float Start = Health->Health;
	FDamageInfo Plain = Hit(20.f, TEXT("Body"));
	Health->OnTakeDamage(Plain);
	// The plain loss is measured, not assumed, so the ratio holds whatever else the damage model
	// does to a hit.
	const float PlainLoss = Start - Health->Health;
	ASSERT_GT(PlainLoss, 0.f);
	FDamageInfo Weak = Hit(20.f, TEXT("Jet_L"));
	Health->OnTakeDamage(Weak);
	// Start less the plain loss less the present health is the second hit's loss: if the plain hit
	// took 20, this one took 50.
	EXPECT_NEAR(Start - PlainLoss - Health->Health, PlainLoss * 2.5f, 1e-3f);
	EXPECT_EQ(Weak.Damage, 20.f) << "the caller's record is not changed";
}

TEST_F(FHeavyMachineTest, AerialNeverSpotsWhileScanningAndNeverDodgesWithoutDodges)
{
	AMachinesTestAerial* Aerial = SpawnMachine<AMachinesTestAerial>(FVector(0.0, 0.0, 2000.0));
	ASSERT_NE(Aerial, nullptr);
	auto* Controller = BoardedController<ASkarnAerialController>(*Aerial);
	ASSERT_NE(Controller, nullptr);
	ASSERT_NE(Cast<USkarnAerialTargetsComponent>(Controller->AITargetsComponent), nullptr);
	Controller->bScanning = true;
	EXPECT_FALSE(Controller->AITargetsComponent->IsEnemySpotted());
	Controller->bScanning = false;
	// Nothing but the sweep flag changed between the two calls, so the flag alone turns the
	// answer.
	EXPECT_TRUE(Controller->AITargetsComponent->IsEnemySpotted());

	UBlackboardComponent* Board = Controller->GetBrainBlackboard();
	// -7 is a marker: were a dodge to start without montages and write its time, the last check on
	// this key would show it.
	Board->SetValueAsFloat(TEXT("DodgeTime"), -7.f);
	Controller->SetDodgeState(true);
	EXPECT_EQ(Controller->CurrentDodgeMontage, nullptr);
	EXPECT_EQ(Board->GetValueAsFloat(TEXT("DodgeTime")), -7.f);

	// The searchlights sent somewhere stop following the sweep; the may-scan test then fails.
	Controller->LookAtLights(FVector(500.0, 0.0, 0.0));
	EXPECT_FALSE(Controller->AreLightsFollowingScanning());
	EXPECT_FALSE(Controller->CanScan());
	EXPECT_FALSE(Controller->AreLightsLockedOnTarget());
	EXPECT_EQ(Controller->GetMinVisualAttentionToAbortScanning(), Aerial->SkarnAerialParams.MinVisualAttentionToAbortScaning);
}

TEST_F(FHeavyMachineTest, WalkerWritesItsKeys)
{
	AMachinesTestWalker* Walker = SpawnMachine<AMachinesTestWalker>();
	ASSERT_NE(Walker, nullptr);
	auto* Controller = BoardedController<AM62Controller>(*Walker);
	ASSERT_NE(Controller, nullptr);
	const UBlackboardComponent* Board = Controller->GetBrainBlackboard();
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("BlockedFireForward")));
	EXPECT_EQ(Board->GetValueAsFloat(TEXT("DistanceToHostile")), Controller->AIParams.DistanceToHostile);
	EXPECT_EQ(Board->GetValueAsFloat(TEXT("RocketsTimestamp")), 0.f);
	EXPECT_EQ(Board->GetValueAsFloat(TEXT("FuryDuration")), 5.f);
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("FuryInProgress")));
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("CanUseRockets")));
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("StompUnlocked")));
	EXPECT_FALSE(Controller->bHarassPlayerWhenNeutral);
	EXPECT_EQ(Controller->HarassPlayerCheckInterval, 1.f);
	EXPECT_EQ(Controller->HostileToPlayerDurationRange, FVector2D(1.0, 10.0));
}

TEST_F(FHeavyMachineTest, WalkerSequenceWrapsWaitsWhenBlockedAndIgnoresAnEmptySequence)
{
	AMachinesTestWalker* Walker = SpawnMachine<AMachinesTestWalker>();
	ASSERT_NE(Walker, nullptr);
	auto* Controller = BoardedController<AM62Controller>(*Walker);
	ASSERT_NE(Controller, nullptr);
	Controller->OnBehaviorStateChanged.AddDynamic(Listener.Get(), &UMachinesTestListener::OnBehaviorState);
	Controller->BehaviorSequence = {EGorranBehaviorState::StayAndShoot, EGorranBehaviorState::ChaseAndShoot, EGorranBehaviorState::Fury};

	// Starting from index 0, three plain steps give 1, 2 and then 0 by wrapping. With bKeep the
	// index stays, and the same state is entered and announced again.
	const struct
	{
		bool bKeep;
		uint8 Index;
		EGorranBehaviorState State;
	} Steps[] = {
		{false, 1, EGorranBehaviorState::ChaseAndShoot},
		{false, 2, EGorranBehaviorState::Fury},
		{false, 0, EGorranBehaviorState::StayAndShoot},
		{true, 0, EGorranBehaviorState::StayAndShoot},
	};
	for (const auto& Step : Steps)
	{
		SCOPED_TRACE(Step.Index);
		Listener->Heard.Reset();
		Controller->ScheduleNextBehaviorState(0.5f, Step.bKeep);
		// The index moves when the change is scheduled, the state when the timer fires, so between
		// the two they can disagree.
		EXPECT_EQ(Controller->SequenceIndex, Step.Index);
		World->AdvanceSeconds(0.6);
		EXPECT_EQ(Controller->CurrentBehaviorState, uint8(Step.State));
		EXPECT_EQ(Controller->GetBrainBlackboard()->GetValueAsEnum(TEXT("CurrentBehaviorState")), uint8(Step.State));
		EXPECT_EQ(Listener->Heard, TArray<FString>{FString::Printf(TEXT("State(%d)"), int32(Step.State))});
	}

	// Blocked: the change waits, marked pending.
	Listener->Heard.Reset();
	// Blocking does not stop the timer: it runs out, finds the block and sets the pending flag,
	// leaving the state and the listeners alone.
	Controller->bStateChangeBlocked = true;
	Controller->ScheduleNextBehaviorState(0.5f, false);
	World->AdvanceSeconds(0.6);
	EXPECT_TRUE(Controller->bStateChangePending);
	EXPECT_EQ(Controller->CurrentBehaviorState, uint8(EGorranBehaviorState::StayAndShoot));
	EXPECT_TRUE(Listener->Heard.IsEmpty());

	// Empty: the index stays at 0 and the timer changes nothing.
	Controller->bStateChangeBlocked = false;
	Controller->BehaviorSequence.Reset();
	// Set back by hand, since the steps before may have moved the index; with no entries there is
	// nothing to wrap by, and a remainder by 0 is undefined.
	Controller->SequenceIndex = 0;
	Controller->ScheduleNextBehaviorState(0.5f, false);
	EXPECT_EQ(Controller->SequenceIndex, 0);
	World->AdvanceSeconds(0.6);
	EXPECT_FALSE(Controller->IsBehaviorTimerActive());
	EXPECT_EQ(Controller->CurrentBehaviorState, uint8(EGorranBehaviorState::StayAndShoot));
	EXPECT_TRUE(Listener->Heard.IsEmpty());
}

TEST_F(FHeavyMachineTest, WalkerRocketChanceOneNeverCoolsDownAndZeroAlwaysDoes)
{
	AMachinesTestWalker* Walker = SpawnMachine<AMachinesTestWalker>(FVector(0.0, 0.0, 100.0),
		[](AMachinesTestWalker& Made) { Made.AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI; });
	ASSERT_NE(Walker, nullptr);
	// Facing along X puts the player, placed 1500 ahead, in front of the walker and beyond the
	// trigger distance of 1000.
	Walker->SetActorRotation(FRotator::ZeroRotator);
	auto* Controller = BoardedController<AM62Controller>(*Walker);
	ASSERT_NE(Controller, nullptr);
	AFPPCharacter* Player = GetPlayer();
	Player->SetActorLocation(FVector(1500.0, 0.0, 100.0));
	Controller->AITargetsComponent->SetForcedTarget(Player, -1.f, true, true);
	ASSERT_EQ(Controller->AITargetsComponent->GetTargetCharacter(), Player);
	Controller->GetBrainBlackboard()->SetValueAsFloat(TEXT("DistanceToTriggerRockets"), 1000.f);
	Controller->RocketsCooldown = 100.f;
	FMath::RandInit(4242);
	for (const float Chance : {1.f, 0.f})
	{
		SCOPED_TRACE(Chance);
		Controller->RocketAttackProbability = Chance;
		for (int32 Roll = 0; Roll < 20; ++Roll)
		{
			// A lost roll leaves the cooldown on, which would stop the next call before its roll,
			// so it is cleared each time.
			Controller->bRocketsOnCooldown = false;
			const bool bMay = Controller->CanShootRockets();
			// A lost roll starts the cooldown and a won one does not; CanShootRockets therefore
			// changes state and is no plain query.
			EXPECT_EQ(Controller->bRocketsOnCooldown, Chance == 0.f);
			EXPECT_EQ(bMay, Chance == 1.f);
		}
	}
	// Closer than the trigger distance: no salvo, but no cooldown either.
	Controller->RocketAttackProbability = 1.f;
	Controller->bRocketsOnCooldown = false;
	Player->SetActorLocation(FVector(800.0, 0.0, 100.0));
	// 800 is under the trigger distance of 1000. Being too close is refused without a cooldown, so
	// the walker can ask again as soon as the player backs off.
	EXPECT_FALSE(Controller->CanShootRockets());
	EXPECT_FALSE(Controller->bRocketsOnCooldown);
	// Each blocker alone stops it before the roll.
	Player->SetActorLocation(FVector(1500.0, 0.0, 100.0));
	// Pointers to members let one loop set one flag at a time; each is cleared again so that it
	// cannot hide the next one's effect.
	for (bool AM62Controller::*Flag : {&AM62Controller::bBehaviorLock, &AM62Controller::bSecondBlocker, &AM62Controller::bStopped})
	{
		Controller->*Flag = true;
		EXPECT_FALSE(Controller->CanShootRockets());
		Controller->*Flag = false;
	}
	EXPECT_TRUE(Controller->CanShootRockets());
}

TEST_F(FHeavyMachineTest, WalkerOverloadsAt1200LostNotCountingHealsThenPausesFifteenSeconds)
{
	AMachinesTestWalker* Walker = SpawnMachine<AMachinesTestWalker>();
	ASSERT_NE(Walker, nullptr);
	UM62HealthComponent* Health = Walker->Health;
	EXPECT_EQ(Health->OverloadDamageThreshold, 1200.f);
	EXPECT_EQ(Health->AfterOverloadDelay, 15.f);
	Health->OnOverloadedFinished.AddDynamic(Listener.Get(), &UMachinesTestListener::OnOverloadedFinished);
	const auto Damage = [Health](float Amount)
	{
		FDamageInfo Info = Hit(Amount);
		Health->OnTakeDamage(Info);
	};
	const float Start = Health->Health;
	Damage(700.f);
	const float Lost = Start - Health->Health;
	ASSERT_GT(Lost, 0.f);
	// Scale the hits so the test counts health lost, whatever the damage model makes of a hit.
	const float Scale = Lost / 700.f;
	// Had healing been taken off, the total would be 700 - 500 + 450 = 650; the expected 1150 is
	// the two losses alone, still 50 short of 1200.
	Health->Health += 500.f;
	Damage(450.f / Scale);
	EXPECT_NEAR(Health->GetOverloadAccumulator(), 1150.f, 1.f) << "the heal took nothing off";
	EXPECT_TRUE(Listener->Heard.IsEmpty());
	Damage(60.f / Scale);
	// No overload animation: it ends at once.
	EXPECT_EQ(Listener->Heard, TArray<FString>{TEXT("OverloadedFinished(false)")});
	EXPECT_FALSE(Health->IsOverloaded());
	// The total restarts from 0; the 10 beyond the threshold are not carried over.
	EXPECT_EQ(Health->GetOverloadAccumulator(), 0.f);

	Listener->Heard.Reset();
	World->AdvanceSeconds(14.0);
	// At 14 seconds the pause of 15 still runs, so a loss that would pass the threshold by itself
	// is left out.
	Damage(1300.f / Scale);
	EXPECT_EQ(Health->GetOverloadAccumulator(), 0.f) << "not counted during the pause";
	EXPECT_TRUE(Listener->Heard.IsEmpty());
	World->AdvanceSeconds(1.5);
	// 15.5 seconds have passed since the overload, so counting has resumed; 1250 passes 1200
	// without help from earlier hits.
	Damage(1250.f / Scale);
	EXPECT_EQ(Listener->Heard, TArray<FString>{TEXT("OverloadedFinished(false)")});
}

TEST_F(FHeavyMachineTest, TankLookAtsDriveTheSidesTheControllerLeavesAndTheGunsThatStand)
{
	AMachinesTestTank* Tank = SpawnMachine<AMachinesTestTank>();
	ASSERT_NE(Tank, nullptr);
	auto* Controller = Cast<ASkarnTankController>(Tank->GetController());
	ASSERT_NE(Controller, nullptr);
	auto* Control = Cast<USkarnTankLookAtControlComponent>(Controller->AILookAtControlComponent);
	ASSERT_NE(Control, nullptr);
	EXPECT_EQ(Control->GetTankController(), Controller);
	// The order must match the Expected columns: body, left light, right light, right gun, left
	// gun.
	ULookAtComponent* const Parts[] = {Tank->BodyLookAtComponent, Tank->LLightLookAtComponent, Tank->RLightLookAtComponent, Tank->RGunLookAtComponent,
		Tank->LGunLookAtComponent};
	struct FCase
	{
		const char* Name;
		bool bRightHeld;
		bool bLeftGunDestroyed;
		bool Expected[5];
	};
	// Holding the right side leaves out its light and its gun. A destroyed left gun leaves out the
	// gun but not the left light.
	const FCase Cases[] = {
		{"all", false, false, {true, true, true, true, true}},
		{"right side held", true, false, {true, true, false, false, true}},
		{"left gun destroyed", false, true, {true, true, true, true, false}},
	};
	AMachinesTestMarker* Target = World->Spawn<AMachinesTestMarker>(AMachinesTestMarker::StaticClass(), FTransform(FVector(1500.0, 200.0, 200.0)));
	ASSERT_NE(Target, nullptr);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		for (ULookAtComponent* Part : Parts)
		{
			// Clears the targets of the case before, or a part that is now skipped would still
			// hold the marker and seem driven.
			Part->LookAtTarget(nullptr);
		}
		Controller->bRightSideEnabled = !Case.bRightHeld;
		Tank->bLeftGunDestroyed = Case.bLeftGunDestroyed;
		// Both flags are raised so that the call has something to clear: looking at a target ends
		// the sweep and the forced light animation.
		Controller->bScanning = true;
		Tank->bForcedLightAnim = true;
		Controller->LookAtTarget(Target, EGameplaySystemControlScheme::NotDefined);
		for (int32 Index = 0; Index < 5; ++Index)
		{
			EXPECT_EQ(Parts[Index]->GetLookAtTarget() == Target, Case.Expected[Index]) << Index;
		}
		EXPECT_FALSE(Controller->bScanning);
		EXPECT_FALSE(Tank->bForcedLightAnim);
	}
}

TEST_F(FHeavyMachineTest, AerialLookAtTurnsTheGunAndTheLightsUnlessTheyHoldAnEnemyUnderFire)
{
	AMachinesTestAerial* Aerial = SpawnMachine<AMachinesTestAerial>(FVector(0.0, 0.0, 2000.0));
	ASSERT_NE(Aerial, nullptr);
	auto* Controller = Cast<ASkarnAerialController>(Aerial->GetController());
	ASSERT_NE(Controller, nullptr);
	const FVector First(1000.0, 0.0, 0.0);
	Controller->bScanning = true;
	Controller->LookAtLocation(First, false, EGameplaySystemControlScheme::NotDefined);
	EXPECT_TRUE(Aerial->LookAtGunComponent->GetLookAtLocation().Equals(First, 1e-3));
	EXPECT_TRUE(Aerial->LookAtLightLComponent->GetLookAtLocation().Equals(First, 1e-3));
	EXPECT_TRUE(Aerial->LookAtLightRComponent->GetLookAtLocation().Equals(First, 1e-3));

	// An enemy spotted (no sweep) while firing: only the gun follows.
	Controller->bScanning = false;
	// Firing with the sweep off is what holds the lights; the earlier call, made during a sweep,
	// moved them with the gun.
	Controller->AIShootingControlComponent->SetShootingEnabled(true);
	const FVector Second(0.0, 1000.0, 0.0);
	Controller->LookAtLocation(Second, false, EGameplaySystemControlScheme::NotDefined);
	EXPECT_TRUE(Aerial->LookAtGunComponent->GetLookAtLocation().Equals(Second, 1e-3));
	EXPECT_TRUE(Aerial->LookAtLightLComponent->GetLookAtLocation().Equals(First, 1e-3));
}

TEST_F(FHeavyMachineTest, AerialLookAtTurnsTheBodyWithItsPitchWithinTheFocusLimits)
{
	AMachinesTestAerial* Aerial = SpawnMachine<AMachinesTestAerial>(FVector(0.0, 0.0, 2000.0));
	ASSERT_NE(Aerial, nullptr);
	auto* Controller = Cast<ASkarnAerialController>(Aerial->GetController());
	ASSERT_TRUE(Controller && Aerial->GetFloatingMovement());
	// The cases below are worked out for these limits, so a changed default stops the test here
	// and not in the middle of the table.
	ASSERT_FLOAT_EQ(Aerial->SkarnAerialParams.MinFocusAngle, -45.f);
	ASSERT_FLOAT_EQ(Aerial->SkarnAerialParams.MaxFocusAngle, 30.f);
	// From a height of 2000 the first place is atan(2000 / 1000) = 63 degrees down, held at -45,
	// and the second as far up, held at 30. The third drops 176.3 over 1000, which is 10 degrees
	// and passes unchanged.
	const struct
	{
		FVector Location;
		double Pitch;
		double Yaw;
	} Cases[] = {
		{FVector(1000.0, 0.0, 0.0), -45.0, 0.0},	 // 63 degrees down
		{FVector(0.0, 1000.0, 4000.0), 30.0, 90.0}, // 63 degrees up
		{FVector(-1000.0, 0.0, 2000.0 - 176.3), -10.0, 180.0},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*Case.Location.ToString());
		Controller->LookAtLocation(Case.Location, false, EGameplaySystemControlScheme::NotDefined);
		ASSERT_TRUE(Aerial->GetFloatingMovement()->HasDesiredRotation());
		const FRotator Focus = Aerial->GetFloatingMovement()->GetDesiredRotation();
		EXPECT_NEAR(Focus.Pitch, Case.Pitch, 0.05);
		// The difference is normalised because 180 and -180 are the same heading; compared raw
		// they would be 360 apart.
		EXPECT_NEAR(FRotator::NormalizeAxis(Focus.Yaw - Case.Yaw), 0.0, 0.05);
	}
}

TEST_F(FHeavyMachineTest, MachinesFeelDamageFirstAndTheTankHasNoSightOfItsOwn)
{
	AMachinesTestTank* Tank = SpawnMachine<AMachinesTestTank>();
	AMachinesTestAerial* Aerial = SpawnMachine<AMachinesTestAerial>(FVector(2000.0, 0.0, 2000.0));
	ASSERT_TRUE(Tank && Aerial);
	const struct
	{
		APawn* Machine;
		bool bSight;
	} Cases[] = {{Tank, false}, {Aerial, true}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*Case.Machine->GetName());
		auto* Controller = Cast<ABaseAIController>(Case.Machine->GetController());
		ASSERT_TRUE(Controller && Controller->AISensesControlComponent);
		const UAIPerceptionComponent* Perception = Controller->GetPerceptionComponent();
		ASSERT_NE(Perception, nullptr);
		// The perception component and the control component must agree: without a sight config
		// registered the tank cannot perceive by sight itself.
		EXPECT_EQ(Perception->GetSenseConfig(UAISense::GetSenseID<UAISense_Sight>()) != nullptr, Case.bSight);
		EXPECT_EQ(Controller->AISensesControlComponent->SightSenseConfig != nullptr, Case.bSight);
		EXPECT_NE(Perception->GetSenseConfig(UAISense::GetSenseID<UMyAISense_Hearing>()), nullptr);
		EXPECT_NE(Perception->GetSenseConfig(UAISense::GetSenseID<UAISense_Team>()), nullptr);
		EXPECT_NE(Perception->GetSenseConfig(UAISense::GetSenseID<UMyAISense_Damage>()), nullptr);
		// The dominant sense is preferred when several senses report one actor, so its location
		// comes from the damage sense first.
		EXPECT_EQ(Perception->GetDominantSenseID(), UAISense::GetSenseID<UMyAISense_Damage>());
		EXPECT_TRUE(Perception->IsRegistered());
	}
}
