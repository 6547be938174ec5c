// Asynchronous traces, sweeps and overlaps: answered in the next frame through their delegate with
// their user data, readable by handle until then.

#include "AsyncTraceTestTypes.h"
#include "TestWorld.h"

#include "Engine/World.h"
#include "WorldCollision.h"

#include <gtest/gtest.h>

namespace AsyncTraceTestsPrivate
{
// Returns null if the spawn fails, which callers have to check. The profile decides whether a
// trace reports the box as an overlap or is stopped by it.
AAsyncTraceBox* SpawnBox(FTestWorld& World, const FVector& Location, const TCHAR* Profile)
{
	AAsyncTraceBox* Actor = World.Spawn<AAsyncTraceBox>(AAsyncTraceBox::StaticClass(), FTransform(Location));
	if (Actor)
	{
		Actor->Box->SetCollisionProfileName(FName(Profile));
	}
	return Actor;
}

// What a delegate received.
struct FDelivery
{
	// Zero until the delegate has run; the other fields mean nothing before that.
	int32 Calls = 0;
	FTraceHandle Handle;
	uint32 UserData = 0;
	TArray<FHitResult> Hits;
	TArray<FOverlapResult> Overlaps;
};

// The delegate keeps a reference to the delivery, which therefore has to outlive the request. The
// hits are copied out so that a test can read them after the callback has returned.
FTraceDelegate Record(FDelivery& Delivery)
{
	return FTraceDelegate::CreateLambda([&Delivery](const FTraceHandle& Handle, FTraceDatum& Datum)
	{
		++Delivery.Calls;
		Delivery.Handle = Handle;
		Delivery.UserData = Datum.UserData;
		Delivery.Hits = Datum.OutHits;
	});
}

// Same as Record but for overlap requests, with the same demand on the lifetime of the delivery.
FOverlapDelegate RecordOverlap(FDelivery& Delivery)
{
	return FOverlapDelegate::CreateLambda([&Delivery](const FTraceHandle& Handle, FOverlapDatum& Datum)
	{
		++Delivery.Calls;
		Delivery.Handle = Handle;
		Delivery.UserData = Datum.UserData;
		Delivery.Overlaps = Datum.OutOverlaps;
	});
}
}

// A trace from the origin along +X passes an overlapping box at 250, then a blocking box at 500.
class AsyncTraceTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		using namespace AsyncTraceTestsPrivate;
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		// With a half-size of 20 the boxes span 230 to 270 and 480 to 520 along X.
		Overlapper = SpawnBox(*World, FVector(250.0, 0.0, 0.0), TEXT("OverlapAll"));
		Blocker = SpawnBox(*World, FVector(500.0, 0.0, 0.0), TEXT("BlockAllDynamic"));
		ASSERT_TRUE(Overlapper && Blocker);
	}

	UWorld* GetWorld() const { return World->GetWorld(); }

	const FVector Start = FVector::ZeroVector;
	const FVector End = FVector(1000.0, 0.0, 0.0);
	TUniquePtr<FTestWorld> World;
	AAsyncTraceBox* Overlapper = nullptr;
	AAsyncTraceBox* Blocker = nullptr;
};

