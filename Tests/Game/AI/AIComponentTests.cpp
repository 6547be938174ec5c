// The AI pawn's AI component and tuning record: the record's defaults, the attitude rules (plain
// and per-source requests, privileged sources, reset-all, the relax permission), stance and team
// announcements, the controller's team and the attitude solver, following the player, leaving a
// waypoint, the cached-controller notifications, and the body handed to the dead-body cleaner.

#include "AIPawnFixture.h"

#include "AI/AIWaypoint.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/GameTeamAttitudeSolver.h"
#include "AI/WaypointSystem.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Characters/Components/AI/AIProperties.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Core/CleanBodiesManager.h"
#include "Enemies/FriendlyAIController.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/PropertyPathHelpers.h"
#include "UObject/StrongObjectPtr.h"

namespace
{
// How a field of the tuning record is exposed to Blueprint, as BlueprintAccess works it out from
// the property flags.
enum class EBlueprint
{
	ReadWrite,
	ReadOnly,
	// Also the answer for a name that reflection does not find, not just for a property without
	// the Blueprint flag.
	Hidden,
};

// The reflected value of Path in a default record, in its text form.
FString DefaultText(const TCHAR* Path)
{
	// Built by the default constructor, so the text shows the values a new record gets before
	// anyone edits it.
	const FAIProperties Record;
	FString Text;
	FString Error;
	// An EXPECT and not an ASSERT, because googletest's ASSERT macros need a function that returns
	// void. A path that cannot be read is reported here by name, which matters for rows that
	// expect 0: an empty text would also turn into 0 and pass the numeric comparison in the
	// caller.
	EXPECT_TRUE(PropertyPathHelpers::GetPropertyValueAsString(FAIProperties::StaticStruct(), &Record, Path, Text, &Error)) << Path << ": " << *Error;
	return Text;
}

// Tests the visible flag first, then the read-only flag, since read-only only has a meaning for a
// property that Blueprint can see at all.
EBlueprint BlueprintAccess(const TCHAR* Name)
{
	const FProperty* Property = FAIProperties::StaticStruct()->FindPropertyByName(Name);
	if (!Property || !Property->HasAnyPropertyFlags(CPF_BlueprintVisible))
	{
		return EBlueprint::Hidden;
	}
	return Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly) ? EBlueprint::ReadOnly : EBlueprint::ReadWrite;
}
}

