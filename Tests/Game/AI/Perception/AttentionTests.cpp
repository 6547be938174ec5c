// Visual attention as the targets component's tick builds it: the gain by distance band, crouch,
// the edge of vision of a fighting AI and difficulty, the jump to full attention, the decay after
// the lost-target delay, the AWARE threshold, the choice of the spotted enemy, a player un-spotted
// below full attention, a death in sight, the sound detection broadcast and the close flag.

#include "TargetsTestFixture.h"

#include "AI/AIAlertComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Math/UnrealMathUtility.h"

namespace AttentionTestsPrivate
{
using T = EAITeamIdByType;
// Attention a target holds as soon as it is reported seen, before a tick has added anything.
// Expectations for seen targets start from it. Where one leaves it out the check still passes,
// because 0.01 is below the 0.05 tolerance.
constexpr float Nudge = 0.01f;
}

using namespace AttentionTestsPrivate;

// Seen for half a second at 40 points a second, times the band's factor.
TEST_F(FTargetsTest, AttentionGrowsByDistanceBand)
{
	struct FCase
	{
		double Distance;
		float Factor;
	};
	// Expected after half a second: 20.01 at 1000, 10.01 at 3000, 6.61 at 8000 and 0.21 at 12000.
	// Each distance stands for one band, so moving a band's border past one of them changes which
	// factor that case tests.
	const FCase Cases[] = {{1000.0, 1.f}, {3000.0, 0.5f}, {8000.0, 0.33f}, {12000.0, 0.01f}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Distance);
		// A new AI for each case, since attention adds up in the AI's record of the target. The
		// player is shared and only moved.
		ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		ASSERT_NE(AI, nullptr);
		PlaceAt(GetPlayer(), FVector(Case.Distance, 0.0, 100.0));
		SensesOf(AI)->OnSeePawn(GetPlayer());
		World->AdvanceSeconds(0.5);
		EXPECT_NEAR(TargetsOf(AI)->GetTargetVisualAttention(GetPlayer()), Nudge + 40.f * Case.Factor * 0.5f, 0.05f);
		AI->Destroy();
		World->Step();
	}
}

TEST_F(FTargetsTest, ACrouchingTargetGainsAttentionMoreSlowly)
{
	// Both targets stand about 1044 units away and mirror each other across the AI's forward axis,
	// so distance band and angle are equal and the stance is the only difference.
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Standing = SpawnAI(T::FRIENDLY_AI, FVector(1000.0, 300.0, 100.0));
	ATargetsTestCharacter* Crouching = SpawnAI(T::FRIENDLY_AI, FVector(1000.0, -300.0, 100.0));
	ASSERT_TRUE(AI && Standing && Crouching);
	// Crouch() only records the wish; the character movement applies it on its next update.
	// Without the step and the check below, the target could still be standing when it is reported
	// seen.
	Crouching->Crouch();
	World->Step();
	ASSERT_TRUE(Crouching->bIsCrouched);
	SensesOf(AI)->OnSeePawn(Standing);
	SensesOf(AI)->OnSeePawn(Crouching);
	World->AdvanceSeconds(0.5);
	const float StandingAttention = TargetsOf(AI)->GetTargetVisualAttention(Standing);
	// 40 points a second for half a second gives 20 for the standing target. The crouching factor
	// of 0.5 halves that to 10.
	EXPECT_NEAR(StandingAttention, Nudge + 20.f, 0.05f);
	EXPECT_NEAR(TargetsOf(AI)->GetTargetVisualAttention(Crouching), 10.f, 0.05f) << "VisibilityTresholdsMultiplierCrouching 0.5";
}

