// The actor-side lifecycle of one spawned actor with components, in the engine's order, from
// construction to destruction; deferred spawning; a destroy asked for during BeginPlay.

#include "ActorTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

// Gives each test a fresh world and an empty event log. Test actors and their components write
// their lifecycle steps to the static FActorTestLog; StoryOf filters it down to one actor, and
// Prefixed builds the expected list to compare with. Since the log is shared, a test resets it
// between phases to look at one phase alone.
class ActorLifecycleTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		FActorTestLog::Reset();
	}

	void TearDown() override { World.Reset(); }

	// The log entries of the actor and its two logging components.
	static TArray<FString> StoryOf(const AActor* Actor)
	{
		return FActorTestLog::For({Actor->GetName(), TEXT("Root"), TEXT("Logic")});
	}

	// Spawned actors get their name at run time, so expected entries use "Actor:" as a
	// placeholder. Mid(5) drops the five letters but keeps the colon: "Actor:BeginPlay" becomes
	// the actor's name followed by ":BeginPlay".
	static TArray<FString> Prefixed(const AActor* Actor, std::initializer_list<const TCHAR*> Entries)
	{
		TArray<FString> Result;
		for (const TCHAR* Entry : Entries)
		{
			const FString Text(Entry);
			// Entries naming a component keep their name; "Actor:" stands for the actor.
			Result.Add(Text.StartsWith(TEXT("Actor:")) ? Actor->GetName() + Text.Mid(5) : Text);
		}
		return Result;
	}

	// Returns the actor before its construction has finished; the caller has to call
	// FinishSpawning to get it registered and begin play.
	AActorTestActor* GetWorldSpawnDeferred(const FTransform& Transform)
	{
		return World->GetWorld()->SpawnActorDeferred<AActorTestActor>(AActorTestActor::StaticClass(), Transform);
	}

	TUniquePtr<FTestWorld> World;
};

TEST_F(ActorLifecycleTest, SpawnAndDestroyRunEveryStepInOrder)
{
	AActorTestActor* Actor = World->Spawn<AActorTestActor>();
	ASSERT_TRUE(Actor);
	// The whole array is compared, so an extra, missing or swapped step fails. Components register
	// only after OnConstruction, and the actor's BeginPlay entry precedes those of its components.
	EXPECT_EQ(StoryOf(Actor), Prefixed(Actor, {
		TEXT("Logic:PostInitProperties"),
		TEXT("Actor:PostInitProperties"),
		TEXT("Actor:PostActorCreated"),
		TEXT("Actor:OnConstruction"),
		TEXT("Root:OnRegister"),
		TEXT("Logic:OnRegister"),
		TEXT("Actor:PreInitializeComponents"),
		TEXT("Logic:InitializeComponent"),
		TEXT("Actor:PostInitializeComponents"),
		TEXT("Actor:BeginPlay"),
		TEXT("Root:BeginPlay"),
		TEXT("Logic:BeginPlay"),
	}));
	EXPECT_TRUE(Actor->IsActorInitialized());
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_TRUE(Actor->Root->IsRegistered() && Actor->Trigger->IsRegistered());
	EXPECT_TRUE(Actor->Logic->HasBeenInitialized());
	EXPECT_FALSE(Actor->Root->HasBeenInitialized()) << "only components that ask are initialised";

	// Drops the spawn entries so that the next story holds the teardown alone.
	FActorTestLog::Reset();
	ASSERT_TRUE(Actor->Destroy());
	// Play ends and components are uninitialised before Destroyed; unregistering comes after it
	// and runs Logic before Root, the reverse of registration.
	EXPECT_EQ(StoryOf(Actor), Prefixed(Actor, {
		TEXT("Actor:EndPlay"),
		TEXT("Root:EndPlay"),
		TEXT("Logic:EndPlay"),
		TEXT("Logic:UninitializeComponent"),
		TEXT("Actor:Destroyed"),
		TEXT("Logic:OnUnregister"),
		TEXT("Root:OnUnregister"),
		TEXT("Root:OnComponentDestroyed"),
		TEXT("Logic:OnComponentDestroyed"),
	}));
	// The actor can still be read after Destroy, because its memory is released only by garbage
	// collection.
	EXPECT_EQ(Actor->LastEndPlayReason, EEndPlayReason::Destroyed);
	EXPECT_TRUE(Actor->Logic->bLastDestroyingHierarchy);
	EXPECT_TRUE(Actor->IsActorBeingDestroyed());
	EXPECT_FALSE(Actor->HasActorBegunPlay());
	EXPECT_FALSE(Actor->Mesh->IsRegistered());

	// A second destroy is a no-op that still reports the actor as going.
	FActorTestLog::Reset();
	EXPECT_TRUE(Actor->Destroy());
	EXPECT_TRUE(FActorTestLog::Get().IsEmpty());
}