// Reads most defaults through reflection by path, with a dot for a nested struct and [n] for an
// array element, so the property names and enum names are pinned along with the values. What does
// not fit one line of text, such as empty arrays, null classes and the code-only field, is checked
// on a record directly further down.
TEST(AITuningRecord, DefaultsAsDesignersFindThem)
{
	struct FCase
	{
		// Relative to the record, for example VisibilityTresholds[1].MaxDistance for the second
		// entry of that array.
		const TCHAR* Path;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{TEXT("WaypointSystem"), TEXT("PREDEFINED")},
		{TEXT("RandomPoints.LocationTimeMin"), TEXT("2")}, {TEXT("RandomPoints.LocationTimeMax"), TEXT("5")}, {TEXT("RandomPoints.Radius"), TEXT("1000")},
		{TEXT("RandomPoints.bShouldMoveSmoothly"), TEXT("False")}, {TEXT("RandomPoints.AcceptanceRadius"), TEXT("20")},
		{TEXT("RandomPoints.MinimalRadiusInRandomCircle"), TEXT("250")},
		{TEXT("RandomPointsAlert.LocationTimeMin"), TEXT("1")}, {TEXT("RandomPointsAlert.LocationTimeMax"), TEXT("2")},
		{TEXT("RandomPointsAlert.Radius"), TEXT("500")}, {TEXT("RandomPointsAlert.bShouldMoveSmoothly"), TEXT("False")},
		{TEXT("RandomPointsAlert.AcceptanceRadius"), TEXT("20")}, {TEXT("RandomPointsAlert.MinimalRadiusInRandomCircle"), TEXT("250")},
		{TEXT("PatrolTimeLimitWhenAlerted"), TEXT("10")},
		{TEXT("SoftBackgroundWaypointParameters.SoftBackgroundWaypointUpdateInterval"), TEXT("1")},
		{TEXT("SoftBackgroundWaypointParameters.bCheckDistanceToDiscardWaypoint"), TEXT("True")},
		{TEXT("SoftBackgroundWaypointParameters.DistanceToDiscardWaypoint"), TEXT("1000")},
		{TEXT("SoftBackgroundWaypointParameters.bOnlyDiscardWhenOnTheSameFloor"), TEXT("True")},
		{TEXT("SoftBackgroundWaypointParameters.AcceptableDifferenceBetweenFloorLevels"), TEXT("100")},
		{TEXT("HearingThreshold"), TEXT("1400")}, {TEXT("LOSHearingThreshold"), TEXT("10000")}, {TEXT("HearingMultiplierWhenClose"), TEXT("10")},
		{TEXT("DecoyDeafingTime"), TEXT("5")}, {TEXT("PeripheralVisionAngle"), TEXT("90")}, {TEXT("AdditionalVisionAngle"), TEXT("0")},
		{TEXT("MaxVisibilityIncreaseWhenInAdditionalAngles"), TEXT("0")}, {TEXT("PawnCloseTreshold"), TEXT("200")},
		{TEXT("VisibilityTresholds[0].MaxDistance"), TEXT("2000")}, {TEXT("VisibilityTresholds[0].AttentionMultiplier"), TEXT("1")},
		{TEXT("VisibilityTresholds[1].MaxDistance"), TEXT("5000")}, {TEXT("VisibilityTresholds[1].AttentionMultiplier"), TEXT("0.5")},
		{TEXT("VisibilityTresholds[2].MaxDistance"), TEXT("10000")}, {TEXT("VisibilityTresholds[2].AttentionMultiplier"), TEXT("0.33")},
		{TEXT("VisibilityTresholdsMultiplierCrouching"), TEXT("0.5")},
		{TEXT("SoundAttentionLowThreshold"), TEXT("50")}, {TEXT("SoundAttentionHighThreshold"), TEXT("90")}, {TEXT("VisualAttentionLowThreshold"), TEXT("50")},
		{TEXT("MinNoiseTreshold"), TEXT("0")}, {TEXT("SoundAttentionDecreasePerSecond"), TEXT("10")}, {TEXT("VisualAttentionDecreasePerSecond"), TEXT("10")},
		{TEXT("bGoDirectlyToAggressiveAIStateOnVisualContact"), TEXT("False")}, {TEXT("VisualAttentionIncreasePerSecond"), TEXT("40")},
		{TEXT("VisualAttentionIncreasePerSecondWhenClose"), TEXT("10")}, {TEXT("AttentionIncreaseWithNoise"), TEXT("25")},
		{TEXT("ExplosionIgnoreHearingThreshold"), TEXT("10")}, {TEXT("InstigatorLocationBoxDisorderSize"), TEXT("1000")},
		{TEXT("AlertBroadcastRadius"), TEXT("1000")}, {TEXT("SpreadAimingMultiplayer"), TEXT("1")}, {TEXT("TimeToLoseTargetCharacter"), TEXT("1")},
		{TEXT("bEnableOverkill"), TEXT("False")}, {TEXT("OverkillProbability"), TEXT("0.5")}, {TEXT("OverkillDuration"), TEXT("2")},
		{TEXT("DistanceToHostile"), TEXT("400")}, {TEXT("TooCloseDist"), TEXT("150")},
		{TEXT("Stance"), TEXT("WATCHFUL")}, {TEXT("AiAttitude"), TEXT("AGGRESSIVE")}, {TEXT("bCanBeRelaxed"), TEXT("True")},
		{TEXT("bResetLookAtOnLostContact"), TEXT("False")}, {TEXT("LookForNewShootingPosDelay"), TEXT("5")}, {TEXT("bCleanBody"), TEXT("True")},
		{TEXT("bMoveWhenBlocking"), TEXT("True")}, {TEXT("MoveDistanceWhenBlocking"), TEXT("300")}, {TEXT("bFocusOnTarget"), TEXT("True")},
		{TEXT("ConeAngleWhenBlocking"), TEXT("90")}, {TEXT("DelayToChangeTargetAfterKill"), TEXT("0.5")}, {TEXT("DelayToChangeShootingLocation"), TEXT("5")},
		{TEXT("TimeToStopShootingMinMax.X"), TEXT("1")}, {TEXT("TimeToStopShootingMinMax.Y"), TEXT("2")},
		{TEXT("TimeToStopShootingAgainstAITargetsMultiplier"), TEXT("0.15")}, {TEXT("TimeToClearChainDamageFromTarget"), TEXT("5")},
		{TEXT("bShouldUseStrafeLogicInFight"), TEXT("True")}, {TEXT("StrafeInFightDamageThreshold"), TEXT("180")},
		{TEXT("StrafeInFightDamageDecreasePerSecond"), TEXT("50")}, {TEXT("StrafeInFightLockTime"), TEXT("8")},
		{TEXT("bOverrideBasicDodgeConfig"), TEXT("True")}, {TEXT("BasicDodgeConfig.bEnableDodge"), TEXT("False")},
		{TEXT("BasicDodgeConfig.DodgeCooldown"), TEXT("8")}, {TEXT("BasicDodgeConfig.MaxRequiredDistanceForDodge"), TEXT("2000")},
		{TEXT("BasicDodgeConfig.MinRequiredDistanceForDodge"), TEXT("600")}, {TEXT("BasicDodgeConfig.HalfAngleToEnableFullBodyDodge"), TEXT("15")},
		{TEXT("bAttackOnlyIfStationary"), TEXT("False")}, {TEXT("StationaryAttackDuration"), TEXT("3")},
		{TEXT("bAllowAnimationTurningOnWaypoints"), TEXT("True")}, {TEXT("bAllowCurveTurningOnlyOnWaypoints"), TEXT("True")},
		{TEXT("bCoordinateSectorsWithLeader"), TEXT("True")}, {TEXT("DesiredAngleSpanOnCircle"), TEXT("10")}, {TEXT("MinimumDistanceOnCircle"), TEXT("150")},
		{TEXT("DynamicCostPathAvoidingRadius"), TEXT("400")}, {TEXT("DynamicCostPathFactor"), TEXT("2000000")},
		{TEXT("bSaveTransform"), TEXT("False")}, {TEXT("bBattleMode"), TEXT("False")}, {TEXT("bUseLeashingSystem"), TEXT("False")},
		{TEXT("TeamType"), TEXT("NOT_DEFINED")}, {TEXT("bAllowTargetAlertsFromGroupLeader"), TEXT("False")}, {TEXT("bAutomaticallyGroupAI"), TEXT("False")},
		{TEXT("GroupSearchRadius"), TEXT("2000")}, {TEXT("GroupTag"), TEXT("None")}, {TEXT("bOverrideSwitchTargetsManagerConfig"), TEXT("False")},
		{TEXT("SwitchTargetsManagerConfig.Strategies[0]"), TEXT("ForcePlayerOneAggresor")}, {TEXT("SwitchTargetsManagerConfig.Strategies[1]"), TEXT("HighPrio")},
		{TEXT("SwitchTargetsManagerConfig.Strategies[2]"), TEXT("MaxDamageApplied")},
		{TEXT("SwitchTargetsManagerConfig.Strategies[3]"), TEXT("ClosestWithoutAggressors")},
		{TEXT("SwitchTargetsManagerConfig.Strategies[4]"), TEXT("TargetWithMaxThreat")},
		{TEXT("SwitchTargetsManagerConfig.bCheckHigherPriorityStrategies"), TEXT("True")},
		{TEXT("SwitchTargetsManagerConfig.MinTimeBetweenSwitchTarget"), TEXT("2")},
		{TEXT("SwitchTargetsManagerConfig.bMakeContinuousSwitchTargetUpdate"), TEXT("False")},
		{TEXT("SwitchTargetsManagerConfig.bWeaponRangeCheck"), TEXT("True")},
		{TEXT("AIType"), TEXT("Default")}, {TEXT("bCanBeDamagedByFriendly"), TEXT("False")}, {TEXT("bOverrideDamageControlConfig"), TEXT("False")},
	};
	for (const FCase& Case : Cases)
	{
		const FString Text = DefaultText(Case.Path);
		// Numbers are compared by value, since the text of a float can carry trailing zeros:
		// "2.000000" has to match "2". The small tolerance covers fractions such as 0.33 that a
		// float cannot hold exactly. Everything else, meaning bools, enum names and the name None,
		// is compared as text without regard to case.
		if (FCString::IsNumeric(Case.Expected))
		{
			EXPECT_NEAR(FCString::Atod(*Text), FCString::Atod(Case.Expected), 1e-5) << Case.Path << " is " << *Text;
		}
		else
		{
			EXPECT_TRUE(Text.Equals(Case.Expected, ESearchCase::IgnoreCase)) << Case.Path << " is " << *Text << ", not " << Case.Expected;
		}
	}

	const FAIProperties Record;
	// The table above reads entries 0 to 2, which would also succeed with a fourth entry present,
	// so the count is checked separately. The same goes for the five strategies below.
	EXPECT_EQ(Record.VisibilityTresholds.Num(), 3) << "exactly three, by increasing distance";
	EXPECT_EQ(Record.SwitchTargetsManagerConfig.Strategies.Num(), 5);
	// Pointers to the arrays, so that four members can share one check without being copied.
	for (const TArray<TObjectPtr<UAnimMontage>>* Montages : {&Record.DefaultWaypointAnimations, &Record.LookAroundAnimations,
			 &Record.LookAroundAggressiveAnimations, &Record.BasicDodgeConfig.LeftDirectionFullBodyDodgeMontages})
	{
		EXPECT_EQ(Montages->Num(), 0);
	}
	EXPECT_TRUE(Record.Waypoints.IsEmpty());
	EXPECT_TRUE(Record.OverrideDamageControlMap.IsEmpty());
	EXPECT_EQ(Record.StartingWaypoint, nullptr);
	EXPECT_EQ(Record.FindNextTargetStrategyClass.Get(), nullptr);
	// Code-only: not reflected, so neither edited nor saved.
	EXPECT_FLOAT_EQ(Record.AggressiveSightRangeMultiplier, 5.f);
	// Looking the name up by reflection and finding nothing is what shows that the field stays
	// code-only. Marking it as a property would break this line even with the value unchanged.
	EXPECT_EQ(FAIProperties::StaticStruct()->FindPropertyByName(TEXT("AggressiveSightRangeMultiplier")), nullptr);

	// A sample of fields for each kind of access. Moving a field from read-only to read-write, or
	// hiding it, changes what Blueprint graphs may do with it and has to be changed here too.
	const TPair<const TCHAR*, EBlueprint> Access[] = {
		{TEXT("WaypointSystem"), EBlueprint::ReadWrite}, {TEXT("RandomPoints"), EBlueprint::ReadOnly}, {TEXT("Stance"), EBlueprint::ReadOnly},
		{TEXT("AiAttitude"), EBlueprint::ReadOnly}, {TEXT("TeamType"), EBlueprint::ReadWrite}, {TEXT("TimeToStopShootingMinMax"), EBlueprint::ReadOnly},
		{TEXT("bOverrideBasicDodgeConfig"), EBlueprint::Hidden}, {TEXT("BasicDodgeConfig"), EBlueprint::Hidden},
		{TEXT("bCanBeDamagedByFriendly"), EBlueprint::Hidden}, {TEXT("OverrideDamageControlMap"), EBlueprint::Hidden},
	};
	for (const TPair<const TCHAR*, EBlueprint>& Each : Access)
	{
		EXPECT_EQ(BlueprintAccess(Each.Key), Each.Value) << Each.Key;
	}
}

