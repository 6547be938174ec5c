// Loot containers on a game world: rolling, difficulty, taking out, bodies, carcasses, loads.

#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Core/CleanBodiesManager.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/SkeletalMesh.h"
#include "EngineUtils.h"
#include "LevelFlow/GameplayComponent.h"
#include "LootTestSupport.h"
#include "LootTestTypes.h"
#include "Online/GameStatistics.h"
#include "Player/FPPCharacter.h"
#include "ScopedMountPoint.h"
#include "Sound/SoundWave.h"
#include "Weapons/Loot/LootInteractiveComponent.h"

#include <functional>

using namespace LootTestSupport;

namespace
{
// Exercises ULootInteractiveComponent on crates, living and dead bodies, and carcasses in a
// running test world. A test usually fills Amounts() with the roll for each class, keyed by the
// name Key returns, and then spawns a container whose component is configured before spawning
// finishes. It then opens the container, takes items or kills the body, and reads the result from
// the slots through Entries and from the recorded Calls(). The order matters: amounts and
// component settings have to be in place before the spawn completes, because the contents are
// rolled during it. Some tests fill Slots by hand instead, to control the exact entries.
FName Key(UClass* Class)
{
	return UGlobalFunctionLibrary::ClassToBlueprintName(Class);
}

// Returns the class default object, which the tests pass to GetItemsAmount and ConsumeItems to
// name an item type without spawning an item.
template<class T>
T* Default()
{
	return T::StaticClass()->template GetDefaultObject<T>();
}
}

namespace LootContainerTestsPrivate
{
// Adds two helpers to the loot fixture: one configures a container before it starts, the other
// turns its slots into text that can be compared in one step.
class FLootContainerTest : public FLootTest
{
protected:
	template<class ActorType>
	ActorType* SpawnContainer(const std::function<void(ULootInteractiveComponent&)>& Configure, const FVector& Location = FVector(300.f, 0.f, 0.f))
	{
		// Deferred spawning leaves a gap between creating the actor and starting it. Configure has
		// to run in that gap, since loot lists set after FinishSpawning would come too late for
		// the roll.
		ActorType* Actor = World->GetWorld()->SpawnActorDeferred<ActorType>(ActorType::StaticClass(), FTransform(Location));
		if (Actor)
		{
			Configure(*Actor->Loot);
			// The transform is the one given to the deferred spawn, so the actor ends at Location.
			Actor->FinishSpawning(FTransform(Location));
		}
		return Actor;
	}

	// The container's entries as "Class:Amount", instances marked with '*'.
	static TArray<FString> Entries(const ULootInteractiveComponent& Loot)
	{
		TArray<FString> Out;
		for (const FBackpackSlot& Slot : Loot.Slots)
		{
			// A slot without a class becomes "null" and does not crash the test, so a broken entry
			// shows up in the comparison.
			FString Name = Slot.ItemClass ? Slot.ItemClass->GetName() : TEXT("null");
			Name.RemoveFromStart(TEXT("LootTest"));
			// A rifle instance of class LootTestRifle gives "Rifle*:1" and a stack of 12 rounds
			// gives "Ammo:12". Slot order is kept, so comparing two lists checks the order too.
			Out.Add(FString::Printf(TEXT("%s%s:%d"), *Name, Slot.bHasItemInstance ? TEXT("*") : TEXT(""), Slot.Amount));
		}
		return Out;
	}
};
} // namespace LootContainerTestsPrivate

using namespace LootContainerTestsPrivate;

