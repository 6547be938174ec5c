// Queries run by the world's query manager: started by a request, run in the manager's tick
// within its per-frame budget and delivered from there in a later frame; aborted on request or
// when the querier goes. Query files load with their bad nodes dropped and reported.

#include "EnvQueryTestMap.h"

#include "Content/ContentAssetHandler.h"
#include "Content/ContentLoader.h"
#include "EnvironmentQuery/EnvQueryOption.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_OnCircle.h"
#include "EnvironmentQuery/Tests/EnvQueryTest_Trace.h"
#include "ScopedMountPoint.h"
#include "Templates/UnrealTemplate.h"

#include <gtest/gtest.h>

using namespace EnvQueryTestMap;

namespace EnvQueryManagerTestsPrivate
{
// What a finished query handed over, copied inside the callback so that the checks do not depend
// on the result object living on.
struct FDelivery
{
	int32 QueryID = INDEX_NONE;
	EEnvQueryStatus::Type Status = EEnvQueryStatus::Processing;
	TArray<FVector> Locations;
	int32 Frame = -1;
};

// A circle of eight points scored by X and filtered by sight of the querier.
UEnvQuery* MakeScoredCircle(FQueryMap& Map)
{
	// Radius 700 puts the yaw 0 point at x = 700, behind the wall at x = 580. The tests rely on
	// this one point being dropped, which leaves 7 of 8.
	UEnvQueryGenerator_OnCircle* Circle = Map.NewNode<UEnvQueryGenerator_OnCircle>();
	Circle->PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::ByNumberOfPoints;
	Circle->NumberOfPoints.DefaultValue = 8;
	Circle->CircleRadius.DefaultValue = 700.f;
	// Untraced, so the point towards +X stays behind the wall.
	Circle->TraceData.TraceMode = EEnvQueryTrace::None;
	UEQSTest_Coordinate* ByX = Map.NewNode<UEQSTest_Coordinate>();
	ByX->TestPurpose = EEnvTestPurpose::Score;
	UEnvQueryTest_Trace* InSight = Map.NewNode<UEnvQueryTest_Trace>();
	InSight->TestPurpose = EEnvTestPurpose::Filter;
	// False keeps the items whose trace hits nothing, those in sight.
	InSight->BoolValue.DefaultValue = false;
	// The points are projected onto the floor, so the trace's end is raised by 50 to keep it off
	// the ground.
	InSight->ItemHeightOffset.DefaultValue = 50.f;
	return Map.MakeQuery(Circle, {ByX, InSight});
}

// Gathers deliveries from any number of queries. The delegates capture this, so a recorder must
// stay where it is until its queries have finished.
class FRecorder
{
public:
	explicit FRecorder(const FTestWorld& InWorld) : World(InWorld) {}

	FQueryFinishedSignature Delegate()
	{
		return FQueryFinishedSignature::CreateLambda([this](TSharedPtr<FEnvQueryResult> Result)
		{
			// Each call appends an entry instead of overwriting one, so a second delivery of the
			// same query would show in the count.
			FDelivery& Delivery = Deliveries.AddDefaulted_GetRef();
			Delivery.QueryID = Result->QueryID;
			Delivery.Status = Result->GetStatus();
			Delivery.Locations = LocationsOf(*Result);
			Delivery.Frame = World.GetFrameCount();
		});
	}

	// Returns the first entry for that ID, or null if none has arrived. The pointer leads into
	// Deliveries and does not survive the array growing with a later delivery.
	const FDelivery* Find(int32 QueryID) const
	{
		for (const FDelivery& Delivery : Deliveries)
		{
			if (Delivery.QueryID == QueryID)
			{
				return &Delivery;
			}
		}
		return nullptr;
	}

	const FTestWorld& World;
	TArray<FDelivery> Deliveries;
};
}