// ---- Attitude ----

namespace
{
// One request (plain or from a source) made on a pawn that starts at an attitude, with the
// source requests and relax permission it starts with.
struct FAttitudeCase
{
	// Printed with each failed expectation, since all the cases run through the same few lines.
	const char* What;
	// Written straight into the record after the requests are made, so it need not be an attitude
	// those requests would lead to.
	EAIAttitude Start;
	bool bCanBeRelaxed;
	// Pairs of source index and attitude, made in order before the request under test.
	TArray<TPair<int32, EAIAttitude>> Requests;
	EAIAttitude Asked;
	// A source index, or Plain for a request made without a source.
	int32 Source;
	bool bResetAll;
	EAIAttitude Expected;
	// True when exactly one announcement, carrying Expected, should be heard; false when there
	// should be none.
	bool bAnnounced;
	// What source 3 has on record afterwards. It tells apart a request that was stored, one that
	// was left alone and one that was cleared, which the resulting attitude alone does not show.
	EAIAttitude Source3After;
};

// Marks a case for SetAttitude. The loop branches on it, so it never reaches SetAttitudeFromSource
// as an index.
constexpr int32 Plain = -1;
}

// Runs every case on one pawn and checks three things after each request: the attitude, the
// announcements and what source 3 has stored. A request can be refused and still leave a mark, so
// the three do not always change together.
TEST_F(FAIPawnTest, AttitudeRequestsFollowTheirRules)
{
	using A = EAIAttitude;
	// Two rows worth tracing. A plain RELAX from READY is refused and the pawn stays READY, yet
	// source 3 goes from READY to DEFAULT, because a plain request clears the sources even when it
	// is turned down. A RELAX from source 3 without the relax permission leaves the pawn
	// AGGRESSIVE, yet source 3 reads RELAX afterwards, because a source's request is stored before
	// it is known to take effect.
	const TArray<FAttitudeCase> Cases = {
		{"plain default is no request", A::AGGRESSIVE, true, {{3, A::READY}}, A::DEFAULT, Plain, false, A::AGGRESSIVE, false, A::READY},
		{"plain ready", A::AGGRESSIVE, true, {}, A::READY, Plain, false, A::READY, true, A::DEFAULT},
		{"plain request clears the sources, unchanged", A::READY, true, {{3, A::READY}}, A::READY, Plain, false, A::READY, false, A::DEFAULT},
		{"plain relax from aggressive", A::AGGRESSIVE, true, {}, A::RELAX, Plain, false, A::RELAX, true, A::DEFAULT},
		{"plain relax from default", A::DEFAULT, true, {}, A::RELAX, Plain, false, A::RELAX, true, A::DEFAULT},
		{"plain relax from ready is refused", A::READY, true, {{3, A::READY}}, A::RELAX, Plain, false, A::READY, false, A::DEFAULT},
		{"plain relax without permission", A::AGGRESSIVE, false, {}, A::RELAX, Plain, false, A::AGGRESSIVE, false, A::DEFAULT},
		{"plain aggressive from relax", A::RELAX, true, {}, A::AGGRESSIVE, Plain, false, A::AGGRESSIVE, true, A::DEFAULT},
		{"source default is ignored", A::AGGRESSIVE, true, {{3, A::READY}}, A::DEFAULT, 0, false, A::AGGRESSIVE, false, A::READY},
		{"source ready from aggressive", A::AGGRESSIVE, true, {}, A::READY, 0, false, A::READY, true, A::DEFAULT},
		{"source ready from relax, plain source", A::RELAX, true, {}, A::READY, 0, false, A::RELAX, false, A::DEFAULT},
		{"source ready from relax, privileged source", A::RELAX, true, {}, A::READY, 1, false, A::READY, true, A::DEFAULT},
		{"source ready from relax, reset all", A::RELAX, true, {{3, A::RELAX}}, A::READY, 0, true, A::READY, true, A::DEFAULT},
		{"source relax from ready, plain source", A::READY, true, {}, A::RELAX, 0, false, A::READY, false, A::DEFAULT},
		{"source relax from ready, privileged source", A::READY, true, {}, A::RELAX, 3, false, A::RELAX, true, A::RELAX},
		{"source relax from aggressive", A::AGGRESSIVE, true, {}, A::RELAX, 2, false, A::RELAX, true, A::DEFAULT},
		{"source relax without permission", A::AGGRESSIVE, false, {}, A::RELAX, 3, false, A::AGGRESSIVE, false, A::RELAX},
		{"aggressive held back by a ready source", A::READY, true, {{3, A::READY}}, A::AGGRESSIVE, 0, false, A::READY, false, A::READY},
		{"aggressive held back by a relax source", A::RELAX, true, {{1, A::RELAX}}, A::AGGRESSIVE, 0, false, A::RELAX, false, A::DEFAULT},
		{"aggressive once no source holds back", A::READY, true, {{2, A::AGGRESSIVE}}, A::AGGRESSIVE, 0, false, A::AGGRESSIVE, true, A::DEFAULT},
		{"aggressive with reset all", A::READY, true, {{3, A::READY}}, A::AGGRESSIVE, 0, true, A::AGGRESSIVE, true, A::DEFAULT},
		{"source request for the current attitude", A::AGGRESSIVE, true, {}, A::AGGRESSIVE, 3, false, A::AGGRESSIVE, false, A::AGGRESSIVE},
		{"a source out of range changes nothing", A::AGGRESSIVE, true, {}, A::READY, 4, false, A::AGGRESSIVE, false, A::DEFAULT},
	};
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	UAIComponent* AI = Pawn->AIComponent;
	// Bound once, before the loop, because the pawn and its component serve all the cases.
	AI->OnAttitudeChanged.AddDynamic(Listener, &UAIPawnTestListener::OnAttitude);
	for (const FAttitudeCase& Case : Cases)
	{
		// Every request cleared, then the case's own, then its starting attitude and permission.
		AI->SetAttitudeFromSource(A::AGGRESSIVE, 0, true);
		for (const TPair<int32, EAIAttitude>& Request : Case.Requests)
		{
			// No reset here, so that several requests of a case can stand side by side.
			AI->SetAttitudeFromSource(Request.Value, Request.Key, false);
		}
		// Set after the requests, which may themselves have moved the attitude. Writing the field
		// directly passes by the rules and the announcement and leaves the stored requests as they
		// are.
		AI->AIParams.AiAttitude = Case.Start;
		AI->AIParams.bCanBeRelaxed = Case.bCanBeRelaxed;
		// Drops whatever the set-up above announced, so that only the request under test is
		// counted.
		Listener->Attitudes.Reset();

		if (Case.Source == Plain)
		{
			AI->SetAttitude(Case.Asked);
		}
		else
		{
			AI->SetAttitudeFromSource(Case.Asked, Case.Source, Case.bResetAll);
		}
		EXPECT_EQ(AI->GetAttitude(), Case.Expected) << Case.What;
		// Compares the whole list, so a second announcement or one with another attitude fails as
		// well as a missing one.
		EXPECT_EQ(Listener->Attitudes, Case.bAnnounced ? TArray<EAIAttitude>{Case.Expected} : TArray<EAIAttitude>{}) << Case.What;
		EXPECT_EQ(AI->GetAttitudeFromSource(3), Case.Source3After) << Case.What;
	}
}

