// The backpack's weapon side: alias slots, picking up, replacing and dropping weapons, the
// locked, additional and melee weapons, and the slots through a save and a load.

#include "AbilitySystemComponent.h"
#include "BackpackSlotsTestTypes.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Components/StaticMeshComponent.h"
#include "Core/WorldValidFlag.h"
#include "EngineUtils.h"
#include "Interaction/PivotComponent.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Save/SaveCreatorComponent.h"
#include "TestWorld.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Loot/LootItemActor.h"

#include <gtest/gtest.h>

namespace BackpackSlotsTestsPrivate
{
// A map with the game's game state and an FPP player; its world counts as valid, as after the
// game mode's start of play, so it can be saved.
struct FSlotsWorld
{
	FSlotsWorld()
		: bWasWorldValid(GameModule::IsWorldValid())
	{
		GameModule::SetWorldValid(true);
		FTestWorldOptions Options;
		Options.GameModeClass = ABackpackSlotsTestMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		if (!World->IsValid())
		{
			return;
		}
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		Player = Controller ? Cast<AFPPCharacter>(Controller->GetPawn()) : nullptr;
		State = World->GetWorld()->GetGameState<AMyGameState>();
		Backpack = State ? State->Backpack.Get() : nullptr;
		Holder = Player ? Player->FindComponentByClass<UFPPWeaponComponent>() : nullptr;
		if (Player)
		{
			// Room for a few healing items, on the attribute set the player's ability system made.
			Player->AbilitySystemComponent->GetAttributeSetBase()->InitTotalHealingItemCap(5.f);
		}
		if (Backpack)
		{
			Backpack->InitAmmoLimits({{EAmmoType::Rifle, FAmmoTypeSetting{40, nullptr}}, {EAmmoType::Shotgun, FAmmoTypeSetting{20, nullptr}},
				{EAmmoType::Cryo, FAmmoTypeSetting{10, nullptr}}});
			Listener = NewObject<UBackpackSlotsTestListener>();
			Listener->AddToRoot();
			Backpack->WeaponChangedDelegate.AddDynamic(Listener, &UBackpackSlotsTestListener::OnWeaponChanged);
			Backpack->MeleeWeaponChangedDelegate.AddDynamic(Listener, &UBackpackSlotsTestListener::OnMeleeWeaponChanged);
		}
	}

	~FSlotsWorld()
	{
		World.Reset();
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		GameModule::SetWorldValid(bWasWorldValid);
	}

	bool IsReady() const { return Player && State && Backpack && Holder; }

	template <typename T>
	T* Spawn()
	{
		return World->Spawn<T>();
	}

	// A rifle picked up with AmmoAdded rounds.
	template <typename T>
	T* PickUp(int32 AmmoAdded)
	{
		T* Rifle = Spawn<T>();
		Backpack->AddWeaponToBackpack(Rifle, false, AmmoAdded);
		return Rifle;
	}

	int32 Held(UClass* Class) const { return Backpack->GetItemsOfClassAmount(Class); }

	TArray<AActor*> ActorsOf(UClass* Class) const
	{
		TArray<AActor*> Found;
		for (TActorIterator<AActor> It(World->GetWorld(), Class); It; ++It)
		{
			if (IsValid(*It) && !It->IsActorBeingDestroyed())
			{
				Found.Add(*It);
			}
		}
		return Found;
	}

	TArray<uint8> Save() const
	{
		State->SaveCreator->RegisterAllSaveableObjects();
		TArray<uint8> Bytes;
		State->SaveCreator->CreateSave(Bytes, nullptr, nullptr, false, false);
		return Bytes;
	}

	bool Load(const TArray<uint8>& Bytes) const
	{
		State->SaveCreator->RegisterAllSaveableObjects();
		State->bLoadSavedGame = true;
		return State->SaveCreator->LoadSaveData(Bytes);
	}

	bool bWasWorldValid = false;
	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	AMyGameState* State = nullptr;
	UBackpack* Backpack = nullptr;
	UFPPWeaponComponent* Holder = nullptr;
	UBackpackSlotsTestListener* Listener = nullptr;
};

bool IsGone(const AActor* Actor)
{
	return !IsValid(Actor) || Actor->IsActorBeingDestroyed();
}
} // namespace BackpackSlotsTestsPrivate

using namespace BackpackSlotsTestsPrivate;