TEST(EnvQueryManager, QueriesFinishInALaterFrameFromTheManagersTick)
{
	using namespace EnvQueryManagerTestsPrivate;
	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	ASSERT_NE(Map.Manager, nullptr);
	UEnvQuery* Query = MakeScoredCircle(Map);
	// The instant run gives the reference answer that the queued runs are compared with, so no
	// coordinates need to be written out here.
	const TSharedPtr<FEnvQueryInstance> Instant = Map.RunInstant(Query, EEnvQueryRunMode::AllMatching);
	ASSERT_TRUE(Instant);
	// The point at yaw 0 is behind the wall.
	ASSERT_EQ(LocationsOf(*Instant).Num(), 7);

	FRecorder Recorder(Map.World);
	const int32 First = FEnvQueryRequest(Query, Map.Querier).Execute(EEnvQueryRunMode::AllMatching, Recorder.Delegate());
	const int32 Second = FEnvQueryRequest(Query, Map.Querier).Execute(EEnvQueryRunMode::SingleResult, Recorder.Delegate());
	ASSERT_NE(First, INDEX_NONE);
	ASSERT_NE(Second, INDEX_NONE);
	EXPECT_NE(First, Second);
	// Execute merely queues the query; the delegate is not called from inside it.
	EXPECT_TRUE(Recorder.Deliveries.IsEmpty());
	EXPECT_EQ(Map.Manager->GetNumRunningQueries(), 2);

	// Taken before the step, because the delivery happens during that step while the frame count
	// still has this value.
	const int32 StartFrame = Map.World.GetFrameCount();
	Map.World.Step(1);
	ASSERT_EQ(Recorder.Deliveries.Num(), 2);
	const FDelivery* All = Recorder.Find(First);
	const FDelivery* Best = Recorder.Find(Second);
	ASSERT_NE(All, nullptr);
	ASSERT_NE(Best, nullptr);
	EXPECT_EQ(All->Frame, StartFrame);
	EXPECT_EQ(All->Status, EEnvQueryStatus::Success);
	EXPECT_EQ(All->Locations, LocationsOf(*Instant));
	ASSERT_EQ(Best->Locations.Num(), 1);
	// AllMatching is sorted best first, so the single result must be its first entry.
	EXPECT_EQ(Best->Locations[0], LocationsOf(*Instant)[0]);
	EXPECT_EQ(Map.Manager->GetNumRunningQueries(), 0);

	// Nothing is delivered twice.
	Map.World.Step(2);
	EXPECT_EQ(Recorder.Deliveries.Num(), 2);
}

TEST(EnvQueryManager, ASmallBudgetSpreadsAQueryOverFramesWithTheSameAnswer)
{
	using namespace EnvQueryManagerTestsPrivate;
	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	UEnvQuery* Query = MakeScoredCircle(Map);
	const TSharedPtr<FEnvQueryInstance> Instant = Map.RunInstant(Query, EEnvQueryRunMode::AllMatching);
	ASSERT_TRUE(Instant);

	// No time at all: one step a frame, and a test's step sees a single item.
	TGuardValue<float> Budget(Map.Manager->MaxAllowedTestingTime, 0.f);
	// With one item per step, the frames can be counted exactly. The coordinate test only scores
	// and drops nothing, so all eight items still reach the trace test after it.
	FRecorder Recorder(Map.World);
	const int32 QueryID = FEnvQueryRequest(Query, Map.Querier).Execute(EEnvQueryRunMode::AllMatching, Recorder.Delegate());
	ASSERT_NE(QueryID, INDEX_NONE);
	int32 Frames = 0;
	// The limit of 100, well above the 17 frames expected, ends the loop if the query never
	// finishes.
	while (Recorder.Deliveries.IsEmpty() && Frames < 100)
	{
		const FEnvQueryInstance* Running = Map.Manager->FindQueryInstance(QueryID);
		ASSERT_NE(Running, nullptr);
		// Before frame n the query has taken n steps: one in each frame, even with no time
		// allowed, so it cannot stall.
		EXPECT_EQ(Running->NumSteps, Frames);
		Map.World.Step(1);
		++Frames;
	}
	// Generation, eight items through the coordinate test and eight through the trace test.
	EXPECT_EQ(Frames, 1 + 8 + 8);
	ASSERT_EQ(Recorder.Deliveries.Num(), 1);
	EXPECT_EQ(Recorder.Deliveries[0].Status, EEnvQueryStatus::Success);
	EXPECT_EQ(Recorder.Deliveries[0].Locations, LocationsOf(*Instant));
}

