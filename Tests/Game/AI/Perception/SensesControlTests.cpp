// The senses control on the game's controller with every sense on: the configurations from the
// tuning record and by AI state, stance changes, blinding, suspension, invisibility, the routing of
// each sense and the multi-sensor counts.

#include "TargetsTestFixture.h"

#include "AI/AIAlertComponent.h"
#include "AI/Perception/AIMultiSensesControlComponent.h"
#include "AI/Perception/AISenseConfig_Close.h"
#include "AI/Perception/AISenseConfig_MyHearing.h"
#include "AI/Perception/AISense_Close.h"
#include "AI/Perception/MyAISense_Damage.h"
#include "AI/Perception/MyAISense_Hearing.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISenseConfig_Damage.h"
#include "Perception/AISenseConfig_Sight.h"
#include "Perception/AISense_Sight.h"
#include "Perception/AISense_Team.h"

namespace
{
using T = EAITeamIdByType;

// Spawns AI characters under a controller with the senses control and drives that component mostly
// by hand: stimuli, sights, stances and suspensions are passed in by direct calls, and the results
// are read from the sight configuration, the targets, the alert component and the blackboard. Most
// other pawns stand behind the AI, which faces along +X, so its own sight does not add reports to
// those a test makes. Several tests run a table on one AI, where a row starts from the state the
// row before left, so the order of the rows is part of the check.
class FSensesControlTest : public FTargetsTest
{
protected:
	// Differs from a plain SpawnAI in the controller class, which brings the senses the tests look
	// at. Tune changes the tuning record for this one AI.
	ATargetsTestCharacter* SpawnSensing(T Team, const FVector& Location, TFunction<void(FAIProperties&)> Tune = nullptr)
	{
		return SpawnAI(Team, Location, 0.0, MoveTemp(Tune), true, ASensesTestController::StaticClass());
	}

	// Goes through the perception component, so it shows the configuration that perception really
	// holds. The pawn must already have its controller.
	static UAISenseConfig_Sight* SightOf(const APawn* Pawn)
	{
		const UAIPerceptionComponent* Perception = ControllerOf(Pawn)->GetAIPerceptionComponent();
		return Cast<UAISenseConfig_Sight>(Perception->GetSenseConfig(UAISense::GetSenseID<UAISense_Sight>()));
	}

	static UAIAlertComponent* AlertOf(const APawn* Pawn) { return ControllerOf(Pawn)->AIAlertComponent; }

