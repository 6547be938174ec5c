// The point queries' tests on a world of covers, shooting positions and bounds volumes: free
// locations by registry (a held point and a reservation, at 0, 199 and 201 units), the bounds
// volumes of the querier and of the targets, the free-point radius score, the distance kept from
// hostiles and where it comes from, the team types a position takes, cones with line of sight,
// covers hidden from the target, the point held last, the walker's jump areas, and a test
// without a registry leaving its items alone.

#include "RefPointQueryFixture.h"

#include "AI/BehaviorTree/EQTest_AvailableM62JumpArea.h"
#include "AI/BehaviorTree/EQTest_AvailablePosition.h"
#include "AI/BehaviorTree/EQTest_AvailableReferencePoint.h"
#include "AI/BehaviorTree/EQTest_CheckReferencePointScoreRadius.h"
#include "AI/BehaviorTree/EQTest_CoverNotVisibleByTarget.h"
#include "AI/BehaviorTree/EQTest_DifferentThanPreviousReferencePoint.h"
#include "AI/BehaviorTree/EQTest_ReferencePointInBoundsVolume.h"
#include "AI/BehaviorTree/EQTest_ReferencePointMinDistanceToHostile.h"
#include "AI/BehaviorTree/EQTest_SpecialShootPosAITypeMatch.h"
#include "AI/BehaviorTree/EQTest_TargetInBoundsVolume.h"
#include "AI/BehaviorTree/EQTest_TargetInReferencePointShootCone.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverBoundsVolume.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "AI/ReferencePoints/SpecialShootingPosBoundsVolume.h"
#include "Components/BoxComponent.h"
#include "Enemies/M62JumpLocationArea.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/Items/EnvQueryItemType.h"
#include "AI/BehaviorTree/EQContext_AITarget.h"

namespace ReferencePointQueryTestsPrivate
{
// Adds bounds volumes and registry-bound tests to the inherited fixture, whose Run turns a query
// into one outcome per item that can be compared with a list.
class FPointQueries : public FRefPointQueryTest
{
protected:
	// Spawns a cube reaching HalfSize from Center along each axis: 500 around x = 3000 spans 2500
	// to 3500. The result is null when the spawn fails, so a caller that goes on to use the
	// pointer checks it first.
	template<class T>
	T* Volume(const FVector& Center, double HalfSize)
	{
		T* Spawned = World->Spawn<T>(T::StaticClass(), FTransform(Center));
		if (Spawned)
		{
			Spawned->GetBrushComponent()->SetBoxExtent(FVector(HalfSize));
		}
		return Spawned;
	}

	// The registry bound as a loaded query binds it.
	template<class T>
	T* MakeLoadedTest(EReferencePointsManager Manager)
	{
		// An object made with NewObject does not come from a package, so the engine does not call
		// PostLoad on it. Manager has to be set before the call, because the binding follows the
		// value it has at that moment.
		T* Test = MakeTest<T>();
		Test->Manager = Manager;
		Test->PostLoad();
		return Test;
	}
};
} // namespace ReferencePointQueryTestsPrivate

using namespace ReferencePointQueryTestsPrivate;