TEST(EnvQueryManager, AbortedOrOrphanedQueriesEndAborted)
{
	using namespace EnvQueryManagerTestsPrivate;
	struct FCase
	{
		const char* Name;
		bool bAbort;
		bool bDestroyQuerier;
		// Frames run before the abort or the querier's end (with no time, one step each).
		int32 FramesFirst;
	};
	const FCase Cases[] = {
		{"aborted before it ran", true, false, 0},
		{"aborted halfway", true, false, 3},
		{"querier destroyed before it ran", false, true, 0},
		{"querier destroyed halfway", false, true, 3},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new map per row, since two of the rows destroy the querier. The budget guard is
		// declared after it and so restores the manager's value before the map goes away.
		FQueryMap Map;
		ASSERT_TRUE(Map.World.IsValid());
		TGuardValue<float> Budget(Map.Manager->MaxAllowedTestingTime, 0.f);
		FRecorder Recorder(Map.World);
		const int32 QueryID = FEnvQueryRequest(MakeScoredCircle(Map), Map.Querier).Execute(EEnvQueryRunMode::AllMatching, Recorder.Delegate());
		ASSERT_NE(QueryID, INDEX_NONE);
		// Three frames cover the generation and two items of the first test, out of 17 steps in
		// all. With 0 no frame runs, and the query is still untouched.
		Map.World.Step(Case.FramesFirst);
		ASSERT_TRUE(Recorder.Deliveries.IsEmpty());
		if (Case.bAbort)
		{
			EXPECT_TRUE(Map.Manager->AbortQuery(QueryID));
			// Told from the tick, not from the abort.
			EXPECT_TRUE(Recorder.Deliveries.IsEmpty());
		}
		if (Case.bDestroyQuerier)
		{
			// Nobody tells the manager; it has to notice by itself in the next tick that the
			// querier is gone.
			Map.Querier->Destroy();
		}
		Map.World.Step(1);
		ASSERT_EQ(Recorder.Deliveries.Num(), 1);
		EXPECT_EQ(Recorder.Deliveries[0].QueryID, QueryID);
		EXPECT_EQ(Recorder.Deliveries[0].Status, EEnvQueryStatus::Aborted);
		// Holds for the halfway rows too: items that were already generated are not handed out
		// once a query is aborted.
		EXPECT_TRUE(Recorder.Deliveries[0].Locations.IsEmpty());
		// The query has been delivered and is no longer running, so its ID cannot be aborted any
		// more.
		EXPECT_FALSE(Map.Manager->AbortQuery(QueryID));
	}
}

TEST(EnvQueryManager, RequestsThatCannotRunAreRefused)
{
	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	UEnvQuery* Query = Map.MakeQuery(Map.NewNode<UEnvQueryGenerator_OnCircle>());
	// Serves twice: as a querier that is no actor, and as a query without options. It sits in the
	// transient package and belongs to no world, which is why the instant request below names one.
	UEnvQuery* Empty = NewObject<UEnvQuery>(GetTransientPackage());
	bool bCalled = false;
	const FQueryFinishedSignature Delegate = FQueryFinishedSignature::CreateLambda([&bCalled](TSharedPtr<FEnvQueryResult>) { bCalled = true; });
	EXPECT_EQ(FEnvQueryRequest(nullptr, Map.Querier).Execute(EEnvQueryRunMode::AllMatching, Delegate), INDEX_NONE);
	EXPECT_EQ(FEnvQueryRequest(Query, nullptr).Execute(EEnvQueryRunMode::AllMatching, Delegate), INDEX_NONE);
	// An ID that was never handed out is refused in the same way as a finished one.
	EXPECT_FALSE(Map.Manager->AbortQuery(12345));
	// A querier that is no actor gives the circle no centre: nothing is found.
	const TSharedPtr<FEnvQueryResult> NoCentre = Map.Manager->RunInstantQuery(FEnvQueryRequest(Query, Empty).SetWorldOverride(Map.World.GetWorld()),
		EEnvQueryRunMode::AllMatching);
	ASSERT_TRUE(NoCentre);
	EXPECT_EQ(NoCentre->GetStatus(), EEnvQueryStatus::Failed);
	// A query without options runs and fails.
	const int32 QueryID = FEnvQueryRequest(Empty, Map.Querier).Execute(EEnvQueryRunMode::AllMatching, Delegate);
	ASSERT_NE(QueryID, INDEX_NONE);
	// Also covers the two refused requests above, which share this delegate: a refusal shows in
	// the returned ID alone and never reaches the callback.
	EXPECT_FALSE(bCalled);
	Map.World.Step(1);
	EXPECT_TRUE(bCalled);
}