	// Builds a report as perception would deliver it, so that a test need not wait for a real one.
	// The sense instance must exist in the world's perception system already, since it is
	// dereferenced here: spawn the AI that uses the sense first.
	FAIStimulus Stimulus(TSubclassOf<UAISense> SenseClass, bool bSensed, const FVector& Location, float Strength = 1.f, FName Tag = NAME_None) const
	{
		const UAISense* Sense = UAIPerceptionSystem::GetCurrent(*World->GetWorld())->GetSenseInstance(UAISense::GetSenseID(SenseClass));
		return FAIStimulus(*Sense, Strength, Location, FVector::ZeroVector, bSensed ? FAIStimulus::SensingSucceeded : FAIStimulus::SensingFailed, Tag);
	}
};

TEST_F(FSensesControlTest, InitSenseConfigsMakesSixSensesWithSightDominant)
{
	ATargetsTestCharacter* AI = SpawnSensing(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	const UAISensesControlComponent* Senses = SensesOf(AI);
	const UAIPerceptionComponent* Perception = ControllerOf(AI)->GetAIPerceptionComponent();
	const TArray<FString> Names = {TEXT("SightSenseConfig"), TEXT("HearingSenseConfig"), TEXT("TeamSenseConfig"), TEXT("DamageSenseConfig"),
		TEXT("TouchSenseConfig"), TEXT("CloseSenseConfig")};
	TArray<FString> Made;
	for (const UAISenseConfig* Config : Perception->GetSensesConfig())
	{
		// Only configurations owned by the senses control count; others the perception component
		// may hold are passed over.
		if (Config && Config->GetOuter() == Senses)
		{
			Made.Add(Config->GetName());
		}
	}
	Made.Sort();
	TArray<FString> Sorted = Names;
	Sorted.Sort();
	// Both lists are sorted, so the order of making does not matter, while a missing, extra or
	// doubled configuration still fails.
	EXPECT_EQ(Made, Sorted);
	EXPECT_EQ(Perception->GetDominantSenseID(), UAISense::GetSenseID<UAISense_Sight>());
	EXPECT_TRUE(Senses->SightSenseConfig->DetectionByAffiliation.bDetectFriendlies);
	EXPECT_EQ(Senses->SightSenseConfig->AutoSuccessRangeFromLastSeenLocation, 1000.f);
	EXPECT_EQ(Senses->HearingSenseConfig->GetSenseImplementation(), UMyAISense_Hearing::StaticClass());
	EXPECT_EQ(Senses->DamageSenseConfig->GetSenseImplementation(), UMyAISense_Damage::StaticClass());
	// The controller points at the same object, not at a copy with equal values.
	EXPECT_EQ(ControllerOf(AI)->DamageSenseConfig, Senses->DamageSenseConfig);
	EXPECT_EQ(Senses->CloseSenseConfig->CloseDistanceThreshold, 200.f) << "the tuning record's close distance";
	EXPECT_EQ(Senses->HearingSenseConfig->HearingRange, 10000.f) << "the larger of the two hearing thresholds";
	EXPECT_EQ(Senses->HearingSenseConfig->AttentionIncreaseWithNoise, 25.f);
	EXPECT_TRUE(Senses->IsActive()) << "a watchful AI senses from its possession";
}

// The sight by tuning record and AI state: IDLE/AWARE the record's radii, AGGRESIVE the widened
// lose radius, INTRIGUED and ALERT only widen the angle.
TEST_F(FSensesControlTest, SightFollowsTheTuningRecordAndTheAIState)
{
	ATargetsTestCharacter* AI = SpawnSensing(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), [](FAIProperties& P)
	{
		P.AdditionalVisionAngle = 20.f;
	});
	ASSERT_NE(AI, nullptr);
	// Fetched once and read after every change below, so the checks also show that the
	// configuration is altered in place and not replaced.
	UAISenseConfig_Sight* Sight = SightOf(AI);
	EXPECT_EQ(Sight->LoseSightRadius, 10000.f);
	EXPECT_EQ(Sight->SightRadius, 9500.f);
	EXPECT_EQ(Sight->PeripheralVisionAngleDegrees, 90.f);
	struct FCase
	{
		EAIState State;
		float Lose;
		float SightRadius;
		float Angle;
	};
	// The order matters. INTRIGUED leaves the radii alone, so it shows the 50000 and 45500 that
	// AGGRESIVE set; ALERT, coming after AWARE, shows 10000 and 9500. The angle is 90, or 90 + 20
	// = 110 in the states that widen it.
	const FCase Cases[] = {
		{EAIState::AGGRESIVE, 50000.f, 45500.f, 110.f},
		{EAIState::INTRIGUED, 50000.f, 45500.f, 110.f},
		{EAIState::AWARE, 10000.f, 9500.f, 90.f},
		{EAIState::ALERT, 10000.f, 9500.f, 110.f},
		{EAIState::IDLE, 10000.f, 9500.f, 90.f},
		{EAIState::DEAD, 10000.f, 9500.f, 90.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.State));
		StatesOf(AI)->BP_SetAIState(Case.State);
		EXPECT_EQ(Sight->LoseSightRadius, Case.Lose);
		EXPECT_EQ(Sight->SightRadius, Case.SightRadius);
		EXPECT_EQ(Sight->PeripheralVisionAngleDegrees, Case.Angle);
	}
	FAIProperties One = ControllerOf(AI)->AIParams;
	// With a single threshold at 2000 the lose radius becomes 2000 and the sight radius 1800.
	// Applying the record is enough; no change of state is needed.
	One.VisibilityTresholds = {FVisibilityTreshold(2000.f, 1.f)};
	ControllerOf(AI)->ApplyAIParams(One, false);
	EXPECT_EQ(Sight->LoseSightRadius, 2000.f);
	EXPECT_EQ(Sight->SightRadius, 1800.f);
}

