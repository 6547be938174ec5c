// The spawning development map played in a test world: the walk into the squad trigger spawns the
// squad in sub-groups in one frame and starts the reinforcements, whose passes bring four pawns
// and whose lifetime removes them; the walk into the leave trigger despawns the squad one a frame.

#include "SpawningTestTypes.h"
#include "TestWorld.h"

#include "EngineUtils.h"
#include "LevelFlow/SpawnGroup.h"
#include "LevelFlow/SpawnGroupComponent.h"
#include "LevelFlow/SpawnPoint.h"

#include <gtest/gtest.h>

namespace DevSpawningMapTestsPrivate
{
// Returns the first actor of class T whose object name equals Name, or null when there is none, so
// callers assert on the result. FString's == ignores case.
template<class T>
T* FindNamed(UWorld* World, const TCHAR* Name)
{
	for (TActorIterator<T> It(World); It; ++It)
	{
		if (It->GetName() == Name)
		{
			return *It;
		}
	}
	return nullptr;
}

TEST(DevSpawningMap, TheWalkSpawnsTheSquadAndTheReinforcementsComeAndGo)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevSpawning");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AActor* Squad = FindNamed<AActor>(World.GetWorld(), TEXT("SquadSpawner"));
	ASpawnGroup* Reinforcements = FindNamed<ASpawnGroup>(World.GetWorld(), TEXT("Reinforcements"));
	ASSERT_TRUE(Squad && Reinforcements);
	USpawnGroupComponent* SquadGroup = Squad->FindComponentByClass<USpawnGroupComponent>();
	ASSERT_NE(SquadGroup, nullptr);
	EXPECT_EQ(Reinforcements->GetNumSpawnPoints(), 2);
	USpawningTestListener* Listener = NewObject<USpawningTestListener>();
	// Nothing the garbage collector follows refers to the listener, so it is rooted while the
	// world runs and unrooted at the end.
	Listener->AddToRoot();
	Listener->TestWorld = &World;
	// Both bindings come before the first advance, as events raised earlier would be missing from
	// the list.
	Listener->BindComponent(SquadGroup);
	Reinforcements->OnPawnSpawned.AddDynamic(Listener, &USpawningTestListener::OnGroupPawnSpawned);

	World.AdvanceSeconds(4.5);
	const TArray<AActor*> Soldiers = Listener->Actors(TEXT("spawned"));
	ASSERT_EQ(Soldiers.Num(), 5);
	TArray<FName> Tags;
	for (const FSpawningTestEvent& Event : Listener->Events)
	{
		if (Event.Name == TEXT("spawned"))
		{
			// Comparing each spawn with the frame of the first recorded event shows that all five
			// came in one frame.
			EXPECT_EQ(Event.Frame, Listener->Events[0].Frame);
			Tags.Add(Event.Actor->Tags.Last());
		}
	}
	// Tags stand in spawn order: pawns 0 to 2 fill the first sub-group, and pawns 3 and 4 begin
	// the second.
	EXPECT_EQ(Tags, TArray<FName>({TEXT("GROUP_Squad0"), TEXT("GROUP_Squad0"), TEXT("GROUP_Squad0"), TEXT("GROUP_Squad1"), TEXT("GROUP_Squad1")}));
	EXPECT_TRUE(Reinforcements->bIsSpawning);

	World.AdvanceSeconds(1.5);
	EXPECT_EQ(Listener->Count(TEXT("despawned")), 5);
	EXPECT_EQ(SquadGroup->GetSpawnedActorsCount(), 0);
	TArray<int32> DespawnFrames;
	for (const FSpawningTestEvent& Event : Listener->Events)
	{
		if (Event.Name == TEXT("despawned"))
		{
			DespawnFrames.Add(Event.Frame);
		}
	}
	// Starts at 1 because each despawn is compared with the one before: five despawns beginning in
	// frame n must end in frame n + 4.
	for (int32 Index = 1; Index < DespawnFrames.Num(); ++Index)
	{
		EXPECT_EQ(DespawnFrames[Index], DespawnFrames[Index - 1] + 1) << "one a frame";
	}

	// The reinforcements' tags are read before the next advance, because the group's lifetime ends
	// during it and removes the pawns.
	const TArray<AActor*> Arrived = Listener->Actors(TEXT("group spawned"));
	EXPECT_EQ(Arrived.Num(), 4);
	for (const AActor* Pawn : Arrived)
	{
		EXPECT_TRUE(Pawn->ActorHasTag(TEXT("Reinforcement")) && Pawn->ActorHasTag(TEXT("SPChild")));
	}
	World.AdvanceSeconds(3.0);
	EXPECT_FALSE(Reinforcements->bIsSpawning) << "its lifetime is over";
	EXPECT_TRUE(Reinforcements->GetSpawnedPawns().IsEmpty());
	Listener->RemoveFromRoot();
}
}
