// The filter and score pipeline: filters drop items, each scoring test normalises its raw values
// over the items still in and adds them shaped and weighted, results of several context entries
// combine by the test's operators, cheaper tests run first, the final scores are normalised and
// sorted, and the run mode picks what is handed back. The trace test traces the real world.

#include "EnvQueryTestMap.h"

#include "EnvironmentQuery/Contexts/EnvQueryContext_Item.h"
#include "EnvironmentQuery/Tests/EnvQueryTest_Trace.h"
#include "Math/UnrealMathUtility.h"

#include <gtest/gtest.h>

using namespace EnvQueryTestMap;

namespace EnvQueryPipelineTestsPrivate
{
// Four items along X; Y runs the other way, for a second test to prefer the opposite order.
const TArray<FVector> LinePoints = {FVector(100.0, 400.0, 0.0), FVector(200.0, 300.0, 0.0), FVector(300.0, 200.0, 0.0), FVector(400.0, 100.0, 0.0)};

struct FTestSetup
{
	EEnvTestPurpose::Type Purpose = EEnvTestPurpose::Score;
	EEnvTestFilterType::Type FilterType = EEnvTestFilterType::Range;
	float Min = 0.f;
	float Max = 0.f;
	EEnvTestScoreEquation::Type Equation = EEnvTestScoreEquation::Linear;
	EEQSNormalizationType Normalization = EEQSNormalizationType::Absolute;
	float Factor = 1.f;
	bool bUseY = false;
	float SkipBelowX = -1.0e9f;
};

UEQSTest_Coordinate* MakeCoordinateTest(FQueryMap& Map, const FTestSetup& Setup)
{
	UEQSTest_Coordinate* Test = Map.NewNode<UEQSTest_Coordinate>();
	Test->TestPurpose = Setup.Purpose;
	Test->FilterType = Setup.FilterType;
	Test->FloatValueMin.DefaultValue = Setup.Min;
	Test->FloatValueMax.DefaultValue = Setup.Max;
	Test->ScoringEquation = Setup.Equation;
	Test->NormalizationType = Setup.Normalization;
	Test->ScoringFactor.DefaultValue = Setup.Factor;
	Test->bUseY = Setup.bUseY;
	Test->SkipBelowX = Setup.SkipBelowX;
	return Test;
}

TArray<double> XsOf(const FEnvQueryResult& Result)
{
	TArray<double> Xs;
	for (const FVector& Location : LocationsOf(Result))
	{
		Xs.Add(Location.X);
	}
	return Xs;
}
}