TEST_F(FSensesControlTest, StanceChangesBlindUnblindOrDoNothing)
{
	ATargetsTestCharacter* AI = SpawnSensing(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAISensesControlComponent* Senses = SensesOf(AI);
	// Bound after the spawn, so the count starts at the first stance set below.
	Senses->OnBlindedDelegate.AddDynamic(Listener, &UTargetsTestListener::OnBlinded);
	struct FCase
	{
		EStance Stance;
		bool bActive;
		bool bBlinded;
		int32 Blindings;
	};
	// Blindings is a running total. SAFE after CARELESS stays at 1 because the AI is blind
	// already; SAFE after WATCHFUL blinds anew and gives 2. DEFAULT changes nothing, so the AI
	// stays blind from the row before.
	const FCase Cases[] = {
		{EStance::CARELESS, false, true, 1},
		{EStance::SAFE, false, true, 1},
		{EStance::WATCHFUL, true, false, 1},
		{EStance::SAFE, false, true, 2},
		{EStance::DEFAULT, false, true, 2},
		{EStance::WATCHFUL, true, false, 2},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Stance));
		AI->AIComponent->SetStance(Case.Stance);
		EXPECT_EQ(Senses->IsActive(), Case.bActive);
		EXPECT_EQ(Senses->IsBlinded(), Case.bBlinded);
		EXPECT_EQ(Listener->Blinded, Case.Blindings);
	}
}

TEST_F(FSensesControlTest, BlindingLosesTheSeenTargetsOnceAndSuspensionRestarts)
{
	ATargetsTestCharacter* AI = SpawnSensing(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	// Behind the AI, so the sight below comes from the OnSeePawn call and not from the sight
	// sense.
	ATargetsTestCharacter* Enemy = SpawnAI(T::FRIENDLY_AI, FVector(-3000.0, 0.0, 100.0));
	ASSERT_TRUE(AI && Enemy);
	UAISensesControlComponent* Senses = SensesOf(AI);
	Senses->OnBlindedDelegate.AddDynamic(Listener, &UTargetsTestListener::OnBlinded);
	Senses->OnSeePawn(Enemy);
	World->Step();
	// An ASSERT, as the loss checked next means nothing unless the enemy was seen first.
	ASSERT_TRUE(TargetsOf(AI)->GetTargetInfoForActor(Enemy)->bIsSeen);
	ControllerOf(AI)->Blind();
	EXPECT_FALSE(TargetsOf(AI)->GetTargetInfoForActor(Enemy)->bIsSeen) << "the targets component is told";
	EXPECT_FALSE(Senses->IsActive());
	ControllerOf(AI)->Blind();
	EXPECT_EQ(Listener->Blinded, 1) << "blinding a blind AI does nothing";
	ControllerOf(AI)->Unblind();
	EXPECT_TRUE(Senses->IsActive());
	EXPECT_FALSE(ControllerOf(AI)->IsBlinded());

	Senses->SuspendSensors(0.f);
	EXPECT_TRUE(Senses->IsActive()) << "no suspension for no time";
	Senses->SuspendSensors(2.f);
	EXPECT_FALSE(Senses->IsActive());
	World->AdvanceSeconds(1.0);
	// The first suspension would end at 2 s. This one, made at 1 s, moves the end to 4 s: still
	// off at 3.5 s, on again at 4.5 s.
	Senses->SuspendSensors(3.f);
	World->AdvanceSeconds(2.5);
	EXPECT_FALSE(Senses->IsActive()) << "the second suspension restarted the wait";
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Senses->IsActive());
}

