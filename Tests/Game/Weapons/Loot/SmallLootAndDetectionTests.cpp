// A small creature's loot pickup, and the minimap markers of loot around the player.

#include "Components/SphereComponent.h"
#include "EngineUtils.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "LootTestSupport.h"
#include "LootTestTypes.h"
#include "Weapons/Loot/LootItemActor.h"
#include "Weapons/Loot/PlayerLootDetectionComponent.h"
#include "Weapons/Loot/SmallAILootComponent.h"

using namespace LootTestSupport;

namespace
{
// Null stands both for no pickup and for more than one, so a non-null result proves that the world
// holds exactly one.
ALootItemActor* OnlyPickup(UWorld* World)
{
	ALootItemActor* Found = nullptr;
	int32 Count = 0;
	for (TActorIterator<ALootItemActor> It(World); It; ++It)
	{
		Found = *It;
		++Count;
	}
	return Count == 1 ? Found : nullptr;
}
} // namespace

TEST_F(FLootTest, ASmallCreatureLeavesItsPickupAndGoesOnceItIsTaken)
{
	ALootTestRat* Rat = World->Spawn<ALootTestRat>(ALootTestRat::StaticClass(), FTransform(FRotator(0.f, 30.f, 0.f), FVector(100.f, 200.f, 0.f)));
	ASSERT_NE(Rat, nullptr);
	USmallAILootComponent& Loot = *Rat->SmallLoot;
	Loot.LootItemClass = ALootTestMedkit::StaticClass();
	Loot.LootItemActorClass = ALootItemActor::StaticClass();
	Loot.LootTranslation = FVector(0.f, 0.f, 5.f);
	Loot.LootScale = FVector(2.f, 2.f, 2.f);
	Loot.CleanUpTime = 1.f;

	// This transform is relative to the creature, which was spawned at (100, 200, 0) with a yaw of
	// 30.
	Loot.GenerateLoot(FTransform(FRotator(0.f, 90.f, 0.f), FVector(10.f, 0.f, 0.f)), Rat->Body, true);

	EXPECT_TRUE(Rat->IsHidden());
	EXPECT_EQ(Rat->Body->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	ALootItemActor* Pickup = OnlyPickup(World->GetWorld());
	ASSERT_NE(Pickup, nullptr);
	EXPECT_EQ(Pickup->ItemClass.Get(), ALootTestMedkit::StaticClass());
	// The mesh offset is added without being turned by the creature's yaw: 100 + 10, 200 + 0, and
	// 0 + 5 from LootTranslation. Turning it by 30 degrees first would give about (108.7, 205, 5)
	// and fail the tolerance.
	EXPECT_TRUE(Pickup->GetActorLocation().Equals(FVector(110.f, 200.f, 5.f), 0.01f)) << *Pickup->GetActorLocation().ToString();
	EXPECT_NEAR(Pickup->GetActorRotation().Yaw, 120.f, 0.01f) << "the creature's yaw turned by the mesh's";
	EXPECT_TRUE(Pickup->GetActorScale3D().Equals(FVector(2.f, 2.f, 2.f)));

	// Two seconds is twice CleanUpTime, so a countdown that began at GenerateLoot would already
	// have removed the creature.
	World->AdvanceSeconds(2.0);
	EXPECT_TRUE(IsValid(Rat)) << "the creature waits for its pickup to be taken";

	// Broadcasting by hand takes the place of a player emptying the pickup. The component must let
	// go of the delegate in response, which the next check confirms.
	Pickup->OnLootItemTakenDelegate.Broadcast(Pickup);
	EXPECT_FALSE(Pickup->OnLootItemTakenDelegate.IsBound());
	World->AdvanceSeconds(0.5);
	EXPECT_TRUE(IsValid(Rat));
	// Brings the time since the broadcast to 1.1 s, just past the CleanUpTime of 1 s; the check at
	// 0.5 s fell before it.
	World->AdvanceSeconds(0.6);
	EXPECT_FALSE(IsValid(Rat)) << "removed CleanUpTime after the pickup was taken";
}

TEST_F(FLootTest, ASmallCreatureWithoutItsClassesLeavesNothingAndIsRemoved)
{
	ALootTestRat* Rat = World->Spawn<ALootTestRat>();
	// Only the actor class is set here, not LootItemClass. With no pickup to wait for, the
	// countdown runs from GenerateLoot itself: 0.5 s, over by the 0.6 s step below.
	Rat->SmallLoot->LootItemActorClass = ALootItemActor::StaticClass();
	Rat->SmallLoot->CleanUpTime = 0.5f;
	Rat->SmallLoot->GenerateLoot(FTransform::Identity, Rat->Body, false);
	EXPECT_EQ(OnlyPickup(World->GetWorld()), nullptr);
	EXPECT_TRUE(IsValid(Rat));
	World->AdvanceSeconds(0.6);
	EXPECT_FALSE(IsValid(Rat));
}

// Puts a seeker 5000 units up and lets the tests place markers at that same height, so a marker's
// distance is simply its X or Y offset.
class FLootDetectionTest : public FLootTest
{
protected:
	// The type is set once the actor has been spawned, so call this before Answer() for the query
	// to see the right type.
	ALootTestMarked* Place(const FVector& Location, EMapPOIType Type = EMapPOIType::VE_Loot)
	{
		ALootTestMarked* Actor = World->Spawn<ALootTestMarked>(ALootTestMarked::StaticClass(), FTransform(Location));
		Actor->Marker->Type = Type;
		return Actor;
	}

	// A marker that has been destroyed comes out as a null entry instead of being skipped, so an
	// empty result means the detection itself dropped it. List order is kept, and the tests
	// compare it.
	TArray<UObjectOnMapComponent*> Tracked() const
	{
		TArray<UObjectOnMapComponent*> Out;
		for (const TWeakObjectPtr<UObjectOnMapComponent>& Marker : Seeker->Detection->GetDetectedLootMarkers())
		{
			Out.Add(Marker.Get());
		}
		return Out;
	}

	// Long enough for a query and its answer.
	void Answer() { World->AdvanceSeconds(1.2); }

	// The base SetUp goes first because the spawn needs World.
	void SetUp() override
	{
		FLootTest::SetUp();
		Seeker = World->Spawn<ALootTestSeeker>(ALootTestSeeker::StaticClass(), FTransform(FVector(0.f, 0.f, 5000.f)));
	}

	ALootTestSeeker* Seeker = nullptr;
};

TEST_F(FLootDetectionTest, LootWithinTheRadiusIsTrackedAndItsIconActivated)
{
	// The enemy marker is nearer than the loot that gets tracked, 1000 against 1500, so only its
	// type can keep it out. The loot at 2500 is left out by distance alone.
	ALootTestMarked* Near = Place(FVector(1500.f, 0.f, 5000.f));
	ALootTestMarked* Far = Place(FVector(2500.f, 0.f, 5000.f));
	ALootTestMarked* Enemy = Place(FVector(1000.f, 0.f, 5000.f), EMapPOIType::VE_Enemy);
	Answer();
	EXPECT_EQ(Tracked(), (TArray<UObjectOnMapComponent*>{Near->Marker}));
	EXPECT_TRUE(Near->Marker->bIconActive);
	EXPECT_FALSE(Far->Marker->bIconActive);
	EXPECT_FALSE(Enemy->Marker->bIconActive);

	Near->Destroy();
	World->AdvanceSeconds(0.6);
	EXPECT_TRUE(Tracked().IsEmpty()) << "a marker that is gone is dropped";
}

TEST_F(FLootDetectionTest, MarkersLeavingTheRadiusLeaveTheMinimapWhileAnotherStaysAndNewOnesAreTaken)
{
	ALootTestMarked* Stays = Place(FVector(0.f, 1000.f, 5000.f));
	ALootTestMarked* Leaves = Place(FVector(2500.f, 0.f, 5000.f));
	ALootTestMarked* Marked = Place(FVector(0.f, -2500.f, 5000.f));
	ALootTestMarked* Arrives = Place(FVector(-2500.f, 0.f, 5000.f));
	Answer();
	ASSERT_EQ(Tracked(), (TArray<UObjectOnMapComponent*>{Stays->Marker}));

	// The others come into range after the first one: it heads the list.
	Leaves->SetActorLocation(FVector(1500.f, 0.f, 5000.f));
	Marked->SetActorLocation(FVector(0.f, -1500.f, 5000.f));
	Answer();
	ASSERT_EQ(Tracked(), (TArray<UObjectOnMapComponent*>{Stays->Marker, Leaves->Marker, Marked->Marker}));
	// Index and shown flag are set by hand, as if the minimap had taken both markers. The
	// different indices, 4 and 6, tell which marker a recorded call was for.
	Leaves->Marker->MinimapIndex = 4;
	Leaves->Marker->bShownOnMinimap = true;
	Marked->Marker->MinimapIndex = 6;
	Marked->Marker->bShownOnMinimap = true;
	Marked->Marker->bIsMarkedByPlayer = true;

	// Two neighbouring entries go out of range together behind one that stays, so a pass that
	// skipped an entry after removing the one before it would leave Marked in the list.
	Leaves->SetActorLocation(FVector(3000.f, 0.f, 5000.f));
	Marked->SetActorLocation(FVector(0.f, -3000.f, 5000.f));
	Arrives->SetActorLocation(FVector(-1500.f, 0.f, 5000.f));
	Answer();

	EXPECT_EQ(Tracked(), (TArray<UObjectOnMapComponent*>{Stays->Marker, Arrives->Marker}));
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("RemoveFromMinimap(4,Marker)")})) << "the player's own mark keeps its icon";
	EXPECT_EQ(Leaves->Marker->MinimapIndex, -1);
	EXPECT_FALSE(Leaves->Marker->bShownOnMinimap);
	// The player's mark is no longer tracked, yet its index and shown flag stay untouched.
	EXPECT_EQ(Marked->Marker->MinimapIndex, 6);
	EXPECT_TRUE(Marked->Marker->bShownOnMinimap);
	EXPECT_TRUE(Arrives->Marker->bIconActive);
}