// Taking the permission away acts at once: a pawn that is READY or RELAX turns AGGRESSIVE,
// announces it once and loses its stored requests. READY counts as calm here too, although the
// permission is named after relaxing.
TEST_F(FAIPawnTest, ForbiddingRelaxingMakesACalmPawnAggressive)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	UAIComponent* AI = Pawn->AIComponent;
	AI->OnAttitudeChanged.AddDynamic(Listener, &UAIPawnTestListener::OnAttitude);
	for (const EAIAttitude Calm : {EAIAttitude::READY, EAIAttitude::RELAX})
	{
		// The previous pass ended with the permission taken away, and without it the RELAX request
		// of the second pass would be refused.
		AI->SetCanRelax(true);
		// From source 3 and not as a plain request, so that there is a stored request for the
		// later check to find cleared.
		AI->SetAttitudeFromSource(Calm, 3, false);
		ASSERT_EQ(AI->GetAttitude(), Calm);
		ASSERT_TRUE(AI->IsNotAggressive());
		// Reaching the calm attitude was itself announced; only what SetCanRelax announces should
		// remain.
		Listener->Attitudes.Reset();
		AI->SetCanRelax(false);
		EXPECT_EQ(AI->GetAttitude(), EAIAttitude::AGGRESSIVE);
		EXPECT_FALSE(AI->IsNotAggressive());
		EXPECT_EQ(Listener->Attitudes, TArray<EAIAttitude>{EAIAttitude::AGGRESSIVE});
		EXPECT_EQ(AI->GetAttitudeFromSource(3), EAIAttitude::DEFAULT) << "the requests are cleared";
	}
	// Aggressive already: nothing to announce.
	Listener->Attitudes.Reset();
	// The loop has left the pawn aggressive and without the permission, so this call repeats the
	// current state.
	AI->SetCanRelax(false);
	EXPECT_TRUE(Listener->Attitudes.IsEmpty());
	EXPECT_FALSE(AI->AIParams.bCanBeRelaxed);
}