TEST(EnvQueryPipeline, TestsFilterNormaliseWeightAndSortTheItems)
{
	using namespace EnvQueryPipelineTestsPrivate;
	struct FCase
	{
		const char* Name;
		TArray<FTestSetup> Tests;
		// What the first test added to each item, in the order the items were made.
		TArray<float> FirstTestWeighted;
		TArray<double> ExpectedXs;
		TArray<float> ExpectedScores;
	};
	FTestSetup RangeFilter;
	RangeFilter.Purpose = EEnvTestPurpose::Filter;
	RangeFilter.Min = 150.f;
	RangeFilter.Max = 350.f;
	FTestSetup Linear;
	FTestSetup Relative;
	Relative.Normalization = EEQSNormalizationType::RelativeToScores;
	FTestSetup Inverse;
	Inverse.Equation = EEnvTestScoreEquation::InverseLinear;
	FTestSetup Square;
	Square.Equation = EEnvTestScoreEquation::Square;
	FTestSetup Root;
	Root.Equation = EEnvTestScoreEquation::SquareRoot;
	FTestSetup Constant;
	Constant.Equation = EEnvTestScoreEquation::Constant;
	Constant.Factor = 2.f;
	FTestSetup PreferLowAbove250;
	PreferLowAbove250.Purpose = EEnvTestPurpose::FilterAndScore;
	PreferLowAbove250.FilterType = EEnvTestFilterType::Minimum;
	PreferLowAbove250.Min = 250.f;
	PreferLowAbove250.Factor = -1.f;
	FTestSetup YTwiceAsHeavy;
	YTwiceAsHeavy.bUseY = true;
	YTwiceAsHeavy.Factor = 2.f;
	FTestSetup UnansweredFiltered;
	UnansweredFiltered.Purpose = EEnvTestPurpose::FilterAndScore;
	UnansweredFiltered.Max = 1000.f;
	UnansweredFiltered.SkipBelowX = 250.f;
	FTestSetup UnansweredScored;
	UnansweredScored.SkipBelowX = 250.f;

	const float Third = 1.f / 3.f;
	const FCase Cases[] = {
		{"a filter drops what is out of range and scores nothing", {RangeFilter}, {0.f, 0.f, 0.f, 0.f}, {200.0, 300.0}, {1.f, 1.f}},
		{"linear from zero", {Linear}, {0.25f, 0.5f, 0.75f, 1.f}, {400.0, 300.0, 200.0, 100.0}, {1.f, 2.f * Third, Third, 0.f}},
		{"linear from the lowest score", {Relative}, {0.f, Third, 2.f * Third, 1.f}, {400.0, 300.0, 200.0, 100.0}, {1.f, 2.f * Third, Third, 0.f}},
		{"inverse linear", {Inverse}, {0.75f, 0.5f, 0.25f, 0.f}, {100.0, 200.0, 300.0, 400.0}, {1.f, 2.f * Third, Third, 0.f}},
		{"square", {Square}, {0.0625f, 0.25f, 0.5625f, 1.f}, {400.0, 300.0, 200.0, 100.0}, {1.f, 0.5f / 0.9375f, 0.1875f / 0.9375f, 0.f}},
		{"square root", {Root}, {0.5f, FMath::Sqrt(0.5f), FMath::Sqrt(0.75f), 1.f}, {400.0, 300.0, 200.0, 100.0},
			{1.f, (FMath::Sqrt(0.75f) - 0.5f) / 0.5f, (FMath::Sqrt(0.5f) - 0.5f) / 0.5f, 0.f}},
		// Equal scores keep the order the items were made in.
		{"constant, weighted", {Constant}, {2.f, 2.f, 2.f, 2.f}, {100.0, 200.0, 300.0, 400.0}, {1.f, 1.f, 1.f, 1.f}},
		{"filter and score with a negative factor", {PreferLowAbove250}, {0.f, 0.f, -0.75f, -1.f}, {300.0, 400.0}, {1.f, 0.f}},
		// X adds 0.25..1, Y twice 1..0.25: the sums 2.25, 2, 1.75, 1.5 favour low X.
		{"two tests add up by weight", {Linear, YTwiceAsHeavy}, {0.25f, 0.5f, 0.75f, 1.f}, {100.0, 200.0, 300.0, 400.0}, {1.f, 2.f * Third, Third, 0.f}},
		{"an item without an answer fails a filter", {UnansweredFiltered}, {0.f, 0.f, 0.75f, 1.f}, {400.0, 300.0}, {1.f, 0.f}},
		{"an item without an answer scores nothing", {UnansweredScored}, {0.f, 0.f, 0.75f, 1.f}, {400.0, 300.0, 100.0, 200.0}, {1.f, 0.75f, 0.f, 0.f}},
	};

	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TArray<UEnvQueryTest*> Tests;
		for (const FTestSetup& Setup : Case.Tests)
		{
			Tests.Add(MakeCoordinateTest(Map, Setup));
		}
		const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Map.MakeQuery(Map.MakePoints(LinePoints), Tests));
		ASSERT_TRUE(Result);
		ASSERT_EQ(Result->GetStatus(), EEnvQueryStatus::Success);
		const TArray<FEnvQueryItemDetails>& Details = Result->GetItemDetails();
		ASSERT_EQ(Details.Num(), Case.FirstTestWeighted.Num());
		for (int32 Index = 0; Index < Details.Num(); ++Index)
		{
			EXPECT_NEAR(Details[Index].TestWeightedScores[0], Case.FirstTestWeighted[Index], 1e-5) << "item " << Index;
		}
		const TArray<double> Xs = XsOf(*Result);
		ASSERT_EQ(Xs.Num(), Case.ExpectedXs.Num());
		for (int32 Index = 0; Index < Xs.Num(); ++Index)
		{
			EXPECT_DOUBLE_EQ(Xs[Index], Case.ExpectedXs[Index]) << "result " << Index;
			EXPECT_NEAR(Result->GetItemScore(Index), Case.ExpectedScores[Index], 1e-5) << "result " << Index;
		}
	}
}

