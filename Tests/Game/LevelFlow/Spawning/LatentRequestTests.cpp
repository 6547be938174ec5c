// Level scripts' latent requests against spawners: acting within Activate on a live pawn or after
// the spawn on a new one, spawn and despawn requests firing on the spawner's completion events,
// silent releases for spawners that cannot serve them, and the teleport, waypoint and
// weapon-switch actions.

#include "LatentRequestTestTypes.h"
#include "SpawningWorld.h"

#include "AI/AISpawnerActionRequestSubsystem.h"
#include "AI/BaseAIController.h"
#include "AI/AIWaypoint.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Engine/GameInstance.h"
#include "LevelFlow/AsyncRequestDespawn.h"
#include "LevelFlow/AsyncRequestSpawn.h"
#include "LevelFlow/AsyncRequestTeleport.h"
#include "LevelFlow/AsyncRequestWaypoint.h"
#include "LevelFlow/AsyncRequestWeaponSwitch.h"
#include "Weapons/Weapon.h"

// Adds one spawn point and one output pin to the spawning fixture. The pin counts for every
// request a test starts, so the expected counts are running totals unless a test sets the count
// back.
class FLatentRequestTest : public FSpawningTest
{
protected:
	void SetUp() override
	{
		FSpawningTest::SetUp();
		// A fatal failure in the base SetUp only returns from that function, so it is checked here
		// before the world is used.
		if (HasFatalFailure())
		{
			return;
		}
		Pin = NewObject<ULatentRequestPin>();
		// Rooted because the fixture holds the pin by a raw pointer, which does not keep it from
		// garbage collection.
		Pin->AddToRoot();
		Point = SpawnPointComponent(FTransform(FVector(200.0, 0.0, 0.0)), [](USpawnPointComponent& Each)
		{
			Each.SpawnActorClass = ASpawningTestCharacter::StaticClass();
		});
		ASSERT_NE(Point, nullptr);
	}

	void TearDown() override
	{
		// TearDown also runs after a failed SetUp, in which case the pin may never have been made.
		if (Pin)
		{
			Pin->RemoveFromRoot();
		}
		FSpawningTest::TearDown();
	}

	// Binds the pin and activates the request, as the engine does after the factory.
	template<class T>
	T* Start(T* Request)
	{
		// Bound before Activate, since a request that can act at once fires within that call and a
		// later binding would miss it. The returned request may therefore already be finished and
		// marked as garbage.
		Request->RequestCompleted.AddDynamic(Pin, &ULatentRequestPin::Fired);
		Request->Activate();
		return Request;
	}

	// A waiting request is kept alive by its registration with the game instance; once it has
	// dropped out of there, it has let go.
	bool IsKeptByTheGameInstance(const UObject* Request) const
	{
		return World->GetWorld()->GetGameInstance()->IsReferencedObject(Request);
	}

	// Runs the spawning manager until the point holds a pawn (or a second has gone by).
	AActor* StepUntilSpawned()
	{
		// The limit of 60 frames keeps a spawn that never comes from hanging the test; the result
		// is then null and the caller asserts on it.
		for (int32 Frame = 0; Frame < 60 && !Point->GetLastSpawnedActor(); ++Frame)
		{
			World->Step();
		}
		return Point->GetLastSpawnedActor();
	}

	AActor* Spawner() const { return Point->GetOwner(); }

	ULatentRequestPin* Pin = nullptr;
	USpawnPointComponent* Point = nullptr;
};

TEST_F(FLatentRequestTest, AWaypointRequestActsOnTheLivePawnWithinActivate)
{
	// SpawnActor gives the pawn at once, without the manager. No frame is stepped in this test, so
	// the pin can only have fired inside Activate.
	APawn* Pawn = Cast<APawn>(Point->SpawnActor());
	ASSERT_NE(Pawn, nullptr);
	ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
	ASSERT_NE(Controller, nullptr);
	AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>();

	UAsyncRequestWaypoint* Request = Start(UAsyncRequestWaypoint::RequestWaypoint(World->GetWorld(), Spawner(), Waypoint, false, true, EStance::SAFE, EAIAttitude::READY));
	EXPECT_EQ(Pin->Count, 1);
	EXPECT_EQ(Controller->GetRequestedWaypoint(), Waypoint);
	EXPECT_TRUE(Request->IsRequestEnded());
	EXPECT_FALSE(IsKeptByTheGameInstance(Request));
	EXPECT_TRUE(Request->IsGarbage());
}