// ---- Stance and team ----

TEST_F(FAIPawnTest, AStanceChangeIsAnnouncedBeforeItIsStored)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	UAIComponent* AI = Pawn->AIComponent;
	// Gives the listener the component to look at while an announcement is under way, so it can
	// note which stance is stored at that moment.
	Listener->Watched = AI;
	AI->OnSensingStanceChanged.AddDynamic(Listener, &UAIPawnTestListener::OnStance);
	ASSERT_EQ(AI->GetStance(), EStance::WATCHFUL);
	AI->SetStance(EStance::CARELESS);
	// Repeated on purpose: the second call must not be announced.
	AI->SetStance(EStance::CARELESS);
	AI->SetStance(EStance::DEFAULT);
	AI->SetStance(EStance::SAFE);
	using FStance = TTuple<EStance, EStance, EStance>;
	// Each entry holds the old stance, the new one and the stance the component still reported
	// during the call. The third equals the first, so a handler that asks GetStance gets the old
	// value and has to use the argument for the new one. Four calls give two entries: WATCHFUL to
	// CARELESS, then CARELESS to SAFE.
	EXPECT_EQ(Listener->Stances, (TArray<FStance>{MakeTuple(EStance::WATCHFUL, EStance::CARELESS, EStance::WATCHFUL),
		MakeTuple(EStance::CARELESS, EStance::SAFE, EStance::CARELESS)}))
		<< "the same stance and DEFAULT change nothing";
	EXPECT_EQ(AI->GetStance(), EStance::SAFE);
}