TEST_F(FLootContainerTest, RollsItsContentsOnceFromTheTableAndAnEmptyRollSwitchesItOff)
{
	// Only ammunition and medkits get an amount. Scrap is in the loot list but not in this table,
	// which is how it comes to roll 0.
	Amounts().Add(Key(ALootTestAmmo::StaticClass()), 12);
	Amounts().Add(Key(ALootTestMedkit::StaticClass()), 2);
	ALootTestCrate* Crate = SpawnContainer<ALootTestCrate>([](ULootInteractiveComponent& Loot)
	{
		Loot.StandardLootItems = {ALootTestAmmo::StaticClass(), ALootTestScrap::StaticClass()};
		Loot.LootSettings.OtherLootItems = {ALootTestMedkit::StaticClass()};
	});
	ASSERT_NE(Crate, nullptr);
	// The two frames give a second roll the chance to happen; the exact list of three calls below
	// would then show it.
	World->Step(2);

	EXPECT_EQ(Entries(*Crate->Loot), (TArray<FString>{TEXT("Ammo:12"), TEXT("Medkit:2")})) << "scrap rolled 0 and is left out";
	EXPECT_EQ(Calls(), (TArray<FString>{
		FString::Printf(TEXT("GetLootRandomAmount(%s,true)"), *Key(ALootTestAmmo::StaticClass()).ToString()),
		FString::Printf(TEXT("GetLootRandomAmount(%s,true)"), *Key(ALootTestScrap::StaticClass()).ToString()),
		FString::Printf(TEXT("GetLootRandomAmount(%s,false)"), *Key(ALootTestMedkit::StaticClass()).ToString())}))
		<< "rolled once, at the first of activation and begin play; other loot without the standard chance";
	EXPECT_TRUE(Crate->Loot->IsActive());
	EXPECT_TRUE(Crate->Loot->CanInteract());

	// The second crate holds nothing but scrap, so its whole roll comes to 0 and it has to switch
	// itself off.
	ALootTestCrate* Empty = SpawnContainer<ALootTestCrate>([](ULootInteractiveComponent& Loot)
	{
		Loot.StandardLootItems = {ALootTestScrap::StaticClass()};
	});
	World->Step();
	EXPECT_FALSE(Empty->Loot->HasSomeItems());
	EXPECT_FALSE(Empty->Loot->IsActive());
	EXPECT_FALSE(Empty->Loot->CanInteract()) << "nothing to open";
}

TEST_F(FLootContainerTest, AWeaponComesWithItsAmmunitionRolledFirstAndAnEmptyClip)
{
	Amounts().Add(Key(ALootTestRifle::StaticClass()), 1);
	Amounts().Add(Key(ALootTestAmmo::StaticClass()), 25);
	ALootTestCrate* Crate = SpawnContainer<ALootTestCrate>([](ULootInteractiveComponent& Loot)
	{
		Loot.StandardLootItems = {ALootTestRifle::StaticClass()};
	});
	ASSERT_NE(Crate, nullptr);

	// No frame has been stepped yet, so the roll has to be finished by the time the spawn returns.
	// Only the rifle is listed as loot; the ammunition call follows from it and is made without
	// the standard chance.
	EXPECT_EQ(Calls(), (TArray<FString>{
		FString::Printf(TEXT("GetLootRandomAmount(%s,true)"), *Key(ALootTestRifle::StaticClass()).ToString()),
		FString::Printf(TEXT("GetLootRandomAmount(%s,false)"), *Key(ALootTestAmmo::StaticClass()).ToString())}));
	EXPECT_EQ(Entries(*Crate->Loot), (TArray<FString>{TEXT("Rifle*:1"), TEXT("Ammo:25")})) << "listed in the backpack's type order";
	ALootTestRifle* Rifle = Cast<ALootTestRifle>(Crate->Loot->Slots[0].Item.Get());
	ASSERT_NE(Rifle, nullptr) << "a spawned weapon is stored as an instance";
	// The rounds come as the separate stack of 25, so the weapon itself must not bring more in its
	// clip.
	EXPECT_EQ(Rifle->CurrentAmmoInClip, 0);
	EXPECT_TRUE(Rifle->IsHidden());
	EXPECT_EQ(Rifle->GetActorLocation(), Crate->GetActorLocation());

	// The rifle stood first after the roll, so this sort has to move it, and the ammunition takes
	// the first place.
	Crate->Loot->SortSlotsWeaponsLast();
	EXPECT_EQ(Entries(*Crate->Loot), (TArray<FString>{TEXT("Ammo:25"), TEXT("Rifle*:1")}));
}