// Three alias slots: choosing and cycling wrap around, skip disarmed weapons and keep the old
// weapon when nothing else can be held.
TEST(BackpackSlots, ChoosingAndCyclingWrapAndSkipDisarmedWeapons)
{
	FSlotsWorld W;
	ASSERT_TRUE(W.IsReady());
	W.Backpack->NumberOfWeaponSlots = 3;
	W.Backpack->SlotAliases.SetNum(3);
	AWeapon* Carbine = W.PickUp<ABackpackSlotsTestCarbine>(5);
	AWeapon* Shotgun = W.PickUp<ABackpackSlotsTestShotgun>(5);
	AWeapon* Cryo = W.PickUp<ABackpackSlotsTestCryoGun>(5);
	ASSERT_EQ(W.Backpack->GetWeaponInAliasSlot(0), Carbine);
	ASSERT_EQ(W.Backpack->GetWeaponInAliasSlot(1), Shotgun);
	ASSERT_EQ(W.Backpack->GetWeaponInAliasSlot(2), Cryo);
	EXPECT_EQ(W.Backpack->GetCurrentWeapon(), Cryo) << "each new weapon is taken in hand";

	struct FCase
	{
		const TCHAR* What;
		AWeapon* Current;
		TArray<AWeapon*> Disarmed;
		bool bForward;
		bool bStay;
		AWeapon* Expected;
	};
	const FCase Cases[] = {
		{TEXT("forward from the last wraps to the first"), Cryo, {}, true, false, Carbine},
		{TEXT("backward from the first wraps to the last"), Carbine, {}, false, false, Cryo},
		{TEXT("forward skips a disarmed weapon"), Carbine, {Shotgun}, true, false, Cryo},
		{TEXT("backward skips a disarmed weapon"), Cryo, {Shotgun}, false, false, Carbine},
		{TEXT("nothing else: the old one stays"), Carbine, {Shotgun, Cryo}, true, false, Carbine},
		{TEXT("stay keeps the slot's weapon"), Shotgun, {}, true, true, Shotgun},
		{TEXT("stay on a disarmed weapon holds none"), Shotgun, {Shotgun}, true, true, nullptr},
		{TEXT("no current weapon starts at the first slot"), nullptr, {}, true, false, Shotgun},
	};
	for (const FCase& Case : Cases)
	{
		for (AWeapon* Weapon : {Carbine, Shotgun, Cryo})
		{
			Weapon->bIsDisarmed = Case.Disarmed.Contains(Weapon);
		}
		W.Backpack->CurrentWeapon = Case.Current;
		W.Listener->WeaponChanges = 0;
		W.Backpack->SelectWeaponFromAliases(Case.bForward, Case.bStay, false);
		EXPECT_EQ(W.Backpack->GetCurrentWeapon(), Case.Expected) << Case.What;
		EXPECT_EQ(W.Listener->WeaponChanges, Case.Expected != Case.Current ? 1 : 0) << Case.What;
	}
	for (AWeapon* Weapon : {Carbine, Shotgun, Cryo})
	{
		Weapon->bIsDisarmed = false;
	}

	// Choosing refuses a disarmed weapon, the one in hand and indices outside the slots.
	W.Backpack->CurrentWeapon = Carbine;
	Shotgun->bIsDisarmed = true;
	W.Listener->WeaponChanges = 0;
	for (const int32 Index : {1, 0, -1, 3})
	{
		W.Backpack->ChooseItemFromAlias(Index);
	}
	EXPECT_EQ(W.Backpack->GetCurrentWeapon(), Carbine);
	EXPECT_EQ(W.Listener->WeaponChanges, 0);
	Shotgun->bIsDisarmed = false;

	// Cycling by the player's input steps over an empty slot, in either direction, round the end.
	W.Backpack->SlotAliases[1] = FBackpackSlot();
	struct FSwitch
	{
		int32 Start;
		bool bForward;
		AWeapon* Expected;
	};
	for (const FSwitch& Case : {FSwitch{1, true, Cryo}, FSwitch{1, false, Carbine}, FSwitch{3, true, Carbine}, FSwitch{-1, false, Cryo}})
	{
		W.Backpack->CurrentWeapon = nullptr;
		W.Backpack->SwitchWeapon(Case.Start, Case.bForward);
		EXPECT_EQ(W.Backpack->GetCurrentWeapon(), Case.Expected) << Case.Start << (Case.bForward ? " forward" : " backward");
	}
	EXPECT_FALSE(W.Backpack->CanChooseItemFromAlias(1));
	EXPECT_TRUE(W.Backpack->CanChooseItemFromAlias(2));
}