TEST(EnvQueryContent, QueryFilesBindParametersAndDropTheNodesTheyCannotBuild)
{
	// Has to come before the loads below, which look for their files under /Test.
	MountTestFixtureContent();
	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());

	UEnvQuery* InSight = FContentLoader::Get().LoadAsset<UEnvQuery>(TEXT("/Test/EnvQuery/EQ_CircleInSight"));
	ASSERT_NE(InSight, nullptr);
	EXPECT_TRUE(FContentLoader::Get().GetLoadErrors(TEXT("/Test/EnvQuery/EQ_CircleInSight")).IsEmpty());
	ASSERT_EQ(InSight->Options.Num(), 1);
	ASSERT_EQ(InSight->Options[0]->Tests.Num(), 2);
	const UEQSTest_Coordinate* ByX = Cast<UEQSTest_Coordinate>(InSight->Options[0]->Tests[1]);
	ASSERT_NE(ByX, nullptr);
	EXPECT_TRUE(ByX->bWasPostLoaded);
	struct FCase
	{
		const char* Name;
		bool bSetRadius;
		// The radius the points should have. Without bSetRadius it is not sent and must match the
		// file's own value. At 400 the yaw 0 point stays in front of the wall, at 700 it is behind
		// it.
		float Radius;
		int32 ExpectedPoints;
	};
	const FCase Cases[] = {
		{"the file's radius: all in sight", false, 400.f, 8},
		{"a wider radius from the request: the point behind the wall is dropped", true, 700.f, 7},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TMap<FName, float> Params;
		if (Case.bSetRadius)
		{
			Params.Add(TEXT("Radius"), Case.Radius);
		}
		const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(InSight, EEnvQueryRunMode::AllMatching, nullptr, Params);
		ASSERT_TRUE(Result);
		const TArray<FVector> Points = LocationsOf(*Result);
		EXPECT_EQ(Points.Num(), Case.ExpectedPoints);
		for (int32 Index = 0; Index < Points.Num(); ++Index)
		{
			EXPECT_NEAR(FVector::Dist2D(Points[Index], QuerierLocation), Case.Radius, 1.0);
			// Scored by X with a negative factor: westmost first.
			if (Index > 0)
			{
				// The slack of 0.01 is for mirrored points, such as those at yaw 45 and -45, whose
				// X is equal but for rounding.
				EXPECT_LE(Points[Index - 1].X, Points[Index].X + 0.01);
			}
		}
	}

	const FString BrokenPath = TEXT("/Test/EnvQuery/EQ_PartlyBroken");
	// A file with bad nodes still yields an asset; the errors are kept by path and fetched
	// separately.
	UEnvQuery* Broken = FContentLoader::Get().LoadAsset<UEnvQuery>(BrokenPath);
	ASSERT_NE(Broken, nullptr);
	// The option without its generator went; the other lost three of its four tests.
	ASSERT_EQ(Broken->Options.Num(), 1);
	ASSERT_EQ(Broken->Options[0]->Tests.Num(), 1);
	EXPECT_EQ(Broken->Options[0]->Tests[0]->TestPurpose, EEnvTestPurpose::Filter);

	// Errors name nodes by their place in the file, not in the loaded query: the surviving option
	// is Options[0] by now, yet its errors say Options[1].
	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(BrokenPath);
	struct FExpectedError
	{
		// Compared in full, while Problem just has to occur somewhere in the message, so the
		// wording around it may change.
		const TCHAR* Property;
		const TCHAR* Problem;
	};
	const FExpectedError Expected[] = {
		{TEXT("Options[0].Generator.Class"), TEXT("NoSuchThing")},
		{TEXT("Options[1].Tests[0].Class"), TEXT("NoSuchTest")},
		{TEXT("Options[1].Tests[1] (EnvQueryTest_Trace).Properties.NoSuchField"), TEXT("NoSuchField")},
		{TEXT("Options[1].Tests[2] (EnvQueryTest_Trace).Bindings.TestPurpose"), TEXT("data-provider value")},
	};
	for (const FExpectedError& Error : Expected)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Error.Property));
		const FContentLoadError* Found = Errors.FindByPredicate([&Error](const FContentLoadError& Candidate)
		{
			return Candidate.Property == Error.Property;
		});
		ASSERT_NE(Found, nullptr);
		EXPECT_TRUE(Found->File.Contains(TEXT("EQ_PartlyBroken")));
		EXPECT_TRUE(Found->Problem.Contains(Error.Problem)) << TCHAR_TO_UTF8(*Found->Problem);
	}

	// What is left still runs.
	const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Broken);
	ASSERT_TRUE(Result);
	EXPECT_EQ(Result->GetStatus(), EEnvQueryStatus::Success);
	EXPECT_EQ(LocationsOf(*Result).Num(), 4);
}