TEST(EnvQueryPipeline, SeveralContextEntriesCombineByTheTestsOperators)
{
	using namespace EnvQueryPipelineTestsPrivate;
	struct FCase
	{
		const char* Name;
		EEnvTestPurpose::Type Purpose;
		EEnvTestFilterOperator::Type FilterOp;
		EEnvTestScoreOperator::Type ScoreOp;
		TArray<double> ExpectedXs;
		// The raw value each item made kept, in the order the items were made.
		TArray<float> ExpectedRaw;
	};
	// Markers at x = 0 and x = 1000: the items are (x, 1000 - x) away from them.
	const FCase Cases[] = {
		{"all within 750", EEnvTestPurpose::Filter, EEnvTestFilterOperator::AllPass, EEnvTestScoreOperator::AverageScore, {300.0, 600.0}, {0.f, 500.f, 500.f, 0.f}},
		{"any within 750, passing values averaged", EEnvTestPurpose::FilterAndScore, EEnvTestFilterOperator::AnyPass, EEnvTestScoreOperator::AverageScore,
			{300.0, 600.0, 100.0, 900.0}, {100.f, 500.f, 500.f, 100.f}},
		{"nearest", EEnvTestPurpose::Score, EEnvTestFilterOperator::AllPass, EEnvTestScoreOperator::MinScore, {600.0, 300.0, 100.0, 900.0},
			{100.f, 300.f, 400.f, 100.f}},
		{"farthest", EEnvTestPurpose::Score, EEnvTestFilterOperator::AllPass, EEnvTestScoreOperator::MaxScore, {100.0, 900.0, 300.0, 600.0},
			{900.f, 700.f, 600.f, 900.f}},
		{"sum", EEnvTestPurpose::Score, EEnvTestFilterOperator::AllPass, EEnvTestScoreOperator::SumScore, {100.0, 300.0, 600.0, 900.0},
			{1000.f, 1000.f, 1000.f, 1000.f}},
	};

	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	Map.AddMarker(FVector(0.0, 0.0, 100.0));
	Map.AddMarker(FVector(1000.0, 0.0, 100.0));
	const TArray<FVector> Points = {FVector(100.0, 0.0, 0.0), FVector(300.0, 0.0, 0.0), FVector(600.0, 0.0, 0.0), FVector(900.0, 0.0, 0.0)};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UEQSTest_Distance* Test = Map.NewNode<UEQSTest_Distance>();
		Test->Context = UEQSTestContext_Markers::StaticClass();
		Test->TestPurpose = Case.Purpose;
		Test->FilterType = EEnvTestFilterType::Maximum;
		Test->FloatValueMax.DefaultValue = 750.f;
		Test->MultipleContextFilterOp = Case.FilterOp;
		Test->MultipleContextScoreOp = Case.ScoreOp;
		const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Map.MakeQuery(Map.MakePoints(Points), {Test}));
		ASSERT_TRUE(Result);
		const TArray<FEnvQueryItemDetails>& Details = Result->GetItemDetails();
		ASSERT_EQ(Details.Num(), 4);
		for (int32 Index = 0; Index < 4; ++Index)
		{
			if (Details[Index].FailedTestIndex == INDEX_NONE)
			{
				EXPECT_NEAR(Details[Index].TestResults[0], Case.ExpectedRaw[Index], 1e-3) << "item " << Index;
			}
		}
		EXPECT_EQ(XsOf(*Result), Case.ExpectedXs);
	}

	// The item context is the item under test, not every item: each is 0 away from itself.
	UEQSTest_Distance* FromItself = Map.NewNode<UEQSTest_Distance>();
	FromItself->Context = UEnvQueryContext_Item::StaticClass();
	FromItself->MultipleContextScoreOp = EEnvTestScoreOperator::MaxScore;
	const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Map.MakeQuery(Map.MakePoints(Points), {FromItself}));
	ASSERT_TRUE(Result);
	ASSERT_EQ(Result->GetItemDetails().Num(), 4);
	for (const FEnvQueryItemDetails& Details : Result->GetItemDetails())
	{
		EXPECT_FLOAT_EQ(Details.TestResults[0], 0.f);
	}
}