// A rifle already owned brings only ammunition, up to its type's limit, and its actor goes; a
// new one comes with its ammunition (the limit at most), and with a full magazine when another
// rifle already fires it.
TEST(BackpackSlots, AnOwnedRifleBecomesAmmunitionUpToTheLimit)
{
	struct FCase
	{
		const TCHAR* What;
		bool bOwned;
		int32 HeldBefore;
		bool bDefaultAmmo;
		int32 AmmoAdded;
		int32 Expected;
	};
	const FCase Cases[] = {
		{TEXT("new, full ammunition"), false, 0, true, 0, 40},
		{TEXT("new, some rounds"), false, 0, false, 25, 25},
		{TEXT("new, more than the limit"), false, 0, false, 70, 40},
		{TEXT("owned, filled up"), true, 10, true, 0, 40},
		{TEXT("owned, some rounds"), true, 10, false, 20, 30},
		{TEXT("owned, over the limit"), true, 30, false, 20, 40},
	};
	for (const FCase& Case : Cases)
	{
		FSlotsWorld W;
		ASSERT_TRUE(W.IsReady());
		if (Case.bOwned)
		{
			W.PickUp<ABackpackSlotsTestCarbine>(Case.HeldBefore);
		}
		ABackpackSlotsTestCarbine* Picked = W.Spawn<ABackpackSlotsTestCarbine>();
		W.Backpack->AddWeaponToBackpack(Picked, Case.bDefaultAmmo, Case.AmmoAdded);
		EXPECT_EQ(W.Held(ABackpackSlotsTestRounds::StaticClass()), Case.Expected) << Case.What;
		EXPECT_EQ(W.Held(ABackpackSlotsTestCarbine::StaticClass()), 1) << Case.What;
		EXPECT_EQ(IsGone(Picked), Case.bOwned) << Case.What;
		EXPECT_EQ(W.Backpack->GetWeaponInAliasSlot(0) == Picked, !Case.bOwned) << Case.What;
	}

	FSlotsWorld W;
	ASSERT_TRUE(W.IsReady());
	W.PickUp<ABackpackSlotsTestCarbine>(0);
	ABackpackSlotsTestPistol* Pistol = W.PickUp<ABackpackSlotsTestPistol>(5);
	EXPECT_EQ(Pistol->CurrentAmmoInClip, 5) << "another rifle fires these rounds: a magazine of what is held";
	ABackpackSlotsTestCryoGun* Cryo = W.Spawn<ABackpackSlotsTestCryoGun>();
	W.Backpack->bReplaceLastWeaponSlotWithPickedUpWeapon = false;
	W.Backpack->AddWeaponToBackpack(Cryo, false, 5);
	EXPECT_EQ(Cryo->CurrentAmmoInClip, 5) << "its own rounds only";
	EXPECT_FALSE(W.Backpack->IsInAliases(Cryo)) << "every slot taken and no replacing";
	EXPECT_EQ(Cryo->GetOwnerWeaponComponent(), W.Holder) << "still handed to the player";
}

// With both slots taken, a third weapon replaces the last one: the old weapon is dropped as a loot
// actor with its rounds (only those above the limit when another rifle fires them), used up from
// the backpack and destroyed; the new one is in hand at once.
TEST(BackpackSlots, TheLastSlotIsReplacedAndItsWeaponDropped)
{
	struct FCase
	{
		const TCHAR* What;
		bool bSharedRounds;
		int32 Dropped;
		int32 RoundsLeft;
	};
	const FCase Cases[] = {
		{TEXT("own ammunition goes with it"), false, 12, 30},
		{TEXT("shared rounds: only those above the limit"), true, 10, 40},
	};
	for (const FCase& Case : Cases)
	{
		FSlotsWorld W;
		ASSERT_TRUE(W.IsReady());
		W.Player->BlueprintLootBaseClass = ALootItemActor::StaticClass();
		W.Player->ItemDropLocation->SetWorldLocation(FVector(300.0, 50.0, 20.0));
		AWeapon* Carbine = W.PickUp<ABackpackSlotsTestCarbine>(30);
		AWeapon* Replaced = Case.bSharedRounds ? static_cast<AWeapon*>(W.PickUp<ABackpackSlotsTestPistol>(20))
											   : static_cast<AWeapon*>(W.PickUp<ABackpackSlotsTestShotgun>(12));
		UClass* ReplacedClass = Replaced->GetClass();
		ABackpackSlotsTestCryoGun* Cryo = W.PickUp<ABackpackSlotsTestCryoGun>(8);

		EXPECT_EQ(W.Backpack->GetWeaponInAliasSlot(0), Carbine) << Case.What;
		EXPECT_EQ(W.Backpack->GetWeaponInAliasSlot(1), Cryo) << Case.What;
		EXPECT_EQ(W.Backpack->GetCurrentWeapon(), Cryo) << Case.What;
		EXPECT_EQ(W.Holder->CurrentWeapon, Cryo) << Case.What << ": re-equipped at once";
		EXPECT_TRUE(IsGone(Replaced)) << Case.What;
		EXPECT_EQ(W.Held(ReplacedClass), 0) << Case.What;
		EXPECT_EQ(W.Held(ABackpackSlotsTestRounds::StaticClass()), Case.RoundsLeft) << Case.What;
		EXPECT_EQ(W.Held(ABackpackSlotsTestCells::StaticClass()), 8) << Case.What;

		const TArray<AActor*> Drops = W.ActorsOf(ALootItemActor::StaticClass());
		ASSERT_EQ(Drops.Num(), 1) << Case.What;
		const ALootItemActor* Drop = CastChecked<ALootItemActor>(Drops[0]);
		EXPECT_EQ(Drop->ItemClass.Get(), ReplacedClass) << Case.What;
		EXPECT_FALSE(Drop->bUseFixedAmmoAmount) << Case.What;
		EXPECT_EQ(Drop->WeaponAmmoAmount, Case.Dropped) << Case.What;
		EXPECT_FALSE(Drop->bHideWhenTaken) << Case.What;
		EXPECT_TRUE(Drop->LootMesh->IsSimulatingPhysics()) << Case.What;
		EXPECT_LT(FVector::Dist(Drop->GetActorLocation(), FVector(300.0, 50.0, 20.0)), 1.0) << Case.What;
	}
}

