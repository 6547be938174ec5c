// Requests against actors not spawned yet: each spawn of a spawn point finishes its oldest pending
// request only, a request that is gone is skipped and stays, other spawn points wait their turn,
// and what a spawn point makes carries its tag.

#include "SpawnerTestTypes.h"
#include "TestWorld.h"

#include "AI/AISpawnerActionRequestSubsystem.h"
#include "Engine/World.h"
#include "LevelFlow/SpawnPointComponent.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace SpawnerActionRequestTestsPrivate
{
// The request is created in the transient package and nothing here holds it for the garbage
// collector, so it is rooted. Each caller must unroot it when done. The spawn point is set before
// the request reaches the subsystem, since that link decides which spawn finishes it.
USpawnerTestRequest* MakeRequest(ASpawnerTestPoint* Point)
{
	USpawnerTestRequest* Request = NewObject<USpawnerTestRequest>(GetTransientPackage());
	Request->AddToRoot();
	Request->SpawnPointComponent = Point->SpawnPoint;
	return Request;
}
}

TEST(SpawnerActionRequests, EachSpawnFinishesTheOldestRequestOfItsSpawnPoint)
{
	using namespace SpawnerActionRequestTestsPrivate;
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UAISpawnerActionRequestSubsystem* Requests = World.GetWorld()->GetSubsystem<UAISpawnerActionRequestSubsystem>();
	ASSERT_NE(Requests, nullptr);
	ASpawnerTestPoint* Point = World.Spawn<ASpawnerTestPoint>();
	ASpawnerTestPoint* OtherPoint = World.Spawn<ASpawnerTestPoint>();
	USpawnerTestRequest* Older = MakeRequest(Point);
	USpawnerTestRequest* Newer = MakeRequest(Point);
	USpawnerTestRequest* Elsewhere = MakeRequest(OtherPoint);
	// The order of these calls sets the age of the requests: Older must go in before Newer for the
	// first spawn to pick it.
	Requests->AddRequest(Older);
	Requests->AddRequest(Newer);
	Requests->AddRequest(Elsewhere);
	EXPECT_EQ(Requests->GetNumPendingRequests(), 3);

	AActor* First = Point->SpawnPoint->SpawnActor();
	ASSERT_NE(First, nullptr);
	EXPECT_TRUE(First->ActorHasTag(TEXT("SPChild")));
	// Finished is filled from the component's last spawned actor when the request ends, so this
	// also shows that SpawnActor updates that actor before it ends the request, and does both
	// before returning.
	EXPECT_EQ(Older->Finished, TArray<AActor*>({First})) << "once, however many requests wait on the point";
	EXPECT_TRUE(Older->IsRequestEnded());
	EXPECT_TRUE(Newer->Finished.IsEmpty());
	EXPECT_TRUE(Elsewhere->Finished.IsEmpty());

	AActor* Second = Point->SpawnPoint->SpawnActor();
	EXPECT_EQ(Newer->Finished, TArray<AActor*>({Second}));
	EXPECT_EQ(Older->Finished.Num(), 1);
	EXPECT_EQ(Requests->GetNumPendingRequests(), 1);
	// A third spawn on a point whose two requests are done: the one request still counted belongs
	// to OtherPoint and must survive it.
	Point->SpawnPoint->SpawnActor();
	EXPECT_EQ(Requests->GetNumPendingRequests(), 1) << "nothing waits on that point any more";
	AActor* Third = OtherPoint->SpawnPoint->SpawnActor();
	EXPECT_EQ(Elsewhere->Finished, TArray<AActor*>({Third}));
	EXPECT_EQ(Requests->GetNumPendingRequests(), 0);
	for (USpawnerTestRequest* Request : {Older, Newer, Elsewhere})
	{
		Request->RemoveFromRoot();
	}
}

TEST(SpawnerActionRequests, ARequestThatIsGoneIsSkippedAndStays)
{
	using namespace SpawnerActionRequestTestsPrivate;
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UAISpawnerActionRequestSubsystem* Requests = World.GetWorld()->GetSubsystem<UAISpawnerActionRequestSubsystem>();
	ASpawnerTestPoint* Point = World.Spawn<ASpawnerTestPoint>();
	USpawnerTestRequest* Gone = MakeRequest(Point);
	USpawnerTestRequest* Waiting = MakeRequest(Point);
	Requests->AddRequest(Gone);
	Requests->AddRequest(Waiting);
	// Unrooting alone would leave the time of destruction open, so the object is also marked and
	// collected at once. Gone must not be dereferenced after this.
	Gone->RemoveFromRoot();
	Gone->MarkAsGarbage();
	CollectGarbage();

	AActor* Spawned = Point->SpawnPoint->SpawnActor();
	EXPECT_EQ(Waiting->Finished, TArray<AActor*>({Spawned}));
	// Two requests were added and one finished, so the remaining one is the entry of the collected
	// object.
	EXPECT_EQ(Requests->GetNumPendingRequests(), 1) << "the stale entry stays";
	// A null request is not queued: the count stays at 1 rather than rising to 2.
	Requests->AddRequest(nullptr);
	EXPECT_EQ(Requests->GetNumPendingRequests(), 1);
	Waiting->RemoveFromRoot();
}