TEST_F(FSensesControlTest, AnInvisiblePawnIsNoSourceUntilShownAgain)
{
	ATargetsTestCharacter* AI = SpawnSensing(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	World->Step();
	UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(*World->GetWorld());
	const FAISenseID SightID = UAISense::GetSenseID<UAISense_Sight>();
	// The pawn is a source before it is hidden; without this check the "not registered" results
	// below could be true from the start.
	ASSERT_TRUE(System->IsSourceRegistered(*AI, SightID));
	SensesOf(AI)->OnInvisibleForSensing.AddDynamic(Listener, &UTargetsTestListener::OnInvisible);
	SensesOf(AI)->SetInvisibleForSensing(true);
	EXPECT_FALSE(System->IsSourceRegistered(*AI, SightID));
	// Hiding covers more than sight: the close sense drops the pawn too, and showing it again
	// brings both back.
	EXPECT_FALSE(System->IsSourceRegistered(*AI, UAISense::GetSenseID<UAISense_Close>()));
	EXPECT_EQ(Listener->Hidden, TArray<APawn*>{AI});
	SensesOf(AI)->SetInvisibleForSensing(false);
	EXPECT_TRUE(System->IsSourceRegistered(*AI, SightID));
	EXPECT_TRUE(System->IsSourceRegistered(*AI, UAISense::GetSenseID<UAISense_Close>()));
}

// Each sense's report reaches its handler; failed hearing is ignored, damage always marks the
// blackboard, and a damage from a pawn already at full attention only does that.
TEST_F(FSensesControlTest, EachSenseIsRoutedToItsHandler)
{
	ATargetsTestCharacter* AI = SpawnSensing(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Other = SpawnAI(T::FRIENDLY_AI, FVector(-3000.0, 0.0, 100.0));
	ASSERT_TRUE(AI && Other);
	// The last step of time in this test. Each report below is handled inside its call, so exact
	// values can be compared with no time for them to change.
	World->Step();
	UAISensesControlComponent* Senses = SensesOf(AI);
	UAIAlertComponent* Alert = AlertOf(AI);
	UBlackboardComponent* Board = BoardOf(AI);

	Senses->OnPerceptionUpdatedActor(Other, Stimulus(UMyAISense_Hearing::StaticClass(), false, FVector(500.0, 0.0, 100.0)));
	EXPECT_EQ(Alert->SoundAttention, 0.f) << "a failed hearing stimulus is ignored";
	Senses->OnPerceptionUpdatedActor(Other, Stimulus(UMyAISense_Hearing::StaticClass(), true, FVector(500.0, 0.0, 100.0), 1.f));
	EXPECT_EQ(Alert->SoundAttention, 25.f) << "volume 1 times the record's 25";
	// The noise is kept at the stimulus's place, X = 500, and not at the pawn said to have made
	// it, which stands at X = -3000.
	EXPECT_EQ(Board->GetValueAsVector(TEXT("NoiseLocation")), FVector(500.0, 0.0, 100.0));

	Senses->OnPerceptionUpdatedActor(Other, Stimulus(UAISense_Close::StaticClass(), true, Other->GetActorLocation()));
	ASSERT_NE(TargetsOf(AI)->GetTargetInfoForActor(Other), nullptr);
	EXPECT_TRUE(TargetsOf(AI)->GetTargetInfoForActor(Other)->bIsClose);
	// A failed close report only clears the flag. The record stays, which the next line relies on.
	Senses->OnPerceptionUpdatedActor(Other, Stimulus(UAISense_Close::StaticClass(), false, Other->GetActorLocation()));
	EXPECT_FALSE(TargetsOf(AI)->GetTargetInfoForActor(Other)->bIsClose);

	// Full attention is set by hand to reach the short path for damage. The blackboard flag is
	// cleared as well, so that finding it true afterwards can only come from this report.
	TargetsOf(AI)->GetTargetInfoForActor(Other)->VisualAttention = 100.f;
	Board->SetValueAsBool(TEXT("DamageReceived"), false);
	const int32 Before = TargetsOf(AI)->GetNumTargets();
	Senses->OnPerceptionUpdatedActor(Other, Stimulus(UMyAISense_Damage::StaticClass(), true, Other->GetActorLocation()));
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("DamageReceived")));
	EXPECT_EQ(TargetsOf(AI)->GetNumTargets(), Before);
	// Must be read before the team news below, which raises the priority to 4.
	EXPECT_EQ(Alert->GetAlertLocationPriority(), 0) << "no position alert";

	// Team news about a pawn it does not know: a position alert at the pawn.
	ATargetsTestCharacter* Stranger = SpawnAI(T::FRIENDLY_AI, FVector(-3000.0, 500.0, 100.0), 0.0, nullptr, false);
	Senses->OnPerceptionUpdatedActor(Stranger, Stimulus(UAISense_Team::StaticClass(), true, Stranger->GetActorLocation()));
	EXPECT_EQ(Alert->GetAlertLocationPriority(), 4);
	EXPECT_EQ(Board->GetValueAsVector(TEXT("AlertLocation")), Stranger->GetActorLocation());
}

