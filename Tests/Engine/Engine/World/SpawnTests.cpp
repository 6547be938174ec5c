// Spawning (plain, named, deferred, refused) and destroying actors; pending kill and end-of-frame removal.

#include "WorldTestTypes.h"

#include "EngineUtils.h"
#include "Engine/Level.h"
#include "GameFramework/WorldSettings.h"
#include "Logging/ScopedLogCapture.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

namespace SpawnTestsPrivate
{
// Builds spawn parameters that ask for a fixed name, so a test can compare names and log entries
// with literal text. With the default mode a name that is already taken makes the spawn fail
// instead of getting a unique one, as the Crate cases below show.
FActorSpawnParameters Named(const TCHAR* Name, FActorSpawnParameters::ESpawnActorNameMode Mode = FActorSpawnParameters::ESpawnActorNameMode::Required_Fatal)
{
	FActorSpawnParameters Params;
	Params.Name = FName(Name);
	Params.NameMode = Mode;
	return Params;
}
}

class WorldSpawnTest : public ::testing::Test
{
protected:
	// The log is static and shared by all tests, so entries left by an earlier test would break
	// the comparisons of the whole log below.
	void SetUp() override { FWorldTestLog::Reset(); }
};

TEST_F(WorldSpawnTest, SpawnPlacesTheActorInTheCurrentLevelWithItsTransformAndOwners)
{
	FHandBuiltWorld World;
	AWorldTestActor* Owner = World.Spawn<AWorldTestActor>();
	ASSERT_NE(Owner, nullptr);

	FActorSpawnParameters Params;
	Params.Owner = Owner;
	const FVector Location(100.f, -20.f, 5.f);
	const FRotator Rotation(0.f, 90.f, 0.f);
	AActor* Actor = World->SpawnActor(AWorldTestActor::StaticClass(), &Location, &Rotation, Params);
	ASSERT_NE(Actor, nullptr);

	// The actor's outer is the level, not the world; GetWorld still has to find the world from
	// there.
	EXPECT_EQ(Actor->GetOuter(), World->PersistentLevel);
	EXPECT_EQ(Actor->GetWorld(), World.Get());
	EXPECT_TRUE(World->PersistentLevel->Actors.Contains(Actor));
	EXPECT_EQ(Actor->GetOwner(), Owner);
	EXPECT_TRUE(Actor->GetActorLocation().Equals(Location));
	EXPECT_NEAR(Actor->GetActorRotation().Yaw, 90.f, 1.e-3f);
	// Default names are "<Class>_<N>", unique in the level.
	EXPECT_TRUE(Actor->GetName().StartsWith(TEXT("WorldTestActor_")));
	// Both actors were spawned unnamed from the same class, so they share the prefix and only the
	// number can tell them apart.
	EXPECT_NE(Actor->GetName(), Owner->GetName());
	EXPECT_FALSE(Actor->HasAnyFlags(RF_Transient));
}

TEST_F(WorldSpawnTest, NameModesDecideWhatATakenNameDoes)
{
	using ENameMode = FActorSpawnParameters::ESpawnActorNameMode;
	FHandBuiltWorld World;
	AWorldTestActor* First = World.Spawn<AWorldTestActor>(SpawnTestsPrivate::Named(TEXT("Crate")));
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->GetName(), TEXT("Crate"));

	struct FCase
	{
		ENameMode Mode;
		bool bSpawns;
	};
	const FCase Cases[] = {
		{ENameMode::Required_Fatal, false},
		{ENameMode::Required_ErrorAndReturnNull, false},
		{ENameMode::Required_ReturnNull, false},
		{ENameMode::Requested, true},
	};
	// First holds the name Crate through every pass, so each mode meets the same clash. Only
	// Requested treats the name as a wish and spawns under another one; the three Required modes
	// give null.
	for (const FCase& Case : Cases)
	{
		FScopedLogCapture Capture;
		AWorldTestActor* Second = World.Spawn<AWorldTestActor>(SpawnTestsPrivate::Named(TEXT("Crate"), Case.Mode));
		// The mode is streamed as a number so that a failure says which row broke.
		EXPECT_EQ(Second != nullptr, Case.bSpawns) << int32(Case.Mode);
		if (Second)
		{
			EXPECT_NE(Second->GetName(), TEXT("Crate"));
		}
	}
	// Looking the name up in the level must still give First: neither the refusals nor the renamed
	// spawn may replace the object that had the name.
	EXPECT_EQ(FindObjectFast<AActor>(World->PersistentLevel, FName(TEXT("Crate"))), First);
}