TEST_F(FLatentRequestTest, AWaypointRequestBeforeTheSpawnActsOnTheNewPawn)
{
	struct FCase
	{
		bool bBackground;
	};
	for (const FCase Case : {FCase{false}, FCase{true}})
	{
		// The second round would otherwise start from the first round's count of 1.
		Pin->Count = 0;
		AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>();
		UAsyncRequestWaypoint* Request = Start(UAsyncRequestWaypoint::RequestWaypoint(World->GetWorld(), Spawner(), Waypoint, Case.bBackground, false, EStance::DEFAULT,
			EAIAttitude::DEFAULT));
		EXPECT_EQ(Pin->Count, 0) << Case.bBackground;
		EXPECT_TRUE(IsKeptByTheGameInstance(Request));
		// This holds in the second round too, so the first round's request must have left the
		// subsystem.
		EXPECT_EQ(World->GetWorld()->GetSubsystem<UAISpawnerActionRequestSubsystem>()->GetNumPendingRequests(), 1);

		// This request goes through the manager, so the pawn may appear some frames later; the
		// waiting waypoint request must have acted by the time the pawn is found.
		Point->SpawnRequest();
		APawn* Pawn = Cast<APawn>(StepUntilSpawned());
		ASSERT_NE(Pawn, nullptr);
		EXPECT_EQ(Pin->Count, 1) << Case.bBackground;
		ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
		ASSERT_NE(Controller, nullptr);
		if (Case.bBackground)
		{
			// A background waypoint is seen in the AI parameters alone; the controller must not
			// have it as its requested waypoint.
			const UAIComponent* AI = Pawn->FindComponentByClass<UAIComponent>();
			ASSERT_NE(AI, nullptr);
			EXPECT_EQ(AI->AIParams.WaypointSystem, EWaypointSystem::PREDEFINED_BACKGROUD);
			EXPECT_EQ(Controller->GetRequestedWaypoint(), nullptr) << "not in the foreground";
		}
		else
		{
			EXPECT_EQ(Controller->GetRequestedWaypoint(), Waypoint);
		}
		EXPECT_FALSE(IsKeptByTheGameInstance(Request));

		// The point has to be empty before the next round, or the next request would act at once
		// on the old pawn instead of waiting.
		Point->DespawnRequest();
		for (int32 Frame = 0; Frame < 60 && Point->GetLastSpawnedActor(); ++Frame)
		{
			World->Step();
		}
		ASSERT_EQ(Point->GetLastSpawnedActor(), nullptr);
	}
}

TEST_F(FLatentRequestTest, SpawnRequestsFireWhenTheSpawnerCompletes)
{
	// Neither request finds a pawn, so both wait on the same spawner; one spawn then answers the
	// two of them.
	UAsyncRequestSpawn* First = Start(UAsyncRequestSpawn::RequestSpawn(World->GetWorld(), Spawner()));
	UAsyncRequestSpawn* Second = Start(UAsyncRequestSpawn::RequestSpawn(World->GetWorld(), Spawner()));
	EXPECT_EQ(Pin->Count, 0);
	EXPECT_TRUE(IsKeptByTheGameInstance(First) && IsKeptByTheGameInstance(Second));
	ASSERT_NE(StepUntilSpawned(), nullptr);
	EXPECT_EQ(Pin->Count, 2) << "both on the one OnSpawnCompleted";
	EXPECT_EQ(Listener->Count(TEXT("spawned")), 1);
	// A binding left behind would fire the pin again at the spawner's next completion.
	EXPECT_FALSE(Point->OnSpawnCompleted.IsAlreadyBound(First, &UAsyncRequestSpawn::SpawnCompleted));

	// Already spawned, or the pawn killed: at once, nothing spawned.
	Start(UAsyncRequestSpawn::RequestSpawn(World->GetWorld(), Spawner()));
	EXPECT_EQ(Pin->Count, 3);
	EXPECT_EQ(Listener->Count(TEXT("spawned")), 1);
}

TEST_F(FLatentRequestTest, ADespawnRequestFiresAtOnceWithoutAPawnElseAfterTheDespawn)
{
	// With nothing to despawn, the request completes inside Activate.
	Start(UAsyncRequestDespawn::RequestDespawn(World->GetWorld(), Spawner()));
	EXPECT_EQ(Pin->Count, 1);

	ASSERT_NE(Point->SpawnActor(), nullptr);
	UAsyncRequestDespawn* Request = Start(UAsyncRequestDespawn::RequestDespawn(World->GetWorld(), Spawner()));
	EXPECT_EQ(Pin->Count, 1);
	EXPECT_TRUE(IsKeptByTheGameInstance(Request));
	// Waits on the pin, not on the pawn, so the checks after the loop show that the pawn is
	// already gone when the request fires.
	for (int32 Frame = 0; Frame < 60 && Pin->Count == 1; ++Frame)
	{
		World->Step();
	}
	EXPECT_EQ(Pin->Count, 2);
	EXPECT_EQ(Point->GetLastSpawnedActor(), nullptr);
	EXPECT_EQ(Listener->Count(TEXT("despawned")), 1);
}