// Pins the values a query asset gets where it leaves a property alone. Assets store what differs
// from the class defaults, so a changed default would alter existing queries without an edit to
// them.
TEST_F(FPointQueries, EachTestHasItsCostAndDefaults)
{
	// GetDefault hands out the class default object, so the rows need neither a spawned actor nor
	// a running query.
	const struct
	{
		const UEnvQueryTest* Test;
		EEnvTestCost::Type Cost;
		bool bFloat;
	} Cases[] = {
		{GetDefault<UEQTest_AvailablePosition>(), EEnvTestCost::Low, false},
		{GetDefault<UEQTest_AvailableReferencePoint>(), EEnvTestCost::Low, false},
		{GetDefault<UEQTest_AvailableM62JumpArea>(), EEnvTestCost::Low, false},
		{GetDefault<UEQTest_CheckReferencePointScoreRadius>(), EEnvTestCost::Low, true},
		{GetDefault<UEQTest_CoverNotVisibleByTarget>(), EEnvTestCost::High, false},
		{GetDefault<UEQTest_DifferentThanPreviousReferencePoint>(), EEnvTestCost::Low, false},
		{GetDefault<UEQTest_ReferencePointInBoundsVolume>(), EEnvTestCost::Low, false},
		{GetDefault<UEQTest_ReferencePointMinDistanceToHostile>(), EEnvTestCost::Low, false},
		{GetDefault<UEQTest_SpecialShootPosAITypeMatch>(), EEnvTestCost::Low, false},
		{GetDefault<UEQTest_TargetInBoundsVolume>(), EEnvTestCost::Low, false},
		{GetDefault<UEQTest_TargetInReferencePointShootCone>(), EEnvTestCost::Low, false},
	};
	for (const auto& Case : Cases)
	{
		// The checks below are the same for every row; the trace adds the class name to a failure
		// so that the row can be told.
		SCOPED_TRACE(*Case.Test->GetClass()->GetName());
		EXPECT_EQ(Case.Test->Cost, Case.Cost);
		// The radius score is the one row that works on float values. The others answer yes or no,
		// which is why a match shows up as raw 1 in the later tests.
		EXPECT_EQ(Case.Test->GetWorkOnFloatValues(), Case.bFloat);
		// The base item type accepts items of every kind, which lets the later tests feed points
		// to one test and actors to another.
		EXPECT_EQ(Case.Test->ValidItemType, UEnvQueryItemType::StaticClass()) << "any generator";
		EXPECT_EQ(Case.Test->TestPurpose, EEnvTestPurpose::FilterAndScore);
	}
	const UEQTest_ReferencePointMinDistanceToHostile* MinDistance = GetDefault<UEQTest_ReferencePointMinDistanceToHostile>();
	EXPECT_FLOAT_EQ(MinDistance->FloatValueMin.DefaultValue, 1000.f);
	EXPECT_EQ(MinDistance->ReferencePointUserContext, UEnvQueryContext_Querier::StaticClass());
	EXPECT_EQ(MinDistance->ReferencePointDataType, EReferencePointsManager::NOT_DEFINED);
	// The two volume tests have opposite defaults for this flag, so the tables further down set it
	// in every case instead of leaning on the default.
	EXPECT_TRUE(GetDefault<UEQTest_ReferencePointInBoundsVolume>()->bPassWhenNotInVolume);
	EXPECT_FALSE(GetDefault<UEQTest_TargetInBoundsVolume>()->bPassWhenNotInVolume);
	EXPECT_FALSE(GetDefault<UEQTest_TargetInBoundsVolume>()->bNegateResult);
	EXPECT_EQ(GetDefault<UEQTest_TargetInBoundsVolume>()->Manager, EReferencePointsManager::NOT_DEFINED);
	EXPECT_EQ(GetDefault<UEQTest_DifferentThanPreviousReferencePoint>()->Context, UEnvQueryContext_Querier::StaticClass());
	EXPECT_EQ(MinDistance->TargetContext, UEQContext_AITarget::StaticClass());
	EXPECT_EQ(GetDefault<UEQTest_CoverNotVisibleByTarget>()->TargetContext, UEQContext_AITarget::StaticClass());
	EXPECT_EQ(GetDefault<UEQTest_TargetInReferencePointShootCone>()->TargetContext, UEQContext_AITarget::StaticClass());

	// The bounds-volume test binds its registry when it loads, and only then.
	UEQTest_ReferencePointInBoundsVolume* Loaded = MakeTest<UEQTest_ReferencePointInBoundsVolume>();
	Loaded->Manager = EReferencePointsManager::SPECIAL_SHOOTING_POS;
	EXPECT_EQ(Loaded->GetBoundManager(), nullptr);
	Loaded->PostLoad();
	EXPECT_EQ(Loaded->GetBoundManager(), &Positions());
	// The same object is loaded again: a new PostLoad replaces the earlier binding, and
	// NOT_DEFINED clears it to null instead of leaving the covers bound.
	Loaded->Manager = EReferencePointsManager::COVER;
	Loaded->PostLoad();
	EXPECT_EQ(Loaded->GetBoundManager(), &FReferencePointsManager::GetCovers());
	Loaded->Manager = EReferencePointsManager::NOT_DEFINED;
	Loaded->PostLoad();
	EXPECT_EQ(Loaded->GetBoundManager(), nullptr);
}