TEST_F(WorldSpawnTest, RefusedSpawnsReturnNull)
{
	FHandBuiltWorld World;
	AWorldTestChildActor* ChildTemplate = World.Spawn<AWorldTestChildActor>();
	ASSERT_NE(ChildTemplate, nullptr);
	// Counted after the template is spawned, because the template is itself an actor in this
	// world. The refused spawns must then leave the number exactly as it is.
	const int32 ActorsBefore = World->GetActorCount();

	FScopedLogCapture Capture;
	// Three classes are refused: none at all, one that is not an actor, and an abstract one. The
	// null location and rotation are not the reason, since the bNoFail call further down passes
	// them too and succeeds.
	EXPECT_EQ(World->SpawnActor(nullptr, nullptr, nullptr), nullptr);
	EXPECT_EQ(World->SpawnActor(UObject::StaticClass(), nullptr, nullptr), nullptr);
	EXPECT_EQ(World->SpawnActor(AWorldTestAbstractActor::StaticClass(), nullptr, nullptr), nullptr);

	FActorSpawnParameters WrongTemplate;
	// The template is an AWorldTestChildActor while the class asked for is AWorldTestActor; that
	// mismatch is what gets the spawn refused.
	WrongTemplate.Template = ChildTemplate;
	EXPECT_EQ(World->SpawnActor(AWorldTestActor::StaticClass(), nullptr, nullptr, WrongTemplate), nullptr);
	EXPECT_EQ(World->GetActorCount(), ActorsBefore);

	// bNoFail spawns anyway (from the class default).
	WrongTemplate.bNoFail = true;
	EXPECT_NE(World->SpawnActor(AWorldTestActor::StaticClass(), nullptr, nullptr, WrongTemplate), nullptr);

	// Has to stay last: once teardown has begun the world takes no new actors, so a spawn placed
	// after this would fail for that reason alone.
	World->BeginTearingDown();
	EXPECT_EQ(World.Spawn<AWorldTestActor>(), nullptr);
}

TEST_F(WorldSpawnTest, TemplateAndFlagsAreCopied)
{
	FHandBuiltWorld World;
	AWorldTestActor* Template = World.Spawn<AWorldTestActor>();
	// Changed on the live actor after its spawn, so the 42 can reach the copy only through the
	// template and not from the class default.
	Template->Marker = 42;

	FActorSpawnParameters Params;
	Params.Template = Template;
	// Added with OR so that the flags the parameters start with are kept.
	Params.ObjectFlags |= RF_Transient;
	AWorldTestActor* Copy = World.Spawn<AWorldTestActor>(Params);
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Copy->Marker, 42);
	EXPECT_TRUE(Copy->HasAnyFlags(RF_Transient));
}

TEST_F(WorldSpawnTest, EveryCollisionMethodSpawnsAndIsKept)
{
	FHandBuiltWorld World;
	const ESpawnActorCollisionHandlingMethod Methods[] = {
		ESpawnActorCollisionHandlingMethod::AlwaysSpawn,
		ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn,
		ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding,
		ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding,
	};
	// Earlier actors stay in the world while the later ones spawn, and no location is given. The
	// test pins that each method is stored on the actor, not how an overlap is resolved.
	for (const ESpawnActorCollisionHandlingMethod Method : Methods)
	{
		FActorSpawnParameters Params;
		Params.SpawnCollisionHandlingOverride = Method;
		AActor* Actor = World.Spawn<AWorldTestActor>(Params);
		ASSERT_NE(Actor, nullptr) << int32(Method);
		EXPECT_EQ(Actor->SpawnCollisionHandlingMethod, Method);
	}
}

TEST_F(WorldSpawnTest, SpawnIntoARunningWorldRunsTheWholeStartUpInOrder)
{
	FHandBuiltWorld World;
	// The world is already running, so this one call goes through all five hooks without a
	// World.Step. The fixed name lets the expected entries be written out in full.
	AWorldTestActor* Actor = World.Spawn<AWorldTestActor>(SpawnTestsPrivate::Named(TEXT("Late")));
	ASSERT_NE(Actor, nullptr);
	const TArray<FString> Expected = {
		TEXT("Late:PostActorCreated"),
		TEXT("Late:OnConstruction"),
		TEXT("Late:PreInitializeComponents"),
		TEXT("Late:PostInitializeComponents"),
		TEXT("Late:BeginPlay"),
	};
	// Compares the whole log, so a hook that runs twice, or an entry from another actor, fails the
	// test as well as a wrong order.
	EXPECT_EQ(FWorldTestLog::Get(), Expected);
	EXPECT_TRUE(Actor->IsActorInitialized());
	EXPECT_TRUE(Actor->HasActorBegunPlay());
}