TEST_F(FTargetsTest, AFightingAINoticesOthersSlowlyAtTheEdgeOfVision)
{
	struct FCase
	{
		const char* Name;
		bool bAggressive;
		double AngleDegrees;
		float Rate;
	};
	// After half a second at the edge the aggressive AI holds 2.01 points; the two other cases
	// hold 20.01. The calm case has the same angle and the same parameters as the first, which
	// shows that the state, and not the angle alone, brings the slow rate.
	const FCase Cases[] = {
		{"aggressive, at the edge", true, 70.0, 4.f},
		{"aggressive, ahead", true, 30.0, 40.f},
		{"calm, at the edge", false, 70.0, 40.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0, [](FAIProperties& Params)
		{
			// Widens the vision by 30 degrees and limits the gain in that extra part to 4 points a
			// second. A target 30 degrees off the view direction is outside the extra part and
			// keeps the full 40.
			Params.AdditionalVisionAngle = 30.f;
			Params.MaxVisibilityIncreaseWhenInAdditionalAngles = 4.f;
		});
		const double Radians = FMath::DegreesToRadians(Case.AngleDegrees);
		// The target is placed on a circle of radius 1000, so the distance factor is 1 in all
		// cases. At 70 degrees that is about (342, 940), at 30 degrees about (866, 500).
		ATargetsTestCharacter* Target = SpawnAI(T::FRIENDLY_AI, FVector(1000.0 * FMath::Cos(Radians), 1000.0 * FMath::Sin(Radians), 100.0));
		ASSERT_TRUE(AI && Target);
		if (Case.bAggressive)
		{
			// Set before the sight report, so the whole half second is counted in the aggressive
			// state.
			StatesOf(AI)->BP_SetAIState(EAIState::AGGRESIVE);
		}
		UAITargetsComponent* Targets = TargetsOf(AI);
		// Checks the placement first, measured from LookAt. If this fails, the attention value
		// below says nothing about the rate.
		EXPECT_NEAR(Targets->GetAngleToTarget(Target, AI->LookAt), Case.AngleDegrees, 0.01);
		SensesOf(AI)->OnSeePawn(Target);
		World->AdvanceSeconds(0.5);
		EXPECT_NEAR(Targets->GetTargetVisualAttention(Target), Nudge + Case.Rate * 0.5f, 0.05f);
		AI->Destroy();
		Target->Destroy();
		World->Step();
	}
}

// The game state's lists per difficulty: past the end the last entry counts, an empty list is 1.
TEST_F(FTargetsTest, TheDifficultyScalesTheGain)
{
	struct FCase
	{
		int32 Difficulty;
		TArray<float> SeenFactors;
		TArray<float> CloseFactors;
		float SeenFactor;
		float CloseFactor;
	};
	// Seen and close attention expected per case: 10.01 and 15, 40.01 and 15, 40.01 and 5. The
	// second case also reads past the end of the one-entry close list and gets its 3; the third
	// reads index 4 of three seen factors and gets the last one, 2.
	const FCase Cases[] = {
		{0, {0.5f, 1.f, 2.f}, {3.f}, 0.5f, 3.f},
		{2, {0.5f, 1.f, 2.f}, {3.f}, 2.f, 3.f},
		{4, {0.5f, 1.f, 2.f}, {}, 2.f, 1.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Difficulty);
		// The difficulty and both lists are in place before the AI exists, so no tick of this case
		// runs with the values of the case before.
		UMyGameUserSettings::GetMyGameUserSettings()->Difficulty = Case.Difficulty;
		GetGameState()->DifficultyModifiers.VisualAttentionIncreaseMultipliers = Case.SeenFactors;
		GetGameState()->DifficultyModifiers.VisualAttentionIncreaseWhenCloseMultipliers = Case.CloseFactors;
		ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		ATargetsTestCharacter* Seen = SpawnAI(T::FRIENDLY_AI, FVector(1000.0, 0.0, 100.0));
		// Stands 90 degrees to the side and is reported only as close, never as seen. It therefore
		// gains at the close rate of 10 points a second, and its expectation has no detection
		// nudge.
		ATargetsTestCharacter* Close = SpawnAI(T::FRIENDLY_AI, FVector(0.0, 150.0, 100.0));
		ASSERT_TRUE(AI && Seen && Close);
		SensesOf(AI)->OnSeePawn(Seen);
		// The false marks the report as not automatic, so the targets component does not take the
		// close flag back by distance on its own.
		SensesOf(AI)->OnPawnClose(Close, false);
		World->AdvanceSeconds(0.5);
		EXPECT_NEAR(TargetsOf(AI)->GetTargetVisualAttention(Seen), Nudge + 40.f * Case.SeenFactor * 0.5f, 0.05f);
		EXPECT_NEAR(TargetsOf(AI)->GetTargetVisualAttention(Close), 10.f * Case.CloseFactor * 0.5f, 0.05f);
		AI->Destroy();
		Seen->Destroy();
		Close->Destroy();
		World->Step();
	}
}

