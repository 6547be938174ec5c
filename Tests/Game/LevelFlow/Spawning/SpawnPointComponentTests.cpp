// A spawn point component spawns its one pawn raised by the capsule and turned a quarter, puts a
// despawned pawn back where it was, keeps a pawn that was dead at its despawn and then refuses to
// spawn, answers only the player in its trigger boxes and spawns again after a load.

#include "SpawningWorld.h"

#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Engine/TriggerBox.h"

namespace SpawnPointComponentTestsPrivate
{
// Sets the manager's delay to zero for the tests below, so a spawn request is served inside the
// call and the pawn can be read on the next line. Despawns are queued even then, which is why a
// World->Step() follows each DespawnRequest() whose result is checked.
class FSpawnPointComponentTest : public FSpawningTest
{
protected:
	void SetUp() override
	{
		FSpawningTest::SetUp();
		// A fatal assertion in the base SetUp() only returns from that function, so without this
		// check the line below would use a Manager that may never have been set.
		if (HasFatalFailure())
		{
			return;
		}
		Manager->DelayBetweenSpawns = 0.f;
	}

	// Returns null when the box could not be spawned, so callers assert on the result. The extent
	// is a half size: a box at X 0 reaches from -200 to 200 and one at X 2000 from 1800 to 2200,
	// so an actor moved between their centres leaves one before it enters the other.
	ATriggerBox* SpawnTrigger(const FVector& Location)
	{
		ATriggerBox* Box = World->Spawn<ATriggerBox>(ATriggerBox::StaticClass(), FTransform(Location));
		if (UBoxComponent* Shape = Box ? Cast<UBoxComponent>(Box->GetCollisionComponent()) : nullptr)
		{
			Shape->SetBoxExtent(FVector(200.0));
		}
		return Box;
	}
};

TEST_F(FSpawnPointComponentTest, ThePawnStandsOnTheOwnerTurnedAQuarterAndComesBackWhereItLeft)
{
	// The owner's yaw of 30 plus the quarter turn gives the pawn's 120, and its Z of 0 plus the
	// capsule's 90 gives the pawn's height.
	const FTransform Owner(FRotator(0.0, 30.0, 0.0), FVector(100.0, 200.0, 0.0));
	USpawnPointComponent* Point = SpawnPointComponent(Owner);
	ASSERT_NE(Point, nullptr);
	Point->SpawnRequest();
	AActor* Pawn = Point->GetLastSpawnedActor();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(100.0, 200.0, 90.0), 1e-3)) << *Pawn->GetActorLocation().ToString();
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 120.0, 1e-3);
	EXPECT_EQ(Listener->Names(), TArray<FString>({TEXT("spawned"), TEXT("spawn completed")}));
	Point->SpawnRequest();
	EXPECT_EQ(Point->GetLastSpawnedActor(), Pawn) << "one pawn at a time";

	struct FCase
	{
		const TCHAR* Name;
		FVector Left;
		FRotator Facing;
		FVector Expected;
		double ExpectedYaw;
	};
	// The first case expects the exact place and yaw, with neither the 90 of height nor the
	// quarter turn added a second time. In the second a yaw of 360 equals no rotation, so the pawn
	// left at the origin looks like an unset transform, and the expected place is the one derived
	// from the owner.
	const FCase Cases[] = {
		{TEXT("where it left"), FVector(600.0, -300.0, 90.0), FRotator(0.0, -45.0, 0.0), FVector(600.0, -300.0, 90.0), -45.0},
		{TEXT("at the origin, facing a full turn"), FVector::ZeroVector, FRotator(0.0, 360.0, 0.0), FVector(100.0, 200.0, 90.0), 120.0},
	};
	// Both cases run on the same point, so the second starts with the pawn that the first one
	// brought back.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AActor* Current = Point->GetLastSpawnedActor();
		ASSERT_NE(Current, nullptr);
		Current->SetActorLocationAndRotation(Case.Left, Case.Facing);
		Point->DespawnRequest();
		World->Step();
		EXPECT_FALSE(IsValid(Current)) << "a living pawn is destroyed";
		EXPECT_FALSE(Point->IsDestroyed());
		Point->SpawnRequest();
		AActor* Again = Point->GetLastSpawnedActor();
		ASSERT_NE(Again, nullptr);
		EXPECT_TRUE(Again->GetActorLocation().Equals(Case.Expected, 1e-3)) << *Again->GetActorLocation().ToString();
		// Both yaws are normalized first, because the same direction can be reported as -45 or as
		// 315.
		EXPECT_NEAR(FRotator::NormalizeAxis(Again->GetActorRotation().Yaw), FRotator::NormalizeAxis(Case.ExpectedYaw), 1e-3);
	}
}