TEST_F(AsyncTraceTest, LineTracesAreAnsweredNextFrameWithTheirUserData)
{
	using namespace AsyncTraceTestsPrivate;
	struct FCase
	{
		EAsyncTraceType Type;
		// Actors of the hits in order.
		TArray<AActor*> HitActors;
	};
	// A Test trace still delivers one hit, which carries only the blocking flag; the null entry
	// stands for "no actor to compare". Single reports the blocker alone, Multi the overlap on the
	// way and then the blocker.
	const FCase Cases[] = {
		{EAsyncTraceType::Test, {nullptr}},
		{EAsyncTraceType::Single, {Blocker}},
		{EAsyncTraceType::Multi, {Overlapper, Blocker}},
	};
	uint32 UserData = 40;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Type));
		FDelivery Delivery;
		const FTraceDelegate Delegate = Record(Delivery);
		// The user data is incremented first, so the cases send 41, 42 and 43 and a delivery left
		// over from an earlier case would be noticed.
		const FTraceHandle Handle = GetWorld()->AsyncLineTraceByChannel(Case.Type, Start, End, ECC_Visibility, FCollisionQueryParams::DefaultQueryParam,
			FCollisionResponseParams::DefaultResponseParam, &Delegate, ++UserData);
		ASSERT_TRUE(Handle.IsValid());
		EXPECT_TRUE(GetWorld()->IsTraceHandleValid(Handle, false));
		// The flag asks for an overlap handle, and a handle from a line trace is not one.
		EXPECT_FALSE(GetWorld()->IsTraceHandleValid(Handle, true));
		FTraceDatum Pending;
		// The request is only queued in this frame, so its handle is valid but there is no answer
		// to read.
		EXPECT_FALSE(GetWorld()->QueryTraceData(Handle, Pending));

		World->Step(1);
		ASSERT_EQ(Delivery.Calls, 1);
		EXPECT_EQ(Delivery.Handle, Handle);
		EXPECT_EQ(Delivery.UserData, UserData);
		ASSERT_EQ(Delivery.Hits.Num(), Case.HitActors.Num());
		for (int32 Index = 0; Index < Case.HitActors.Num(); ++Index)
		{
			if (Case.HitActors[Index])
			{
				EXPECT_EQ(Delivery.Hits[Index].GetActor(), Case.HitActors[Index]) << Index;
			}
		}
		// Holds for all three kinds: a Multi trace lists its overlaps before the hit that stopped
		// it.
		EXPECT_TRUE(Delivery.Hits.Last().bBlockingHit);
		// Once the delegate has received the answer, the handle is out of date.
		EXPECT_FALSE(GetWorld()->IsTraceHandleValid(Handle, false));

		// A further frame must not deliver the same answer again.
		World->Step(1);
		EXPECT_EQ(Delivery.Calls, 1);
	}
}

TEST_F(AsyncTraceTest, SweepByObjectTypeAndOverlapByChannel)
{
	using namespace AsyncTraceTestsPrivate;
	FDelivery Sweep;
	const FTraceDelegate SweepDelegate = Record(Sweep);
	// Only the blocker is a dynamic object; the sweep passes the static overlap box.
	const FTraceHandle SweepHandle = GetWorld()->AsyncSweepByObjectType(EAsyncTraceType::Single, Start, End, FQuat::Identity,
		FCollisionObjectQueryParams(ECC_WorldDynamic), FCollisionShape::MakeSphere(10.0f), FCollisionQueryParams::DefaultQueryParam, &SweepDelegate, 7);

	FDelivery Overlap;
	const FOverlapDelegate OverlapDelegate = RecordOverlap(Overlap);
	// The sphere covers 220 to 280 along X, so it reaches the overlap box but stays well short of
	// the blocker at 480.
	const FTraceHandle OverlapHandle = GetWorld()->AsyncOverlapByChannel(FVector(250.0, 0.0, 0.0), FQuat::Identity, ECC_WorldStatic,
		FCollisionShape::MakeSphere(30.0f), FCollisionQueryParams::DefaultQueryParam, FCollisionResponseParams::DefaultResponseParam, &OverlapDelegate, 9);
	EXPECT_TRUE(GetWorld()->IsTraceHandleValid(OverlapHandle, true));
	// Both requests are made in the same frame, and their handles must still differ.
	EXPECT_NE(SweepHandle, OverlapHandle);

	World->Step(1);
	ASSERT_EQ(Sweep.Calls, 1);
	EXPECT_EQ(Sweep.UserData, 7u);
	ASSERT_EQ(Sweep.Hits.Num(), 1);
	EXPECT_EQ(Sweep.Hits[0].GetActor(), Blocker);
	// The sphere's centre stops short of the box face at 480.
	EXPECT_NEAR(Sweep.Hits[0].Location.X, 470.0, 1.0);

	ASSERT_EQ(Overlap.Calls, 1);
	EXPECT_EQ(Overlap.UserData, 9u);
	ASSERT_EQ(Overlap.Overlaps.Num(), 1);
	EXPECT_EQ(Overlap.Overlaps[0].GetActor(), Overlapper);
	// The profile of this box overlaps everything and blocks nothing.
	EXPECT_FALSE(Overlap.Overlaps[0].bBlockingHit);
	EXPECT_FALSE(GetWorld()->IsTraceHandleValid(OverlapHandle, true));
}