// Without a loot class to drop the old weapon as, nothing is replaced: the old weapon keeps its
// slot and its rounds, the new one is carried outside the alias slots.
TEST(BackpackSlots, WithoutADropActorNothingIsReplaced)
{
	FSlotsWorld W;
	ASSERT_TRUE(W.IsReady());
	ASSERT_EQ(W.Player->BlueprintLootBaseClass.Get(), nullptr);
	AWeapon* Carbine = W.PickUp<ABackpackSlotsTestCarbine>(30);
	AWeapon* Shotgun = W.PickUp<ABackpackSlotsTestShotgun>(12);
	ABackpackSlotsTestCryoGun* Cryo = W.PickUp<ABackpackSlotsTestCryoGun>(8);

	EXPECT_EQ(W.Backpack->GetWeaponInAliasSlot(0), Carbine);
	EXPECT_EQ(W.Backpack->GetWeaponInAliasSlot(1), Shotgun);
	EXPECT_EQ(W.Backpack->GetCurrentWeapon(), Shotgun);
	EXPECT_FALSE(IsGone(Shotgun));
	EXPECT_EQ(W.Held(ABackpackSlotsTestShells::StaticClass()), 12);
	EXPECT_EQ(W.Held(ABackpackSlotsTestCryoGun::StaticClass()), 1);
	EXPECT_FALSE(W.Backpack->IsInAliases(Cryo));
	EXPECT_TRUE(W.ActorsOf(ALootItemActor::StaticClass()).IsEmpty());
}

// A scripted weapon locked in the hands blocks choosing, and every rifle picked up meanwhile
// brings only its ammunition.
TEST(BackpackSlots, TheLockedWeaponBlocksChoosingAndPickUps)
{
	FSlotsWorld W;
	ASSERT_TRUE(W.IsReady());
	AWeapon* Carbine = W.PickUp<ABackpackSlotsTestCarbine>(10);
	AWeapon* Scripted = W.Spawn<ABackpackSlotsTestLauncher>();
	W.Listener->WeaponChanges = 0;
	W.Backpack->OnSwitchWeapon(Scripted);
	EXPECT_EQ(W.Backpack->GetLockedWeapon(), Scripted);
	EXPECT_EQ(W.Backpack->GetCurrentWeapon(), Scripted);
	EXPECT_EQ(W.Listener->WeaponChanges, 1);
	EXPECT_FALSE(W.Backpack->CanChooseItemFromAlias(0));

	ABackpackSlotsTestShotgun* Shotgun = W.Spawn<ABackpackSlotsTestShotgun>();
	W.Backpack->AddWeaponToBackpack(Shotgun, false, 6);
	EXPECT_TRUE(IsGone(Shotgun));
	EXPECT_EQ(W.Held(ABackpackSlotsTestShotgun::StaticClass()), 0);
	EXPECT_EQ(W.Held(ABackpackSlotsTestShells::StaticClass()), 6);
	EXPECT_EQ(W.Backpack->GetWeaponInAliasSlot(1), nullptr);

	W.Backpack->OnSwitchWeapon(nullptr);
	EXPECT_EQ(W.Backpack->GetLockedWeapon(), nullptr);
	EXPECT_TRUE(W.Backpack->CanChooseItemFromAlias(0));
	W.Backpack->ChooseItemFromAlias(0);
	EXPECT_EQ(W.Backpack->GetCurrentWeapon(), Carbine);
}