TEST_F(FSpawnPointComponentTest, APawnDeadAtItsDespawnStaysAndBlocksEverySpawn)
{
	USpawnPointComponent* Point = SpawnPointComponent(FTransform(FVector(0.0, 3000.0, 0.0)));
	ASSERT_NE(Point, nullptr);
	Point->SpawnRequest();
	ASpawningTestCharacter* Pawn = Cast<ASpawningTestCharacter>(Point->GetLastSpawnedActor());
	ASSERT_NE(Pawn, nullptr);
	// The order matters: the pawn has to be dead before the despawn is served, since it is the
	// despawn that finds it dead and marks the point as destroyed.
	Pawn->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_EQ(Listener->Actors(TEXT("died")), TArray<AActor*>({Pawn}));
	EXPECT_EQ(Point->GetLastSpawnedActor(), Pawn) << "the death alone changes nothing";

	Point->DespawnRequest();
	World->Step();
	EXPECT_TRUE(IsValid(Pawn)) << "a dead pawn is left to its own death handling";
	EXPECT_TRUE(Point->IsDestroyed());
	// The despawn counts as completed although the pawn is still there, so listeners waiting for
	// the event are not left without it.
	EXPECT_EQ(Listener->Count(TEXT("despawn completed")), 1);
	// With no delay a granted request would have produced a pawn by the next line. No pawn and no
	// pending request together mean that it was refused, not postponed.
	Point->SpawnRequest();
	EXPECT_EQ(Point->GetLastSpawnedActor(), nullptr);
	EXPECT_FALSE(Point->IsSpawnRequestPending());

	// A despawn with nothing spawned reports nothing and leaves no mark.
	Point->DespawnRequest();
	// The frame gives the manager the chance to serve a despawn, so one queued by mistake would
	// show as a second event.
	World->Step();
	EXPECT_EQ(Listener->Count(TEXT("despawn completed")), 1);
	EXPECT_FALSE(Point->IsDespawnRequestPending());
}

TEST_F(FSpawnPointComponentTest, OnlyThePlayerSetsTheTriggerBoxesOff)
{
	ATriggerBox* SpawnBox = SpawnTrigger(FVector(0.0, 5000.0, 100.0));
	ATriggerBox* DespawnBox = SpawnTrigger(FVector(2000.0, 5000.0, 100.0));
	ASSERT_TRUE(SpawnBox && DespawnBox);
	USpawnPointComponent* Point = SpawnPointComponent(FTransform(FVector(1000.0, 7000.0, 0.0)), [SpawnBox, DespawnBox](USpawnPointComponent& Each)
	{
		Each.SpawnMode = ESpawnerMode::TRIGGER;
		Each.SpawnTriggerVolume = SpawnBox;
		Each.DespawnMode = ESpawnerMode::TRIGGER;
		Each.DespawnTriggerVolume = DespawnBox;
	});
	ASSERT_NE(Point, nullptr);
	// The walker starts at Y 9000, outside both boxes, so that the move below is a real entry and
	// not an overlap present from the start.
	ASpawningTestCharacter* Walker = World->Spawn<ASpawningTestCharacter>(ASpawningTestCharacter::StaticClass(), FTransform(FVector(0.0, 9000.0, 100.0)));
	ASSERT_NE(Walker, nullptr);
	Walker->SetActorLocation(FVector(0.0, 5000.0, 100.0));
	World->Step(2);
	EXPECT_EQ(Point->GetLastSpawnedActor(), nullptr) << "an AI pawn walking in changes nothing";

	// The move has no sweep, so the walker already standing at this spot does not stop the player
	// short of it.
	Player->SetActorLocation(FVector(0.0, 5000.0, 100.0));
	World->Step(2);
	ASSERT_NE(Point->GetLastSpawnedActor(), nullptr);

	Manager->DelayBetweenSpawns = 0.1f;
	// In, out and in again with no step between them gives two entries before the manager can
	// serve anything. The second has to find the first request still pending and add nothing.
	Player->SetActorLocation(FVector(2000.0, 5000.0, 100.0));
	Player->SetActorLocation(FVector(2000.0, 9000.0, 100.0));
	Player->SetActorLocation(FVector(2000.0, 5000.0, 100.0));
	EXPECT_TRUE(Point->IsDespawnRequestPending());
	EXPECT_EQ(Manager->GetNumPendingDespawns(), 1) << "two entries in one frame queue one despawn";
	World->Step();
	EXPECT_EQ(Point->GetLastSpawnedActor(), nullptr);
	EXPECT_EQ(Listener->Count(TEXT("despawned")), 1);
}

