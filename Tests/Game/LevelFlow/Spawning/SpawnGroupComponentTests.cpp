// A spawn group component lays its locations in rings or rows inside its area and out of cutting
// volumes, counts what the area holds (resizing it or warning), tags its pawns by group or
// sub-group, despawns them one a frame and brings them back where they left, in that order.

#include "SpawningWorld.h"

#include "Characters/Components/AI/AIComponent.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/GroupSpawnerCuttingVolume.h"
#include "Logging/OnScreenMessages.h"

namespace SpawnGroupComponentTestsPrivate
{
// The groups of this suite stand here, away from the world origin, and their locations are
// compared as offsets from this point.
const FVector Centre(0.0, 4000.0, 0.0);

// Offsets of the locations from the centre, rounded to whole units and sorted.
TArray<FVector> Offsets(const USpawnGroupComponent& Group)
{
	TArray<FVector> Result;
	for (const FVector& Location : Group.GeneratedSpawnLocations)
	{
		const FVector Offset = Location - Centre;
		// Rounding removes floating point noise, so that the offsets can be compared exactly with
		// whole numbers.
		Result.Add(FVector(FMath::RoundToDouble(Offset.X), FMath::RoundToDouble(Offset.Y), FMath::RoundToDouble(Offset.Z)));
	}
	// Sorting by X and then Y makes the result independent of the order in which the locations
	// were generated.
	Result.Sort([](const FVector& A, const FVector& B) { return A.X != B.X ? A.X < B.X : A.Y < B.Y; });
	return Result;
}

TEST_F(FSpawningTest, LocationsFillRingsFromTheOutsideAndRowsFromTheCorner)
{
	struct FCase
	{
		const TCHAR* Name;
		ESpawnerAreaType Area;
		int32 Requested;
		bool bFill;
		int32 ExpectedCount;
		TArray<double> ExpectedRadii; // circle: distance of each location; empty for rows
	};
	// The capsule radius of 30 gives the numbers. The outer ring lies at 100 - 30 = 70 and is
	// about 440 long, room for seven capsules 60 wide; the next ring lies at 70 - 60 = 10 and
	// holds one, so a filled circle has 7 + 1 = 8. Rows are 60 apart and end at 70, giving -50, 10
	// and 70 each way, 3 * 3 = 9.
	const FCase Cases[] = {
		{TEXT("circle of 100, seven asked"), ESpawnerAreaType::CIRCLE, 7, false, 7, {70, 70, 70, 70, 70, 70, 70}},
		{TEXT("circle of 100, two asked"), ESpawnerAreaType::CIRCLE, 2, false, 2, {70, 70}},
		{TEXT("circle of 100 filled"), ESpawnerAreaType::CIRCLE, 2, true, 8, {10, 70, 70, 70, 70, 70, 70, 70}},
		{TEXT("square of 100, nine asked"), ESpawnerAreaType::RECTANGLE, 9, false, 9, {}},
		{TEXT("square of 100 filled"), ESpawnerAreaType::RECTANGLE, 1, true, 9, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		USpawnGroupComponent* Group = SpawnGroupComponent(FTransform(Centre), [&Case](USpawnGroupComponent& Each)
		{
			Each.AreaType = Case.Area;
			Each.NumberOfActorsRequestedToSpawn = Case.Requested;
			Each.bFillEntireAreaWithPoints = Case.bFill;
		});
		ASSERT_NE(Group, nullptr);
		// The expected radii and offsets all rest on this capsule radius.
		EXPECT_FLOAT_EQ(Group->GetCapsuleRadius(), 30.f);
		ASSERT_EQ(Group->GeneratedSpawnLocations.Num(), Case.ExpectedCount);
		if (Case.Area == ESpawnerAreaType::CIRCLE)
		{
			TArray<double> Radii;
			for (const FVector& Location : Group->GeneratedSpawnLocations)
			{
				Radii.Add(FMath::RoundToDouble((Location - Centre).Size()));
			}
			// The filled case expects its inner location first, while rings are laid from the
			// outside in.
			Radii.Sort();
			EXPECT_EQ(Radii, Case.ExpectedRadii);
		}
		else
		{
			TArray<FVector> Expected;
			// X outside and Y inside produces the same order as the sort in Offsets; comparing
			// arrays depends on order.
			for (const double X : {-50.0, 10.0, 70.0})
			{
				for (const double Y : {-50.0, 10.0, 70.0})
				{
					Expected.Add(FVector(X, Y, 0.0));
				}
			}
			EXPECT_EQ(Offsets(*Group), Expected);
		}
		Group->GetOwner()->Destroy();
	}
}

TEST_F(FSpawningTest, ACuttingVolumeTakesItsLocationsAway)
{
	AGroupSpawnerCuttingVolume* Volume = World->Spawn<AGroupSpawnerCuttingVolume>(AGroupSpawnerCuttingVolume::StaticClass(), FTransform(Centre + FVector(70.0, 0.0, 0.0)));
	ASSERT_NE(Volume, nullptr);
	// The box spans 60 to 80 in X and -10 to 10 in Y from the centre, so it covers the ring's
	// location at (70, 0) and none of its neighbours, the nearest being near (44, 55). It is sized
	// before the group is made, because the group has its locations as soon as it exists.
	Volume->BoxCollision->SetBoxExtent(FVector(10.0, 10.0, 50.0));
	USpawnGroupComponent* Group = SpawnGroupComponent(FTransform(Centre), [](USpawnGroupComponent& Each) { Each.NumberOfActorsRequestedToSpawn = 7; });
	ASSERT_NE(Group, nullptr);
	EXPECT_EQ(Group->GeneratedSpawnLocations.Num(), 6) << "the ring has one location fewer";
	EXPECT_FALSE(Offsets(*Group).Contains(FVector(70.0, 0.0, 0.0)));
}

TEST_F(FSpawningTest, TheAreaIsCountedThenResizedOrWarnedAbout)
{
	struct FCase
	{
		const TCHAR* Name;
		ESpawnerAreaType Area;
		UClass* Class;
		bool bAdjust;
		int32 Requested;
		int32 ExpectedCapacity;
		float ExpectedRadius;
		bool bExpectMessage;
	};
	// The message appears when more is asked than the area holds: 8 of 8 is silent, 10 of 9 is
	// not. A plain pawn has no capsule, so the capacity is 0 and even one is too many. In the
	// resized case the capacity stays 8 beside the new radius of 75, as the count belongs to the
	// area before it was resized.
	const FCase Cases[] = {
		{TEXT("circle holds eight"), ESpawnerAreaType::CIRCLE, ASpawningTestCharacter::StaticClass(), false, 8, 8, 100.f, false},
		{TEXT("square holds nine"), ESpawnerAreaType::RECTANGLE, ASpawningTestCharacter::StaticClass(), false, 10, 9, 100.f, true},
		{TEXT("four resize the circle"), ESpawnerAreaType::CIRCLE, ASpawningTestCharacter::StaticClass(), true, 4, 8, 75.f, false},
		{TEXT("no capsule, no spacing"), ESpawnerAreaType::CIRCLE, APawn::StaticClass(), false, 1, 0, 100.f, true},
	};
	FOnScreenDebugMessages& Messages = FOnScreenDebugMessages::Get();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The message list is shared by everything in the process, so it is emptied to make the
		// count below belong to this case.
		Messages.ClearOnScreenDebugMessages();
		USpawnGroupComponent* Group = SpawnGroupComponent(FTransform(Centre), [&Case](USpawnGroupComponent& Each)
		{
			Each.AreaType = Case.Area;
			Each.SpawnActorClass = Case.Class;
			Each.bAdjustSpawnArea = Case.bAdjust;
			Each.NumberOfActorsRequestedToSpawn = Case.Requested;
		});
		ASSERT_NE(Group, nullptr);
		Group->UpdateDebug();
		EXPECT_EQ(Group->GetMaxActorsInArea(), Case.ExpectedCapacity);
		EXPECT_FLOAT_EQ(Group->SpawnRadius, Case.ExpectedRadius);
		const TArray<FOnScreenDebugMessage> Shown = Messages.GetMessages();
		// An assertion, because the first message is read below.
		ASSERT_EQ(Shown.Num(), Case.bExpectMessage ? 1 : 0);
		if (Case.bExpectMessage)
		{
			EXPECT_EQ(Shown[0].Text, TEXT("Cannot spawn that many actors! Adjust spawner's area."));
			EXPECT_FALSE(Shown[0].HasKey());
			EXPECT_FLOAT_EQ(Shown[0].TimeRemaining, 5.f);
			EXPECT_EQ(Shown[0].DisplayColor, FColor::Red);
		}
		Group->GetOwner()->Destroy();
	}
	// Leaves no message behind for tests that run later.
	Messages.ClearOnScreenDebugMessages();
}

TEST_F(FSpawningTest, ClustersStayWithinTheLocationsThereAre)
{
	AGroupSpawnerCuttingVolume* Volume = World->Spawn<AGroupSpawnerCuttingVolume>(AGroupSpawnerCuttingVolume::StaticClass(), FTransform(Centre + FVector(70.0, 0.0, 0.0)));
	ASSERT_NE(Volume, nullptr);
	Volume->BoxCollision->SetBoxExtent(FVector(10.0, 10.0, 50.0));
	USpawnGroupComponent* Group = SpawnGroupComponent(FTransform(Centre), [](USpawnGroupComponent& Each)
	{
		Each.NumberOfActorsRequestedToSpawn = 8;
		// Keeps the radius at 100, on which the ring numbers depend.
		Each.bAdjustSpawnArea = false;
		Each.MinGroupSize = 2;
		Each.MaxGroupSize = 3;
	});
	ASSERT_NE(Group, nullptr);
	Group->GroupUpIntoSmallerGroups();
	// The area counts eight, the volume leaves seven: every location moved stays near the ring.
	ASSERT_EQ(Group->GeneratedSpawnLocations.Num(), 7);
	for (const FVector& Location : Group->GeneratedSpawnLocations)
	{
		// The limit is the ring's radius plus as much again, measured flat. A location that did
		// not come from the list, such as a zero vector, would be 4000 away from the centre and
		// fail here.
		EXPECT_LT((Location - Centre).Size2D(), 70.0 + 70.0 + 1e-3) << *Location.ToString();
		EXPECT_NEAR(Location.Z, Centre.Z, 1e-6);
	}
}

TEST_F(FSpawningTest, PawnsAreTaggedByGroupOrSubGroup)
{
	Manager->DelayBetweenSpawns = 0.f;
	struct FCase
	{
		const TCHAR* Name;
		bool bOneGroup;
		int32 Amount;
		TArray<FName> Expected;
	};
	// The sub-group number is the pawn's index divided by the sub-group size: 0, 1 and 2 give 0,
	// and 3 gives 1. A size of 0 must not be divided by and leaves all pawns in sub-group 0. One
	// single group drops the number and ignores the size.
	const FCase Cases[] = {
		{TEXT("sub-groups of three"), false, 3, {TEXT("GROUP_P0"), TEXT("GROUP_P0"), TEXT("GROUP_P0"), TEXT("GROUP_P1")}},
		{TEXT("sub-groups of none"), false, 0, {TEXT("GROUP_P0"), TEXT("GROUP_P0"), TEXT("GROUP_P0"), TEXT("GROUP_P0")}},
		{TEXT("one group"), true, 3, {TEXT("GROUP_P"), TEXT("GROUP_P"), TEXT("GROUP_P"), TEXT("GROUP_P")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		USpawnGroupComponent* Group = SpawnGroupComponent(FTransform(Centre), [&Case](USpawnGroupComponent& Each)
		{
			Each.NumberOfActorsRequestedToSpawn = 4;
			Each.NumberOfSpawnsPerSpawnStep = 4;
			Each.bAreAllAgentsInOneGroup = Case.bOneGroup;
			Each.SingleGroupdAgentsAmount = Case.Amount;
			Each.GroupTagPrefix = TEXT("P");
		});
		ASSERT_NE(Group, nullptr);
		// None of the first four calls reports the end, not even the fourth; it takes a further
		// call on the full group.
		for (int32 Step = 0; Step < 4; ++Step)
		{
			EXPECT_EQ(Group->ExecuteSpawnStep(), 0);
		}
		EXPECT_EQ(Group->ExecuteSpawnStep(), 1) << "a full group is finished";
		TArray<FName> Tags;
		for (const TWeakObjectPtr<AActor>& Each : Group->GetSpawnedGroupActors())
		{
			ASSERT_TRUE(Each.IsValid());
			// The group tag is the last one on the pawn, and the AI parameters must carry the same
			// tag.
			Tags.Add(Each->Tags.Last());
			const UAIComponent* AI = Each->FindComponentByClass<UAIComponent>();
			ASSERT_NE(AI, nullptr);
			EXPECT_EQ(AI->AIParams.GroupTag, Each->Tags.Last());
		}
		EXPECT_EQ(Tags, Case.Expected);
		Group->DespawnRequest();
		// Four pawns leaving one a frame are gone within five steps, before the owner is
		// destroyed.
		World->Step(5);
		Group->GetOwner()->Destroy();
	}
}

TEST_F(FSpawningTest, AGroupDespawnsOneAFrameAndComesBackInDespawnOrder)
{
	Manager->DelayBetweenSpawns = 0.f;
	USpawnGroupComponent* Group = SpawnGroupComponent(FTransform(Centre), [](USpawnGroupComponent& Each)
	{
		Each.NumberOfActorsRequestedToSpawn = 3;
		Each.SpawnRadius = 300.f;
		Each.bAdjustSpawnArea = false;
	});
	ASSERT_NE(Group, nullptr);
	// Without a delay between spawns all three pawns come within the request, so no frame is
	// stepped.
	Group->SpawnRequest();
	TArray<AActor*> Pawns = Listener->Actors(TEXT("spawned"));
	ASSERT_EQ(Pawns.Num(), 3);
	EXPECT_EQ(Listener->Count(TEXT("spawn completed")), 1);
	// The nearest of these places is about 781 from the centre, outside the radius of 300, so a
	// pawn that returns there cannot have used a generated location.
	const FVector Left[] = {FVector(-500.0, 4600.0, 90.0), FVector(-800.0, 4600.0, 90.0), FVector(-1100.0, 4600.0, 90.0)};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Pawns[Index]->SetActorLocation(Left[Index]);
	}

	Group->DespawnRequest();
	for (int32 Frame = 1; Frame <= 3; ++Frame)
	{
		// One pawn goes in each step: after the first, one is despawned and two remain.
		World->Step();
		EXPECT_EQ(Listener->Count(TEXT("despawned")), Frame);
		EXPECT_EQ(Group->GetSpawnedActorsCount(), 3 - Frame);
	}
	EXPECT_EQ(Listener->Actors(TEXT("despawned")), Pawns) << "oldest first";
	EXPECT_EQ(Listener->Count(TEXT("despawn completed")), 1);

	Group->SpawnRequest();
	const TArray<AActor*> Back = Listener->Actors(TEXT("spawned"));
	// The listener still holds the first three spawns, so the returning pawns are entries 3 to 5.
	ASSERT_EQ(Back.Num(), 6);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_TRUE(Back[3 + Index]->GetActorLocation().Equals(Left[Index], 1e-3)) << *Back[3 + Index]->GetActorLocation().ToString();
	}
}
}
