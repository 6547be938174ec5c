// Sprinting on a real player character: stamina drain, exhaustion and recovery, the idle stop
// against a wall, the breathing choice and chain, and the field-of-view kick handed between its
// two curves.

#include "Components/AudioComponent.h"
#include "Curves/CurveFloat.h"
#include "PlayerMovementTestTypes.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"
#include "Weapons/AimingComponent.h"

namespace StaminaAndSprintTestsPrivate
{
// Frames until Done holds, at most Seconds; the time it took.
template<class FDone>
double StepUntil(FTestWorld& World, double Seconds, FDone Done)
{
	double Time = 0.0;
	while (Time < Seconds && !Done())
	{
		World.Step();
		Time += 1.0 / 60.0;
	}
	return Time;
}
}

TEST_F(FPlayerMovementTest, SprintDrainsTheStaminaThenTheRecoveryRefillsItAndEndsTheExhaustion)
{
	using namespace StaminaAndSprintTestsPrivate;
	AddPlayer(FVector(-15000.0, 0.0, 0.0));
	EXPECT_FLOAT_EQ(Movement->GetSprintStamina(), 8.f);
	// Full acceleration along the facing keeps the player pressing forward at sprint speed.
	Movement->bForceMaxAccel = true;
	Movement->Velocity = FVector(750.0, 0.0, 0.0);
	Movement->StartSprint();
	ASSERT_TRUE(Movement->IsSprinting());
	EXPECT_EQ(Listener->SprintStates, TArray<bool>({true}));

	const double Drained = StepUntil(*World, 9.0, [&] { return !Movement->IsSprinting(); });
	EXPECT_NEAR(Drained, 8.0, 0.05);
	EXPECT_TRUE(Movement->IsExhausted());
	EXPECT_TRUE(Movement->GetWantsToRun());
	EXPECT_EQ(Listener->SprintStates, TArray<bool>({true, false}));
	EXPECT_EQ(Listener->ExhaustionFinished, 0);

	const double Recovered = StepUntil(*World, 7.0, [&] { return Listener->ExhaustionFinished > 0; });
	EXPECT_NEAR(Recovered, 6.0, 0.05);
	EXPECT_FALSE(Movement->IsExhausted());
	EXPECT_FLOAT_EQ(Movement->GetSprintStamina(), 8.f);
}

TEST_F(FPlayerMovementTest, SprintFromHalfStaminaIsAllowedAndReleasingRefillsAtTheRecoveryRate)
{
	using namespace StaminaAndSprintTestsPrivate;
	AddPlayer(FVector(-15000.0, 0.0, 0.0));
	Movement->bForceMaxAccel = true;
	Movement->Velocity = FVector(750.0, 0.0, 0.0);
	Movement->StartSprint();
	World->AdvanceSeconds(4.0);
	ASSERT_TRUE(Movement->IsSprinting());
	EXPECT_NEAR(Movement->GetSprintStamina(), 4.f, 0.05f);
	Movement->StopSprint();
	Movement->StartSprint();
	EXPECT_TRUE(Movement->IsSprinting());
	Movement->StopSprint();

	const float Before = Movement->GetSprintStamina();
	World->AdvanceSeconds(1.5);
	// 8 s of stamina over 6 s of recovery.
	EXPECT_NEAR(Movement->GetSprintStamina() - Before, 1.5f * 8.f / 6.f, 0.05f);
	EXPECT_FALSE(Movement->IsExhausted());
}

TEST_F(FPlayerMovementTest, SprintingIntoAWallStopsAfterTheIdleTime)
{
	AddPlayer(FVector::ZeroVector);
	AddBlock(FVector(300.0, 0.0, 200.0), FVector(50.0, 500.0, 200.0));
	Movement->bForceMaxAccel = true;
	Movement->Velocity = FVector(750.0, 0.0, 0.0);
	Movement->StartSprint();
	double Time = 0.0;
	double StoppedAt = -1.0;
	double BlockedAt = -1.0;
	for (; Time < 2.0 && StoppedAt < 0.0; Time += Frame)
	{
		World->Step();
		if (BlockedAt < 0.0 && Movement->Velocity.X <= 700.0)
		{
			BlockedAt = Time;
		}
		if (!Movement->IsSprinting())
		{
			StoppedAt = Time;
		}
	}
	ASSERT_GE(BlockedAt, 0.0);
	ASSERT_GE(StoppedAt, 0.0);
	EXPECT_GT(Player->GetActorLocation().X, 150.0);
	EXPECT_NEAR(StoppedAt - BlockedAt, 0.1, 2.5 * Frame);
}