TEST_F(WorldSpawnTest, ActorsPlacedBeforeStartUpWaitForInitializeAndBeginPlay)
{
	const FString Name = TEXT("WorldSpawnTest_Placed");
	// Made by hand because FHandBuiltWorld hands over a world that has already started, and this
	// test needs the steps before that. It therefore has to destroy the world itself at the end.
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, FName(*Name));
	ASSERT_NE(World, nullptr);
	AActor* Placed = World->SpawnActor<AWorldTestActor>(AWorldTestActor::StaticClass(), FActorSpawnParameters());
	ASSERT_NE(Placed, nullptr);
	const FString Prefix = Placed->GetName() + TEXT(":");
	EXPECT_EQ(FWorldTestLog::Get(), (TArray<FString>{Prefix + TEXT("PostActorCreated"), Prefix + TEXT("OnConstruction")}));

	World->InitWorld();
	// Initializes the actors already in the level but stops short of BeginPlay, which is why the
	// two flags differ below.
	World->InitializeActorsForPlay(FURL(TEXT("/Temp/WorldSpawnTest_Placed")));
	EXPECT_TRUE(World->AreActorsInitialized());
	EXPECT_TRUE(Placed->IsActorInitialized());
	EXPECT_FALSE(Placed->HasActorBegunPlay());

	// Begins play through the world settings: the world is marked as begun and the waiting actors
	// get their BeginPlay.
	World->GetWorldSettings()->NotifyBeginPlay();
	EXPECT_TRUE(World->HasBegunPlay());
	EXPECT_TRUE(Placed->HasActorBegunPlay());
	// NamesWith keeps only the entries of one event and returns the actor names, so this also
	// proves that BeginPlay ran once and for no other logging actor.
	EXPECT_EQ(FWorldTestLog::NamesWith(TEXT("BeginPlay")), TArray<FString>{Placed->GetName()});

	World->DestroyWorld(false);
	CollectGarbage();
}

TEST_F(WorldSpawnTest, DeferredSpawnWaitsForFinishSpawning)
{
	FHandBuiltWorld World;
	const FTransform Transform(FRotator::ZeroRotator, FVector(0.f, 0.f, 300.f));
	// Only the first half of the spawn runs here. OnConstruction and everything after it wait,
	// which leaves room to set fields that construction will read.
	AWorldTestActor* Actor = World->SpawnActorDeferred<AWorldTestActor>(AWorldTestActor::StaticClass(), Transform);
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(FWorldTestLog::Get(), TArray<FString>{Actor->GetName() + TEXT(":PostActorCreated")});
	EXPECT_FALSE(Actor->HasActorBegunPlay());

	// Set between the two halves, seen by construction.
	Actor->Marker = 7;
	// Runs construction and, as the world is already playing, carries on through BeginPlay before
	// it returns.
	Actor->FinishSpawning(Transform);
	EXPECT_EQ(Actor->MarkerAtConstruction, 7);
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(0.f, 0.f, 300.f)));

	// A null class spawns nothing.
	EXPECT_EQ(World->SpawnActorDeferred<AWorldTestActor>(nullptr, Transform), nullptr);
}

TEST_F(WorldSpawnTest, DestroyedActorsArePendingKillUntilTheEndOfTheFrame)
{
	FHandBuiltWorld World;
	AWorldTestActor* Doomed = World.Spawn<AWorldTestActor>();
	AWorldTestActor* Survivor = World.Spawn<AWorldTestActor>();
	const int32 CountBefore = World->GetActorCount();

	// Play ends inside this call, but the object itself stays readable, so the test can go on
	// looking at its fields. IsValid already turns false.
	EXPECT_TRUE(World->DestroyActor(Doomed));
	EXPECT_TRUE(Doomed->IsActorBeingDestroyed());
	EXPECT_FALSE(IsValid(Doomed));
	EXPECT_EQ(Doomed->EndPlayCount, 1);
	EXPECT_EQ(Doomed->LastEndPlayReason, EEndPlayReason::Destroyed);
	// Destroying again is a no-op that reports success.
	EXPECT_TRUE(World->DestroyActor(Doomed));
	EXPECT_EQ(Doomed->EndPlayCount, 1);

	// The iterator skips it at once; the level keeps it until the frame ends.
	TArray<AWorldTestActor*> Seen;
	for (AWorldTestActor* Actor : TActorRange<AWorldTestActor>(World.Get()))
	{
		Seen.Add(Actor);
	}
	EXPECT_EQ(Seen, TArray<AWorldTestActor*>{Survivor});
	EXPECT_TRUE(World->PersistentLevel->Actors.Contains(Doomed));
	// The count leaves out actors being destroyed although the array still holds them, so the two
	// disagree until the frame ends.
	EXPECT_EQ(World->GetActorCount(), CountBefore - 1);

	World.Step();
	EXPECT_FALSE(World->PersistentLevel->Actors.Contains(Doomed));
	EXPECT_TRUE(World->PersistentLevel->Actors.Contains(Survivor));
	// Leaving the level's array is not the same as being collected; no garbage collection has run,
	// so the pointer can still be read.
	EXPECT_EQ(Doomed->TickCount, 0);
}