// Both registries are filled in one world, so a test that looked in the wrong one would drop the
// wrong rows.
TEST_F(FPointQueries, AHeldPointOrAReservationTakesItsPlaceAndTwoHundredUnitsAround)
{
	// A held cover and a held position at x = 0 of their rows; a reservation (a pawn heading for
	// a spot without a point) of each registry at x = 0 of a third and fourth row.
	ACover* Cover = SpawnPoint<ACover>(FVector(0.0, 0.0, 100.0));
	ARefPointTestPosition* Position = SpawnPoint<ARefPointTestPosition>(FVector(0.0, 2000.0, 100.0));
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(-3000.0, 0.0, 100.0));
	ASSERT_TRUE(Cover && Position && Pawn);
	// These calls are asserted because the expected lists depend on them: a claim that failed
	// would leave its row free.
	ASSERT_TRUE(FReferencePointsManager::GetCovers().TryOccupyPoint(Cover, Pawn));
	ASSERT_TRUE(Positions().TryOccupyPoint(Position, Pawn));
	// Null is the wanted answer here. No point lies at the spot, so there is none to return, but
	// the spot is reserved for the pawn all the same, as the dropped items of this row show.
	ASSERT_EQ(FReferencePointsManager::GetCovers().OccupyPointAtLocation(FVector(0.0, 4000.0, 100.0), Pawn), nullptr);
	ASSERT_EQ(Positions().OccupyPointAtLocation(FVector(0.0, 6000.0, 100.0), Pawn), nullptr);

	// Per row: exactly there, 199 beside it at another height, 201 beside it.
	TArray<FVector> Items;
	for (const double Row : {0.0, 2000.0, 4000.0, 6000.0})
	{
		// The middle item is 199 away on the ground but 300 higher, about 360 in a straight line.
		// It is still dropped, which shows that height does not count. The third item lies 201
		// away and stays free. Rows are 2000 apart, so no claim reaches into the next one.
		Items.Append({FVector(0.0, Row, 100.0), FVector(199.0, Row, 400.0), FVector(0.0, Row + 201.0, 100.0)});
	}
	// Short names keep the tables readable. U differs from M in the raw value alone: both are
	// kept, but an untouched item has raw 0 because the test gave it no answer.
	const FQueryItemOutcome M = Matched;
	const FQueryItemOutcome D = Dropped;
	const FQueryItemOutcome U = Untouched;
	const struct
	{
		const char* Name;
		UEnvQueryTest* Test;
		// Read the lists in threes, one group per row. For the covers the first and third groups
		// are D, D, M (held cover, reservation) and the others are all M; for the positions it is
		// the second and fourth groups that lose their first two items.
		TArray<FQueryItemOutcome> Expected;
	} Cases[] = {
		{"the covers' free places", MakeTest<UEQTest_AvailablePosition>(), {D, D, M, M, M, M, D, D, M, M, M, M}},
		{"the covers registry", MakeLoadedTest<UEQTest_AvailableReferencePoint>(EReferencePointsManager::COVER), {D, D, M, M, M, M, D, D, M, M, M, M}},
		{"the positions registry", MakeLoadedTest<UEQTest_AvailableReferencePoint>(EReferencePointsManager::SPECIAL_SHOOTING_POS),
			{M, M, M, D, D, M, M, M, M, D, D, M}},
		{"no registry", MakeLoadedTest<UEQTest_AvailableReferencePoint>(EReferencePointsManager::NOT_DEFINED), {U, U, U, U, U, U, U, U, U, U, U, U}},
	};
	for (const auto& Case : Cases)
	{
		// The querier is the very pawn that holds the points and reservations, so its own claims
		// count as taken too.
		EXPECT_EQ(Run(Case.Test, Points(Items), Pawn), Case.Expected) << Case.Name;
	}
}

// The querier's location selects the volumes, and the items are then checked against those and the
// volumes linked from them.
TEST_F(FPointQueries, PointsMustLieInTheBoundsVolumesTheQuerierStandsIn)
{
	// Position volumes: A round the origin linked to C far off, and B on its own; no cover volume.
	ASpecialShootingPosBoundsVolume* A = Volume<ASpecialShootingPosBoundsVolume>(FVector(0.0, 0.0, 100.0), 500.0);
	ASpecialShootingPosBoundsVolume* B = Volume<ASpecialShootingPosBoundsVolume>(FVector(3000.0, 0.0, 100.0), 500.0);
	ASpecialShootingPosBoundsVolume* C = Volume<ASpecialShootingPosBoundsVolume>(FVector(6000.0, 0.0, 100.0), 500.0);
	ARefPointTestCharacter* Querier = SpawnAI(FVector(100.0, 0.0, 100.0));
	ASSERT_TRUE(A && B && C && Querier);
	// The link is entered on A alone. C's own list stays empty, and the case with the querier in C
	// depends on that: the item in A is dropped there.
	A->LinkedVolumes.Add(C);
	// In A, in B, in C, in none.
	const TArray<FVector> Items = {FVector(200.0, 0.0, 100.0), FVector(3000.0, 0.0, 100.0), FVector(6000.0, 0.0, 100.0), FVector(0.0, 5000.0, 100.0)};
	const FQueryItemOutcome M = Matched;
	const FQueryItemOutcome D = Dropped;
	const FQueryItemOutcome U = Untouched;
	const FVector InA(100.0, 0.0, 100.0);
	// At y = -5000 this is far beyond the 500 the volumes reach, so the querier stands in none of
	// them.
	const FVector Outside(0.0, -5000.0, 100.0);
	const struct
	{
		const char* Name;
		EReferencePointsManager Manager;
		FVector QuerierAt;
		// The flag decides when the registry has volumes but the querier is in none: true keeps
		// all four items, false drops them. It does not matter while the querier is inside one,
		// and without a single volume in the registry the items pass even with false, as the
		// covers case shows.
		bool bPassWhenNotInVolume;
		TArray<FQueryItemOutcome> Expected;
	} Cases[] = {
		{"in A: A and its linked C", EReferencePointsManager::SPECIAL_SHOOTING_POS, InA, true, {M, D, M, D}},
		{"in B: B alone", EReferencePointsManager::SPECIAL_SHOOTING_POS, FVector(3000.0, 0.0, 100.0), true, {D, M, D, D}},
		{"in C: its link goes one way", EReferencePointsManager::SPECIAL_SHOOTING_POS, FVector(6000.0, 0.0, 100.0), false, {D, D, M, D}},
		{"outside every volume, passing", EReferencePointsManager::SPECIAL_SHOOTING_POS, Outside, true, {M, M, M, M}},
		{"outside every volume, not passing", EReferencePointsManager::SPECIAL_SHOOTING_POS, Outside, false, {D, D, D, D}},
		{"no volume of the covers at all", EReferencePointsManager::COVER, InA, false, {M, M, M, M}},
		{"no registry", EReferencePointsManager::NOT_DEFINED, InA, false, {U, U, U, U}},
	};
	for (const auto& Case : Cases)
	{
		// One querier is moved from case to case, so its location has to be set before the query
		// runs.
		Querier->SetActorLocation(Case.QuerierAt);
		UEQTest_ReferencePointInBoundsVolume* Test = MakeLoadedTest<UEQTest_ReferencePointInBoundsVolume>(Case.Manager);
		Test->bPassWhenNotInVolume = Case.bPassWhenNotInVolume;
		EXPECT_EQ(Run(Test, Points(Items), Querier), Case.Expected) << Case.Name;
	}
}