TEST_F(FLootContainerTest, AChipIsSpawnedAndRolledBetweenTheContainersTypeBounds)
{
	// The same class object has to serve as the key for the amount and as the loot entry, so it is
	// fetched once and captured by the lambda.
	UClass* ChipClass = RecordingChipClass();
	Amounts().Add(Key(ChipClass), 1);
	ALootTestCrate* Crate = SpawnContainer<ALootTestCrate>([ChipClass](ULootInteractiveComponent& Loot)
	{
		Loot.StandardLootItems = {ChipClass};
		Loot.MinChipType = 1;
		Loot.MaxChipType = 3;
	});
	ASSERT_EQ(Crate->Loot->Slots.Num(), 1);
	const FBackpackSlot& Slot = Crate->Loot->Slots[0];
	ASSERT_NE(Slot.Item.Get(), nullptr);
	EXPECT_TRUE(Slot.bHasItemInstance);
	EXPECT_TRUE(Slot.Item->IsHidden());
	EXPECT_EQ(CountCalls(TEXT("RandomizeChip(3,1)")), 1) << "maximum first, then minimum";
}

TEST_F(FLootContainerTest, SortingMovesEveryRifleBehindTheOtherEntries)
{
	// No loot is configured, so nothing is rolled and the slots can be laid out by hand below.
	ALootTestCrate* Crate = SpawnContainer<ALootTestCrate>([](ULootInteractiveComponent&) {});
	ULootInteractiveComponent& Loot = *Crate->Loot;
	auto Rifle = [this]
	{
		FBackpackSlot Slot;
		Slot.ItemClass = ALootTestRifle::StaticClass();
		// Each call spawns a weapon of its own, so the three rifle slots are real instances and
		// not one actor listed three times.
		Slot.Item = World->Spawn<ALootTestRifle>();
		Slot.bHasItemInstance = true;
		Slot.Amount = 1;
		return Slot;
	};
	auto Stack = [](UClass* Class, int32 Amount)
	{
		FBackpackSlot Slot;
		Slot.ItemClass = Class;
		Slot.Amount = Amount;
		return Slot;
	};
	Loot.Slots = {Rifle(), Rifle(), Stack(ALootTestAmmo::StaticClass(), 5), Stack(ALootTestMedkit::StaticClass(), 1), Rifle(), Stack(ALootTestScrap::StaticClass(), 2)};
	Loot.SortSlotsWeaponsLast();
	// The order of the other entries is fixed as well: they went in as ammunition, medkit, scrap
	// and come out reversed. A sort that kept their relative order would fail here.
	EXPECT_EQ(Entries(Loot), (TArray<FString>{TEXT("Scrap:2"), TEXT("Medkit:1"), TEXT("Ammo:5"), TEXT("Rifle*:1"), TEXT("Rifle*:1"), TEXT("Rifle*:1")}));
}

TEST_F(FLootContainerTest, DifficultyScalesEachKindOnceWhenFirstOpened)
{
	// Three different multipliers make the kinds distinguishable from the same start of 4:
	// ammunition 4 × 1 = 4, scrap 4 × 0.5 = 2, medkits 4 × 0.25 = 1.
	SetMultipliers(/*Loot*/ 1.f, /*Crafting*/ 0.5f, /*Trade*/ 0.25f);
	Amounts().Add(Key(ALootTestAmmo::StaticClass()), 4);
	Amounts().Add(Key(ALootTestScrap::StaticClass()), 4);
	Amounts().Add(Key(ALootTestMedkit::StaticClass()), 4);
	ALootTestCrate* Crate = SpawnContainer<ALootTestCrate>([](ULootInteractiveComponent& Loot)
	{
		Loot.StandardLootItems = {ALootTestAmmo::StaticClass(), ALootTestScrap::StaticClass(), ALootTestMedkit::StaticClass()};
	});
	ULootInteractiveComponent& Loot = *Crate->Loot;

	// The second opening shows that scaling happens once. Applied again, it would take the scrap
	// from 2 down to 1.
	for (int32 Opening = 0; Opening < 2; ++Opening)
	{
		Loot.TryInteract(Player);
		EXPECT_TRUE(Loot.bDifficultyApplied);
		EXPECT_EQ(Loot.GetItemsAmount(Default<ALootTestAmmo>()), 4) << "ammunition follows the loot multiplier; opening " << Opening;
		EXPECT_EQ(Loot.GetItemsAmount(Default<ALootTestScrap>()), 2) << "resources follow the crafting multiplier; opening " << Opening;
		EXPECT_EQ(Loot.GetItemsAmount(Default<ALootTestMedkit>()), 1) << "other stacks follow the trade multiplier; opening " << Opening;
	}
	// The window call is counted separately because it has to happen at each opening, while the
	// scaling must not.
	EXPECT_EQ(CountCalls(FString::Printf(TEXT("ShowLootWindow(%s)"), *Loot.GetName())), 2) << "each opening shows the window";
}