TEST(EnvQueryManager, LaterQueriesLeaveAHeldResultAloneAndAnswerAsFreshOnes)
{
	using namespace EnvQueryManagerTestsPrivate;
	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	UEnvQuery* Scored = MakeScoredCircle(Map);
	// Differs from the scored query in both item count and tests, 3 items and no test against 8
	// and 2, so anything left over from one run would show in the other.
	UEnvQueryGenerator_OnCircle* Small = Map.NewNode<UEnvQueryGenerator_OnCircle>();
	Small->PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::ByNumberOfPoints;
	Small->NumberOfPoints.DefaultValue = 3;
	Small->CircleRadius.DefaultValue = 200.f;
	Small->TraceData.TraceMode = EEnvQueryTrace::None;
	UEnvQuery* Plain = Map.MakeQuery(Small);

	// Held until the end of the test, so that later runs would be caught if they wrote into its
	// storage.
	const TSharedPtr<FEnvQueryInstance> Held = Map.RunInstant(Scored);
	ASSERT_TRUE(Held);
	const TArray<FVector> Expected = LocationsOf(*Held);
	ASSERT_EQ(Expected.Num(), 7);
	// The details keep a record for each generated item, including the dropped one, so there are 8
	// of them against 7 locations.
	ASSERT_EQ(Held->GetItemDetails().Num(), 8);

	// Queries of other sizes run and are dropped between runs of the first query; each answers
	// with its own items and records, as a first run would.
	for (int32 Round = 0; Round < 3; ++Round)
	{
		{
			// Released at the end of this block, before the scored query runs again, so that run
			// starts right after a result of another size was dropped.
			const TSharedPtr<FEnvQueryInstance> Other = Map.RunInstant(Plain, EEnvQueryRunMode::AllMatching);
			ASSERT_TRUE(Other);
			EXPECT_NE(Other.Get(), Held.Get());
			EXPECT_EQ(LocationsOf(*Other).Num(), 3);
			ASSERT_EQ(Other->GetItemDetails().Num(), 3);
			for (const FEnvQueryItemDetails& Details : Other->GetItemDetails())
			{
				EXPECT_TRUE(Details.TestResults.IsEmpty());
				EXPECT_EQ(Details.FailedTestIndex, INDEX_NONE);
			}
		}
		// The middle round asks for a single result, so the last round also shows that a different
		// run mode leaves nothing behind.
		const TSharedPtr<FEnvQueryInstance> Again = Map.RunInstant(Scored, Round == 1 ? EEnvQueryRunMode::SingleResult : EEnvQueryRunMode::AllMatching);
		ASSERT_TRUE(Again);
		ASSERT_EQ(Again->GetItemDetails().Num(), 8);
		int32 Dropped = 0;
		for (const FEnvQueryItemDetails& Details : Again->GetItemDetails())
		{
			EXPECT_EQ(Details.TestResults.Num(), 2);
			Dropped += Details.FailedTestIndex != INDEX_NONE ? 1 : 0;
		}
		// The run mode narrows what is handed back, not the records: one item failed the sight
		// filter, also in the round that returns a single location.
		EXPECT_EQ(Dropped, 1);
		if (Round == 1)
		{
			ASSERT_EQ(LocationsOf(*Again).Num(), 1);
			EXPECT_EQ(LocationsOf(*Again)[0], Expected[0]);
		}
		else
		{
			EXPECT_EQ(LocationsOf(*Again), Expected);
		}
	}

	// A queued query after them is delivered the same answer; the held result never changed.
	FRecorder Recorder(Map.World);
	const int32 QueryID = FEnvQueryRequest(Scored, Map.Querier).Execute(EEnvQueryRunMode::AllMatching, Recorder.Delegate());
	ASSERT_NE(QueryID, INDEX_NONE);
	Map.World.Step(1);
	ASSERT_EQ(Recorder.Deliveries.Num(), 1);
	EXPECT_EQ(Recorder.Deliveries[0].Locations, Expected);
	// Compared with the copy taken right after the first run, so any change to the held items
	// since then would be seen.
	EXPECT_EQ(LocationsOf(*Held), Expected);
	EXPECT_EQ(Held->GetStatus(), EEnvQueryStatus::Success);
}