// Here the volume is asked about the targets from the context, and the one answer goes to every
// item alike.
TEST_F(FPointQueries, TheTargetsVolumePassesOrDropsEveryItemAndNegates)
{
	Volume<ASpecialShootingPosBoundsVolume>(FVector(0.0, 0.0, 100.0), 500.0);
	ARefPointTestCharacter* Querier = SpawnAI(FVector(-3000.0, 0.0, 100.0));
	// The two targets stay unpossessed, since the test needs nothing from them but where they
	// stand: x = 100 is inside the volume, which ends at 500, and x = 3000 is outside.
	ARefPointTestCharacter* Inside = SpawnAI(FVector(100.0, 0.0, 100.0), false);
	ARefPointTestCharacter* Outside = SpawnAI(FVector(3000.0, 0.0, 100.0), false);
	ASSERT_TRUE(Querier && Inside && Outside);
	// The items are not looked at: a point and an actor.
	const TArray<AActor*> Items = {Querier, Outside};
	const FQueryItemOutcome M = Matched;
	const FQueryItemOutcome D = Dropped;
	const FQueryItemOutcome U = Untouched;
	// Both items stand outside the volume, at x = -3000 and 3000, so M, M for a target inside can
	// come from the target alone. With several targets, one inside is enough. Negating swaps M and
	// D, but where no answer is given, for lack of a registry or of targets, the items stay U with
	// the flag set as well.
	const struct
	{
		const char* Name;
		EReferencePointsManager Manager;
		TArray<AActor*> Targets;
		bool bPassWhenNotInVolume;
		bool bNegate;
		TArray<FQueryItemOutcome> Expected;
	} Cases[] = {
		{"a target inside", EReferencePointsManager::SPECIAL_SHOOTING_POS, {Inside}, false, false, {M, M}},
		{"a target inside, negated", EReferencePointsManager::SPECIAL_SHOOTING_POS, {Inside}, false, true, {D, D}},
		{"the target outside", EReferencePointsManager::SPECIAL_SHOOTING_POS, {Outside}, false, false, {D, D}},
		{"the target outside, negated", EReferencePointsManager::SPECIAL_SHOOTING_POS, {Outside}, false, true, {M, M}},
		{"the second target inside", EReferencePointsManager::SPECIAL_SHOOTING_POS, {Outside, Inside}, false, false, {M, M}},
		// Passing while volumes exist answers every target with a pass, but the last answer
		// (no target examined) drops them.
		{"passing where volumes exist", EReferencePointsManager::SPECIAL_SHOOTING_POS, {Inside}, true, false, {D, D}},
		{"no volume of the covers", EReferencePointsManager::COVER, {Inside}, true, false, {D, D}},
		{"no volume of the covers, negated", EReferencePointsManager::COVER, {Inside}, true, true, {M, M}},
		{"no registry", EReferencePointsManager::NOT_DEFINED, {Inside}, false, true, {U, U}},
		{"no targets", EReferencePointsManager::SPECIAL_SHOOTING_POS, {}, false, true, {U, U}},
	};
	for (const auto& Case : Cases)
	{
		// The context reads this static list when the query runs, so it is replaced before each
		// run. TearDown empties it, which keeps the actors of this world out of the next test.
		UQueryTestContext_Actors::Given = Case.Targets;
		// This test is made without PostLoad, and its cases still tell the registries apart:
		// Manager takes effect as it is set below.
		UEQTest_TargetInBoundsVolume* Test = MakeTest<UEQTest_TargetInBoundsVolume>();
		Test->Context = UQueryTestContext_Actors::StaticClass();
		Test->Manager = Case.Manager;
		Test->bPassWhenNotInVolume = Case.bPassWhenNotInVolume;
		Test->bNegateResult = Case.bNegate;
		EXPECT_EQ(Run(Test, Actors(Items), Querier), Case.Expected) << Case.Name;
	}
}