TEST_F(AsyncTraceTest, WithoutADelegateTheAnswerIsReadableForOneFrame)
{
	const FTraceHandle Handle = GetWorld()->AsyncLineTraceByChannel(EAsyncTraceType::Single, Start, End, ECC_Visibility);
	FTraceDatum Datum;
	EXPECT_FALSE(GetWorld()->QueryTraceData(Handle, Datum));

	World->Step(1);
	// Unlike in the delegate case, the handle stays valid for this frame, because querying it is
	// the only way to get the answer.
	EXPECT_TRUE(GetWorld()->IsTraceHandleValid(Handle, false));
	ASSERT_TRUE(GetWorld()->QueryTraceData(Handle, Datum));
	ASSERT_EQ(Datum.OutHits.Num(), 1);
	EXPECT_EQ(Datum.OutHits[0].GetActor(), Blocker);
	EXPECT_EQ(Datum.Start, Start);

	// The answer is dropped after one frame, so a caller who polls has to read it in the frame
	// after the request.
	World->Step(1);
	EXPECT_FALSE(GetWorld()->IsTraceHandleValid(Handle, false));
	EXPECT_FALSE(GetWorld()->QueryTraceData(Handle, Datum));
}

TEST_F(AsyncTraceTest, ARequestFromADelegateIsAnsweredTheFrameAfter)
{
	using namespace AsyncTraceTestsPrivate;
	FDelivery Second;
	// Created in the test body, since the first callback passes its address on and the answer to
	// that request comes a whole step later.
	const FTraceDelegate SecondDelegate = Record(Second);
	int32 FirstCalls = 0;
	UWorld* TheWorld = GetWorld();
	const FTraceDelegate FirstDelegate = FTraceDelegate::CreateLambda([&](const FTraceHandle&, FTraceDatum& Datum)
	{
		++FirstCalls;
		// This request is made while answers are being delivered. It joins the next frame's batch,
		// so Second.Calls is 0 after the first step and 1 after the second. The datum hands back
		// the start and end of the first trace for reuse.
		TheWorld->AsyncLineTraceByChannel(EAsyncTraceType::Test, Datum.Start, Datum.End, ECC_Visibility, FCollisionQueryParams::DefaultQueryParam,
			FCollisionResponseParams::DefaultResponseParam, &SecondDelegate, 2);
	});
	TheWorld->AsyncLineTraceByChannel(EAsyncTraceType::Test, Start, End, ECC_Visibility, FCollisionQueryParams::DefaultQueryParam,
		FCollisionResponseParams::DefaultResponseParam, &FirstDelegate, 1);

	World->Step(1);
	EXPECT_EQ(FirstCalls, 1);
	EXPECT_EQ(Second.Calls, 0);
	World->Step(1);
	// The first request is not answered again when the second one is.
	EXPECT_EQ(FirstCalls, 1);
	EXPECT_EQ(Second.Calls, 1);
	EXPECT_EQ(Second.UserData, 2u);
}

TEST_F(AsyncTraceTest, ATornDownWorldDropsItsRequests)
{
	using namespace AsyncTraceTestsPrivate;
	FDelivery Delivery;
	const FTraceDelegate Delegate = Record(Delivery);
	const FTraceHandle Handle = GetWorld()->AsyncLineTraceByChannel(EAsyncTraceType::Single, Start, End, ECC_Visibility, FCollisionQueryParams::DefaultQueryParam,
		FCollisionResponseParams::DefaultResponseParam, &Delegate, 3);
	ASSERT_TRUE(Handle.IsValid());

	// The world goes away while the request is still waiting. The delivery is still in scope, so a
	// late callback would show up as a call.
	World.Reset();
	FTestWorld Next;
	ASSERT_TRUE(Next.IsValid());
	// Two steps take the new world past the frame in which an answer would arrive. The old handle
	// must mean nothing to it either.
	Next.Step(2);
	EXPECT_EQ(Delivery.Calls, 0);
	EXPECT_FALSE(Next.GetWorld()->IsTraceHandleValid(Handle, false));
}
