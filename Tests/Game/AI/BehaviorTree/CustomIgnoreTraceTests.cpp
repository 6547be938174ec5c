// The eight traces of the custom-ignore query test on a world's collision: each ignores the item's
// own actor but not another in its place, traces from the context or from the item, sweeps its
// shape with the extent components it uses, and lays its box along the line.

#include "EQTraceTestTypes.h"
#include "TestWorld.h"

#include "AI/BehaviorTree/EQTest_TraceWithCustomIgnores.h"
#include "CollisionQueryParams.h"
#include "Components/BoxComponent.h"

#include <cstring>
#include <gtest/gtest.h>

namespace CustomIgnoreTraceTestsPrivate
{
using FTraceFunction = bool (*)(const FVector&, const FVector&, AActor*, UWorld*, ECollisionChannel, const FCollisionQueryParams&, const FVector&);

struct FTrace
{
	const char* Name;
	FTraceFunction Function;
	bool bToItem;
};

const FTrace Traces[] = {
	{"LineTraceToItem", &UEQTest_TraceWithCustomIgnores::LineTraceToItem, true},
	{"LineTraceFromItem", &UEQTest_TraceWithCustomIgnores::LineTraceFromItem, false},
	{"BoxSweepToItem", &UEQTest_TraceWithCustomIgnores::BoxSweepToItem, true},
	{"BoxSweepFromItem", &UEQTest_TraceWithCustomIgnores::BoxSweepFromItem, false},
	{"SphereSweepToItem", &UEQTest_TraceWithCustomIgnores::SphereSweepToItem, true},
	{"SphereSweepFromItem", &UEQTest_TraceWithCustomIgnores::SphereSweepFromItem, false},
	{"CapsuleSweepToItem", &UEQTest_TraceWithCustomIgnores::CapsuleSweepToItem, true},
	{"CapsuleSweepFromItem", &UEQTest_TraceWithCustomIgnores::CapsuleSweepFromItem, false},
};

class FCustomIgnoreTraceTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
	}

	AEQTraceTestBlock* Block(const FVector& Location, const FVector& Extent)
	{
		AEQTraceTestBlock* Spawned = World->Spawn<AEQTraceTestBlock>(AEQTraceTestBlock::StaticClass(), FTransform(Location));
		Spawned->Box->SetBoxExtent(Extent);
		return Spawned;
	}

	TUniquePtr<FTestWorld> World;
	FCollisionQueryParams Params = FCollisionQueryParams(TEXT("EnvQueryTrace"), false);
};
}

using namespace CustomIgnoreTraceTestsPrivate;

TEST_F(FCustomIgnoreTraceTest, AnItemNeverBlocksItsOwnTraceButAnotherActorDoes)
{
	const FVector Item(1000.0, 0.0, 100.0);
	const FVector Context(0.0, 0.0, 100.0);
	const FVector Extent(20.0, 20.0, 40.0);
	AEQTraceTestBlock* ItemActor = Block(FVector(500.0, 0.0, 100.0), FVector(50.0));
	AEQTraceTestBlock* Bystander = World->Spawn<AEQTraceTestBlock>();
	for (const FTrace& Trace : Traces)
	{
		EXPECT_FALSE(Trace.Function(Item, Context, ItemActor, World->GetWorld(), ECC_Visibility, Params, Extent)) << Trace.Name;
		EXPECT_TRUE(Trace.Function(Item, Context, Bystander, World->GetWorld(), ECC_Visibility, Params, Extent)) << Trace.Name;
		EXPECT_TRUE(Trace.Function(Item, Context, nullptr, World->GetWorld(), ECC_Visibility, Params, Extent)) << Trace.Name;
		FCollisionQueryParams Ignoring = Params;
		Ignoring.AddIgnoredActor(ItemActor);
		EXPECT_FALSE(Trace.Function(Item, Context, nullptr, World->GetWorld(), ECC_Visibility, Ignoring, Extent)) << Trace.Name << ": the run's own ignores";
		EXPECT_FALSE(Trace.Function(Item, Context, nullptr, nullptr, ECC_Visibility, Params, Extent)) << Trace.Name << ": no world";
	}
}