TEST(EnvQueryPipeline, CheaperAndFilteringTestsRunFirst)
{
	using namespace EnvQueryPipelineTestsPrivate;
	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());

	// Listed costly scoring first, then a cheap score, then a cheap filter keeping x >= 250.
	FTestSetup CostlyScore;
	UEQSTest_Coordinate* Costly = MakeCoordinateTest(Map, CostlyScore);
	Costly->Cost = EEnvTestCost::High;
	FTestSetup CheapScore;
	CheapScore.bUseY = true;
	UEQSTest_Coordinate* CheapScorer = MakeCoordinateTest(Map, CheapScore);
	FTestSetup CheapFilter;
	CheapFilter.Purpose = EEnvTestPurpose::Filter;
	CheapFilter.FilterType = EEnvTestFilterType::Minimum;
	CheapFilter.Min = 250.f;
	UEQSTest_Coordinate* Filter = MakeCoordinateTest(Map, CheapFilter);

	const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Map.MakeQuery(Map.MakePoints(LinePoints), {Costly, CheapScorer, Filter}));
	ASSERT_TRUE(Result);
	const FEnvQueryOptionInstance* Option = Result->GetCurrentOption();
	ASSERT_NE(Option, nullptr);
	ASSERT_EQ(Option->Tests.Num(), 3);
	EXPECT_EQ(Option->Tests[0], Filter);
	EXPECT_EQ(Option->Tests[1], CheapScorer);
	EXPECT_EQ(Option->Tests[2], Costly);
	EXPECT_EQ(Filter->TestOrder, 2);

	// The filter went first: the dropped items never reached the scoring tests, whose
	// normalisation saw only x = 300 and 400 (y = 200 and 100).
	const TArray<FEnvQueryItemDetails>& Details = Result->GetItemDetails();
	ASSERT_EQ(Details.Num(), 4);
	EXPECT_EQ(Details[0].FailedTestIndex, 0);
	EXPECT_EQ(Details[1].FailedTestIndex, 0);
	EXPECT_FLOAT_EQ(Details[2].TestResults[2], 300.f);
	EXPECT_FLOAT_EQ(Details[2].TestWeightedScores[1], 1.f);
	EXPECT_FLOAT_EQ(Details[3].TestWeightedScores[1], 0.5f);
	EXPECT_FLOAT_EQ(Details[2].TestWeightedScores[2], 0.75f);
	EXPECT_FLOAT_EQ(Details[3].TestWeightedScores[2], 1.f);
}

TEST(EnvQueryPipeline, RunModesPickFromTheSortedItems)
{
	using namespace EnvQueryPipelineTestsPrivate;
	// Linear X scores 0.25, 0.95, 0.975, 1; after the final normalisation 0, 0.933, 0.967, 1.
	const TArray<FVector> Points = {FVector(100.0, 0.0, 0.0), FVector(380.0, 0.0, 0.0), FVector(390.0, 0.0, 0.0), FVector(400.0, 0.0, 0.0)};
	struct FCase
	{
		const char* Name;
		EEnvQueryRunMode::Type Mode;
		// Best first: the items a pick may come from (all of them for AllMatching).
		TArray<double> Candidates;
	};
	const FCase Cases[] = {
		{"the best", EEnvQueryRunMode::SingleResult, {400.0}},
		{"one of those within 5 % of the best", EEnvQueryRunMode::RandomBest5Pct, {400.0, 390.0}},
		{"one of those within 25 % of the best", EEnvQueryRunMode::RandomBest25Pct, {400.0, 390.0, 380.0}},
		{"all, best first", EEnvQueryRunMode::AllMatching, {400.0, 390.0, 380.0, 100.0}},
	};

	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	FTestSetup Linear;
	UEnvQuery* Query = Map.MakeQuery(Map.MakePoints(Points), {MakeCoordinateTest(Map, Linear)});
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const bool bRandom = Case.Mode == EEnvQueryRunMode::RandomBest5Pct || Case.Mode == EEnvQueryRunMode::RandomBest25Pct;
		TSet<double> Picked;
		// The first draw after seeding grows by about 3 per seed: spread the seeds over the range.
		for (int32 Step = 1; Step <= 12; ++Step)
		{
			const int32 Seed = Step * 7919;
			FMath::RandInit(Seed);
			const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Query, Case.Mode);
			ASSERT_TRUE(Result);
			const TArray<double> Xs = XsOf(*Result);
			if (Case.Mode == EEnvQueryRunMode::AllMatching)
			{
				EXPECT_EQ(Xs, Case.Candidates);
				break;
			}
			ASSERT_EQ(Xs.Num(), 1);
			if (bRandom)
			{
				// The same draw the query makes: index floor(r * n) of the candidates.
				FMath::RandInit(Seed);
				const int32 Count = Case.Candidates.Num();
				const int32 Expected = FMath::Min(int32(FMath::FRand() * float(Count)), Count - 1);
				EXPECT_DOUBLE_EQ(Xs[0], Case.Candidates[Expected]) << "seed " << Seed;
			}
			else
			{
				EXPECT_DOUBLE_EQ(Xs[0], Case.Candidates[0]);
			}
			Picked.Add(Xs[0]);
		}
		if (bRandom)
		{
			EXPECT_GT(Picked.Num(), 1);
		}
	}
}