TEST_F(FTargetsTest, AttentionJumpsToFullWhenTheAIGoesStraightToAggressive)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0,
		[](FAIProperties& Params) { Params.bGoDirectlyToAggressiveAIStateOnVisualContact = true; });
	ASSERT_NE(AI, nullptr);
	// Far enough out for the 0.33 band, so an ordinary gain could not come near 100.
	PlaceAt(GetPlayer(), FVector(8000.0, 0.0, 100.0));
	SensesOf(AI)->OnSeePawn(GetPlayer());
	// No time has passed since the sight report: attention and state change inside the report
	// itself, not in a tick.
	EXPECT_EQ(TargetsOf(AI)->GetTargetVisualAttention(GetPlayer()), 100.f) << "the detection nudge is a gain too";
	EXPECT_EQ(StatesOf(AI)->AIState, EAIState::AGGRESIVE);
	// The spotted enemy is read only after a step, which gives the targets component a tick to
	// choose it.
	World->Step();
	EXPECT_EQ(TargetsOf(AI)->GetSpottedEnemy(), GetPlayer());
}

TEST_F(FTargetsTest, TheAIBecomesAwareAtTheLowThreshold)
{
	// With the threshold at 30 and a gain of 40 points a second, the AI holds 20.01 after half a
	// second and is still idle, and 40.01 after a full second, which makes it aware.
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0, [](FAIProperties& Params) { Params.VisualAttentionLowThreshold = 30; });
	ASSERT_NE(AI, nullptr);
	PlaceAt(GetPlayer(), FVector(1000.0, 0.0, 100.0));
	SensesOf(AI)->OnSeePawn(GetPlayer());
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(StatesOf(AI)->AIState, EAIState::IDLE);
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(StatesOf(AI)->AIState, EAIState::AWARE);
	// Two more seconds would bring the sum to about 120, so this also shows that attention stops
	// at exactly 100.
	World->AdvanceSeconds(2.0);
	EXPECT_EQ(TargetsOf(AI)->GetTargetVisualAttention(GetPlayer()), 100.f);
	EXPECT_EQ(TargetsOf(AI)->GetSpottedEnemy(), GetPlayer()) << "at full attention the player is spotted";
	EXPECT_EQ(BoardOf(AI)->GetValueAsFloat(TEXT("VisualAttention")), 100.f);
}