TEST_F(WorldSpawnTest, AnActorDestroyedMidFrameDoesNotTickLaterInThatFrame)
{
	FHandBuiltWorld World;
	AWorldTestActor* Killer = World.Spawn<AWorldTestActor>();
	AWorldTestActor* Victim = World.Spawn<AWorldTestActor>();
	// Moved to a later group so that Killer, left in its default group, is sure to tick first.
	Victim->PrimaryActorTick.TickGroup = TG_PostPhysics;
	Killer->OnNextTick = [Victim](AWorldTestActor* Self) { Self->GetWorld()->DestroyActor(Victim); };

	World.Step();
	EXPECT_EQ(Killer->TickCount, 1);
	EXPECT_EQ(Victim->TickCount, 0);
	EXPECT_FALSE(World->PersistentLevel->Actors.Contains(Victim));
}

TEST_F(WorldSpawnTest, TheNameOfADestroyedActorIsFreeAtOnce)
{
	FHandBuiltWorld World;
	AWorldTestActor* First = World.Spawn<AWorldTestActor>(SpawnTestsPrivate::Named(TEXT("Door")));
	ASSERT_NE(First, nullptr);
	World->DestroyActor(First);
	// No frame runs between the destroy and this spawn, so the name must be released by
	// DestroyActor itself and not by the removal at the end of the frame.
	AWorldTestActor* Second = World.Spawn<AWorldTestActor>(SpawnTestsPrivate::Named(TEXT("Door")));
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(Second->GetName(), TEXT("Door"));
	World.Step();
	// Both actors were spawned as Door, so the removal has to pick out the right object and leave
	// its successor alone.
	EXPECT_TRUE(World->PersistentLevel->Actors.Contains(Second));
	EXPECT_FALSE(World->PersistentLevel->Actors.Contains(First));
}

TEST_F(WorldSpawnTest, TheWorldSettingsOfAGameWorldCannotBeDestroyed)
{
	FHandBuiltWorld World;
	AWorldSettings* WorldSettings = World->GetWorldSettings();
	ASSERT_NE(WorldSettings, nullptr);
	EXPECT_EQ(World->PersistentLevel->Actors[0], WorldSettings);
	// A refusal returns false, unlike destroying an actor twice, which returns true.
	EXPECT_FALSE(World->DestroyActor(WorldSettings));
	EXPECT_TRUE(IsValid(WorldSettings));
}

TEST_F(WorldSpawnTest, ManyDestroysInOneFrameAllLeaveTogether)
{
	FHandBuiltWorld World;
	TArray<AWorldTestActor*> Actors;
	for (int32 Index = 0; Index < 200; ++Index)
	{
		Actors.Add(World.Spawn<AWorldTestActor>());
	}
	// Takes the even indices 0 to 198, which is 100 of the 200. Gaps and survivors alternate, a
	// pattern that would expose a removal that skips the neighbor of an entry it takes out.
	for (int32 Index = 0; Index < Actors.Num(); Index += 2)
	{
		Actors[Index]->Destroy();
	}
	World.Step();
	int32 Remaining = 0;
	for (AWorldTestActor* Actor : TActorRange<AWorldTestActor>(World.Get()))
	{
		// Survivors must have an odd index in the original array. An actor that is not in it gives
		// -1, and -1 % 2 is -1, so that fails too.
		EXPECT_EQ(Actors.IndexOfByKey(Actor) % 2, 1);
		++Remaining;
	}
	EXPECT_EQ(Remaining, 100);
	// World settings + the survivors.
	EXPECT_EQ(World->PersistentLevel->Actors.Num(), 101);
}
