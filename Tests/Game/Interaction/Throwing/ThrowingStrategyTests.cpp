// The player's throwing strategy's wall check: a real capsule sweep through the world's trace
// queue, and its completion's rule (a blocking first hit within the radius, inclusive, sets the
// flag; a farther one keeps it; no blocking hit clears everything).

#include "Components/BoxComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Interaction/Throwing/FPPThrowingStrategy.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
// Feeds hand-made sweep results to the throwing strategy's completion handler, then runs one real
// sweep through a stepped world. The handler keeps state between calls, so the order of the
// results in the first test matters. SweepResult builds a datum with a single hit, and its
// non-zero time lets a later check see that the stored hit was reset.
FTraceDatum SweepResult(const FVector& Start, const FVector& HitAt, bool bBlocking)
{
	FTraceDatum Data;
	Data.Start = Start;
	FHitResult& Hit = Data.OutHits.AddDefaulted_GetRef();
	Hit.bBlockingHit = bBlocking;
	Hit.Location = HitAt;
	Hit.Time = 0.5f;
	return Data;
}
} // namespace

TEST(FThrowingStrategyTest, TheWallFlagFollowsTheFirstHitOfTheLastSweep)
{
	UFPPThrowingStrategy* Strategy = NewObject<UFPPThrowingStrategy>(GetTransientPackage());
	// Nothing else references the strategy, so rooting it keeps garbage collection from taking it
	// while the test runs.
	Strategy->AddToRoot();
	EXPECT_FLOAT_EQ(Strategy->WallCheckRadius, 20.f);
	const FTraceHandle Handle;

	FTraceDatum AtRadius = SweepResult(FVector::ZeroVector, FVector(20.0, 0.0, 0.0), true);
	Strategy->OnThrowTraceDone(Handle, AtRadius);
	EXPECT_TRUE(Strategy->bWallHitNearby) << "exactly the radius away";
	EXPECT_FLOAT_EQ(Strategy->WallHitDistSq, 400.f);
	EXPECT_FLOAT_EQ(Strategy->GetWallOffset(), 0.f);

	FTraceDatum Near = SweepResult(FVector::ZeroVector, FVector(0.0, 12.0, 0.0), true);
	Strategy->OnThrowTraceDone(Handle, Near);
	// With a radius of 20 and a hit 12 away the offset is sqrt(400 - 144) = 16, not the plain
	// difference of 8.
	EXPECT_FLOAT_EQ(Strategy->GetWallOffset(), 16.f);
	EXPECT_EQ(Strategy->WallHit.Location, FVector(0.0, 12.0, 0.0));

	// 50 squared is 2500, beyond the limit of 400. The flag stays set from the previous result,
	// while the offset falls to 0.
	FTraceDatum Far = SweepResult(FVector::ZeroVector, FVector(50.0, 0.0, 0.0), true);
	Strategy->OnThrowTraceDone(Handle, Far);
	EXPECT_TRUE(Strategy->bWallHitNearby) << "a farther hit leaves the flag";
	EXPECT_FLOAT_EQ(Strategy->GetWallOffset(), 0.f);

	// Well within the radius but not blocking, so distance does not count and everything stored is
	// cleared.
	FTraceDatum Overlap = SweepResult(FVector::ZeroVector, FVector(5.0, 0.0, 0.0), false);
	Strategy->OnThrowTraceDone(Handle, Overlap);
	EXPECT_FALSE(Strategy->bWallHitNearby);
	EXPECT_FLOAT_EQ(Strategy->WallHitDistSq, 0.f);
	EXPECT_FALSE(Strategy->WallHit.bBlockingHit);
	EXPECT_FLOAT_EQ(Strategy->WallHit.Time, 0.f);
	Strategy->RemoveFromRoot();
}

TEST(FThrowingStrategyTest, ASweepAgainstAWallCompletesInALaterFrame)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AActor* Wall = World.Spawn<AActor>(AActor::StaticClass(), FTransform(FVector(30.0, 0.0, 0.0)));
	UBoxComponent* Box = NewObject<UBoxComponent>(Wall);
	Box->SetBoxExtent(FVector(5.0, 200.0, 200.0));
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	Wall->SetRootComponent(Box);
	Box->RegisterComponent();
	// The actor had no root component when it was spawned, so the spawn transform could not place
	// the box.
	Box->SetWorldLocation(FVector(30.0, 0.0, 0.0));

	UFPPThrowingStrategy* Strategy = NewObject<UFPPThrowingStrategy>(GetTransientPackage());
	Strategy->AddToRoot();
	Strategy->StartWallSweep(World.GetWorld(), FVector::ZeroVector, FVector(100.0, 0.0, 0.0), ECC_Visibility, FCollisionQueryParams());
	// The sweep is only queued at this point; its result arrives while the world steps.
	EXPECT_FALSE(Strategy->bWallHitNearby);
	World.Step(2);
	EXPECT_TRUE(Strategy->WallHit.bBlockingHit);
	// The wall's near face is at 30 - 5 = 25, outside the radius of 20. A sweep reports the
	// shape's centre at contact, so the capsule's own width brings the hit close enough.
	EXPECT_TRUE(Strategy->bWallHitNearby) << "the capsule touches the wall 5 units short of its radius";
	Strategy->RemoveFromRoot();
}