TEST_F(FTargetsTest, AttentionFadesOnlyAfterTheLostTargetDelayAndOnlyWhenOnceSeen)
{
	// Two AIs separate the cases: the first has its target in sight and loses it, the second only
	// holds a record of a target it was told about.
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Listening = SpawnAI(T::ENEMY_AI, FVector(0.0, -800.0, 100.0));
	ATargetsTestCharacter* ToldOf = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 400.0, 100.0));
	ASSERT_TRUE(AI && Listening && ToldOf);
	UAITargetsComponent* Targets = TargetsOf(AI);
	Listen(Targets);
	// These flags leave the player seen and at full attention at once, without a sight report or a
	// tick.
	Targets->SetNewTarget(GetPlayer(), true, false, true, false);
	TargetsOf(Listening)->SetNewTarget(ToldOf, false, false, false, false);
	// Written by hand, since this record gains nothing by itself. After the 1.5 seconds below, a
	// decay of any size would show as a value under 40.
	TargetsOf(Listening)->GetTargetInfoForActor(ToldOf)->VisualAttention = 40.f;
	// Forgets what adding the targets announced, so that the comparison below covers the loss of
	// sight alone.
	Listener->Events.Reset();

	// Still seen as far as the records go, until the delay is over.
	SensesOf(AI)->OnLostEyeContact(GetPlayer());
	// One call announces both, in this order: sight is lost, then the record counts as seen again
	// for the length of the delay. The blackboard keys follow the same split, with the AI still
	// chasing although eye contact is gone.
	EXPECT_EQ(Listener->Events, TArray<FString>({TEXT("unseen ") + GetPlayer()->GetName(), TEXT("seen ") + GetPlayer()->GetName()}));
	EXPECT_TRUE(BoardOf(AI)->GetValueAsBool(TEXT("IsChasing")));
	EXPECT_TRUE(BoardOf(AI)->GetValueAsBool(TEXT("LostEyeContactWithTarget")));
	// Stops short of the delay, which is one second here. The 0.6 seconds added below bring the
	// total to 1.5, so half a second of decay at 10 points a second takes 100 down to 95.
	World->AdvanceSeconds(0.9);
	EXPECT_EQ(Targets->GetTargetVisualAttention(GetPlayer()), 100.f) << "chased: no decay during the delay";
	EXPECT_TRUE(Targets->GetTargetInfoForActor(GetPlayer())->bIsSeen);
	World->AdvanceSeconds(0.6);
	EXPECT_FALSE(Targets->GetTargetInfoForActor(GetPlayer())->bIsSeen);
	EXPECT_NEAR(Targets->GetTargetVisualAttention(GetPlayer()), 95.f, 0.2f) << "10 a second once the delay is over";
	EXPECT_EQ(TargetsOf(Listening)->GetTargetVisualAttention(ToldOf), 40.f) << "never perceived, never faded";
}

TEST_F(FTargetsTest, TheSpottedEnemyIsTheBackRecordAtFullAttentionOrAForcedOne)
{
	struct FCase
	{
		const char* Name;
		float FrontAttention;
		float BackAttention;
		bool bFrontForced;
		bool bIgnoreAlertLevel;
		int32 Expected;  // 0 none, 1 front, 2 back
	};
	// The first two cases differ only in the forced flag: with both records at 100 the back one
	// wins unless the front one is forced. The third and fourth differ only in the alert level,
	// which keeps a front record at 100 from being spotted unless it is ignored.
	const FCase Cases[] = {
		{"back at full attention", 100.f, 100.f, false, true, 2},
		{"front forced", 100.f, 100.f, true, true, 1},
		{"front at full attention", 100.f, 60.f, false, true, 1},
		{"front at full attention while visually alerted", 100.f, 60.f, false, false, 0},
		{"nobody at full attention", 90.f, 60.f, false, true, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		ATargetsTestCharacter* Back = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
		ATargetsTestCharacter* Front = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 400.0, 100.0));
		UAITargetsComponent* Targets = TargetsOf(AI);
		Targets->bSpotIgnoringAlertLevel = Case.bIgnoreAlertLevel;
		// The order of these two calls makes the roles: the target added first is the back record,
		// the one added second the front record. Swapping them swaps the expected results.
		Targets->SetNewTarget(Back, false, true, false, false);
		Targets->SetNewTarget(Front, false, true, false, false);
		FTargetInfo* FrontRecord = Targets->GetTargetInfoForActor(Front);
		// Attention and the forced flag are set on the records directly, so each case starts from
		// exact values and does not depend on the rates of gain.
		FrontRecord->VisualAttention = Case.FrontAttention;
		FrontRecord->bForcedTarget = Case.bFrontForced;
		Targets->GetTargetInfoForActor(Back)->VisualAttention = Case.BackAttention;
		if (!Case.bIgnoreAlertLevel)
		{
			// Any visual alert has to come from here, because nothing was reported seen. The other
			// cases ignore the level and leave it as it is.
			ControllerOf(AI)->AIAlertComponent->VisualAlertLevel = uint8(EAttentionAlertLevel::LOW);
		}
		// The choice is made in the component's tick, so nothing can be expected before the world
		// has stepped.
		World->Step(3);
		// Indexed by the case's Expected value, so the order must stay none, front, back.
		APawn* const Expected[] = {nullptr, Front, Back};
		EXPECT_EQ(Targets->GetSpottedEnemy(), Expected[Case.Expected]);
		AI->Destroy();
		World->Step();
	}
}