TEST_F(FLootContainerTest, AStackScaledToNothingDisappearsUnlessItIsTheLastOnePicked)
{
	struct FCase
	{
		TArray<int32> Amounts;
		TArray<int32> Expected; // sorted
	};
	// With a multiplier of 0.5, 3 becomes 1.5 and is cut to 1, while 1 becomes 0.5 and is cut to
	// 0, which removes the entry. In {1, 1, 1} two entries go that way and the third, by then
	// alone, keeps its 1, so a container is never emptied by scaling.
	const FCase Cases[] = {
		{{3}, {1}},
		{{1}, {1}},     // the last entry keeps one
		{{1, 1}, {1}},  // whichever comes first goes, the last stays
		{{1, 1, 1}, {1}},
	};
	// All three multipliers are equal, so the result does not depend on which kind the entries
	// count as.
	SetMultipliers(0.5f, 0.5f, 0.5f);
	for (const FCase& Case : Cases)
	{
		// Scaling is applied once per container, so each case needs a new crate.
		ALootTestCrate* Crate = SpawnContainer<ALootTestCrate>([](ULootInteractiveComponent&) {});
		ULootInteractiveComponent& Loot = *Crate->Loot;
		for (int32 Amount : Case.Amounts)
		{
			FBackpackSlot Slot;
			Slot.ItemClass = ALootTestAmmo::StaticClass();
			Slot.Amount = Amount;
			Loot.Slots.Add(Slot);
		}
		Loot.OnInteractFPPEvent(Player);
		TArray<int32> Got;
		for (const FBackpackSlot& Slot : Loot.Slots)
		{
			Got.Add(Slot.Amount);
		}
		// Sorting both sides keeps the test independent of the order in which the entries are
		// picked.
		Got.Sort();
		EXPECT_EQ(Got, Case.Expected) << "from " << Case.Amounts.Num() << " entries";
	}
}

