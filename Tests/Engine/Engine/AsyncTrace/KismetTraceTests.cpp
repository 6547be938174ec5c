// The trace and overlap helpers of the system library: ignore lists, ignoring the caller itself,
// and the debug drawing they record.

#include "AsyncTraceTestTypes.h"
#include "TestWorld.h"

#include "DrawDebugHelpers.h"
#include "Engine/CollisionProfile.h"
#include "Kismet/KismetSystemLibrary.h"

#include <gtest/gtest.h>

// The caller's box sits at 100 on the line from the origin along +X; the target's at 500.
class KismetTraceTest : public ::testing::Test
{
protected:
	// Both boxes block and are dynamic objects, so channel traces stop at them and object traces
	// can select them by type. Self is the nearer one, which lets a test tell by the actor that
	// was hit whether the caller was ignored.
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Self = World->Spawn<AAsyncTraceBox>(AAsyncTraceBox::StaticClass(), FTransform(FVector(100.0, 0.0, 0.0)));
		Target = World->Spawn<AAsyncTraceBox>(AAsyncTraceBox::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)));
		ASSERT_TRUE(Self && Target);
		Self->Box->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
		Target->Box->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
		// The system library takes a trace type and not a collision channel, so the channel is
		// converted through the collision profile settings.
		Visibility = UCollisionProfile::Get()->ConvertToTraceType(ECC_Visibility);
	}

	UWorld* GetWorld() const { return World->GetWorld(); }

	const FVector Start = FVector::ZeroVector;
	const FVector End = FVector(1000.0, 0.0, 0.0);
	TUniquePtr<FTestWorld> World;
	AAsyncTraceBox* Self = nullptr;
	AAsyncTraceBox* Target = nullptr;
	// Only an initial value; SetUp replaces it with the converted channel.
	ETraceTypeQuery Visibility = TraceTypeQuery1;
};

TEST_F(KismetTraceTest, LineTraceHonoursIgnoreSelfAndTheIgnoreList)
{
	struct FCase
	{
		const TCHAR* Name;
		// Either an actor or one of its components; ignoring self works on the actor behind it.
		const UObject* Context;
		bool bIgnoreSelf;
		TArray<AActor*> Ignore;
		AActor* Expected;
	};
	// Self stands in front of the target, so ignoring it, by flag or by list, uncovers the target.
	// Ignoring both leaves the trace with nothing to hit.
	const FCase Cases[] = {
		{TEXT("self counts"), Self, false, {}, Self},
		{TEXT("self ignored"), Self, true, {}, Target},
		{TEXT("a component's actor is its self"), Self->Box, true, {}, Target},
		{TEXT("ignore list"), Self, false, {Self}, Target},
		{TEXT("nothing left"), Self, true, {Target}, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FHitResult Hit;
		const bool bHit = UKismetSystemLibrary::LineTraceSingle(Case.Context, Start, End, Visibility, false, Case.Ignore, EDrawDebugTrace::None, Hit, Case.bIgnoreSelf);
		EXPECT_EQ(bHit, Case.Expected != nullptr);
		EXPECT_EQ(Hit.GetActor(), Case.Expected);

		TArray<FHitResult> Hits;
		UKismetSystemLibrary::LineTraceMulti(Case.Context, Start, End, Visibility, false, Case.Ignore, EDrawDebugTrace::None, Hits, Case.bIgnoreSelf);
		// The blocking hit comes last in a multi trace. An empty array stands for a miss and is
		// compared as null.
		EXPECT_EQ(Hits.Num() > 0 ? Hits.Last().GetActor() : nullptr, Case.Expected);
	}
	EXPECT_TRUE(GetRecordedDebugDraws(GetWorld()).IsEmpty());
}

TEST_F(KismetTraceTest, ShapeTracesAndObjectTraces)
{
	const TArray<AActor*> NoIgnore;
	FHitResult Hit;
	ASSERT_TRUE(UKismetSystemLibrary::SphereTraceSingle(Self, Start, End, 10.0f, Visibility, false, NoIgnore, EDrawDebugTrace::None, Hit, true));
	EXPECT_EQ(Hit.GetActor(), Target);
	// The target's near face is at 500 - 20 = 480, and the sphere's centre stops one radius before
	// it, at 470.
	EXPECT_NEAR(Hit.Location.X, 470.0, 1.0);

	ASSERT_TRUE(UKismetSystemLibrary::BoxTraceSingle(Self, Start, End, FVector(5.0, 5.0, 5.0), FRotator::ZeroRotator, Visibility, false, NoIgnore, EDrawDebugTrace::None, Hit, true));
	// The box has a half-size of 5, so its centre stops at 480 - 5 = 475.
	EXPECT_NEAR(Hit.Location.X, 475.0, 1.0);

	// Self is not ignored this time, so the caller's own box is the first thing hit.
	ASSERT_TRUE(UKismetSystemLibrary::CapsuleTraceSingle(Self, Start, End, 8.0f, 30.0f, Visibility, false, NoIgnore, EDrawDebugTrace::None, Hit, false));
	EXPECT_EQ(Hit.GetActor(), Self);

	const TArray<TEnumAsByte<EObjectTypeQuery>> Dynamic = {UCollisionProfile::Get()->ConvertToObjectType(ECC_WorldDynamic)};
	const TArray<TEnumAsByte<EObjectTypeQuery>> Pawns = {UCollisionProfile::Get()->ConvertToObjectType(ECC_Pawn)};
	EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingleForObjects(Self, Start, End, Dynamic, false, NoIgnore, EDrawDebugTrace::None, Hit, true));
	EXPECT_EQ(Hit.GetActor(), Target);
	// Neither box is a pawn, so the same line finds nothing.
	EXPECT_FALSE(UKismetSystemLibrary::LineTraceSingleForObjects(Self, Start, End, Pawns, false, NoIgnore, EDrawDebugTrace::None, Hit, true));

	TArray<AActor*> Actors;
	// The sphere spans 50 to 550 along X and touches both boxes; the ignore list removes the
	// target. The context is the world, so there is no self to leave out.
	EXPECT_TRUE(UKismetSystemLibrary::SphereOverlapActors(GetWorld(), FVector(300.0, 0.0, 0.0), 250.0f, Dynamic, AAsyncTraceBox::StaticClass(), {Target}, Actors));
	EXPECT_EQ(Actors, TArray<AActor*>({Self}));
	// The box spans 250 to 350, between Self ending at 120 and the target starting at 480. A null
	// class sets no class filter.
	EXPECT_FALSE(UKismetSystemLibrary::BoxOverlapActors(GetWorld(), FVector(300.0, 0.0, 0.0), FVector(50.0, 50.0, 50.0), Dynamic, nullptr, {}, Actors));
	// The component is tested at the given transform and not where it stands: at 490 it spans 470
	// to 510 and meets the target, which starts at 480.
	EXPECT_TRUE(UKismetSystemLibrary::ComponentOverlapActors(Self->Box, FTransform(FVector(490.0, 0.0, 0.0)), Dynamic, nullptr, {Self}, Actors));
	EXPECT_EQ(Actors, TArray<AActor*>({Target}));
}

