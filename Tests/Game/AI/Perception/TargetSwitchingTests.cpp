// Target switching: each strategy over sets of records, the stop at the strategy that chose the
// current target, the can-shoot results, the weapon's range, the timed evaluation, forced targets
// and the threat bands.

#include "TargetsTestFixture.h"

#include "Characters/Components/WeaponComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Weapons/Melee/MeleeWeapon.h"

namespace TargetSwitchingTestsPrivate
{
using T = EAITeamIdByType;
using S = ETargetsManagerStrategy;

// What one record holds for a strategy case.
struct FRecordSpec
{
	// PawnOf turns a negative index into the player, so a spec never holds the -2 that the case
	// table uses for "no target".
	int32 Pawn;  // index into the case's pawns; -1 is the player
	float Attention = 0.f;
	bool bSeen = false;
	// Goes into bLostEyeContactWithEnemy and also counts as an earlier sighting, so a spec of {0,
	// 0.f, false, true} is a pawn that was seen once and is now out of sight.
	bool bLost = false;
	bool bClose = false;
	float Damage = 0.f;
};
}

using namespace TargetSwitchingTestsPrivate;

// One AI and three hostile pawns for the cases to share. On the ground plane the AI stands at the
// origin, with pawn 0 at 424 cm, the player at 849, pawn 1 at 912 and pawn 2 at 1500. The expected
// choices rest on these distances, so moving one place can change several cases.
class FTargetSwitchingTest : public FTargetsTest
{
protected:
	void SetUp() override
	{
		// The base set-up has to come first, because the spawns and GetPlayer below work in the
		// world that the base fixture prepares.
		FTargetsTest::SetUp();
		AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		ASSERT_NE(AI, nullptr);
		// Three hostiles ahead: near, middle and far; the first two to the left.
		const FVector Places[] = {FVector(300.0, 300.0, 100.0), FVector(900.0, 150.0, 100.0), FVector(1500.0, 0.0, 100.0)};
		for (const FVector& Place : Places)
		{
			Pawns.Add(SpawnAI(T::FRIENDLY_AI, Place));
			// A failed spawn ends the set-up here, before a test can index Pawns with an entry
			// that is null.
			ASSERT_NE(Pawns.Last(), nullptr);
		}
		// The player stands on the other side from pawns 0 and 1, at 849 cm, which puts it between
		// them in distance.
		PlaceAt(GetPlayer(), FVector(600.0, -600.0, 100.0));
	}

public:
	// For the cases' preparations.
	APawn* Player() const { return GetPlayer(); }
	APawn* PawnOf(int32 Index) const { return Index < 0 ? GetPlayer() : Pawns[Index]; }

	// The records, the first spec at the back (current), the last at the front.
	void MakeRecords(UAITargetsComponent* Targets, const TArray<FRecordSpec>& Specs)
	{
		// A new record goes to the front of the list, so the specs end up reversed: {0, 1} is
		// visited as pawn 1, then pawn 0.
		for (const FRecordSpec& Spec : Specs)
		{
			APawn* Pawn = PawnOf(Spec.Pawn);
			// All four flags are false so that the record arrives neutral. Full attention passed
			// here would spot the first target at once and leave a current enemy that the case did
			// not ask for.
			Targets->SetNewTarget(Pawn, false, false, false, false);
			// Looked up again for each spec and written directly, which sets exact values without
			// going through the senses.
			FTargetInfo* Record = Targets->GetTargetInfoForActor(Pawn);
			Record->VisualAttention = Spec.Attention;
			Record->bIsSeen = Spec.bSeen;
			// Derived, so that no spec can describe a pawn that is in sight or lost from sight and
			// yet was never seen.
			Record->bWasSeenAtLeastOnce = Spec.bSeen || Spec.bLost;
			Record->bLostEyeContactWithEnemy = Spec.bLost;
			Record->bIsClose = Spec.bClose;
			Record->DamageReceived = Spec.Damage;
		}
	}