// Follows a team change from the record to the controller, the announcement and the engine's
// attitude query, then repeats it on a pawn with no controller.
TEST_F(FAIPawnTest, ChangingTeamGivesTheControllerTheTeamUnderTheGamesRule)
{
	// Put in place before the pawn is spawned, because possession replaces it. Under this rule two
	// equal teams are Friendly, so the Neutral answer for team 12 against itself below can only
	// come from another rule.
	FScopedAttitudeSolver EngineRule([](FGenericTeamId A, FGenericTeamId B) { return A == B ? ETeamAttitude::Friendly : ETeamAttitude::Hostile; });
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	UAIComponent* AI = Pawn->AIComponent;
	AI->OnChangeTeam.AddDynamic(Listener, &UAIPawnTestListener::OnTeam);
	// The engine asks controllers for their team through this interface, so the test reads the
	// team the same way and not from a controller class of the game.
	const IGenericTeamAgentInterface* Controller = Cast<IGenericTeamAgentInterface>(Pawn->GetController());
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetGenericTeamId(), FGenericTeamId(uint8(EAITeamIdByType::ENEMY_AI))) << "possession gives the record's team";

	AI->ChangeTeam(EAITeamIdByType::ENEMY_AI);
	EXPECT_TRUE(Listener->TeamChanges.IsEmpty()) << "the same team is no change";
	// Possession under a team already put the game's fixed rules in force: rats are nobody's friends.
	EXPECT_EQ(FGenericTeamId::GetAttitude(FGenericTeamId(12), FGenericTeamId(12)), ETeamAttitude::Neutral) << "the game's rule since possession";

	AI->ChangeTeam(EAITeamIdByType::FRIENDLY_AI);
	EXPECT_EQ(AI->GetTeamID(), EAITeamIdByType::FRIENDLY_AI);
	EXPECT_EQ(Controller->GetGenericTeamId(), FGenericTeamId(uint8(EAITeamIdByType::FRIENDLY_AI)));
	// One entry after two calls, since the first asked for the team the pawn already had.
	EXPECT_EQ(Listener->TeamChanges, TArray<APawn*>{Pawn});
	// The game's fixed rules answer the engine now: rats are nobody's friends, not even their own.
	EXPECT_EQ(FGenericTeamId::GetAttitude(FGenericTeamId(12), FGenericTeamId(12)), ETeamAttitude::Neutral);
	// Asked with actors instead of team numbers, so this also covers finding the teams of the pawn
	// and the player.
	EXPECT_EQ(FGenericTeamId::GetAttitude(Pawn, GetPlayer()), ETeamAttitude::Friendly);

	// Without a controller the record and the announcement change, nobody else.
	AAIPawnTestCharacter* Loose = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(900.0, 0.0, 100.0), nullptr);
	ASSERT_NE(Loose, nullptr);
	Loose->AIComponent->OnChangeTeam.AddDynamic(Listener, &UAIPawnTestListener::OnTeam);
	Loose->AIComponent->ChangeTeam(EAITeamIdByType::SPIDER);
	EXPECT_EQ(Loose->AIComponent->GetTeamID(), EAITeamIdByType::SPIDER);
	// Both pawns report to the same listener, so the list keeps the earlier entry and adds the new
	// one after it.
	EXPECT_EQ(Listener->TeamChanges, (TArray<APawn*>{Pawn, Loose}));
}

// ---- Following, waypoints and setters ----

TEST_F(FAIPawnTest, AFriendlyControllerFollowsThePlayerWhenAsked)
{
	AAIPawnTestCharacter* Ally = SpawnAI(EAITeamIdByType::FRIENDLY_AI, FVector(500.0, 0.0, 100.0), AFriendlyAIController::StaticClass());
	ASSERT_NE(Ally, nullptr);
	AFriendlyAIController* Controller = Cast<AFriendlyAIController>(Ally->GetController());
	ASSERT_NE(Controller, nullptr);
	UAIComponent* AI = Ally->AIComponent;
	// Different from the record's default of WATCHFUL, so that a stance left alone can be told
	// from one put back to the default.
	AI->SetStance(EStance::SAFE);

	// Only the flag is passed. The radius, movement style and trigger checked below are therefore
	// the values the call uses when the caller names none.
	AI->SetIsFollowingPlayer(true);
	EXPECT_TRUE(AI->bIsFollowingPlayer);
	EXPECT_TRUE(Controller->IsFollowingPlayer());
	EXPECT_FLOAT_EQ(Controller->GetFollowAcceptanceRadius(), 350.f);
	EXPECT_EQ(Controller->GetFollowMovementStyle(), EMovementStyle::DEFAULT);
	EXPECT_EQ(Controller->GetStopFollowingTrigger(), nullptr);
	EXPECT_EQ(AI->GetStance(), EStance::SAFE) << "DEFAULT keeps the pawn's stance";
	EXPECT_EQ(AI->GetAttitude(), EAIAttitude::AGGRESSIVE);

	AI->SetIsFollowingPlayer(false);
	EXPECT_FALSE(Controller->IsFollowingPlayer());

	// Another controller: only the flag.
	AAIPawnTestCharacter* Enemy = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(900.0, 0.0, 100.0));
	ASSERT_NE(Enemy, nullptr);
	// The enemy's controller is not given as a friendly one, and the call has to cope with that:
	// the component keeps the flag and nothing is asked of the controller.
	Enemy->AIComponent->SetIsFollowingPlayer(true);
	EXPECT_TRUE(Enemy->AIComponent->bIsFollowingPlayer);
}