// The value is a plain score of 2 inside the radius of a free point and 0 elsewhere; what becomes
// of the item depends on the purpose.
TEST_F(FPointQueries, TheRadiusOfAFreePointScoresTwoAndNeverFilters)
{
	ARefPointTestPosition* Free = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 0.0, 100.0));
	ARefPointTestPosition* Held = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 2000.0, 100.0));
	ARefPointTestCharacter* Querier = SpawnAI(FVector(-3000.0, 0.0, 100.0));
	ASSERT_TRUE(Free && Held && Querier);
	// The held point must really be taken, as the third item lies exactly on it and is expected to
	// score 0 for that reason alone.
	ASSERT_TRUE(Positions().TryOccupyPoint(Held, Querier));
	// Within the free point's 50 (at another height), beyond it, within the held point's.
	const TArray<FVector> Items = {FVector(1030.0, 40.0, 300.0), FVector(1051.0, 0.0, 100.0), FVector(1000.0, 2000.0, 100.0)};
	UEQTest_CheckReferencePointScoreRadius* Scoring = MakeLoadedTest<UEQTest_CheckReferencePointScoreRadius>(EReferencePointsManager::SPECIAL_SHOOTING_POS);
	Scoring->TestPurpose = EEnvTestPurpose::Score;
	// The first item is 30 and 40 off along X and Y, so exactly 50 away on the ground: the limit
	// itself still scores, and the 200 of height are ignored. The second is 51 away and gets 0.
	EXPECT_EQ(Run(Scoring, Points(Items), Querier), TArray<FQueryItemOutcome>({{true, 2.f}, Untouched, Untouched}));
	// With a purpose that filters, all three items are dropped, even the one that scores 2 above.
	// Queries that use this test have to set its purpose to Score.
	for (const EEnvTestPurpose::Type Purpose : {EEnvTestPurpose::Filter, EEnvTestPurpose::FilterAndScore})
	{
		UEQTest_CheckReferencePointScoreRadius* Filtering = MakeLoadedTest<UEQTest_CheckReferencePointScoreRadius>(EReferencePointsManager::SPECIAL_SHOOTING_POS);
		Filtering->TestPurpose = Purpose;
		EXPECT_EQ(Run(Filtering, Points(Items), Querier), TArray<FQueryItemOutcome>({Dropped, Dropped, Dropped})) << int32(Purpose);
	}
	// Filter is chosen on purpose: with a registry it would drop everything, so items that are
	// kept show that the unbound test gave no answer.
	UEQTest_CheckReferencePointScoreRadius* Unbound = MakeLoadedTest<UEQTest_CheckReferencePointScoreRadius>(EReferencePointsManager::NOT_DEFINED);
	Unbound->TestPurpose = EEnvTestPurpose::Filter;
	EXPECT_EQ(Run(Unbound, Points(Items), Querier), TArray<FQueryItemOutcome>({Untouched, Untouched, Untouched}));
}