// Sights counted per sensor: forwarded when one sensor short of all of them agrees, the loss when
// the last one loses the pawn; a loss for a pawn at 0 stays at 0.
TEST_F(FSensesControlTest, TheMultiSensorCountsForwardAtTheirThresholds)
{
	// With 2 sensors the first sight is already enough (2 - 1 = 1); with 3 it takes two. Both runs
	// stand at a count of 2 after the second sight, so the losses are the same from there on.
	for (const uint8 Sensors : {uint8(2), uint8(3)})
	{
		SCOPED_TRACE(Sensors);
		ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0, nullptr, true, AMultiSensesTestController::StaticClass());
		ATargetsTestCharacter* Other = SpawnAI(T::FRIENDLY_AI, FVector(-3000.0, 0.0, 100.0));
		ASSERT_TRUE(AI && Other);
		UAIMultiSensesControlComponent* Multi = Cast<UAIMultiSensesControlComponent>(SensesOf(AI));
		ASSERT_NE(Multi, nullptr);
		Multi->SensorCount = Sensors;
		// Looks the record up on each call, since there may be none before the first forwarded
		// sight; no record counts as not seen.
		const auto Seen = [&]()
		{
			const FTargetInfo* Record = TargetsOf(AI)->GetTargetInfoForActor(Other);
			return Record && Record->bIsSeen;
		};
		Multi->OnSeePawn(Other);
		EXPECT_EQ(Seen(), Sensors == 2);
		Multi->OnSeePawn(Other);
		EXPECT_TRUE(Seen());
		Multi->OnLostEyeContact(Other);
		// The count is 1 here. With 3 sensors that was too few to start seeing the pawn, yet it is
		// enough to go on seeing it: only 0 forwards the loss.
		EXPECT_TRUE(Seen()) << "another sensor still sees it";
		Multi->OnLostEyeContact(Other);
		EXPECT_FALSE(Seen());
		EXPECT_EQ(Multi->GetSightCount(Other), 0);
		Multi->OnLostEyeContact(Other);
		EXPECT_EQ(Multi->GetSightCount(Other), 0) << "never below 0";
		Multi->OnSeePawn(Other);
		// Had the extra loss gone to -1, this sight would only bring the count back to 0.
		EXPECT_EQ(Multi->GetSightCount(Other), 1);
		// Both pawns go before the next run, which spawns at the same places and must begin with
		// fresh counts.
		AI->Destroy();
		Other->Destroy();
		World->Step();
	}
}
}