// LeaveWaypoint has three effects with different conditions. The announcement is made in every
// case, the blackboard key is set once a blackboard exists, and the waypoint system is made ready
// to leave only for an event waypoint while it is active or waiting.
TEST_F(FAIPawnTest, LeavingAWaypointTellsTheTreeAndFinishesAnEventWaypoint)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
	ASSERT_NE(Controller, nullptr);
	UAIComponent* AI = Pawn->AIComponent;
	AI->OnLeaveWaypoint.AddDynamic(Listener, &UAIPawnTestListener::OnLeave);

	// No blackboard and no waypoint system yet: only the announcement.
	AI->LeaveWaypoint();
	EXPECT_EQ(Listener->Leaves, 1);

	// Strong pointers, because the garbage collector does not see local variables and could
	// otherwise collect the key set and the tree while the test still uses them.
	TStrongObjectPtr<UBlackboardData> Keys(NewObject<UBlackboardData>(GetTransientPackage()));
	// The key has to exist in the asset: a blackboard ignores a write to a key it does not know,
	// and the reads in the loop would then give false.
	Keys->AddKey<UBlackboardKeyType_Bool>(TEXT("LeaveWaypointReceived"));
	TStrongObjectPtr<UBehaviorTree> Tree(NewObject<UBehaviorTree>(GetTransientPackage()));
	UBTComposite_Selector* Root = NewObject<UBTComposite_Selector>(Tree.Get());
	UBTTask_Wait* Wait = NewObject<UBTTask_Wait>(Tree.Get());
	// Long enough to keep the tree busy on one task, so that it does not finish and restart while
	// the cases run.
	Wait->WaitTime = 100.f;
	Root->AddChild(Wait);
	Tree->RootNode = Root;
	Tree->BlackboardAsset = Keys.Get();
	// Starting the tree is what sets up the controller's blackboard from the tree's asset, so the
	// keys must be assigned before this call and the blackboard fetched after it.
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree.Get()));
	UBlackboardComponent* Blackboard = Controller->GetBrainBlackboard();
	ASSERT_NE(Blackboard, nullptr);

	AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(800.0, 0.0, 0.0)));
	UWaypointSystem* Waypoints = Controller->GetWaypointSystem();
	Waypoints->CurrentWaypoint = Waypoint;
	// An event is heard once the pawn stands at its waypoint.
	Waypoints->bArrived = true;
	struct FCase
	{
		const char* What;
		EWaypointSystemState State;
		EWaypointLeaveCondition Condition;
		// Whether the waypoint system should be ready to leave afterwards.
		bool bFinished;
	};
	// Both conditions are needed. The first two rows satisfy them, the next two have a suitable
	// state but another leave condition, and the last two have the event condition but a state
	// that does not take it.
	const FCase Cases[] = {
		{"an event waypoint", EWaypointSystemState::ACTIVE, EWaypointLeaveCondition::Event, true},
		{"an event waypoint while waiting", EWaypointSystemState::WAITING, EWaypointLeaveCondition::Event, true},
		{"a timed waypoint", EWaypointSystemState::ACTIVE, EWaypointLeaveCondition::TimeOut, false},
		{"a trigger waypoint", EWaypointSystemState::WAITING, EWaypointLeaveCondition::Trigger, false},
		{"stopped", EWaypointSystemState::STOPPED, EWaypointLeaveCondition::Event, false},
		{"aborting", EWaypointSystemState::ABORTING, EWaypointLeaveCondition::Event, false},
	};
	for (const FCase& Case : Cases)
	{
		// The key and the ready flag are both cleared for every case, or a true left by the case
		// before would hide a call that did nothing.
		Blackboard->SetValueAsBool(TEXT("LeaveWaypointReceived"), false);
		Waypoints->bReadyToLeave = false;
		Waypoints->State = Case.State;
		Waypoint->WaypointParameters.LeaveCondition = Case.Condition;
		AI->LeaveWaypoint();
		// Expected in every row, including the ones whose waypoint is not finished: the tree is
		// told regardless of the waypoint system's state.
		EXPECT_TRUE(Blackboard->GetValueAsBool(TEXT("LeaveWaypointReceived"))) << Case.What;
		EXPECT_EQ(Waypoints->bReadyToLeave, Case.bFinished) << Case.What;
	}
	// One call before the tree existed and one for each of the six cases, so seven in all.
	EXPECT_EQ(Listener->Leaves, 1 + int32(UE_ARRAY_COUNT(Cases)));
}

TEST_F(FAIPawnTest, RecordSettersAndALeashTurnFightAreasOff)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	UAIComponent* AI = Pawn->AIComponent;
	AI->SetWaypointSystem(EWaypointSystem::SOFT_BACKGROUND);
	AI->EnableCanBeDamagedByFriendly(true);
	EXPECT_EQ(AI->AIParams.WaypointSystem, EWaypointSystem::SOFT_BACKGROUND);
	EXPECT_TRUE(AI->AIParams.bCanBeDamagedByFriendly);
	EXPECT_EQ(AI->GetPatrolState(), EPatrolState::NONE);
	AI->SetPatrolState(EPatrolState::WAYPOINTS);
	EXPECT_EQ(AI->GetPatrolState(), EPatrolState::WAYPOINTS);

	// The starting value has to be true, or the check after the new record would pass without
	// anything having been turned off.
	ASSERT_TRUE(Pawn->FightAreaUserComponent->bUseFightAreas);
	// A fresh record with two fields changed, not a copy of the pawn's own. That is why the
	// waypoint system set above is expected to fall back to PREDEFINED.
	FAIProperties Leashed;
	Leashed.bUseLeashingSystem = true;
	Leashed.TeamType = EAITeamIdByType::VORLIN;
	AI->SetAIParams(Leashed);
	EXPECT_FALSE(Pawn->FightAreaUserComponent->bUseFightAreas);
	EXPECT_EQ(AI->GetTeamID(), EAITeamIdByType::VORLIN);
	EXPECT_EQ(AI->AIParams.WaypointSystem, EWaypointSystem::PREDEFINED) << "the whole record is replaced";
}