TEST_F(FCustomIgnoreTraceTest, TheDirectionDecidesWhichEndStartsInsideABlocker)
{
	// A thin wall just past the context, its face towards the context: a line from the context
	// leaves through the far face; a line towards the context enters through the near one.
	const FVector Context(0.0, 0.0, 100.0);
	const FVector Item(1000.0, 0.0, 100.0);
	Block(FVector(10.0, 0.0, 100.0), FVector(30.0, 200.0, 200.0));
	for (const FTrace& Trace : Traces)
	{
		if (std::strstr(Trace.Name, "Line") == nullptr)
		{
			continue;
		}
		EXPECT_EQ(Trace.Function(Item, Context, nullptr, World->GetWorld(), ECC_Visibility, Params, FVector::ZeroVector), !Trace.bToItem) << Trace.Name;
	}
}

TEST_F(FCustomIgnoreTraceTest, SweepsUseOnlyTheExtentComponentsOfTheirShape)
{
	// A blocker 80 units beside the line: reached by a half-width of 100 along Y (the box), but
	// not by a radius of 30 (sphere and capsule ignore Y; the sphere also ignores Z).
	const FVector Context(0.0, 0.0, 100.0);
	const FVector Item(1000.0, 0.0, 100.0);
	Block(FVector(500.0, 80.0, 100.0), FVector(5.0));
	const FVector Extent(30.0, 100.0, 300.0);
	for (const FTrace& Trace : Traces)
	{
		if (std::strstr(Trace.Name, "Line"))
		{
			continue;
		}
		const bool bBox = std::strstr(Trace.Name, "Box") != nullptr;
		EXPECT_EQ(Trace.Function(Item, Context, nullptr, World->GetWorld(), ECC_Visibility, Params, Extent), bBox) << Trace.Name;
	}
	// Above the line by 200: inside the capsule's half height of 300, outside the sphere's radius.
	Block(FVector(500.0, 0.0, 300.0), FVector(5.0));
	EXPECT_TRUE(UEQTest_TraceWithCustomIgnores::CapsuleSweepToItem(Item, Context, nullptr, World->GetWorld(), ECC_Visibility, Params, FVector(30.0, 0.0, 300.0)));
	EXPECT_FALSE(UEQTest_TraceWithCustomIgnores::SphereSweepToItem(Item, Context, nullptr, World->GetWorld(), ECC_Visibility, Params, FVector(30.0, 0.0, 300.0)));
}

TEST_F(FCustomIgnoreTraceTest, TheBoxLiesAlongTheLineInBothDirections)
{
	// A diagonal sweep; the blocker is 170 units to the side of the line, inside the box's
	// half-width of 200 across the line, but out of reach of a box that kept the world's axes.
	const FVector Context(0.0, 0.0, 100.0);
	const FVector Item(1000.0, 1000.0, 100.0);
	const FVector Side = FVector(-1.0, 1.0, 0.0).GetSafeNormal() * 170.0;
	Block(FVector(500.0, 500.0, 100.0) + Side, FVector(5.0));
	const FVector Extent(5.0, 200.0, 5.0);
	EXPECT_TRUE(UEQTest_TraceWithCustomIgnores::BoxSweepToItem(Item, Context, nullptr, World->GetWorld(), ECC_Visibility, Params, Extent));
	EXPECT_TRUE(UEQTest_TraceWithCustomIgnores::BoxSweepFromItem(Item, Context, nullptr, World->GetWorld(), ECC_Visibility, Params, Extent));
	// The same place for both ends: the zero direction gives no rotation, and nothing is hit.
	EXPECT_FALSE(UEQTest_TraceWithCustomIgnores::BoxSweepToItem(Context, Context, nullptr, World->GetWorld(), ECC_Visibility, Params, Extent));
}