// The distance is looked up in steps, and a 0 found on the way means not set and leads on to the
// AI's tuning.
TEST_F(FPointQueries, TheDistanceFromHostilesComesFromTheClaimantThenTheTuningThenTheTest)
{
	ARefPointTestCharacter* User = SpawnAI(FVector(-3000.0, 0.0, 100.0));
	ARefPointTestCharacter* Hostile = SpawnAI(FVector(0.0, 0.0, 100.0), false);
	ASSERT_TRUE(User && Hostile);
	// The sources hold different numbers, 800, 500 and 400 next to the test's own 1000, so the
	// distance that is kept tells which one was used.
	User->Cover->MinDistanceToHostile = 800.f;
	User->SpecShootPos->MinDistanceToHostile = 500.f;
	User->AIComponent->AIParams.DistanceToHostile = 400.f;
	UQueryTestContext_Actors::Given = {Hostile};
	const struct
	{
		const char* Name;
		// The data type picks the claimant: COVER the cover component, SPECIAL_SHOOTING_POS the
		// position component. NOT_DEFINED picks neither, and then FloatValueMin applies, or the
		// tuning's 400 when that is 0.
		EReferencePointsManager DataType;
		float CoverDistance;
		float FloatValueMin;
		float Kept;
	} Cases[] = {
		{"the cover claimant's", EReferencePointsManager::COVER, 800.f, 1000.f, 800.f},
		{"the position claimant's", EReferencePointsManager::SPECIAL_SHOOTING_POS, 800.f, 1000.f, 500.f},
		{"a cover claimant's 0 gives the tuning's", EReferencePointsManager::COVER, 0.f, 1000.f, 400.f},
		{"no claimant: the test's own", EReferencePointsManager::NOT_DEFINED, 800.f, 1000.f, 1000.f},
		{"no claimant and 0: the tuning's", EReferencePointsManager::NOT_DEFINED, 800.f, 0.f, 400.f},
	};
	for (const auto& Case : Cases)
	{
		// Written again in every case because the third one sets it to 0, which would otherwise
		// carry over to the cases after it.
		User->Cover->MinDistanceToHostile = Case.CoverDistance;
		UEQTest_ReferencePointMinDistanceToHostile* Test = MakeTest<UEQTest_ReferencePointMinDistanceToHostile>();
		Test->TargetContext = UQueryTestContext_Actors::StaticClass();
		Test->ReferencePointDataType = Case.DataType;
		Test->FloatValueMin.DefaultValue = Case.FloatValueMin;
		// Exactly at the distance is too close; a unit farther (straight up) is not.
		const TArray<FVector> Items = {FVector(Case.Kept, 0.0, 100.0), FVector(0.0, 0.0, 100.0 + Case.Kept + 1.0)};
		// With 800 kept, the first item is 800 from the hostile and dropped, while the second, at
		// a height of 901, is 801 away and passes. As that second item is right above the hostile,
		// height counts here, unlike in the free-place tests.
		EXPECT_EQ(Run(Test, Points(Items), User), TArray<FQueryItemOutcome>({Dropped, Matched})) << Case.Name;
	}

	// A user without AI component keeps no distance at all: only the hostile's own spot is too close.
	ARefPointTestWall* Plain = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(0.0, 5000.0, 100.0)));
	UEQTest_ReferencePointMinDistanceToHostile* Test = MakeTest<UEQTest_ReferencePointMinDistanceToHostile>();
	Test->TargetContext = UQueryTestContext_Actors::StaticClass();
	// The default of 1000 would be used for this user as well; 0 rules it out, so the lookup ends
	// with no distance.
	Test->FloatValueMin.DefaultValue = 0.f;
	EXPECT_EQ(Run(Test, Points({FVector(0.0, 0.0, 100.0), FVector(1.0, 0.0, 100.0)}), Plain), TArray<FQueryItemOutcome>({Dropped, Matched}));
	// No hostile: nothing to keep away from, nothing answered.
	UQueryTestContext_Actors::Given = {nullptr};
	// The user is the AI again, whose tuning would ask for 400, and the item is the hostile's old
	// spot. It is kept untouched, so the missing hostile is what decides.
	EXPECT_EQ(Run(Test, Points({FVector(0.0, 0.0, 100.0)}), User), TArray<FQueryItemOutcome>({Untouched}));
}

// The querier is an ENEMY_AI, the team type SpawnAI gives its pawns. Anyone keeps the list it was
// spawned with and takes this querier.
TEST_F(FPointQueries, APositionTakesTheTeamTypesItLists)
{
	ARefPointTestPosition* Anyone = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 0.0, 100.0));
	ARefPointTestPosition* Enemies = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 500.0, 100.0));
	ARefPointTestPosition* Drones = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 1000.0, 100.0));
	ACover* Cover = SpawnPoint<ACover>(FVector(1000.0, 1500.0, 100.0));
	ARefPointTestCharacter* Querier = SpawnAI(FVector(-3000.0, 0.0, 100.0));
	ASSERT_TRUE(Anyone && Enemies && Drones && Cover && Querier);
	// The querier's type stands second in this list, so a match anywhere in it has to be enough.
	Enemies->AcceptedTeamTypes = {EAITeamIdByType::FRIENDLY_AI, EAITeamIdByType::ENEMY_AI};
	Drones->AcceptedTeamTypes = {EAITeamIdByType::DRONE};
	const TArray<AActor*> Items = {Anyone, Enemies, Drones, Cover};
	UEQTest_SpecialShootPosAITypeMatch* Test = MakeTest<UEQTest_SpecialShootPosAITypeMatch>();
	// A cover is no position: no answer, dropped by the filter.
	EXPECT_EQ(Run(Test, Actors(Items), Querier), TArray<FQueryItemOutcome>({Matched, Matched, Dropped, Dropped}));
	ARefPointTestWall* NoAI = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(0.0, 5000.0, 100.0)));
	// The wall has no AI component and so no team type to compare. That opens the position for
	// drones to it, but the cover is still dropped, because there the item is what does not fit.
	EXPECT_EQ(Run(Test, Actors(Items), NoAI), TArray<FQueryItemOutcome>({Matched, Matched, Matched, Dropped})) << "a user without AI takes any";
}