// ---- Controller and body ----

TEST_F(FAIPawnTest, TheCachedControllerFollowsPossessionAndIsAnnounced)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::DRONE, FVector(500.0, 0.0, 100.0), nullptr);
	ASSERT_NE(Pawn, nullptr);
	// Filled by the two lambdas below, in the order of the notifications, so that repeated or
	// unexpected ones show up too.
	TArray<AController*> Set;
	TArray<AController*> Cleared;
	Pawn->AIComponent->OnCachedControllerSet.AddLambda([&Set](AController* Controller) { Set.Add(Controller); });
	Pawn->AIComponent->OnCachedControllerCleared.AddLambda([&Cleared](AController* Controller) { Cleared.Add(Controller); });
	// Spawned without a controller class, so nothing is cached before the first possession.
	EXPECT_EQ(Pawn->GetBaseAiController(), nullptr);

	AAIPawnTestController* Controller = World->Spawn<AAIPawnTestController>();
	ASSERT_NE(Controller, nullptr);
	Controller->Possess(Pawn);
	EXPECT_EQ(Set, TArray<AController*>{Controller});
	EXPECT_EQ(Pawn->GetBaseAiController(), Controller);
	EXPECT_EQ(Pawn->AIComponent->GetCachedController(), Controller);
	EXPECT_EQ(Controller->GetGenericTeamId(), FGenericTeamId(uint8(EAITeamIdByType::DRONE)));

	Controller->UnPossess();
	// The notification still carries the controller that is leaving, although the pawn no longer
	// gives one out afterwards.
	EXPECT_EQ(Cleared, TArray<AController*>{Controller});
	EXPECT_EQ(Pawn->GetBaseAiController(), nullptr);

	// A controller that is no AI controller is not cached (and gets no team from the pawn).
	AController* Plain = World->Spawn<AController>();
	Plain->Possess(Pawn);
	// Still the one entry from the first possession, so possession by a plain controller is not
	// announced at all.
	EXPECT_EQ(Set.Num(), 1);
	EXPECT_EQ(Pawn->GetBaseAiController(), nullptr);
	EXPECT_EQ(Pawn->AIComponent->GetCachedController(), nullptr);
}

// Checks the binding to the death notification before the death and the tracking after it, with
// the same expected value for both: a pawn reaches the cleaner only if its component is listening
// when it dies.
TEST_F(FAIPawnTest, ADeadPawnGoesToTheBodyCleanerWhileItsComponentIsBound)
{
	struct FCase
	{
		const char* What;
		bool bCleanBody;
		bool bComponentEnded;
		bool bTracked;
	};
	const FCase Cases[] = {
		{"cleaned", true, false, true},
		{"kept by its record", false, false, false},
		{"its AI component ended before the death", true, true, false},
	};
	// Raised by 200 before each spawn, so the pawns stand at 600, 800 and 1000 and do not overlap.
	double X = 400.0;
	for (const FCase& Case : Cases)
	{
		AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(X += 200.0, 0.0, 100.0));
		ASSERT_NE(Pawn, nullptr) << Case.What;
		if (!Case.bCleanBody)
		{
			// A copy with one field changed, because SetAIParams replaces the whole record and
			// would otherwise lose the team. It goes through the setter, not the field, since the
			// binding is expected to follow the new value.
			FAIProperties Kept = Pawn->AIComponent->AIParams;
			Kept.bCleanBody = false;
			Pawn->AIComponent->SetAIParams(Kept);
		}
		if (Case.bComponentEnded)
		{
			// Ends the component while its pawn lives on. The pawn's health component must then
			// have no listener left, even though the record asked for cleaning.
			Pawn->AIComponent->DestroyComponent();
		}
		EXPECT_EQ(Pawn->Health->OnDeathNotification.IsBound(), Case.bTracked) << Case.What;
		// Far more than the pawn's health is expected to be, so that one hit kills; the assertion
		// after it stops the test if it did not.
		UGameplayStatics::ApplyDamage(Pawn, 1.0e6f, World->GetPlayerController(), GetPlayer(), nullptr);
		ASSERT_FALSE(Pawn->Health->IsAlive()) << Case.What;
		EXPECT_EQ(FCleanBodiesManager::Get().IsTrackedDeadPawn(Pawn), Case.bTracked) << Case.What;
	}
}

TEST_F(FAIPawnTest, DestroyingTheAIRemovesThePawnAtOnce)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	Pawn->AIComponent->DestroyAI();
	// A destroyed actor stays in memory until garbage collection, so the pointer can still be
	// asked here in the same frame.
	EXPECT_TRUE(Pawn->IsActorBeingDestroyed());
}