TEST_F(FLootContainerTest, TakingItemsOutReportsThemAndTheLastOneEmptiesAndSwitchesTheContainerOff)
{
	Amounts().Add(Key(ALootTestAmmo::StaticClass()), 10);
	Amounts().Add(Key(ALootTestMedkit::StaticClass()), 1);
	ALootTestCrate* Crate = SpawnContainer<ALootTestCrate>([](ULootInteractiveComponent& Loot)
	{
		Loot.StandardLootItems = {ALootTestAmmo::StaticClass(), ALootTestMedkit::StaticClass()};
		// Without scaling, the rolled 10 and 1 stay as they are, and the sums below can be checked
		// exactly.
		Loot.bShouldApplyDifficulty = false;
	});
	ULootInteractiveComponent& Loot = *Crate->Loot;
	ULootTestListener* Listener = NewObject<ULootTestListener>();
	Loot.OnLooted.AddDynamic(Listener, &ULootTestListener::OnLooted);
	Loot.OnItemLooted.AddDynamic(Listener, &ULootTestListener::OnItemLooted);
	// These are references into the listener, so each later check reads the current state and not
	// a copy made here.
	const int32& LootedCount = Listener->LootedCount;
	const TArray<FString>& Taken = Listener->Taken;
	UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(Crate);
	ASSERT_NE(Statistics, nullptr);

	Loot.ConsumeItems(Default<ALootTestAmmo>(), -5);
	EXPECT_EQ(Loot.GetItemsAmount(Default<ALootTestAmmo>()), 10) << "a negative request puts nothing back";
	// Scrap is not in the container. The request must change nothing and, as the list of taken
	// items below shows, report nothing.
	Loot.ConsumeItems(Default<ALootTestScrap>(), 1);
	Loot.ConsumeItems(Default<ALootTestAmmo>(), 4);
	// Only 6 rounds are left after the 4 taken above, so a request for 50 takes those 6 and the
	// emptied slot disappears.
	Loot.ConsumeItems(Default<ALootTestAmmo>(), 50);
	EXPECT_EQ(Entries(Loot), (TArray<FString>{TEXT("Medkit:1")}));
	EXPECT_TRUE(Loot.IsActive());
	EXPECT_EQ(LootedCount, 0);

	// The window still has the container open: the switch-off waits for the interaction's end.
	Loot.StartInteraction(Player, false, false, false, false, false, nullptr, nullptr, 0.f, VTBlend_Linear, 0.f, false);
	// The last item goes while the interaction is still running. The looted event is raised at
	// once, but the component stays active with its deactivation pending until EndInteraction.
	Loot.ConsumeItems(Default<ALootTestMedkit>(), 1);
	EXPECT_EQ(LootedCount, 1);
	EXPECT_TRUE(Loot.IsActive());
	EXPECT_TRUE(Loot.IsDeactivationPending());
	Loot.EndInteraction(Player, nullptr, nullptr, 0.f, VTBlend_Linear, 0.f, false);
	EXPECT_FALSE(Loot.IsActive());

	// Reports carry the amount really taken: 4 and 6 for the requests of 4 and 50. The negative
	// request and the one for scrap leave no entry.
	EXPECT_EQ(Taken, (TArray<FString>{TEXT("LootTestAmmo:4"), TEXT("LootTestAmmo:6"), TEXT("LootTestMedkit:1")}));
	// The statistics add up the two takings of ammunition, 4 + 6 = 10.
	EXPECT_EQ(Statistics->GlobalStats.ItemsCollected.FindRef(TEXT("LootTestAmmo")), 10);
	EXPECT_EQ(Statistics->GlobalStats.ItemsCollected.FindRef(TEXT("LootTestMedkit")), 1);
	Loot.ConsumeItems(Default<ALootTestMedkit>(), 1);
	EXPECT_EQ(LootedCount, 1) << "raised once";
}

TEST_F(FLootContainerTest, ANonPawnContainerSwitchedOffSilencesItselfAndLeavesTheBodyCleaner)
{
	Amounts().Add(Key(ALootTestAmmo::StaticClass()), 3);
	ALootTestCrate* Crate = SpawnContainer<ALootTestCrate>([](ULootInteractiveComponent& Loot)
	{
		Loot.StandardLootItems = {ALootTestAmmo::StaticClass()};
		// With this flag, opening is enough to switch the container off, even though the 3 rounds
		// are still inside.
		Loot.bShouldDeactivateAfterLooted = true;
	});
	ASSERT_EQ(Crate->Loot->GetLootOverlapShape(), Crate->Overlap.Get());
	EXPECT_FALSE(Crate->Overlap->GetGenerateOverlapEvents()) << "switched off at initialisation";
	// The overlap events are already off at this point, so they are turned on again. Otherwise the
	// check after the interaction would pass without the switch-off doing anything.
	Crate->Overlap->SetGenerateOverlapEvents(true);
	USoundWave* Sound = NewObject<USoundWave>(GetTransientPackage());
	// A looping sound does not end by itself, so the hum can only fall silent because the
	// container stops it.
	Sound->bLooping = true;
	Crate->Hum->SetSound(Sound);
	Crate->Hum->Activate(true);
	// The crate is registered by hand so that there is an entry for the switch-off to remove.
	FCleanBodiesManager::Get().AddBody(Crate);
	ASSERT_TRUE(Crate->Hum->IsActive());

	Crate->Loot->TryInteract(Player);

	EXPECT_FALSE(Crate->Loot->IsActive()) << "opened once, then off";
	EXPECT_FALSE(Crate->Hum->IsActive());
	EXPECT_FALSE(Crate->Overlap->GetGenerateOverlapEvents());
	EXPECT_FALSE(FCleanBodiesManager::Get().GetBodies().Contains(TWeakObjectPtr<AActor>(Crate)));
}