	// Asks a single strategy for its choice over the AI's whole list. The choice is only returned:
	// the current target stays as it was, and the order in Config.Strategies plays no part.
	APawn* Select(S Strategy)
	{
		UAITargetsComponent* Targets = TargetsOf(AI);
		return Targets->GetTargetsManager().SelectTargetByStrategy(Strategy, nullptr, Targets->GetAllTargets());
	}

	ATargetsTestCharacter* AI = nullptr;
	TArray<ATargetsTestCharacter*> Pawns;
};

// Runs the strategies one at a time over a shared AI. Since all the cases use the same pawns, the
// reset at the top of the loop has to undo whatever a Prepare function can set: spotted enemies,
// aggressors and priorities.
TEST_F(FTargetSwitchingTest, EachStrategyPicksFromItsRecords)
{
	struct FCase
	{
		const char* Name;
		S Strategy;
		TArray<FRecordSpec> Records;
		int32 Expected;  // -1 the player, -2 none
		// Runs after the reset and after the records are made, so what it sets is still there when
		// the strategy is asked. Null means the case needs nothing more.
		TFunction<void(FTargetSwitchingTest&)> Prepare;
	};
	// The order within Records matters where candidates tie. With 50 damage on both pawn 0 and
	// pawn 1, pawn 1 was added last, stands at the front, is visited first and keeps its place,
	// because an equal amount does not replace it.
	const FCase Cases[] = {
		{"player seen and fought by nobody", S::ForcePlayerOneAggresor, {{0, 100.f, true}, {-1, 20.f, true}}, -1, nullptr},
		{"player not seen", S::ForcePlayerOneAggresor, {{0, 100.f, true}, {-1, 20.f, false}}, -2, nullptr},
		{"player already fought", S::ForcePlayerOneAggresor, {{0, 100.f, true}, {-1, 20.f, true}}, -2,
			[](FTargetSwitchingTest& Test) { TargetsOf(Test.Pawns[2])->SetSpottedEnemy(Test.Player()); }},
		{"high before low priority", S::HighPrio, {{0, 0.f, true}, {1, 0.f, true}}, 1,
			[](FTargetSwitchingTest& Test) { Test.Pawns[1]->FindComponentByClass<UGameplayComponent>()->PriorityAsTarget = EPriority::HIGH; }},
		{"a closer one of no greater priority value is not taken", S::HighPrio, {{0, 0.f, true}, {2, 0.f, true}}, 2,
			[](FTargetSwitchingTest& Test)
			{
				// Pawn 2 was added last and is visited first. Pawn 0 comes after it and does not
				// displace it, though it is at 424 cm against 1500. In the next case both are
				// NEUTRAL, and there the nearer pawn 0 does win.
				Test.Pawns[0]->FindComponentByClass<UGameplayComponent>()->PriorityAsTarget = EPriority::HIGH;
				Test.Pawns[2]->FindComponentByClass<UGameplayComponent>()->PriorityAsTarget = EPriority::NEUTRAL;
			}},
		{"a closer one of the same priority is", S::HighPrio, {{0, 0.f, true}, {2, 0.f, true}}, 0,
			[](FTargetSwitchingTest& Test)
			{
				Test.Pawns[0]->FindComponentByClass<UGameplayComponent>()->PriorityAsTarget = EPriority::NEUTRAL;
				Test.Pawns[2]->FindComponentByClass<UGameplayComponent>()->PriorityAsTarget = EPriority::NEUTRAL;
			}},
		{"high priority already fought twice, far", S::HighPrio, {{1, 0.f, true}}, -2,
			[](FTargetSwitchingTest& Test)
			{
				// Pawn 1 stands at 912 cm, outside the 500 cm within which a target is taken
				// however many fight it, so its two aggressors rule it out.
				Test.Pawns[1]->FindComponentByClass<UGameplayComponent>()->PriorityAsTarget = EPriority::HIGH;
				TargetsOf(Test.Pawns[1])->AddAggressor(Test.Pawns[0]);
				TargetsOf(Test.Pawns[1])->AddAggressor(Test.Pawns[2]);
			}},
		{"high priority fought twice, but within 500", S::HighPrio, {{0, 0.f, true}}, 0,
			[](FTargetSwitchingTest& Test)
			{
				// The same two aggressors as in the case before, but pawn 0 is at 424 cm, inside
				// the 500 cm, and is still chosen.
				Test.Pawns[0]->FindComponentByClass<UGameplayComponent>()->PriorityAsTarget = EPriority::HIGH;
				TargetsOf(Test.Pawns[0])->AddAggressor(Test.Pawns[1]);
				TargetsOf(Test.Pawns[0])->AddAggressor(Test.Pawns[2]);
			}},
		{"high priority out of sight", S::HighPrio, {{0, 0.f, false, true}}, -2,
			[](FTargetSwitchingTest& Test) { Test.Pawns[0]->FindComponentByClass<UGameplayComponent>()->PriorityAsTarget = EPriority::HIGH; }},
		{"most damage", S::MaxDamageApplied, {{0, 0.f, true, false, false, 30.f}, {1, 0.f, true, false, false, 50.f}}, 1, nullptr},
		{"equal damage: the first visited", S::MaxDamageApplied, {{0, 0.f, true, false, false, 50.f}, {1, 0.f, true, false, false, 50.f}}, 1, nullptr},
		{"no damage", S::MaxDamageApplied, {{0}, {1}}, -2, nullptr},
		{"the closest free target", S::ClosestWithoutAggressors, {{2, 0.f, true}, {0, 0.f, true}}, 0, nullptr},
		{"an aggressor before a free target", S::ClosestWithoutAggressors, {{2, 0.f, true}, {0, 0.f, true}}, 2,
			[](FTargetSwitchingTest& Test)
			{
				// Pawn 2 attacks the AI and is itself fought by pawn 1, so it is not free. It
				// still wins over pawn 0, which is free and far nearer: attacking the AI outweighs
				// both.
				TargetsOf(Test.AI)->AddAggressor(Test.Pawns[2]);
				TargetsOf(Test.Pawns[2])->AddAggressor(Test.Pawns[1]);
			}},
		{"an aggressor nobody fights before another aggressor", S::ClosestWithoutAggressors, {{0, 0.f, true}, {1, 0.f, true}}, 1,
			[](FTargetSwitchingTest& Test)
			{
				// Both pawns attack the AI, but pawn 0 is also fought by pawn 2. Pawn 1 therefore
				// wins at 912 cm over pawn 0 at 424: among aggressors, being unfought counts
				// before distance.
				TargetsOf(Test.AI)->AddAggressor(Test.Pawns[0]);
				TargetsOf(Test.AI)->AddAggressor(Test.Pawns[1]);
				TargetsOf(Test.Pawns[0])->AddAggressor(Test.Pawns[2]);
			}},
		{"the player below full attention is no candidate", S::ClosestWithoutAggressors, {{2, 0.f, true}, {-1, 99.f, true}}, 2, nullptr},
		{"the player at full attention is", S::ClosestWithoutAggressors, {{-1, 100.f, true}}, -1, nullptr},
		{"most threat in sight before nearer out of sight", S::TargetWithMaxThreat, {{0, 0.f, false, true}, {1, 0.f, true}}, 1, nullptr},
		{"out of sight only", S::TargetWithMaxThreat, {{0, 0.f, false, true}, {1, 0.f, false, true}}, 0, nullptr},
		{"the player below full attention ignored", S::TargetWithMaxThreat, {{-1, 50.f, true}}, -2, nullptr},
		{"least rotation", S::LeastRotation, {{0, 0.f, true}, {2, 0.f, true}}, 2, nullptr},
		{"least rotation skips the lost", S::LeastRotation, {{0, 0.f, true}, {2, 0.f, false, true}}, 0, nullptr},
		{"on the shooting line", S::TargetOnShootingLine, {{0, 0.f, true}, {1, 0.f, true}}, 1,
			[](FTargetSwitchingTest& Test) { TargetsOf(Test.AI)->GetTargetsManager().ActorOnShootingLine = Test.Pawns[1]; }},
		{"on the shooting line without a record", S::TargetOnShootingLine, {{0, 0.f, true}}, -2,
			[](FTargetSwitchingTest& Test) { TargetsOf(Test.AI)->GetTargetsManager().ActorOnShootingLine = Test.Pawns[1]; }},
		{"the player in sight", S::PlayerAsTarget, {{0, 0.f, true}, {-1, 10.f, true}}, -1, nullptr},
		{"the player out of sight", S::PlayerAsTarget, {{0, 0.f, true}, {-1, 10.f, false, true}}, -2, nullptr},
		{"the player of high priority already fought twice", S::PlayerAsTarget, {{-1, 10.f, true}}, -2,
			[](FTargetSwitchingTest& Test)
			{
				// HIGH is what makes the two fighters matter. The next case has the same two but
				// leaves the player at the LOW of the reset, and there the player is chosen.
				Test.Player()->FindComponentByClass<UGameplayComponent>()->PriorityAsTarget = EPriority::HIGH;
				TargetsOf(Test.Pawns[0])->SetSpottedEnemy(Test.Player());
				TargetsOf(Test.Pawns[1])->SetSpottedEnemy(Test.Player());
			}},
		{"the player of low priority fought twice", S::PlayerAsTarget, {{-1, 10.f, true}}, -1,
			[](FTargetSwitchingTest& Test)
			{
				TargetsOf(Test.Pawns[0])->SetSpottedEnemy(Test.Player());
				TargetsOf(Test.Pawns[1])->SetSpottedEnemy(Test.Player());
			}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case starts afresh: a new AI and targets that nobody fights.
		TargetsOf(AI)->ClearTargets();
		for (ATargetsTestCharacter* Pawn : Pawns)
		{
			// Clearing the spotted enemy also takes the pawn off that enemy's list of aggressors.
			// This is how the player, whom no loop here visits, gets rid of the fighters of an
			// earlier case.
			TargetsOf(Pawn)->SetSpottedEnemy(nullptr);
			for (ATargetsTestCharacter* Other : Pawns)
			{
				// Goes through every pair without asking whether it was ever set, so removing an
				// aggressor that is not in the list has to be harmless.
				TargetsOf(Pawn)->RemoveAggressor(Other);
			}
			Pawn->FindComponentByClass<UGameplayComponent>()->PriorityAsTarget = EPriority::LOW;
		}
		// The AI is not in Pawns, so the loop above does not reach its own aggressors.
		TargetsOf(AI)->RemoveAggressor(Pawns[0]);
		TargetsOf(AI)->RemoveAggressor(Pawns[1]);
		TargetsOf(AI)->RemoveAggressor(Pawns[2]);
		GetPlayer()->FindComponentByClass<UGameplayComponent>()->PriorityAsTarget = EPriority::LOW;
		MakeRecords(TargetsOf(AI), Case.Records);
		if (Case.Prepare)
		{
			Case.Prepare(*this);
		}
		// -2 has to be sorted out before PawnOf, which would take it for the player like any other
		// negative index.
		APawn* Expected = Case.Expected == -2 ? nullptr : PawnOf(Case.Expected);
		EXPECT_EQ(Select(Case.Strategy), Expected);
		// The actor on the shooting line is used up by the reading, even in the case where it has
		// no record and nothing is chosen. A value left behind would steer a later evaluation.
		if (Case.Strategy == S::TargetOnShootingLine)
		{
			EXPECT_EQ(TargetsOf(AI)->GetTargetsManager().ActorOnShootingLine.Get(), nullptr) << "read once";
		}
	}
}

// The strategies stand in order of importance, and the one that chose the current target marks how
// far a scan goes. Those after it get no say while their better-placed fellow holds the target.
TEST_F(FTargetSwitchingTest, EvaluationStopsAtTheStrategyThatChoseTheCurrentTarget)
{
	UAITargetsComponent* Targets = TargetsOf(AI);
	FTargetsManager& Manager = Targets->GetTargetsManager();
	// The third strategy is the only one of these that can choose from the records below, so the
	// result shows whether the scan got that far.
	Manager.Config.Strategies = {S::LeastRotation, S::MaxDamageApplied, S::TargetWithMaxThreat};
	// Both records carry the lost flag, which rules them out for LeastRotation, and neither has
	// damage for MaxDamageApplied. The threat strategy accepts targets out of sight and prefers
	// pawn 0, at 424 cm against 1500.
	MakeRecords(Targets, {{2, 100.f, true, true}, {0, 0.f, false, true}});
	Targets->ChangeTarget(Pawns[2]);
	// Taken once, so that LastSwitchTime can be compared for exact equality further down. The
	// local name hides the method, hence the this->.
	const float Now = this->Now();

	// Nothing in sight for the first, no damage for the second: the third is not tried.
	Manager.CurrentStrategy = S::MaxDamageApplied;
	EXPECT_FALSE(Manager.EvaluateTargets(Now, nullptr));
	EXPECT_EQ(Targets->GetTargetCharacter(), Pawns[2]);
	// Without a strategy of the current target every strategy may choose.
	Manager.CurrentStrategy = S::None;
	EXPECT_TRUE(Manager.EvaluateTargets(Now, nullptr));
	EXPECT_EQ(Targets->GetTargetCharacter(), Pawns[0]) << "the nearer threat";
	EXPECT_EQ(Manager.CurrentStrategy, S::TargetWithMaxThreat);
	EXPECT_EQ(Manager.LastSwitchTime, Now);
	// Chosen by the first strategy there is nothing to check.
	Manager.Config.Strategies = {S::TargetWithMaxThreat};
	// The damage makes no difference: the strategy of the current target now stands first in the
	// list, so the scan ends before anything is compared.
	Targets->GetTargetInfoForActor(Pawns[2])->DamageReceived = 100.f;
	EXPECT_FALSE(Manager.EvaluateTargets(Now, nullptr));
}

// MaxDamageApplied is set as the current strategy and finds nothing, so the threat strategy behind
// it is reached only if a shooting result lifts the stop. A switch to pawn 0 therefore shows that
// the result was acted upon.
TEST_F(FTargetSwitchingTest, ACanShootResultAsksForAnotherTargetAndTargetNotValidEndsTheScan)
{
	struct FCase
	{
		const char* Name;
		// Pairs of weapon id and result, reported in this order. The scan goes through them in the
		// same order, which is why swapping the two entries of the last cases changes the outcome.
		TArray<TPair<uint64, ECanShootResult>> Results;
		bool bSwitched;
		S StrategyAfter;
	};
	const FCase Cases[] = {
		{"nothing to report", {}, false, S::MaxDamageApplied},
		{"can shoot", {{1, ECanShootResult::CanShoot}}, false, S::MaxDamageApplied},
		{"an ally on the line", {{1, ECanShootResult::AllyOnShootingLine}}, true, S::TargetWithMaxThreat},
		{"not valid ends the scan before the ally", {{1, ECanShootResult::TargetNotValid}, {2, ECanShootResult::AllyOnShootingLine}}, false, S::MaxDamageApplied},
		{"the ally comes first", {{1, ECanShootResult::AllyOnShootingLine}, {2, ECanShootResult::TargetNotValid}}, true, S::TargetWithMaxThreat},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new shooter for each case, because results are kept per weapon id and those of one
		// case would otherwise still be there in the next.
		ATargetsTestCharacter* Shooter = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		UAITargetsComponent* Targets = TargetsOf(Shooter);
		FTargetsManager& Manager = Targets->GetTargetsManager();
		Manager.Config.Strategies = {S::MaxDamageApplied, S::TargetWithMaxThreat};
		MakeRecords(Targets, {{2, 100.f, true}, {0, 0.f, true}});
		Targets->ChangeTarget(Pawns[2]);
		Manager.CurrentStrategy = S::MaxDamageApplied;
		for (const TPair<uint64, ECanShootResult>& Result : Case.Results)
		{
			Manager.SetWeaponShootResult(Result.Key, Result.Value);
		}
		EXPECT_EQ(Manager.EvaluateTargets(Now(), nullptr), Case.bSwitched);
		EXPECT_EQ(Targets->GetTargetCharacter(), Case.bSwitched ? Pawns[0] : Pawns[2]);
		EXPECT_EQ(Manager.CurrentStrategy, Case.StrategyAfter);
	}

	// The controller keeps the latest result per weapon and asks for the blocked fire to be judged.
	ABaseAIController* Controller = ControllerOf(AI);
	UObject* Weapon = NewObject<UWeaponComponent>(AI);
	// Both reports come from the same object, so the second replaces the first: one entry is left,
	// and it holds CanShoot.
	Controller->HandleRequest(Weapon, ECanShootResult::TargetNotInCone);
	Controller->HandleRequest(Weapon, ECanShootResult::CanShoot);
	ASSERT_EQ(TargetsOf(AI)->GetTargetsManager().GetWeaponShootResults().Num(), 1);
	EXPECT_EQ(TargetsOf(AI)->GetTargetsManager().GetWeaponShootResults()[0].Value, ECanShootResult::CanShoot);
	EXPECT_TRUE(Controller->IsBlockedFireEvaluationPending());
}

TEST_F(FTargetSwitchingTest, TargetsOutOfTheWeaponsRangeAreDropped)
{
	UWeaponComponent* Weapons = NewObject<UWeaponComponent>(AI, TEXT("Weapons"));
	Weapons->RegisterComponent();
	AMeleeWeapon* Knife = World->Spawn<AMeleeWeapon>();
	ASSERT_NE(Knife, nullptr);
	// A reach of 1000 lies between pawn 1 at 912 cm and pawn 2 at 1500, so only pawn 1 is left as
	// a candidate although pawn 2 did 50 damage against 10.
	Knife->WeaponRange = 1000.f;
	Weapons->CurrentWeapon = Knife;
	UAITargetsComponent* Targets = TargetsOf(AI);
	FTargetsManager& Manager = Targets->GetTargetsManager();
	Manager.Config.Strategies = {S::MaxDamageApplied};
	MakeRecords(Targets, {{1, 100.f, true, false, false, 10.f}, {2, 0.f, true, false, false, 50.f}});
	Targets->ChangeTarget(Pawns[1]);
	EXPECT_FALSE(Manager.EvaluateTargets(Now(), nullptr)) << "the far one hurt more but is out of reach";
	Manager.Config.bWeaponRangeCheck = false;
	// Were the only strategy also the current one, the scan would end before it and the changed
	// range check would go untested.
	Manager.CurrentStrategy = S::None;
	EXPECT_TRUE(Manager.EvaluateTargets(Now(), nullptr));
	EXPECT_EQ(Targets->GetTargetCharacter(), Pawns[2]);
}

TEST_F(FTargetSwitchingTest, ATimedEvaluationWaitsStrictlyLongerThanTheMinimumTime)
{
	World->AdvanceSeconds(4.0);
	UAITargetsComponent* Targets = TargetsOf(AI);
	FTargetsManager& Manager = Targets->GetTargetsManager();
	Manager.Config.Strategies = {S::MaxDamageApplied};
	MakeRecords(Targets, {{2, 100.f, true}, {0, 0.f, true, false, false, 50.f}});
	Targets->ChangeTarget(Pawns[2]);
	// The unforced request comes too early, so it returns false but is remembered in
	// bEvaluationPending for Tick to carry out.
	EXPECT_FALSE(Manager.RequestEvaluation(false, nullptr));
	EXPECT_TRUE(Manager.bEvaluationPending);
	Manager.LastSwitchTime = Now() - Manager.Config.MinTimeBetweenSwitchTarget;
	// A delta of 0 is enough, since the wait is measured from LastSwitchTime on the world's clock
	// and not added up from the ticks.
	Manager.Tick(0.f);
	EXPECT_TRUE(Manager.bEvaluationPending) << "exactly the minimum time is not enough";
	EXPECT_EQ(Targets->GetTargetCharacter(), Pawns[2]);
	// One hundredth of a second past the minimum. Now Tick runs the waiting evaluation, clears the
	// flag and takes pawn 0 for its 50 damage.
	Manager.LastSwitchTime = Now() - Manager.Config.MinTimeBetweenSwitchTarget - 0.01f;
	Manager.Tick(0.f);
	EXPECT_FALSE(Manager.bEvaluationPending);
	EXPECT_EQ(Targets->GetTargetCharacter(), Pawns[0]);

	// A forced current target is never switched away, now or later.
	Targets->GetTargetInfoForActor(Pawns[0])->bForcedTarget = true;
	// With 500 damage against 50, and no current strategy to stop the scan, pawn 2 would win. Only
	// the forced flag on pawn 0 holds it back, even against a request that does not wait.
	Targets->GetTargetInfoForActor(Pawns[2])->DamageReceived = 500.f;
	Manager.CurrentStrategy = S::None;
	EXPECT_FALSE(Manager.RequestEvaluation(true, nullptr));
	EXPECT_EQ(Targets->GetTargetCharacter(), Pawns[0]);
}

// Within a band the threat falls in a straight line from the band's value to 0 at its far end. At
// 500 it is 10 * (1 - 500 / 1000) = 5, and at 1500 it is 5 * (1 - 500 / 1000) = 2.5. At 1000 the
// second band starts afresh with its full 5, and from 2000 on there is none.
TEST_F(FTargetSwitchingTest, ThreatFallsWithinEachDistanceBand)
{
	struct FCase
	{
		double Distance;
		// Scales the result: the 5 at a distance of 500 becomes 10 with a multiplier of 2.
		float Multiplier;
		float Threat;
	};
	// Bands {1000: 10, 2000: 5}; a band's MaxDistance belongs to the next one.
	const FCase Cases[] = {{0.0, 1.f, 10.f}, {500.0, 1.f, 5.f}, {1000.0, 1.f, 5.f}, {1500.0, 1.f, 2.5f}, {2000.0, 1.f, 0.f}, {2500.0, 1.f, 0.f},
		{500.0, 2.f, 10.f}};
	ATargetsTestCharacter* Target = Pawns[0];
	UGameplayComponent* Gameplay = Target->FindComponentByClass<UGameplayComponent>();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Distance);
		Gameplay->ThreatMultiplier = Case.Multiplier;
		// Moved along one axis from the AI's own location, so the distance between the two is
		// exactly the number in the case.
		PlaceAt(Target, AI->GetActorLocation() + FVector(0.0, Case.Distance, 0.0));
		EXPECT_NEAR(FTargetsManager::GetThreatByDistance(Target, AI), Case.Threat, 1e-3f);
	}
	APawn* Plain = World->Spawn<APawn>();
	EXPECT_EQ(FTargetsManager::GetThreatByDistance(Plain, AI), 0.f) << "no gameplay component, no threat";
	EXPECT_EQ(FTargetsManager::GetThreatByDistance(Target, nullptr), 0.f);
}