TEST_F(FLatentRequestTest, RequestsASpawnerCannotServeAreLetGoSilently)
{
	AActor* Bare = World->Spawn<AActor>();
	AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>();
	// Marks the pawn as killed although none was spawned, which leaves the point unable to serve
	// the teleport and waypoint requests below.
	Point->bDestroyed = true;
	// The factories only build the requests; each one is activated in the loop below. Bare has no
	// spawner component, and the weapon switch gets no spawner at all.
	TArray<UAsyncActionRequest*> Requests = {
		UAsyncRequestSpawn::RequestSpawn(World->GetWorld(), Bare),
		UAsyncRequestDespawn::RequestDespawn(World->GetWorld(), Bare),
		UAsyncRequestTeleport::RequestTeleport(World->GetWorld(), Bare, Waypoint, false),
		UAsyncRequestTeleport::RequestTeleport(World->GetWorld(), Spawner(), Waypoint, false),
		UAsyncRequestWaypoint::RequestWaypoint(World->GetWorld(), Spawner(), Waypoint, false, true, EStance::DEFAULT, EAIAttitude::DEFAULT),
		UAsyncRequestWeaponSwitch::RequestWeaponSwitch(World->GetWorld(), nullptr, nullptr),
	};
	// Start is used here with the base class, so binding and activation go through what all the
	// requests share.
	for (UAsyncActionRequest* Request : Requests)
	{
		Start(Request);
		EXPECT_FALSE(IsKeptByTheGameInstance(Request)) << *Request->GetClass()->GetName();
		EXPECT_TRUE(Request->IsGarbage()) << *Request->GetClass()->GetName();
	}
	// Letting go is not completing: none of the six may run the script's output pin.
	EXPECT_EQ(Pin->Count, 0);
	EXPECT_EQ(World->GetWorld()->GetSubsystem<UAISpawnerActionRequestSubsystem>()->GetNumPendingRequests(), 0);

	// The spawn request of a spawner whose pawn was killed completes without spawning.
	Start(UAsyncRequestSpawn::RequestSpawn(World->GetWorld(), Spawner()));
	EXPECT_EQ(Pin->Count, 1);
	EXPECT_EQ(Point->GetLastSpawnedActor(), nullptr);
}

TEST_F(FLatentRequestTest, TeleportAndWeaponSwitchActOnThePawnOrCompleteWithoutActing)
{
	APawn* Pawn = Cast<APawn>(Point->SpawnActor());
	ASSERT_NE(Pawn, nullptr);
	ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
	ASSERT_NE(Controller, nullptr);
	AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>();
	Controller->SetRequestedWaypoint(Waypoint);
	AActor* Target = World->Spawn<AActor>();
	// A plain actor has no root component, and without one it could not take the location set
	// next.
	Target->SetRootComponent(NewObject<USceneComponent>(Target));
	Target->SetActorLocationAndRotation(FVector(900.0, -300.0, 150.0), FRotator(0.0, 45.0, 0.0));

	// A teleport without a target still completes, so the script waiting on it goes on.
	Start(UAsyncRequestTeleport::RequestTeleport(World->GetWorld(), Spawner(), nullptr, true));
	EXPECT_EQ(Pin->Count, 1);
	EXPECT_FALSE(Pawn->GetActorLocation().Equals(Target->GetActorLocation(), 1.0)) << "no target: no move";

	Start(UAsyncRequestTeleport::RequestTeleport(World->GetWorld(), Spawner(), Target, false));
	EXPECT_EQ(Pin->Count, 2);
	// The pawn takes over both location and yaw from the target.
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(Target->GetActorLocation(), 0.1)) << *Pawn->GetActorLocation().ToString();
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 45.0, 0.01);

	// A switch on a pawn without weapons completes; with a weapon component it switches.
	AWeapon* Weapon = World->Spawn<AWeapon>();
	Start(UAsyncRequestWeaponSwitch::RequestWeaponSwitch(World->GetWorld(), Spawner(), Weapon));
	EXPECT_EQ(Pin->Count, 3);
	// The component is added to the living pawn, so the same kind of request that found no weapons
	// above now finds some.
	UWeaponComponent* Weapons = NewObject<UWeaponComponent>(Pawn);
	Weapons->RegisterComponent();
	Start(UAsyncRequestWeaponSwitch::RequestWeaponSwitch(World->GetWorld(), Spawner(), Weapon));
	EXPECT_EQ(Pin->Count, 4);
	EXPECT_EQ(Weapons->WeaponToSwitchTo.Get(), Weapon);
}