// An accessory is used through an additional weapon; when the last accessory goes, the weapon
// leaves the hand and is destroyed only once its holder has put it away.
TEST(BackpackSlots, AnAdditionalWeaponIsDestroyedAfterItIsUnequipped)
{
	FSlotsWorld W;
	ASSERT_TRUE(W.IsReady());
	W.Backpack->AddItemsOfClassToBackpack(ABackpackSlotsTestScope::StaticClass(), 1, false);
	AWeapon* Launcher = W.Backpack->GetCurrentWeapon();
	ASSERT_NE(Launcher, nullptr);
	EXPECT_TRUE(Launcher->IsA<ABackpackSlotsTestLauncher>());
	EXPECT_TRUE(W.Backpack->AdditionalWeapons.Contains(Launcher));
	EXPECT_EQ(Launcher->GetOwnerWeaponComponent(), W.Holder);
	EXPECT_EQ(W.Backpack->SlotAliases[0].ItemClass.Get(), ABackpackSlotsTestScope::StaticClass());
	EXPECT_EQ(W.Backpack->GetOrSpawnAdditionalWeapon(ABackpackSlotsTestLauncher::StaticClass()), Launcher) << "one per class";

	W.Backpack->ConsumeItemsOfClass(ABackpackSlotsTestScope::StaticClass(), 1);
	EXPECT_EQ(W.Backpack->GetCurrentWeapon(), nullptr);
	EXPECT_EQ(W.Backpack->SlotAliases[0].ItemClass.Get(), nullptr);
	EXPECT_EQ(W.Backpack->PendingDestroyWeapon, Launcher);
	EXPECT_FALSE(W.Backpack->AdditionalWeapons.Contains(Launcher));
	EXPECT_FALSE(IsGone(Launcher)) << "still in the holder's hands";

	AWeapon* Other = W.Spawn<ABackpackSlotsTestKnife>();
	W.Holder->OnWeaponUnequipped.Broadcast(W.Holder, Other);
	EXPECT_FALSE(IsGone(Launcher)) << "another weapon put away";
	W.Holder->OnWeaponUnequipped.Broadcast(W.Holder, Launcher);
	EXPECT_TRUE(IsGone(Launcher));
	EXPECT_EQ(W.Backpack->PendingDestroyWeapon, nullptr);
	EXPECT_FALSE(W.Holder->OnWeaponUnequipped.GetInvocationList().ContainsByPredicate(
		[&W](const FScriptDelegate& Binding) { return Binding.GetUObject() == W.Backpack; }))
		<< "the binding goes with it";

	// The next accessory gets a weapon of its own again.
	W.Backpack->AddItemsOfClassToBackpack(ABackpackSlotsTestScope::StaticClass(), 1, false);
	AWeapon* Again = W.Backpack->GetCurrentWeapon();
	EXPECT_NE(Again, nullptr);
	EXPECT_NE(Again, Launcher);
}

// The melee weapon is spawned hidden for the player, replaced (the old actor destroyed), forgotten
// without being destroyed, and brought back to the original class.
TEST(BackpackSlots, TheMeleeWeaponIsSpawnedReplacedAndRestored)
{
	FSlotsWorld W;
	ASSERT_TRUE(W.IsReady());
	W.Backpack->SetMeleeWeapon(ABackpackSlotsTestKnife::StaticClass());
	AWeapon* Knife = W.Backpack->GetMeleeWeapon();
	ASSERT_NE(Knife, nullptr);
	EXPECT_TRUE(Knife->IsA<ABackpackSlotsTestKnife>());
	EXPECT_TRUE(Knife->IsHidden());
	EXPECT_EQ(Knife->GetOwnerWeaponComponent(), W.Holder);
	EXPECT_EQ(W.Listener->MeleeChanges, 1);

	W.Backpack->SetMeleeWeapon(ABackpackSlotsTestBlade::StaticClass());
	AWeapon* Blade = W.Backpack->GetMeleeWeapon();
	EXPECT_TRUE(IsGone(Knife));
	EXPECT_TRUE(Blade && Blade->IsA<ABackpackSlotsTestBlade>());

	W.Backpack->SetOriginalMeleeWeaponClass(ABackpackSlotsTestKnife::StaticClass());
	W.Backpack->RestoreOriginalMeleeWeapon();
	EXPECT_TRUE(IsGone(Blade));
	AWeapon* Restored = W.Backpack->GetMeleeWeapon();
	EXPECT_TRUE(Restored && Restored->IsA<ABackpackSlotsTestKnife>());
	W.Backpack->RestoreOriginalMeleeWeapon();
	EXPECT_EQ(W.Backpack->GetMeleeWeapon(), Restored) << "already the original: kept";

	W.Backpack->ClearMeleeWeapon();
	EXPECT_EQ(W.Backpack->GetMeleeWeapon(), nullptr);
	EXPECT_EQ(W.Backpack->MeleeWeaponClass.Get(), nullptr);
	EXPECT_FALSE(IsGone(Restored));

	W.Listener->MeleeChanges = 0;
	W.Backpack->SetMeleeWeapon(nullptr);
	EXPECT_EQ(W.Listener->MeleeChanges, 0);
}