TEST(EnvQueryPipeline, TraceTestTracesTheWorldBetweenItemsAndContext)
{
	struct FCase
	{
		const char* Name;
		bool bWantsHit;
		bool bFromContext;
		float ItemHeightOffset;
		EEnvTestPurpose::Type Purpose;
		EEnvTraceShape::Type Shape;
		// Items kept, best first, by their index in Points.
		TArray<int32> Expected;
	};
	// From the querier at (0, 0, 50): in front of the wall, behind it, and past its end.
	const TArray<FVector> Points = {FVector(300.0, 0.0, 50.0), FVector(900.0, 0.0, 50.0), FVector(900.0, 500.0, 50.0)};
	const FCase Cases[] = {
		{"in sight", false, false, 0.f, EEnvTestPurpose::Filter, EEnvTraceShape::Line, {0, 2}},
		{"hidden", true, false, 0.f, EEnvTestPurpose::Filter, EEnvTraceShape::Line, {1}},
		{"in sight, traced from the context", false, true, 0.f, EEnvTestPurpose::Filter, EEnvTraceShape::Line, {0, 2}},
		{"raised over the wall", false, false, 300.f, EEnvTestPurpose::Filter, EEnvTraceShape::Line, {0, 1, 2}},
		{"only scored: hidden items last", false, false, 0.f, EEnvTestPurpose::Score, EEnvTraceShape::Line, {0, 2, 1}},
		// A sphere of 40 swept to (900, 500) passes 20 from the wall's corner.
		{"a wide sphere is stopped by the wall's end", false, false, 0.f, EEnvTestPurpose::Filter, EEnvTraceShape::Sphere, {0}},
	};

	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UEnvQueryTest_Trace* Trace = Map.NewNode<UEnvQueryTest_Trace>();
		Trace->BoolValue.DefaultValue = Case.bWantsHit;
		Trace->TraceFromContext.DefaultValue = Case.bFromContext;
		Trace->ItemHeightOffset.DefaultValue = Case.ItemHeightOffset;
		Trace->TestPurpose = Case.Purpose;
		Trace->TraceData.TraceShape = Case.Shape;
		Trace->TraceData.ExtentX = 40.f;
		const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Map.MakeQuery(Map.MakePoints(Points), {Trace}));
		ASSERT_TRUE(Result);
		const TArray<FVector> Kept = LocationsOf(*Result);
		ASSERT_EQ(Kept.Num(), Case.Expected.Num());
		for (int32 Index = 0; Index < Kept.Num(); ++Index)
		{
			EXPECT_EQ(Kept[Index], Points[Case.Expected[Index]]) << "result " << Index;
		}
	}

	// Actor items: a marker's own box does not hide it, the wall does.
	AEQSTestMarker* Near = Map.AddMarker(FVector(300.0, 0.0, 100.0));
	Map.AddMarker(FVector(900.0, 0.0, 100.0));
	UEnvQueryTest_Trace* Trace = Map.NewNode<UEnvQueryTest_Trace>();
	Trace->BoolValue.DefaultValue = false;
	const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Map.MakeQuery(Map.NewNode<UEQSTestGenerator_Markers>(), {Trace}));
	ASSERT_TRUE(Result);
	TArray<AActor*> Seen;
	Result->GetAllAsActors(Seen);
	ASSERT_EQ(Seen.Num(), 1);
	EXPECT_EQ(Seen[0], Near);
}