TEST_F(FTargetsTest, APlayerBelowFullAttentionIsNoLongerTheSpottedEnemy)
{
	// Alone: a fighting AI gives up and is only alert.
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAITargetsComponent* Targets = TargetsOf(AI);
	Listen(Targets);
	Targets->SetNewTarget(GetPlayer(), true, false, true, false);
	// Sets up the fall back to ALERT. The state must be aggressive first, or the change expected
	// below could not be seen.
	StatesOf(AI)->BP_SetAIState(EAIState::AGGRESIVE);
	// Under 100 is enough: the player is still seen and the record stays, but the next tick no
	// longer accepts it as the spotted enemy.
	Targets->GetTargetInfoForActor(GetPlayer())->VisualAttention = 80.f;
	Listener->Events.Reset();
	World->Step();
	EXPECT_EQ(Targets->GetSpottedEnemy(), nullptr);
	EXPECT_EQ(StatesOf(AI)->AIState, EAIState::ALERT);
	EXPECT_TRUE(Listener->Events.Contains(TEXT("lost")));

	// With another target: the targets are evaluated again.
	ATargetsTestCharacter* Second = SpawnAI(T::ENEMY_AI, FVector(0.0, 800.0, 100.0));
	ATargetsTestCharacter* Other = SpawnAI(T::FRIENDLY_AI, FVector(0.0, 1400.0, 100.0));
	ASSERT_TRUE(Second && Other);
	UAITargetsComponent* SecondTargets = TargetsOf(Second);
	SecondTargets->SetNewTarget(GetPlayer(), true, false, true, false);
	SecondTargets->SetNewTarget(Other, true, false, true, false);
	// Both targets are fully noticed, and adding the second does not replace the spotted player.
	// Without this check the switch to Other below would prove nothing.
	ASSERT_EQ(SecondTargets->GetSpottedEnemy(), GetPlayer());
	SecondTargets->GetTargetInfoForActor(GetPlayer())->VisualAttention = 80.f;
	World->Step();
	// Losing the player and choosing the other target happen within the same step, so the AI is
	// not left without a spotted enemy after it.
	EXPECT_EQ(SecondTargets->GetSpottedEnemy(), Other);
	EXPECT_EQ(StatesOf(Second)->AIState, EAIState::AWARE) << "the player still in sight keeps it aware, nothing more";
}