// Slots, alias slots and the current slot survive a save and a load into a new map: the weapons
// come back as hidden actors handed to the player, one actor each, the current weapon from its
// slot. Loading again in the running map destroys the first load's actors before reading.
TEST(BackpackSlots, SlotsAndTheCurrentSlotSurviveASaveAndTwoLoads)
{
	TArray<uint8> Bytes;
	{
		FSlotsWorld W;
		ASSERT_TRUE(W.IsReady());
		W.PickUp<ABackpackSlotsTestCarbine>(25);
		W.PickUp<ABackpackSlotsTestShotgun>(9);
		W.Backpack->ChooseItemFromAlias(1);
		W.Backpack->AddItemsOfClassToBackpack(ABackpackSlotsTestMedkit::StaticClass(), 2, false);
		W.Backpack->AddItemsToBackpack(W.Spawn<AChipItem>(), 1, false);
		W.Backpack->SetMeleeWeapon(ABackpackSlotsTestKnife::StaticClass());
		Bytes = W.Save();
		ASSERT_FALSE(Bytes.IsEmpty());
	}

	FSlotsWorld W;
	ASSERT_TRUE(W.IsReady());
	ASSERT_TRUE(W.Load(Bytes));
	UBackpack* Backpack = W.Backpack;
	auto CheckLoaded = [&](const TCHAR* When)
	{
		EXPECT_TRUE(Backpack->bItemInstancesLoaded) << When;
		EXPECT_EQ(W.Held(ABackpackSlotsTestRounds::StaticClass()), 25) << When;
		EXPECT_EQ(W.Held(ABackpackSlotsTestShells::StaticClass()), 9) << When;
		EXPECT_EQ(W.Held(ABackpackSlotsTestMedkit::StaticClass()), 2) << When;
		EXPECT_EQ(Backpack->GetCurrentHealingItem(), GetDefault<ABackpackSlotsTestMedkit>()) << When;
		AWeapon* Carbine = Backpack->GetWeaponInAliasSlot(0);
		AWeapon* Shotgun = Backpack->GetWeaponInAliasSlot(1);
		ASSERT_TRUE(Carbine && Carbine->IsA<ABackpackSlotsTestCarbine>()) << When;
		ASSERT_TRUE(Shotgun && Shotgun->IsA<ABackpackSlotsTestShotgun>()) << When;
		EXPECT_EQ(Backpack->GetCurrentWeapon(), Shotgun) << When;
		for (AWeapon* Weapon : {Carbine, Shotgun})
		{
			// Stored weapons stay out of sight; the player's holder shows the current one as it equips it.
			EXPECT_EQ(Weapon->IsHidden(), Weapon != W.Holder->GetCurrentWeapon()) << When;
			EXPECT_EQ(Weapon->GetOwnerWeaponComponent(), W.Holder) << When;
			EXPECT_TRUE(Backpack->Slots.ContainsByPredicate([Weapon](const FBackpackSlot& Slot) { return Slot.Item == Weapon; })) << When;
		}
		EXPECT_EQ(W.ActorsOf(ABackpackSlotsTestCarbine::StaticClass()).Num(), 1) << When;
		EXPECT_EQ(W.ActorsOf(ABackpackSlotsTestShotgun::StaticClass()).Num(), 1) << When;
		EXPECT_EQ(W.ActorsOf(AChipItem::StaticClass()).Num(), 1) << When;
		ASSERT_EQ(Backpack->ChipsSlots.Num(), 1) << When;
		EXPECT_TRUE(Backpack->ChipsSlots[0].Item && Backpack->ChipsSlots[0].Item->IsHidden()) << When;
		AWeapon* Melee = Backpack->GetMeleeWeapon();
		EXPECT_TRUE(Melee && Melee->IsA<ABackpackSlotsTestKnife>()) << When;
		EXPECT_EQ(W.ActorsOf(ABackpackSlotsTestKnife::StaticClass()).Num(), 1) << When;
		TSet<FString> Ids;
		for (const FBackpackSlot& Slot : Backpack->Slots)
		{
			EXPECT_FALSE(Slot.UniqueItemId.IsEmpty()) << When;
			Ids.Add(Slot.UniqueItemId);
		}
		EXPECT_EQ(Ids.Num(), Backpack->Slots.Num()) << When;
	};
	CheckLoaded(TEXT("first load"));
	const TArray<AActor*> FirstLoad = {Backpack->GetWeaponInAliasSlot(0), Backpack->GetWeaponInAliasSlot(1), Backpack->ChipsSlots[0].Item,
		Backpack->GetMeleeWeapon()};

	ASSERT_TRUE(W.Load(Bytes));
	for (const AActor* Actor : FirstLoad)
	{
		EXPECT_TRUE(IsGone(Actor)) << "the first load's " << *Actor->GetClass()->GetName();
	}
	CheckLoaded(TEXT("second load"));
	const AActor* HealingDefault = GetDefault<ABackpackSlotsTestMedkit>();
	EXPECT_TRUE(IsValid(HealingDefault) && !HealingDefault->IsActorBeingDestroyed()) << "the current healing class is let go, not destroyed";
}