// Candidates at or beyond the weapon's reach go, the last taking a gone one's slot; a candidate
// whose pawn is gone stays; no current weapon means a reach of 0; no weapon component, no filter.
TEST_F(FTargetSwitchingTest, TheWeaponRangeFilterDropsByDistanceAndSwapsInTheLast)
{
	FTargetsManager& Manager = TargetsOf(AI)->GetTargetsManager();
	ATargetsTestCharacter* Gone = SpawnAI(T::FRIENDLY_AI, FVector(5000.0, 0.0, 100.0));
	ASSERT_NE(Gone, nullptr);
	// Records of their own, so that a pawn's going leaves them in place.
	TArray<FTargetInfo> Records;
	// The list needs one element type, hence the cast of Gone to the APawn pointer that PawnOf
	// returns. This order is also the starting order for the swaps expected below.
	for (APawn* Pawn : {PawnOf(2), PawnOf(0), PawnOf(1), PawnOf(-1), static_cast<APawn*>(Gone)})
	{
		FTargetInfo& Record = Records.AddDefaulted_GetRef();
		Record.Target = Pawn;
	}
	// Points into Records, so Records must not grow once a list has been built. The filter edits
	// the list it is given, which is why each check asks for a new one.
	const auto Candidates = [&Records]()
	{
		TArray<FTargetInfo*> Result;
		for (FTargetInfo& Record : Records)
		{
			Result.Add(&Record);
		}
		return Result;
	};
	const auto PawnsOf = [](const TArray<FTargetInfo*>& List)
	{
		TArray<APawn*> Result;
		for (const FTargetInfo* Record : List)
		{
			Result.Add(Record->Target.Get());
		}
		return Result;
	};

	TArray<FTargetInfo*> Untouched = Candidates();
	Manager.RemoveTargetsOutOfWeaponRange(Untouched);
	EXPECT_EQ(Untouched.Num(), 5) << "no weapon component";

	// Destroyed and stepped before the next lists are made, so that the record's Target reads as
	// null from here on.
	Gone->Destroy();
	World->Step();
	UWeaponComponent* Weapons = NewObject<UWeaponComponent>(AI, TEXT("Weapons"));
	Weapons->RegisterComponent();
	// With a reach of 0 every living pawn is out of range. From 2, 0, 1, player, gone the first
	// drop gives gone, 0, 1, player, the next gone, player, 1. The slot just filled has to be
	// looked at again, or the player would slip through.
	TArray<FTargetInfo*> Unarmed = Candidates();
	Manager.RemoveTargetsOutOfWeaponRange(Unarmed);
	EXPECT_EQ(PawnsOf(Unarmed), TArray<APawn*>({nullptr})) << "only the gone pawn's record stays";

	AMeleeWeapon* Knife = World->Spawn<AMeleeWeapon>();
	ASSERT_NE(Knife, nullptr);
	Weapons->CurrentWeapon = Knife;
	struct FCase
	{
		float Range;
		TArray<int32> Expected;  // pawn indices, -1 the player, 9 the gone one
	};
	// Distances: pawn 0 424 cm, the player 849, pawn 1 912, pawn 2 1500.
	const FCase Cases[] = {
		{1500.f, {9, 0, 1, -1}},
		{900.f, {9, 0, -1}},
		{5000.f, {2, 0, 1, -1, 9}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Range);
		Knife->WeaponRange = Case.Range;
		TArray<FTargetInfo*> Filtered = Candidates();
		Manager.RemoveTargetsOutOfWeaponRange(Filtered);
		TArray<APawn*> Expected;
		for (const int32 Index : Case.Expected)
		{
			// 9 is handled before PawnOf, because Pawns holds only three entries and that index
			// would be out of bounds.
			Expected.Add(Index == 9 ? nullptr : PawnOf(Index));
		}
		EXPECT_EQ(PawnsOf(Filtered), Expected);
	}
}