TEST_F(FPlayerMovementTest, BreathIsChosenByExhaustionAndChainsFromTheMaximumExhaustionBreath)
{
	USoundWave* Low = NewObject<USoundWave>(GetTransientPackage());
	USoundWave* High = NewObject<USoundWave>(GetTransientPackage());
	USoundWave* Max = NewObject<USoundWave>(GetTransientPackage());
	for (USoundWave* Breath : {Low, High, Max})
	{
		Breath->Duration = 0.5f;
	}
	GPlayerMovementTestBeforeBeginPlay = [&](AFPPCharacter& Character) {
		UFPPMovementComponent* Own = Character.GetFPPMovementComponent();
		Own->BreatheSounds = {{High, 0.6f}, {Low, 0.2f}};
		Own->BreatheSoundOnMaxExhastion = Max;
	};
	AddPlayer(FVector(-15000.0, 0.0, 0.0));
	// Begin play sorted the entries by level.
	ASSERT_EQ(Movement->BreatheSounds.Num(), 2);
	ASSERT_EQ(Movement->BreatheSounds[0].Sound, Low);

	const TPair<float, int32> Choices[] = {{0.5f, 0}, {0.7f, 1}, {0.1f, INDEX_NONE}, {0.2f, INDEX_NONE}, {0.6f, 0}, {1.3f, 1}};
	for (const TPair<float, int32>& Choice : Choices)
	{
		EXPECT_EQ(Movement->FindBreatheSoundIndex(Choice.Key), Choice.Value) << "exhaustion " << Choice.Key;
	}

	// Nothing is heard before the exhaustion passes the first level (1.6 s into a full sprint);
	// then the tick starts that level's breath, and each finished breath (half a second) starts
	// the next for the exhaustion of that moment.
	using namespace StaminaAndSprintTestsPrivate;
	Movement->bForceMaxAccel = true;
	Movement->Velocity = FVector(750.0, 0.0, 0.0);
	Movement->StartSprint();
	UAudioComponent* Audio = Movement->BreatheAudioComponent;
	const double FirstAt = StepUntil(*World, 3.0, [&] { return Audio->Sound != nullptr; });
	EXPECT_NEAR(FirstAt, 1.6, 0.05);
	EXPECT_EQ(Audio->Sound, Low);
	EXPECT_TRUE(Audio->IsPlaying());
	StepUntil(*World, 5.0, [&] { return Audio->Sound == High; });
	ASSERT_EQ(Audio->Sound, High);
	const float Exhaustion = 1.f - Movement->GetSprintStamina() / 8.f;
	EXPECT_GT(Exhaustion, 0.6f);
	// Chosen when a breath ended, so within one breath of passing the level.
	EXPECT_LT(Exhaustion, 0.6f + 0.6f / 8.f);

	// Running out queues the maximum-exhaustion breath ahead of the chain; the chain goes on
	// after it while the stamina comes back.
	StepUntil(*World, 5.0, [&] { return Movement->IsExhausted(); });
	ASSERT_TRUE(Movement->IsExhausted());
	StepUntil(*World, 0.6, [&] { return Audio->Sound == Max; });
	EXPECT_EQ(Audio->Sound, Max);
	StepUntil(*World, 0.6, [&] { return Audio->Sound != Max; });
	EXPECT_EQ(Audio->Sound, High);
}

TEST_F(FPlayerMovementTest, SprintFieldOfViewHandsOverBetweenItsCurvesFromTheValueShown)
{
	AddPlayer(FVector(-15000.0, 0.0, 0.0));
	Movement->SprintBeginFovCurve = MakeLine(0.f, 1.f);
	Movement->SprintEndFovCurve = MakeLine(1.f, 0.f);
	// Walking pace counts as sprint pace here, so a sprint restarted from it is not stopped as idle.
	Movement->SprintMinimumForwardSpeed = 100.f;
	Movement->bForceMaxAccel = true;
	Movement->Velocity = FVector(750.0, 0.0, 0.0);
	Movement->StartSprint();
	World->AdvanceSeconds(0.5);
	const float Peak = Movement->GetSprintFovValue();
	EXPECT_NEAR(Peak, 0.5f, 0.03f);
	EXPECT_FLOAT_EQ(Movement->GetSprintFovOffset(), Peak * 10.f);
	// The camera shows the widening on top of its base field of view.
	EXPECT_FLOAT_EQ(Player->Camera->AdditionalMovementFOV, Movement->GetSprintFovOffset());

	// The end curve starts at 1; the fall continues from the half shown instead.
	Movement->StopSprint();
	World->Step();
	EXPECT_LE(Movement->GetSprintFovValue(), Peak);
	EXPECT_NEAR(Movement->GetSprintFovValue(), Peak, 0.03f);
	World->AdvanceSeconds(0.2);
	const float Fallen = Movement->GetSprintFovValue();
	EXPECT_NEAR(Fallen, Peak - 0.2f, 0.04f);

	// And sprinting again rises from there rather than from 0.
	Movement->Velocity = FVector(750.0, 0.0, 0.0);
	Movement->StartSprint();
	World->Step();
	EXPECT_GE(Movement->GetSprintFovValue(), Fallen);
	EXPECT_NEAR(Movement->GetSprintFovValue(), Fallen, 0.04f);
	World->AdvanceSeconds(2.0);
	EXPECT_FLOAT_EQ(Movement->GetSprintFovValue(), 1.f);

	// Without both curves there is no kick at all.
	Movement->SprintEndFovCurve = nullptr;
	Movement->StopSprint();
	World->AdvanceSeconds(0.5);
	EXPECT_FLOAT_EQ(Movement->GetSprintFovValue(), 1.f);
}

TEST_F(FPlayerMovementTest, SprintCancelsAimingAndIsRefusedWhileCrouched)
{
	AddPlayer(FVector::ZeroVector);
	UAimingComponent* Aiming = Player->AimingComponent;
	ASSERT_NE(Aiming, nullptr);
	Aiming->bAimActive = true;
	Aiming->bAimBlendFinished = true;
	Movement->StartSprint();
	EXPECT_TRUE(Movement->IsSprinting());
	EXPECT_FALSE(Aiming->IsAiming());
	Movement->StopSprint();

	Player->bIsCrouched = true;
	Movement->StartSprint();
	EXPECT_FALSE(Movement->IsSprinting());
	EXPECT_EQ(Listener->SprintStates, TArray<bool>({true, false}));
}