TEST_F(KismetTraceTest, DebugDrawsLastAsTheirDrawTypeSays)
{
	struct FCase
	{
		EDrawDebugTrace::Type Type;
		// Whether anything is still recorded after one step.
		bool bAfterOneFrame;
		// Whether anything is left after a further ten seconds, twice the five-second draw time
		// passed to the trace.
		bool bAfterTenSeconds;
	};
	const FCase Cases[] = {
		{EDrawDebugTrace::None, false, false},
		{EDrawDebugTrace::ForOneFrame, false, false},
		{EDrawDebugTrace::ForDuration, true, false},
		{EDrawDebugTrace::Persistent, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Type));
		FHitResult Hit;
		ASSERT_TRUE(UKismetSystemLibrary::LineTraceSingle(Self, Start, End, Visibility, false, {}, Case.Type, Hit, true, FLinearColor::Red, FLinearColor::Green, 5.0f));
		// Taken as a copy before the world is stepped, while even the one-frame draws are still
		// recorded.
		const TArray<FDebugDrawRecord> Draws = GetRecordedDebugDraws(GetWorld());
		if (Case.Type == EDrawDebugTrace::None)
		{
			EXPECT_TRUE(Draws.IsEmpty());
			continue;
		}
		// Up to the impact in the trace colour, beyond it in the hit colour, and the impact point.
		ASSERT_EQ(Draws.Num(), 3);
		EXPECT_EQ(Draws[0].Shape, EDebugDrawShape::Line);
		EXPECT_TRUE(Draws[0].Start.Equals(Start));
		// Self is ignored, so the impact is on the target's face: the first line runs from 0 to
		// 480 and the second from there to 1000.
		EXPECT_TRUE(Draws[0].End.Equals(Hit.ImpactPoint, 0.01));
		EXPECT_EQ(Draws[0].Color, FLinearColor::Red.ToFColor(true));
		EXPECT_TRUE(Draws[1].End.Equals(End));
		EXPECT_EQ(Draws[1].Color, FLinearColor::Green.ToFColor(true));
		EXPECT_EQ(Draws[2].Shape, EDebugDrawShape::Point);

		World->Step(1);
		EXPECT_EQ(!GetRecordedDebugDraws(GetWorld()).IsEmpty(), Case.bAfterOneFrame);
		World->AdvanceSeconds(10.0);
		EXPECT_EQ(!GetRecordedDebugDraws(GetWorld()).IsEmpty(), Case.bAfterTenSeconds);
		// Persistent draws outlast any amount of game time and go only when flushed, which leaves
		// the record empty for what follows.
		FlushPersistentDebugLines(GetWorld());
		EXPECT_TRUE(GetRecordedDebugDraws(GetWorld()).IsEmpty());
	}

	// Shape traces draw the shape where it starts, stops and would have ended.
	FHitResult Hit;
	UKismetSystemLibrary::SphereTraceSingle(Self, Start, End, 10.0f, Visibility, false, {}, EDrawDebugTrace::ForOneFrame, Hit, true);
	int32 Spheres = 0;
	for (const FDebugDrawRecord& Draw : GetRecordedDebugDraws(GetWorld()))
	{
		// Counts only spheres of the traced radius, so lines and points in the same record do not
		// matter.
		Spheres += Draw.Shape == EDebugDrawShape::Sphere && Draw.Radius == 10.0f ? 1 : 0;
	}
	// One at the start, one where the sphere stops at about 470 and one at the trace end at 1000.
	EXPECT_EQ(Spheres, 3);
}