TEST_F(FLootContainerTest, ABodyBecomesLootableAtItsDeathAndHandsItsLootToACarcassWhenForceDestroyed)
{
	// Ammunition gets an amount although only the rifle is listed below, because a rolled rifle
	// brings its rounds with it.
	Amounts().Add(Key(ALootTestAmmo::StaticClass()), 7);
	Amounts().Add(Key(ALootTestRifle::StaticClass()), 1);
	ALootTestBody* Body = SpawnContainer<ALootTestBody>([](ULootInteractiveComponent& Loot)
	{
		Loot.StandardLootItems = {ALootTestRifle::StaticClass()};
		Loot.CarcassActorClass = ALootTestCarcass::StaticClass();
	});
	ASSERT_NE(Body, nullptr);
	World->Step(2);
	ULootInteractiveComponent& Loot = *Body->Loot;
	ASSERT_EQ(Entries(Loot), (TArray<FString>{TEXT("Rifle*:1"), TEXT("Ammo:7")}));
	EXPECT_FALSE(Loot.IsActive()) << "a living body is not a container";
	EXPECT_FALSE(Body->Overlap->GetGenerateOverlapEvents());

	// The same broadcast is sent before and after the death. On a living body it must not create a
	// carcass, even though a carcass class is set.
	Body->GameplayComponent->OnForceDestroyed.Broadcast(Body);
	int32 Carcasses = 0;
	for (TActorIterator<ALootTestCarcass> It(World->GetWorld()); It; ++It)
	{
		++Carcasses;
	}
	EXPECT_EQ(Carcasses, 0) << "nothing is handed over before the death";

	Body->HealthComponent->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_TRUE(Loot.IsActive());
	EXPECT_TRUE(Body->Overlap->GetGenerateOverlapEvents());
	// The weapon is remembered before the handover, so that the check below can tell the same
	// actor from a new one of the same class.
	AActor* Weapon = Loot.Slots[0].Item.Get();

	Body->GameplayComponent->OnForceDestroyed.Broadcast(Body);
	ALootTestCarcass* Carcass = nullptr;
	for (TActorIterator<ALootTestCarcass> It(World->GetWorld()); It; ++It)
	{
		Carcass = *It;
	}
	ASSERT_NE(Carcass, nullptr);
	// The body's own slots are still filled after the handover, which is why the two lists can be
	// compared here.
	EXPECT_EQ(Entries(*Carcass->Loot), Entries(Loot));
	EXPECT_EQ(Carcass->Loot->Slots[0].Item.Get(), Weapon) << "the same weapon moves over";
	EXPECT_TRUE(Carcass->Loot->IsActive());
	// The carcass has to be registered with the body cleaner as part of the handover; the test
	// does not add it.
	EXPECT_TRUE(FCleanBodiesManager::Get().GetBodies().Contains(TWeakObjectPtr<AActor>(Carcass)));
	// The carcass stands 10 units above the origin of the body's mesh component, not of the body
	// actor.
	EXPECT_NEAR(Carcass->GetActorLocation().Z, Body->GetMesh()->GetComponentLocation().Z + 10.f, 0.01f);
}

TEST_F(FLootContainerTest, ADeadBodyWithoutACarcassClassLosesItsLootWithIt)
{
	Amounts().Add(Key(ALootTestAmmo::StaticClass()), 7);
	ALootTestBody* Body = SpawnContainer<ALootTestBody>([](ULootInteractiveComponent& Loot)
	{
		Loot.StandardLootItems = {ALootTestAmmo::StaticClass()};
	});
	Body->HealthComponent->ForceDeath(FVector::ZeroVector, NAME_None);
	auto CountActors = [this]
	{
		int32 Count = 0;
		// All actors are counted, not just carcasses, so a spawned actor of another class would be
		// noticed too.
		for (TActorIterator<AActor> It(World->GetWorld()); It; ++It)
		{
			++Count;
		}
		return Count;
	};
	// The count is taken after the death, so actors that the death itself may spawn are not blamed
	// on the broadcast.
	const int32 ActorsBefore = CountActors();
	Body->GameplayComponent->OnForceDestroyed.Broadcast(Body);
	EXPECT_EQ(CountActors(), ActorsBefore) << "no carcass";
	EXPECT_TRUE(Body->Loot->IsActive());
}