// What a load restored is checked: a current slot outside the alias slots counts as none (the
// first slot's weapon is taken), an alias slot naming no stack gets a fresh actor of its class,
// and ids near the top still leave room for the next one.
TEST(BackpackSlots, LoadedDataIsChecked)
{
	FSlotsWorld W;
	ASSERT_TRUE(W.IsReady());
	AWeapon* Carbine = W.PickUp<ABackpackSlotsTestCarbine>(25);
	AWeapon* Shotgun = W.PickUp<ABackpackSlotsTestShotgun>(9);
	UBackpack* Backpack = W.Backpack;
	auto IndexOf = [Backpack](const AWeapon* Weapon)
	{
		return Backpack->Slots.IndexOfByPredicate([Weapon](const FBackpackSlot& Slot) { return Slot.Item == Weapon; });
	};

	struct FCase
	{
		const TCHAR* What;
		int32 CurrentSlot;
		int32 SecondAliasIndex;
		bool bFirstIsCurrent;
		bool bSecondIsFresh;
	};
	const FCase Cases[] = {
		{TEXT("saved current slot 1"), 1, 0, false, false},
		{TEXT("current slot past the alias slots"), 7, 0, true, false},
		{TEXT("no current slot"), -1, 0, true, false},
		{TEXT("alias index past the stacks"), 1, 99, false, true},
		{TEXT("negative alias index"), 1, -5, false, true},
	};
	for (const FCase& Case : Cases)
	{
		// What the save system leaves before the load step: the fields restored, nothing in hand.
		Backpack->SlotAliases[0].Item = Carbine;
		Backpack->SlotAliases[0].Amount = IndexOf(Carbine);
		Backpack->SlotAliases[1].Item = Shotgun;
		Backpack->SlotAliases[1].Amount = Case.SecondAliasIndex == 0 ? IndexOf(Shotgun) : Case.SecondAliasIndex;
		Backpack->CurrentWeapon = nullptr;
		Backpack->CurrentWeaponAliasSlot = Case.CurrentSlot;
		Backpack->OnLoaded();

		AWeapon* Second = Backpack->GetWeaponInAliasSlot(1);
		ASSERT_TRUE(Second && Second->IsA<ABackpackSlotsTestShotgun>()) << Case.What;
		EXPECT_EQ(Second != Shotgun, Case.bSecondIsFresh) << Case.What;
		EXPECT_EQ(Backpack->GetWeaponInAliasSlot(0), Carbine) << Case.What;
		EXPECT_EQ(Backpack->GetCurrentWeapon(), Case.bFirstIsCurrent ? Carbine : Second) << Case.What;
	}

	Backpack->Slots[0].UniqueItemId = TEXT("Carbine_99999999999");
	for (int32 Index = 1; Index < Backpack->Slots.Num(); ++Index)
	{
		Backpack->Slots[Index].UniqueItemId.Reset();
	}
	Backpack->OnLoaded();
	for (int32 Index = 1; Index < Backpack->Slots.Num(); ++Index)
	{
		EXPECT_TRUE(Backpack->Slots[Index].UniqueItemId.EndsWith(TEXT("_2147483647"))) << *Backpack->Slots[Index].UniqueItemId;
	}
}

// Bombs picked up turn the detonator that the sticky-bomb thrower left in its slots back into
// bombs, in the stacks and in the alias slot.
TEST(BackpackSlots, PickedUpBombsReplaceTheDetonator)
{
	FSlotsWorld W;
	ASSERT_TRUE(W.IsReady());
	FBackpackSlot Detonator;
	Detonator.ItemClass = ABackpackSlotsTestDetonator::StaticClass();
	Detonator.Amount = 1;
	W.Backpack->Slots.Add(Detonator);
	W.Backpack->SlotAliases[0] = Detonator;
	EXPECT_EQ(W.Backpack->HowManyItemsOfClassCanFitToBackpack(ABackpackSlotsTestStickyBomb::StaticClass()), 10 + (99 - 1) * 10)
		<< "the detonator's slot counts as free room";

	EXPECT_EQ(W.Backpack->AddItemsOfClassToBackpack(ABackpackSlotsTestStickyBomb::StaticClass(), 3, false), 3);
	ASSERT_EQ(W.Backpack->Slots.Num(), 1);
	EXPECT_EQ(W.Backpack->Slots[0].ItemClass.Get(), ABackpackSlotsTestStickyBomb::StaticClass());
	EXPECT_EQ(W.Backpack->Slots[0].Amount, 3);
	EXPECT_EQ(W.Backpack->SlotAliases[0].ItemClass.Get(), ABackpackSlotsTestStickyBomb::StaticClass());
	AWeapon* Thrower = W.Backpack->GetOrSpawnAdditionalWeapon(ABackpackSlotsTestStickyThrower::StaticClass());
	ASSERT_NE(Thrower, nullptr);
	EXPECT_EQ(Thrower->GetOwnerWeaponComponent(), W.Holder);
	W.Backpack->ChooseItemFromAlias(0);
	EXPECT_EQ(W.Backpack->GetCurrentWeapon(), Thrower);
}