// Killed in sight, the target stays current for DelayToChangeTargetAfterKill, or for
// OverkillDuration when the overkill roll says so.
TEST_F(FTargetsTest, ATargetKilledInSightIsKeptForItsDelay)
{
	struct FCase
	{
		const char* Name;
		bool bOverkill;
		float Probability;
		int32 Seed;
	};
	// With probability 1 every roll wins, so the first two cases differ only in whether overkill
	// is enabled. The last two use a roll that can go either way and fix it by the seed.
	const FCase Cases[] = {
		{"no overkill", false, 1.f, 1},
		{"always overkill", true, 1.f, 1},
		{"never overkill", true, 0.f, 1},
		{"even chance, seed 7", true, 0.5f, 7},
		{"even chance, seed 6000", true, 0.5f, 6000},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0, [&Case](FAIProperties& Params)
		{
			Params.bEnableOverkill = Case.bOverkill;
			Params.OverkillProbability = Case.Probability;
			Params.OverkillDuration = 2.f;
			Params.DelayToChangeTargetAfterKill = 0.5f;
		});
		ATargetsTestCharacter* Victim = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
		ASSERT_TRUE(AI && Victim);
		UAITargetsComponent* Targets = TargetsOf(AI);
		Targets->SetNewTarget(Victim, true, false, true, false);
		// Draws the number the component is going to draw. The same seed is set again below, so
		// the component's roll repeats this one. That holds only while nothing else draws from the
		// global random stream between the second RandInit and the roll.
		FMath::RandInit(Case.Seed);
		const bool bRollWins = FMath::FRand() <= Case.Probability;
		// Guards the choice of seeds: if the generator gave other numbers, both cases could end
		// the same way and one outcome would go untested.
		if (Case.Seed == 7 || Case.Seed == 6000)
		{
			EXPECT_EQ(bRollWins, Case.Seed == 7) << "the two seeds cover both outcomes";
		}
		// Two seconds only when overkill is enabled and the roll wins, otherwise half a second. A
		// winning roll with overkill disabled still gives 0.5.
		const float Delay = Case.bOverkill && bRollWins ? 2.f : 0.5f;
		FMath::RandInit(Case.Seed);
		// Health must be zero before the loss of sight is reported, so that the report finds a
		// dead target and marks its record for removal instead of starting an ordinary lost-target
		// delay.
		Victim->Health->Health = 0.f;
		SensesOf(AI)->OnLostEyeContact(Victim);
		ASSERT_NE(Targets->GetTargetInfoForActor(Victim), nullptr);
		EXPECT_TRUE(Targets->GetTargetInfoForActor(Victim)->bAwaitingRemoval);
		// Looks at both sides of the delay: at 0.4 and 0.6 seconds for a delay of 0.5, at 1.9 and
		// 2.1 for a delay of 2. Before it the victim is still current target and spotted enemy;
		// after it the list is empty.
		World->AdvanceSeconds(Delay - 0.1);
		EXPECT_EQ(Targets->GetTargetCharacter(), Victim);
		EXPECT_EQ(Targets->GetSpottedEnemy(), Victim);
		World->AdvanceSeconds(0.2);
		EXPECT_EQ(Targets->GetNumTargets(), 0);
		EXPECT_EQ(Targets->GetSpottedEnemy(), nullptr);
		AI->Destroy();
		World->Step();
	}
}

TEST_F(FTargetsTest, HeardSoundsAnnounceThePlayerAboveHalfTheLowThreshold)
{
	struct FCase
	{
		float SoundAttention;
		bool bHeard;
	};
	// Low 50, high 90: from 25 on the level grows from 0.
	const FCase Cases[] = {{0.f, false}, {20.f, false}, {25.f, false}, {30.f, true}, {60.f, true}, {100.f, true}};
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAIAlertComponent* Alert = ControllerOf(AI)->AIAlertComponent;
	Alert->OnPlayerHeard.AddDynamic(Listener, &UTargetsTestListener::OnPlayerHeard);
	GetPlayer()->FindComponentByClass<UGameplayComponent>()->OnDetected.AddDynamic(Listener, &UTargetsTestListener::OnDetected);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.SoundAttention);
		// One AI serves all cases, so the value is overwritten and both counters cleared each
		// time. A single step follows, and the expected count of 1 means one announcement per
		// tick.
		Alert->SoundAttention = Case.SoundAttention;
		Listener->Heard = 0;
		Listener->Detections = 0;
		World->Step();
		EXPECT_EQ(Listener->Heard, Case.bHeard ? 1 : 0);
		EXPECT_EQ(Listener->Detections, Case.bHeard ? 1 : 0) << "a heard player is told of its detector";
	}
}