TEST_F(FLootContainerTest, InstanceItemsStayHiddenAfterALoad)
{
	Amounts().Add(Key(ALootTestRifle::StaticClass()), 1);
	ALootTestCrate* Crate = SpawnContainer<ALootTestCrate>([](ULootInteractiveComponent& Loot)
	{
		// The medkit has no amount and rolls 0, so the rifle is sure to be in slot 0, where the
		// test looks for it.
		Loot.StandardLootItems = {ALootTestRifle::StaticClass(), ALootTestMedkit::StaticClass()};
	});
	AActor* Rifle = Crate->Loot->Slots[0].Item.Get();
	ASSERT_NE(Rifle, nullptr);
	// The weapon is made visible by hand to stand for a state in which loading left it shown;
	// OnAfterLoad has to hide it again.
	Rifle->SetActorHiddenInGame(false);
	static_cast<ISaveLoadObjectInterface*>(Crate->Loot.Get())->OnAfterLoad();
	EXPECT_TRUE(Rifle->IsHidden());
}

TEST_F(FLootContainerTest, NewGamePlusPastTheEndOfTheMultiplierTablesTakesTheirLastEntry)
{
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	// The difficulty lives in the shared user settings and outlasts this test's world, so the old
	// value is kept for putting back.
	const int32 Previous = Settings->Difficulty;
	Settings->Difficulty = static_cast<int32>(EGameDifficultyLevel::VE_NGP);
	ASSERT_EQ(AMyGameState::GetDifficultyLevel(), EGameDifficultyLevel::VE_NGP);
	State->DifficultyModifiers = FDifficultyModifiers(); // four entries, the last 0.5

	Amounts().Add(Key(ALootTestAmmo::StaticClass()), 4);
	ALootTestCrate* Crate = SpawnContainer<ALootTestCrate>([](ULootInteractiveComponent& Loot)
	{
		Loot.StandardLootItems = {ALootTestAmmo::StaticClass()};
	});
	// The position of VE_NGP lies past the four entries, so the last one, 0.5, applies and the 4
	// rounds become 2.
	Crate->Loot->OnInteractFPPEvent(Player);
	// The old difficulty is put back before the final check, so a failure there does not leave
	// later tests on VE_NGP.
	Settings->Difficulty = Previous;
	EXPECT_EQ(Crate->Loot->GetItemsAmount(Default<ALootTestAmmo>()), 2);
}

TEST_F(FLootContainerTest, OpeningABodyHidesItsListedBones)
{
	Amounts().Add(Key(ALootTestAmmo::StaticClass()), 7);
	ALootTestBody* Body = SpawnContainer<ALootTestBody>([](ULootInteractiveComponent& Loot)
	{
		Loot.StandardLootItems = {ALootTestAmmo::StaticClass()};
		Loot.BoneNamesToHideOnLooted = {TEXT("head")};
	});
	// The /Test path has to be mounted first, or the mesh below cannot be found.
	MountTestFixtureContent();
	USkeletalMesh* Skeleton = LoadObject<USkeletalMesh>(nullptr, TEXT("/Test/Health/SK_HealthBody"));
	ASSERT_NE(Skeleton, nullptr);
	// Bones are found by name in the assigned mesh, so it has to be set before the body is opened.
	Body->GetMesh()->SetSkeletalMesh(Skeleton);
	Body->HealthComponent->ForceDeath(FVector::ZeroVector, NAME_None);
	ASSERT_TRUE(Body->Loot->IsActive());
	// The bone has to be visible beforehand, or the check after opening would prove nothing.
	ASSERT_FALSE(Body->GetMesh()->IsBoneHiddenByName(TEXT("head")));

	Body->Loot->TryInteract(Player);
	EXPECT_TRUE(Body->GetMesh()->IsBoneHiddenByName(TEXT("head")));
	EXPECT_FALSE(Body->GetMesh()->IsBoneHiddenByName(TEXT("spine")));
	EXPECT_TRUE(Body->Loot->IsActive()) << "stays open without bShouldDeactivateAfterLooted";
}