// The bonus rifle comes with full ammunition and the first alias slot is chosen; only a player
// rifle class can be the bonus.
TEST(BackpackSlots, TheAdditionalPlayerWeaponComesWithFullAmmunition)
{
	FSlotsWorld W;
	ASSERT_TRUE(W.IsReady());
	W.Backpack->AdditionalPlayerWeapon = ABackpackSlotsTestShotgun::StaticClass();
	W.Backpack->AddAdditionalWeaponToBackpack();
	AWeapon* Shotgun = W.Backpack->GetWeaponInAliasSlot(0);
	ASSERT_TRUE(Shotgun && Shotgun->IsA<ABackpackSlotsTestShotgun>());
	EXPECT_EQ(W.Held(ABackpackSlotsTestShells::StaticClass()), 20);
	EXPECT_EQ(W.Backpack->GetCurrentWeapon(), Shotgun);

	FSlotsWorld Other;
	ASSERT_TRUE(Other.IsReady());
	for (UClass* Refused : {static_cast<UClass*>(nullptr), ABackpackSlotsTestEnemyRifle::StaticClass()})
	{
		Other.Backpack->AdditionalPlayerWeapon = Refused;
		Other.Backpack->AddAdditionalWeaponToBackpack();
	}
	EXPECT_TRUE(Other.Backpack->Slots.IsEmpty());
	EXPECT_TRUE(Other.ActorsOf(ABackpackSlotsTestEnemyRifle::StaticClass()).IsEmpty());
}

// At the end of a map the rifles picked up on it go with their rounds; those the game starts with
// stay. A humanoid player keeps every weapon, gets the original melee class back and a full clip.
TEST(BackpackSlots, ClearingAdditionalWeaponsKeepsTheInitialOnes)
{
	FSlotsWorld W;
	ASSERT_TRUE(W.IsReady());
	FBackpackItemTypeAndAmount Initial;
	Initial.ItemType = ABackpackSlotsTestCarbine::StaticClass();
	Initial.Amount = 1;
	W.State->GameInitialConfig.InitialBackpackItems = {Initial};
	ABackpackSlotsTestCarbine* Carbine = W.PickUp<ABackpackSlotsTestCarbine>(25);
	ABackpackSlotsTestShotgun* Shotgun = W.PickUp<ABackpackSlotsTestShotgun>(9);
	Carbine->CurrentAmmoInClip = 3;
	Shotgun->CurrentAmmoInClip = 1;
	W.Backpack->ReloadAllWeapons();
	EXPECT_EQ(Carbine->CurrentAmmoInClip, 25) << "a new magazine holds what the backpack has";
	EXPECT_EQ(Shotgun->CurrentAmmoInClip, 6);

	W.State->bIsHumanoidPlayer = true;
	W.Backpack->SetOriginalMeleeWeaponClass(ABackpackSlotsTestKnife::StaticClass());
	Carbine->CurrentAmmoInClip = 3;
	W.Backpack->ClearAdditionalWeapons();
	EXPECT_EQ(W.Backpack->MeleeWeaponClass.Get(), ABackpackSlotsTestKnife::StaticClass());
	EXPECT_EQ(Carbine->CurrentAmmoInClip, 30);
	EXPECT_EQ(W.Backpack->GetWeaponInAliasSlot(1), Shotgun);

	W.State->bIsHumanoidPlayer = false;
	W.Backpack->ClearAdditionalWeapons();
	EXPECT_EQ(W.Backpack->GetWeaponInAliasSlot(0), Carbine);
	EXPECT_EQ(W.Backpack->GetWeaponInAliasSlot(1), nullptr);
	EXPECT_EQ(W.Held(ABackpackSlotsTestShotgun::StaticClass()), 0);
	EXPECT_EQ(W.Held(ABackpackSlotsTestShells::StaticClass()), 0);
	EXPECT_EQ(W.Held(ABackpackSlotsTestRounds::StaticClass()), 25);
	EXPECT_EQ(W.Backpack->GetCurrentWeapon(), Carbine);
}