// A save taken with the pawn out, or after a pawn dead at its despawn, is loaded.
TEST_F(FSpawnPointComponentTest, ALoadSpawnsThePawnAgainAndMayForgetItsDeath)
{
	// bForgetDeath is handed to bShouldSpawnIfDestroyedBeforeSave. The last two fields are the
	// expected results: whether a pawn is out right after the load, and whether a later request
	// yields one.
	struct FCase
	{
		const TCHAR* Name;
		bool bDieFirst;
		bool bForgetDeath;
		bool bSpawnedByLoad;
		bool bSpawnsWhenAsked;
	};
	// The third row separates the two results: forgetting the death does not make the load spawn a
	// pawn, it only lets the next request through. In the second row the death survives the load
	// and that request is refused as well.
	const FCase Cases[] = {
		{TEXT("spawned at the save"), false, false, true, true},
		{TEXT("dead at the save"), true, false, false, false},
		{TEXT("dead at the save, forgotten"), true, true, false, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		USpawnPointComponent* Point = SpawnPointComponent(FTransform(FVector(0.0, 3000.0, 0.0)), [&Case](USpawnPointComponent& Each)
		{
			Each.bSpawnAfterLoad = true;
			Each.bShouldSpawnIfDestroyedBeforeSave = Case.bForgetDeath;
		});
		ASSERT_NE(Point, nullptr);
		Point->SpawnRequest();
		ASpawningTestCharacter* Pawn = Cast<ASpawningTestCharacter>(Point->GetLastSpawnedActor());
		ASSERT_NE(Pawn, nullptr);
		if (Case.bDieFirst)
		{
			Pawn->Health->ForceDeath(FVector::ZeroVector, NAME_None);
			Point->DespawnRequest();
			World->Step();
			ASSERT_TRUE(Point->IsDestroyed());
		}
		State->SaveCreator->RegisterAllSaveableObjects();
		TArray<uint8> Bytes;
		State->SaveCreator->CreateSave(Bytes, nullptr, nullptr, false, false);
		ASSERT_FALSE(Bytes.IsEmpty());
		if (!Case.bDieFirst)
		{
			// The loaded level has no pawn: the save restores the flag, not the pawn.
			Point->DespawnRequest();
			World->Step();
			ASSERT_EQ(Point->GetLastSpawnedActor(), nullptr);
		}
		// The flag is up only around the load, so the next round's new point starts as in an
		// ordinary game.
		State->bLoadSavedGame = true;
		ASSERT_TRUE(State->SaveCreator->LoadSaveData(Bytes));
		State->bLoadSavedGame = false;
		EXPECT_EQ(Point->GetLastSpawnedActor() != nullptr, Case.bSpawnedByLoad);
		EXPECT_FALSE(Point->IsSpawnRequestPending()) << "no request is left hanging";
		// Removes the pawn a load has made, so that the request below has to produce its own. In
		// the two death cases nothing is out and this does nothing.
		Point->DespawnRequest();
		World->Step();
		Point->SpawnRequest();
		EXPECT_EQ(Point->GetLastSpawnedActor() != nullptr, Case.bSpawnsWhenAsked);
		// The point goes before the next round, which saves and loads with a new one at the same
		// place.
		Point->GetOwner()->Destroy();
		World->Step();
	}
}

// Another game state has no spawning manager: requests are ignored and leave no mark behind.
TEST(SpawnersWithoutManager, IgnoreRequests)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// The precondition of the whole test: the typed getter returns null when the game state is of
	// another class, so the spawners have no manager to reach.
	ASSERT_EQ(World.GetWorld()->GetGameState<AMyGameState>(), nullptr);
	ASpawningTestPointHolder* Holder = World.Spawn<ASpawningTestPointHolder>();
	ASpawnPoint* Point = World.Spawn<ASpawnPoint>();
	ASSERT_TRUE(Holder && Point);
	Holder->SpawnPoint->SpawnRequest();
	Holder->SpawnPoint->DespawnRequest();
	EXPECT_FALSE(Holder->SpawnPoint->IsSpawnRequestPending());
	EXPECT_FALSE(Holder->SpawnPoint->IsDespawnRequestPending());
	// The point is given a class to spawn, so that a missing class cannot be what makes the
	// request fail.
	Point->SetAICharacterClass(ASpawningTestCharacter::StaticClass());
	EXPECT_FALSE(Point->QueueSpawnRequest());
	EXPECT_FALSE(Point->IsSpawnRequestPending());
	World.Step(2);
	EXPECT_EQ(Holder->SpawnPoint->GetLastSpawnedActor(), nullptr);
}
}