TEST_F(ActorLifecycleTest, DeferredSpawnWaitsAndFinishesAtTheNewTransform)
{
	const FTransform SpawnTransform(FVector(10.0, 0.0, 0.0));
	AActorTestActor* Actor = GetWorldSpawnDeferred(SpawnTransform);
	ASSERT_TRUE(Actor);
	// PostActorCreated is as far as a deferred spawn gets. OnConstruction and component
	// registration wait for FinishSpawning.
	EXPECT_EQ(StoryOf(Actor).Last(), Actor->GetName() + TEXT(":PostActorCreated"));
	EXPECT_FALSE(Actor->Root->IsRegistered());
	EXPECT_FALSE(Actor->HasFinishedSpawning());
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(10.0, 0.0, 0.0)));

	const FTransform FinalTransform(FRotator(0.0, 90.0, 0.0), FVector(0.0, 200.0, 0.0));
	// The final transform replaces the spawn transform and is not added to it: the actor ends at
	// (0, 200, 0), not (10, 200, 0).
	Actor->FinishSpawning(FinalTransform);
	EXPECT_TRUE(Actor->HasFinishedSpawning());
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(0.0, 200.0, 0.0), 1.e-6));
	EXPECT_NEAR(Actor->GetActorRotation().Yaw, 90.0, 1.e-6);
	EXPECT_EQ(StoryOf(Actor).Last(), TEXT("Logic:BeginPlay"));

	// Finishing twice does nothing.
	FActorTestLog::Reset();
	// Identity differs from the current transform, so applying it a second time would show as a
	// move to the origin.
	Actor->FinishSpawning(FTransform::Identity);
	EXPECT_TRUE(FActorTestLog::Get().IsEmpty());
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(0.0, 200.0, 0.0), 1.e-6));
}

TEST_F(ActorLifecycleTest, DestroyDuringBeginPlayWaitsUntilBeginPlayIsOver)
{
	AActorTestActor* Actor = GetWorldSpawnDeferred(FTransform::Identity);
	ASSERT_TRUE(Actor);
	bool bAliveRightAfterDestroy = false;
	// The callback has to be set before FinishSpawning, which runs BeginPlay; this is why the
	// spawn is deferred. It runs within that call, so capturing the local by reference is fine.
	Actor->OnBeginPlay = [&bAliveRightAfterDestroy](AActorTestActor* Self) {
		// Destroy reports success although the actual destruction is put off until BeginPlay has
		// finished.
		EXPECT_TRUE(Self->Destroy());
		bAliveRightAfterDestroy = IsValid(Self) && !Self->IsActorBeingDestroyed();
	};
	Actor->FinishSpawning(FTransform::Identity);

	EXPECT_TRUE(bAliveRightAfterDestroy);
	EXPECT_TRUE(Actor->IsActorBeingDestroyed());
	const TArray<FString> Story = StoryOf(Actor);
	const int32 BeginIndex = Story.Find(TEXT("Logic:BeginPlay"));
	const int32 EndIndex = Story.Find(Actor->GetName() + TEXT(":EndPlay"));
	// INDEX_NONE is -1, so without this check a missing BeginPlay entry would let any found
	// EndPlay index pass the comparison below.
	ASSERT_NE(BeginIndex, INDEX_NONE);
	EXPECT_GT(EndIndex, BeginIndex) << "the components began play before the actor ended it";
}

TEST_F(ActorLifecycleTest, OwnerInstigatorAndTags)
{
	AActorTestPlainActor* Boss = World->Spawn<AActorTestPlainActor>();
	FActorSpawnParameters Params;
	Params.Owner = Boss;
	AActorTestPlainActor* Minion = World->Spawn<AActorTestPlainActor>(AActorTestPlainActor::StaticClass(), FTransform::Identity, Params);
	ASSERT_TRUE(Boss && Minion);
	EXPECT_EQ(Minion->GetOwner(), Boss);
	EXPECT_EQ(Boss->GetChildren(), TArray<AActor*>({Minion}));
	EXPECT_TRUE(Minion->IsOwnedBy(Boss));
	// The ownership test starts at the actor itself, so an actor counts as owned by itself.
	EXPECT_TRUE(Minion->IsOwnedBy(Minion));

	// An ownership loop is refused.
	Boss->SetOwner(Minion);
	// Minion is already owned by Boss, so the call is ignored and Boss keeps having no owner.
	EXPECT_EQ(Boss->GetOwner(), nullptr);

	Minion->SetOwner(nullptr);
	// Clearing the owner also takes the actor out of the former owner's child list.
	EXPECT_TRUE(Boss->GetChildren().IsEmpty());
	EXPECT_EQ(Minion->GetInstigator(), nullptr);
	EXPECT_EQ(Minion->GetInstigatorController(), nullptr);

	Minion->Tags.Add(TEXT("Enemy"));
	EXPECT_TRUE(Minion->ActorHasTag(TEXT("Enemy")));
	EXPECT_FALSE(Minion->ActorHasTag(TEXT("Ally")));
	EXPECT_FALSE(Minion->ActorHasTag(NAME_None));
	EXPECT_TRUE(Minion->CanBeDamaged());
	Minion->SetCanBeDamaged(false);
	EXPECT_FALSE(Minion->CanBeDamaged());
}