// An item passes when the target is inside one of its cones and nothing blocks the line from the
// cone's apex. A position without cones takes a target in any direction.
TEST_F(FPointQueries, ATargetMustLieInAConeAndBeSeenFromItsApex)
{
	// Positions whose one cone looks along +X; a wall 500 beyond the second.
	ARefPointTestPosition* Open = SpawnPoint<ARefPointTestPosition>(FVector(0.0, 0.0, 100.0));
	ARefPointTestPosition* Walled = SpawnPoint<ARefPointTestPosition>(FVector(0.0, 3000.0, 100.0));
	// The yaw of 180 turns the cone towards -X, so the target lies behind this position and is
	// dropped for its angle, with no wall involved.
	ARefPointTestPosition* Turned = SpawnPoint<ARefPointTestPosition>(FVector(0.0, -3000.0, 100.0), 180.0);
	// The game's own class is spawned here, because ARefPointTestPosition adds a cone in its
	// constructor. The check further down makes sure that none is there by default.
	ASpecialShootingPosition* NoCones = SpawnPoint<ASpecialShootingPosition>(FVector(0.0, 6000.0, 100.0));
	ARefPointTestWall* Wall = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(500.0, 3000.0, 100.0)));
	ARefPointTestCharacter* Querier = SpawnAI(FVector(-3000.0, 0.0, 100.0));
	ASSERT_TRUE(Open && Walled && Turned && NoCones && Wall && Querier);
	// The wall now spans y from 2700 to 3300. The line from Walled to the target crosses x = 500
	// at about y = 2963 and is blocked; the line from Open crosses there at about y = 38 and is
	// clear.
	Wall->Box->SetBoxExtent(FVector(20.0, 300.0, 300.0));
	ASSERT_TRUE(NoCones->GetShootCones().IsEmpty());
	// Far ahead along +X, within 45 degrees of every cone that looks that way.
	ARefPointTestCharacter* Target = SpawnAI(FVector(20000.0, 1500.0, 100.0), false);
	ASSERT_NE(Target, nullptr);
	const TArray<AActor*> Items = {Open, Walled, Turned, NoCones, Wall};
	UEQTest_TargetInReferencePointShootCone* Test = MakeTest<UEQTest_TargetInReferencePointShootCone>();
	Test->TargetContext = UQueryTestContext_Actors::StaticClass();
	UQueryTestContext_Actors::Given = {Target};
	// Open and Walled both see the target about 4 degrees off their axis, so the wall alone makes
	// the difference between them. The last item, the wall itself, is no shooting position and
	// falls to the filter.
	EXPECT_EQ(Run(Test, Actors(Items), Querier), TArray<FQueryItemOutcome>({Matched, Dropped, Dropped, Matched, Dropped}));
	// A missing target: no point takes it, not even one without cones.
	UQueryTestContext_Actors::Given = {nullptr};
	EXPECT_EQ(Run(Test, Actors(Items), Querier), TArray<FQueryItemOutcome>({Dropped, Dropped, Dropped, Dropped, Dropped}));
}

// The two covers differ in what stands between them and the target, so the outcome rests on the
// line of sight.
TEST_F(FPointQueries, ACoverPassesWhileItsHideLocationIsHiddenFromTheTarget)
{
	ACover* Hidden = SpawnPoint<ACover>(FVector(0.0, 0.0, 100.0));
	ACover* Seen = SpawnPoint<ACover>(FVector(0.0, 3000.0, 100.0));
	ARefPointTestWall* Wall = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(500.0, 0.0, 100.0)));
	ARefPointTestCharacter* Querier = SpawnAI(FVector(-3000.0, 0.0, 100.0));
	ARefPointTestCharacter* Target = SpawnAI(FVector(1500.0, 0.0, 100.0), false);
	ASSERT_TRUE(Hidden && Seen && Wall && Querier && Target);
	// The wall covers y from -200 to 200 at x = 500, across the line from the target to Hidden.
	// The line to Seen passes that x at about y = 2000, well clear of it.
	Wall->Box->SetBoxExtent(FVector(20.0, 200.0, 300.0));
	ARefPointTestPosition* NotACover = SpawnPoint<ARefPointTestPosition>(FVector(0.0, 6000.0, 100.0));
	UEQTest_CoverNotVisibleByTarget* Test = MakeTest<UEQTest_CoverNotVisibleByTarget>();
	Test->TargetContext = UQueryTestContext_Actors::StaticClass();
	UQueryTestContext_Actors::Given = {Target};
	// The shooting position has no hide location to test, so it gets no pass and the filter drops
	// it, just like the cover in plain view.
	EXPECT_EQ(Run(Test, Actors({Hidden, Seen, NotACover}), Querier), TArray<FQueryItemOutcome>({Matched, Dropped, Dropped}));
	// With no target named the items are left alone.
	UQueryTestContext_Actors::Given.Reset();
	// An empty list gives the test no target at all, so even the item that is no cover is kept
	// with raw 0.
	EXPECT_EQ(Run(Test, Actors({Hidden, Seen, NotACover}), Querier), TArray<FQueryItemOutcome>({Untouched, Untouched, Untouched}));
}