TEST_F(FTargetsTest, AnAutomaticCloseFlagIsDroppedByDistance)
{
	// The same moves run with both kinds of flag; only the automatic one may be cleared when the
	// target walks away.
	for (const bool bAuto : {true, false})
	{
		SCOPED_TRACE(bAuto);
		ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		ATargetsTestCharacter* Near = SpawnAI(T::FRIENDLY_AI, FVector(150.0, 0.0, 100.0));
		ASSERT_TRUE(AI && Near);
		UAITargetsComponent* Targets = TargetsOf(AI);
		SensesOf(AI)->OnPawnClose(Near, bAuto);
		// Half a second of closeness is worth about 5 points, so it is the close flag and not the
		// amount of attention that makes the AI aware here.
		World->AdvanceSeconds(0.5);
		EXPECT_TRUE(Targets->GetTargetInfoForActor(Near)->bIsClose);
		EXPECT_TRUE(BoardOf(AI)->GetValueAsBool(TEXT("CloseTarget")));
		EXPECT_EQ(StatesOf(AI)->AIState, EAIState::AWARE) << "something close wakes an idle AI";
		// Moved from 150 to 400 units without any new report. The automatic flag and its
		// blackboard key go within two steps, the other kind keeps both.
		PlaceAt(Near, FVector(400.0, 0.0, 100.0));
		World->Step(2);
		EXPECT_EQ(Targets->GetTargetInfoForActor(Near)->bIsClose, !bAuto);
		EXPECT_EQ(BoardOf(AI)->GetValueAsBool(TEXT("CloseTarget")), !bAuto);
		AI->Destroy();
		Near->Destroy();
		World->Step();
	}
}

// The engine's sight reaches the attention through the senses control: nothing behind a wall, a
// record once the wall is gone, and the loss of sight behind another wall.
TEST_F(FTargetsTest, TheSightSenseFeedsTheRecordsThroughTheSensesControl)
{
	ATargetsTestWall* Wall = World->Spawn<ATargetsTestWall>(ATargetsTestWall::StaticClass(), FTransform(FVector(500.0, 0.0, 150.0)));
	ASSERT_NE(Wall, nullptr);
	// The extent is half the size: the wall is 20 thick, 800 wide and reaches from -50 to 350 in
	// height, which covers the straight line between the AI and the player at height 100.
	Wall->Box->SetBoxExtent(FVector(10.0, 400.0, 200.0));
	PlaceAt(GetPlayer(), FVector(1000.0, 0.0, 100.0));
	// Spawned after the wall and the player are in place, so its first look is already blocked.
	// The sight controller class brings the engine's sense, where the other tests report sight by
	// hand.
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0, nullptr, true, ATargetsTestSightController::StaticClass());
	ASSERT_NE(AI, nullptr);
	UAITargetsComponent* Targets = TargetsOf(AI);
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Targets->GetTargetInfoForActor(GetPlayer()), nullptr) << "hidden behind the wall";

	Wall->Destroy();
	World->AdvanceSeconds(1.0);
	const FTargetInfo* Record = Targets->GetTargetInfoForActor(GetPlayer());
	ASSERT_NE(Record, nullptr);
	EXPECT_TRUE(Record->bIsSeen);
	// At 40 points a second the most possible here is about 40. Asking for more than 20 leaves
	// half a second for the sense to notice that the wall is gone.
	EXPECT_GT(Record->VisualAttention, 20.f);

	ATargetsTestWall* Hiding = World->Spawn<ATargetsTestWall>(ATargetsTestWall::StaticClass(), FTransform(FVector(500.0, 0.0, 150.0)));
	Hiding->Box->SetBoxExtent(FVector(10.0, 400.0, 200.0));
	World->AdvanceSeconds(0.5);
	// Looked up again, since the world has run on and the earlier pointer may no longer be the
	// record.
	Record = Targets->GetTargetInfoForActor(GetPlayer());
	ASSERT_NE(Record, nullptr);
	EXPECT_FALSE(Record->bIsSeen) << "below full attention the loss of sight clears it at once";
}