// The last point is remembered by the querier's claimant component, so the same items are run
// before and after it has held one.
TEST_F(FPointQueries, ThePointHeldLastIsNotChosenAgain)
{
	ACover* Left = SpawnPoint<ACover>(FVector(1000.0, 0.0, 100.0));
	ARefPointTestPosition* Other = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 500.0, 100.0));
	ARefPointTestCharacter* Querier = SpawnAI(FVector(-3000.0, 0.0, 100.0));
	ASSERT_TRUE(Left && Other && Querier);
	ARefPointTestWall* NotAPoint = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(0.0, 5000.0, 100.0)));
	const TArray<AActor*> Items = {Left, Other, NotAPoint};
	UEQTest_DifferentThanPreviousReferencePoint* Test = MakeTest<UEQTest_DifferentThanPreviousReferencePoint>();
	// Without a previous point there is nothing to compare with, and the test answers for no item,
	// not even the wall.
	EXPECT_EQ(Run(Test, Actors(Items), Querier), TArray<FQueryItemOutcome>({Untouched, Untouched, Untouched})) << "never held one";
	// The AI's first claimant (its cover one) says which point it held last.
	Querier->Cover->SetReferencePoint(Left);
	// The point has to be taken and given back: the release leaves Left as the previous point,
	// which the next check confirms before the query relies on it.
	Querier->Cover->ReleaseReferencePoint(Left);
	ASSERT_EQ(Querier->Cover->GetPreviousReferencePoint(), Left);
	// Now every item gets an answer. Left is the previous point and is dropped, Other differs and
	// passes, and the wall is dropped because it is no reference point, although it was left alone
	// a moment ago.
	EXPECT_EQ(Run(Test, Actors(Items), Querier), TArray<FQueryItemOutcome>({Dropped, Matched, Dropped}));
}

// Availability comes from the area's own state in the world, so the test puts a pawn into one area
// and leaves the other empty.
TEST_F(FPointQueries, AJumpAreaPassesWhileNobodyStandsInIt)
{
	// Clear of the floor.
	AM62JumpLocationArea* Free = World->Spawn<AM62JumpLocationArea>(AM62JumpLocationArea::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0)));
	// With a half-size of 200 the areas reach from z = 300 to 700, above the floor's top at 0, and
	// their centres are 2000 apart, so the pawn in one cannot touch the other.
	AM62JumpLocationArea* Occupied = World->Spawn<AM62JumpLocationArea>(AM62JumpLocationArea::StaticClass(), FTransform(FVector(0.0, 2000.0, 500.0)));
	ARefPointTestCharacter* Querier = SpawnAI(FVector(-3000.0, 0.0, 100.0));
	ASSERT_TRUE(Free && Occupied && Querier);
	// Both boxes get their size before the pawn is placed, so it appears inside an area that
	// already has its final extent.
	Free->Area->SetBoxExtent(FVector(200.0));
	Occupied->Area->SetBoxExtent(FVector(200.0));
	ASSERT_NE(SpawnAI(FVector(0.0, 2000.0, 500.0), false), nullptr);
	// The world advances once between placing the pawn and asking the area; the check below then
	// makes sure the area counts as taken before the query is judged by it.
	World->Step();
	ASSERT_FALSE(Occupied->IsAvailable());
	// The querier doubles as the item that is no jump area. It passes, unlike the foreign items in
	// the cover and cone tests, so this test can be used on mixed items without dropping the rest.
	EXPECT_EQ(Run(MakeTest<UEQTest_AvailableM62JumpArea>(), Actors({Free, Occupied, Querier}), Querier), TArray<FQueryItemOutcome>({Matched, Dropped, Matched}))
		<< "other actors pass";
	// A bare location has no actor to ask for availability, and it passes with raw 1 instead of
	// being left untouched.
	EXPECT_EQ(Run(MakeTest<UEQTest_AvailableM62JumpArea>(), Points({FVector::ZeroVector}), Querier), TArray<FQueryItemOutcome>({Matched})) << "points pass";
}
