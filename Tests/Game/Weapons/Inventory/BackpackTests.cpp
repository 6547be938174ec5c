// The backpack's storage: stacking, type order, chips, ids, capacity, counting, consuming and
// what it tells the HUDs, on the game's game state with an FPP player.

#include "BackpackTestSupport.h"
#include "BackpackTestTypes.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Inventory/Backpack.h"

#include <gtest/gtest.h>

using namespace BackpackTestSupport;

namespace BackpackTestsPrivate
{
template <typename T>
T* Default()
{
	return GetMutableDefault<T>();
}

FBackpackSlot Stack(UClass* Class, int32 Amount, ALootItem* Item = nullptr)
{
	FBackpackSlot Slot;
	Slot.ItemClass = Class;
	Slot.Amount = Amount;
	Slot.bHasItemInstance = Item != nullptr;
	Slot.Item = Item;
	return Slot;
}
} // namespace BackpackTestsPrivate

using namespace BackpackTestsPrivate;

class BackpackTest : public FBackpackTest
{
};

// 25 rounds of a class stacking 10 make 10, 10, 5 at the ammunition's place; 7 more fill the 5
// and start a new stack of 2.
TEST_F(BackpackTest, StacksFillUpAndTopUp)
{
	Backpack->AddItemsOfClassToBackpack(ABackpackTestScrap::StaticClass(), 3, false);
	ABackpackTestRifle* Rifle = World->Spawn<ABackpackTestRifle>();
	ASSERT_EQ(Backpack->AddItemsToBackpack(Rifle, 1, false), 1);
	Calls().Reset();

	EXPECT_EQ(Backpack->AddItemsOfClassToBackpack(ABackpackTestAmmo::StaticClass(), 25, true), 25);
	EXPECT_EQ(Layout(), (TArray<FString>{TEXT("Rifle:1"), TEXT("Ammo:10"), TEXT("Ammo:10"), TEXT("Ammo:5"), TEXT("Scrap:3")}));
	EXPECT_EQ(CountCalls(TEXT("AddLootInfo(BackpackTestAmmo,25,false)")), 1);
	EXPECT_EQ(CountCalls(TEXT("OnAmmoAmountChanged()")), 1);

	EXPECT_EQ(Backpack->AddItemsOfClassToBackpack(ABackpackTestAmmo::StaticClass(), 7, false), 7);
	EXPECT_EQ(Layout(), (TArray<FString>{TEXT("Rifle:1"), TEXT("Ammo:10"), TEXT("Ammo:10"), TEXT("Ammo:10"), TEXT("Ammo:2"), TEXT("Scrap:3")}));
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(ABackpackTestAmmo::StaticClass()), 32);

	// Nothing for no item, a class that is no backpack item, or less than one.
	EXPECT_EQ(Backpack->AddItemsToBackpack(nullptr, 3, false), 0);
	EXPECT_EQ(Backpack->AddItemsOfClassToBackpack(nullptr, 3, false), 0);
	EXPECT_EQ(Backpack->AddItemsOfClassToBackpack(ABackpackTestAmmo::StaticClass(), 0, false), 0);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(ABackpackTestAmmo::StaticClass()), 32);

	// A weapon class without an actor is only a stack: its default object is never handed out.
	EXPECT_EQ(Backpack->AddItemsOfClassToBackpack(ABackpackTestShotgun::StaticClass(), 1, false), 1);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(ABackpackTestShotgun::StaticClass()), 1);
	EXPECT_EQ(Default<ABackpackTestShotgun>()->GetOwnerCharacter(), nullptr);
	EXPECT_EQ(Default<ABackpackTestShotgun>()->GetOwnerWeaponComponent(), nullptr);
	EXPECT_NE(Backpack->SlotAliases[1].ItemClass.Get(), ABackpackTestShotgun::StaticClass());
}

// Kinds sort weapon, bomb, accessory, ammunition, grenade, healing, resource, anything else;
// within a kind double-span items come first, in the order they came.
TEST_F(BackpackTest, TypeOrderPutsDoubleSpanItemsFirstInTheirGroup)
{
	struct FCase
	{
		const ALootItem* Item;
		int32 Order;
	};
	const FCase Cases[] = {
		{Default<ABackpackTestRifle>(), 0}, {Default<ABackpackTestScope>(), 2}, {Default<ABackpackTestAmmo>(), 3},
		{Default<ABackpackTestGrenade>(), 4}, {Default<ABackpackTestMedkit>(), 5}, {Default<ABackpackTestScrap>(), 6},
		{Default<ABackpackTestChip>(), 7}, {Default<ABackpackTestKey>(), 7}, {nullptr, 7},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Backpack->GetTypeOrder(Case.Item), Case.Order) << (Case.Item ? *Case.Item->GetClass()->GetName() : TEXT("none"));
	}

	Backpack->AddItemsOfClassToBackpack(ABackpackTestScrap::StaticClass(), 2, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestMedkit::StaticClass(), 1, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestCrate::StaticClass(), 2, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestAmmo::StaticClass(), 4, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestGrenade::StaticClass(), 1, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestBigCrate::StaticClass(), 1, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestScope::StaticClass(), 1, false);
	EXPECT_EQ(Layout(), (TArray<FString>{TEXT("Scope:1"), TEXT("Ammo:4"), TEXT("Grenade:1"), TEXT("Medkit:1"), TEXT("Crate:1"),
							TEXT("Crate:1"), TEXT("BigCrate:1"), TEXT("Scrap:2")}));

	// A crate takes two spans: 99 spans, 2 + 2 + 2 of them crates, 5 other entries.
	EXPECT_EQ(Backpack->HowManyItemsOfClassCanFitToBackpack(ABackpackTestCrate::StaticClass()), (99 - 6 - 5) / 2);
	EXPECT_EQ(Backpack->HowManyItemsOfClassCanFitToBackpack(ABackpackTestScrap::StaticClass()), 8 + (99 - 6 - 5) * 10);
}

// Chips keep their own list in ascending order, each with an id of its own; ids take one more
// than the highest number among the list's ids.
TEST_F(BackpackTest, ChipsKeepTheirOrderAndGetUniqueIds)
{
	UClass* ChipClass = BoostOrderedChipClass();
	TArray<AChipItem*> Chips;
	for (const int32 Boost : {5, 1, 3, 3})
	{
		AChipItem* Chip = CastChecked<AChipItem>(World->GetWorld()->SpawnActor(ChipClass));
		Chip->Boost = Boost;
		EXPECT_EQ(Backpack->AddItemsToBackpack(Chip, 1, false), 1);
		Chips.Add(Chip);
	}
	EXPECT_TRUE(Backpack->Slots.IsEmpty());
	auto Order = [this, ChipClass]
	{
		TArray<FString> Out;
		for (const FBackpackSlot& Slot : Backpack->ChipsSlots)
		{
			Out.Add(FString::Printf(TEXT("%d %s"), CastChecked<AChipItem>(Slot.Item)->Boost, *Slot.UniqueItemId.RightChop(ChipClass->GetName().Len())));
		}
		return Out;
	};
	// An equal chip goes after the ones already there.
	EXPECT_EQ(Order(), (TArray<FString>{TEXT("1 _2"), TEXT("3 _3"), TEXT("3 _4"), TEXT("5 _1")}));
	EXPECT_EQ(Backpack->GetItemsAmount(Chips[2], true), 1);

	Chips[0]->Boost = 2;
	Chips[1]->Boost = 9;
	Backpack->ReorderHackedChips();
	EXPECT_EQ(Order(), (TArray<FString>{TEXT("2 _1"), TEXT("3 _3"), TEXT("3 _4"), TEXT("9 _2")}));

	Backpack->ConsumeItems(Chips[3], 1);
	EXPECT_EQ(Backpack->ChipsSlots.Num(), 3);
	EXPECT_EQ(Backpack->GetItemsAmount(Chips[3], true), 0);

	struct FCase
	{
		TArray<FString> Ids;
		FString Expected;
	};
	const FCase Cases[] = {
		{{}, TEXT("_1")},
		{{TEXT("Chip_1"), TEXT("Chip_4")}, TEXT("_5")},
		{{TEXT("Other_7"), TEXT("Chip_2")}, TEXT("_8")},
		{{TEXT("Chip_x"), TEXT(""), TEXT("Chip_12b")}, TEXT("_1")},
		// A number that would overflow counts as the highest one that still has a successor.
		{{TEXT("Chip_99999999999")}, TEXT("_2147483647")},
	};
	for (const FCase& Case : Cases)
	{
		Backpack->ChipsSlots.Reset();
		for (const FString& Id : Case.Ids)
		{
			FBackpackSlot& Slot = Backpack->ChipsSlots.Add_GetRef(Stack(ChipClass, 1, Chips[0]));
			Slot.UniqueItemId = Id;
		}
		EXPECT_EQ(Backpack->GenerateUniqueItemId(ChipClass), ChipClass->GetName() + Case.Expected) << *FString::Join(Case.Ids, TEXT(" "));
	}
	EXPECT_EQ(Backpack->GenerateUniqueItemId(nullptr), FString());

	// A chip made with given data is spawned, filled in and added with the loot information.
	Backpack->ChipsSlots.Reset();
	Calls().Reset();
	Backpack->AddPredefinedChip(EChipConnectionType::LShape, 7, 2, 3);
	ASSERT_EQ(Backpack->ChipsSlots.Num(), 1);
	const AChipItem* Made = Cast<AChipItem>(Backpack->ChipsSlots[0].Item.Get());
	ASSERT_NE(Made, nullptr);
	EXPECT_EQ(Made->ConnectionType, EChipConnectionType::LShape);
	EXPECT_EQ(Made->Boost, 7);
	EXPECT_EQ(Made->RotationOffset, 2);
	EXPECT_EQ(Made->ChipTier, 3);
	EXPECT_EQ(Backpack->ChipsSlots[0].UniqueItemId, TEXT("ChipItem_1"));
	EXPECT_EQ(Calls(), TArray<FString>{TEXT("AddLootInfo(ChipItem,1,false)")});
}

// How many more fit: healing items by the player's cap whatever the slots, an owned rifle by its
// ammunition limit, everything else by free room and spans (negative when over-full).
TEST_F(BackpackTest, CapacityFollowsTheCapsAndTheSlots)
{
	Backpack->InitAmmoLimits({{EAmmoType::Rifle, FAmmoTypeSetting{40, nullptr}}});
	ABackpackTestRifle* Rifle = World->Spawn<ABackpackTestRifle>();
	Backpack->AddItemsToBackpack(Rifle, 1, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestAmmo::StaticClass(), 15, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestFlare::StaticClass(), 2, false);

	struct FCase
	{
		const TCHAR* What;
		float HealingCap;
		int32 MaxSlots;
		TArray<TPair<UClass*, int32>> Held;
		UClass* Asked;
		int32 Expected;
	};
	const FCase Cases[] = {
		{TEXT("cap 3, three held"), 3.f, 99, {{ABackpackTestMedkit::StaticClass(), 2}, {ABackpackTestBandage::StaticClass(), 1}}, ABackpackTestStim::StaticClass(), 0},
		{TEXT("cap 3.9 rounds down, one held"), 3.9f, 99, {{ABackpackTestMedkit::StaticClass(), 1}}, ABackpackTestMedkit::StaticClass(), 2},
		{TEXT("healing ignores full slots"), 4.f, 0, {}, ABackpackTestMedkit::StaticClass(), 4},
		{TEXT("no cap"), 0.f, 99, {}, ABackpackTestMedkit::StaticClass(), 0},
		{TEXT("owned rifle: room under the limit"), 3.f, 99, {}, ABackpackTestRifle::StaticClass(), 25},
		{TEXT("rifle not owned: a slot's worth per free span"), 3.f, 5, {}, ABackpackTestShotgun::StaticClass(), (5 - 4) * 10},
		{TEXT("free room of the stacks plus free spans"), 3.f, 5, {}, ABackpackTestAmmo::StaticClass(), 5 + (5 - 4) * 10},
		{TEXT("over-full"), 3.f, 1, {}, ABackpackTestScrap::StaticClass(), (1 - 4) * 10},
		{TEXT("quest items"), 3.f, 0, {}, ABackpackTestKey::StaticClass(), MAX_int32},
		{TEXT("chips"), 3.f, 0, {}, ABackpackTestChip::StaticClass(), MAX_int32},
		{TEXT("no backpack item"), 3.f, 99, {}, AActor::StaticClass(), 0},
	};
	const TArray<FBackpackSlot> Base = Backpack->Slots;
	for (const FCase& Case : Cases)
	{
		Backpack->Slots = Base;
		Backpack->MaxSlotsNum = Case.MaxSlots;
		Attributes->InitTotalHealingItemCap(Case.HealingCap);
		for (const TPair<UClass*, int32>& Held : Case.Held)
		{
			Backpack->Slots.Add(Stack(Held.Key, Held.Value));
		}
		EXPECT_EQ(Backpack->HowManyItemsOfClassCanFitToBackpack(Case.Asked), Case.Expected) << Case.What;
	}
	Backpack->Slots = Base;
	Backpack->MaxSlotsNum = 99;
	Attributes->InitTotalHealingItemCap(7.f);
	EXPECT_EQ(Backpack->GetMaxHealingItems(), 7);
	EXPECT_EQ(Backpack->HowManyItemsCanFitToBackpack(nullptr), 0);
}

// More than fits adds what fits with the no-space notice; no room at all adds nothing and never
// reports a negative amount.
TEST_F(BackpackTest, AddingMoreThanFitsTakesWhatFits)
{
	Backpack->MaxSlotsNum = 2;
	EXPECT_EQ(Backpack->AddItemsOfClassToBackpack(ABackpackTestAmmo::StaticClass(), 25, false), 20);
	EXPECT_EQ(Layout(), (TArray<FString>{TEXT("Ammo:10"), TEXT("Ammo:10")}));
	EXPECT_EQ(CountCalls(TEXT("ShowNoSpaceInBackpackInfo()")), 1);
	EXPECT_EQ(CountCalls(TEXT("AddLootInfo(BackpackTestAmmo,20,false)")), 1) << "the notice comes with what was taken";

	Backpack->MaxSlotsNum = 1;
	Calls().Reset();
	EXPECT_EQ(Backpack->AddItemsOfClassToBackpack(ABackpackTestScrap::StaticClass(), 3, true), 0);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(ABackpackTestScrap::StaticClass()), 0);
	EXPECT_EQ(Calls(), TArray<FString>{TEXT("ShowNoSpaceInBackpackInfo()")});

	// With the game mode refusing a second weapon of a class, the second rifle is not taken.
	AMyGameMode* Mode = World->GetWorld()->GetAuthGameMode<AMyGameMode>();
	ASSERT_NE(Mode, nullptr);
	Backpack->MaxSlotsNum = 99;
	Mode->bShouldCollectMultipleWeapons = false;
	EXPECT_EQ(Backpack->AddItemsToBackpack(World->Spawn<ABackpackTestRifle>(), 1, false), 1);
	EXPECT_EQ(Backpack->AddItemsToBackpack(World->Spawn<ABackpackTestRifle>(), 1, false), 0);
	Mode->bShouldCollectMultipleWeapons = true;
	EXPECT_EQ(Backpack->AddItemsToBackpack(World->Spawn<ABackpackTestRifle>(), 1, false), 1);
}

// Exact counting takes a weapon in an alias slot as one and leaves weapon stacks behind alias
// slots out; loose counting adds up every stack of the class.
TEST_F(BackpackTest, CountingExactAndLoose)
{
	ABackpackTestRifle* InHand = World->Spawn<ABackpackTestRifle>();
	ABackpackTestRifle* Spare = World->Spawn<ABackpackTestRifle>();
	AChipItem* HeldChip = World->Spawn<AChipItem>(ABackpackTestChip::StaticClass());
	AChipItem* LooseChip = World->Spawn<AChipItem>(ABackpackTestChip::StaticClass());
	Backpack->Slots = {Stack(ABackpackTestRifle::StaticClass(), 1, InHand), Stack(ABackpackTestRifle::StaticClass(), 1, Spare),
		Stack(ABackpackTestAmmo::StaticClass(), 10), Stack(ABackpackTestAmmo::StaticClass(), 4)};
	Backpack->SlotAliases[0] = Stack(ABackpackTestRifle::StaticClass(), 1, InHand);
	Backpack->ChipsSlots = {Stack(ABackpackTestChip::StaticClass(), 1, HeldChip)};
	Backpack->QuestItems = {Stack(ABackpackTestKey::StaticClass(), 2)};

	struct FCase
	{
		const TCHAR* What;
		ABackpackItem* Item;
		int32 Exact;
		int32 Loose;
	};
	const FCase Cases[] = {
		{TEXT("ammunition"), Default<ABackpackTestAmmo>(), 14, 14},
		{TEXT("rifle in an alias slot"), InHand, 1, 2},
		{TEXT("rifle class"), Default<ABackpackTestRifle>(), 1, 2},
		{TEXT("spare rifle"), Spare, 1, 2},
		{TEXT("held chip"), HeldChip, 1, 1},
		{TEXT("loose chip"), LooseChip, 0, 0},
		{TEXT("chip class"), Default<ABackpackTestChip>(), 0, 0},
		{TEXT("quest item"), Default<ABackpackTestKey>(), 2, 2},
		{TEXT("nothing held"), Default<ABackpackTestGrenade>(), 0, 0},
		{TEXT("no item"), nullptr, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Backpack->GetItemsAmount(Case.Item, true), Case.Exact) << Case.What;
		EXPECT_EQ(Backpack->GetItemsAmount(Case.Item, false), Case.Loose) << Case.What;
	}
	EXPECT_TRUE(Backpack->IsInAliases(InHand));
	EXPECT_FALSE(Backpack->IsInAliases(Spare));
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(ABackpackTestRifle::StaticClass()), 2);
}

// The last item of the current healing class makes the nearest other healing class before it
// current (backwards, round the end); items that do not heal are never chosen.
TEST_F(BackpackTest, ConsumingTheLastHealingItemChoosesTheNextOne)
{
	for (UClass* Class : {ABackpackTestMedkit::StaticClass(), ABackpackTestBandage::StaticClass(), ABackpackTestStim::StaticClass(),
			 ABackpackTestFlare::StaticClass()})
	{
		Backpack->AddItemsOfClassToBackpack(Class, 2, false);
	}
	EXPECT_EQ(Backpack->GetCurrentHealingItem(), Default<ABackpackTestMedkit>()) << "the first healing class became current";
	EXPECT_EQ(CountCalls(TEXT("OnHealingItemChanged()")), 1);
	EXPECT_EQ(CountCalls(TEXT("OnHealingItemAmountChanged()")), 3);

	Backpack->SetSlotAlias(4, Default<ABackpackTestBandage>(), false);
	Calls().Reset();
	Backpack->ConsumeItemsOfClass(ABackpackTestBandage::StaticClass(), 1);
	EXPECT_EQ(Backpack->GetCurrentHealingItem(), Default<ABackpackTestBandage>()) << "part of a stack leaves it current";
	EXPECT_EQ(Calls(), TArray<FString>{TEXT("OnHealingItemAmountChanged()")});

	Calls().Reset();
	Backpack->ConsumeItemsOfClass(ABackpackTestBandage::StaticClass(), 5);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(ABackpackTestBandage::StaticClass()), 0);
	EXPECT_EQ(Backpack->GetCurrentHealingItem(), Default<ABackpackTestMedkit>()) << "the one before it, not the one after";
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("OnHealingItemChanged()"), TEXT("ShowCombatHUD(true)"), TEXT("OnHealingItemAmountChanged()")}));

	// Medkit gone: round the end past the flare, which does not heal, to the stim.
	Backpack->ConsumeItemsOfClass(ABackpackTestMedkit::StaticClass(), 2);
	EXPECT_EQ(Backpack->GetCurrentHealingItem(), Default<ABackpackTestStim>());

	// Nothing else heals: cleared without a change event.
	Calls().Reset();
	Backpack->ConsumeItemsOfClass(ABackpackTestStim::StaticClass(), 2);
	EXPECT_EQ(Backpack->GetCurrentHealingItem(), nullptr);
	EXPECT_EQ(Calls(), TArray<FString>{TEXT("OnHealingItemAmountChanged()")});

	// Without the automatic choice the current class is cleared with a change event.
	Backpack->AddItemsOfClassToBackpack(ABackpackTestMedkit::StaticClass(), 1, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestBandage::StaticClass(), 1, false);
	Backpack->bAutoSelectNextHealingItem = false;
	Calls().Reset();
	Backpack->ConsumeItemsOfClass(ABackpackTestMedkit::StaticClass(), 1);
	EXPECT_EQ(Backpack->GetCurrentHealingItem(), nullptr);
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("OnHealingItemChanged()"), TEXT("OnHealingItemAmountChanged()")}));
}

// A grenade class becomes current with its first item; part of a stack leaves it, the last one
// clears it. More than is held takes what is there.
TEST_F(BackpackTest, ConsumingTheLastGrenadeClearsTheCurrentOne)
{
	Backpack->AddItemsOfClassToBackpack(ABackpackTestGrenade::StaticClass(), 12, false);
	EXPECT_EQ(Backpack->GetCurrentGrenade(), Default<ABackpackTestGrenade>());
	EXPECT_EQ(Backpack->GetCurrentGrenadesNum(), 12);
	EXPECT_EQ(Calls(), TArray<FString>{TEXT("OnGrenadeChanged()")});

	Calls().Reset();
	Backpack->ConsumeItemsOfClass(ABackpackTestGrenade::StaticClass(), 5);
	EXPECT_EQ(Backpack->GetCurrentGrenade(), Default<ABackpackTestGrenade>());
	EXPECT_EQ(Layout(), TArray<FString>{TEXT("Grenade:7")}) << "taken from the last stack backwards";
	EXPECT_EQ(Calls(), TArray<FString>{TEXT("OnGrenadeAmountChanged()")});

	Calls().Reset();
	Backpack->ConsumeItemsOfClass(ABackpackTestGrenade::StaticClass(), 50);
	EXPECT_TRUE(Backpack->Slots.IsEmpty());
	EXPECT_EQ(Backpack->GetCurrentGrenade(), nullptr);
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("OnGrenadeChanged()"), TEXT("OnGrenadeAmountChanged()")}));

	Calls().Reset();
	Backpack->ConsumeItemsOfClass(ABackpackTestGrenade::StaticClass(), 1);
	Backpack->ConsumeItems(nullptr, 1);
	EXPECT_TRUE(Calls().IsEmpty()) << "nothing held, nothing said";
}

// The last rounds of the current rifle's ammunition type switch to the next weapon (when the
// backpack is told to); the rifles' clips never hold more than the rounds left.
TEST_F(BackpackTest, ConsumingTheLastRoundsSwitchesToTheNextWeapon)
{
	ABackpackTestRifle* Rifle = World->Spawn<ABackpackTestRifle>();
	ABackpackTestShotgun* Shotgun = World->Spawn<ABackpackTestShotgun>();
	Backpack->AddItemsOfClassToBackpack(ABackpackTestAmmo::StaticClass(), 40, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestShells::StaticClass(), 4, false);
	Backpack->AddItemsToBackpack(Rifle, 1, false);
	Backpack->AddItemsToBackpack(Shotgun, 1, false);
	ASSERT_EQ(Backpack->GetWeaponInAliasSlot(0), Rifle);
	ASSERT_EQ(Backpack->GetWeaponInAliasSlot(1), Shotgun);
	EXPECT_EQ(Backpack->GetCurrentWeapon(), Shotgun) << "a new weapon is taken in hand";
	Backpack->ChooseItemFromAlias(0);
	EXPECT_EQ(Rifle->CurrentAmmoInClip, 30) << "the clip is filled from the backpack when taken";
	EXPECT_EQ(Shotgun->CurrentAmmoInClip, 4);
	ASSERT_EQ(Backpack->GetCurrentWeapon(), Rifle);

	Backpack->ConsumeItemsOfClass(ABackpackTestAmmo::StaticClass(), 28);
	EXPECT_EQ(Rifle->CurrentAmmoInClip, 12);
	EXPECT_EQ(Backpack->GetCurrentWeapon(), Rifle);

	Backpack->bEquipNextWeaponIfNoAmmo = false;
	Backpack->ConsumeItemsOfClass(ABackpackTestAmmo::StaticClass(), 11);
	Backpack->ConsumeItemsOfClass(ABackpackTestAmmo::StaticClass(), 1);
	EXPECT_EQ(Rifle->CurrentAmmoInClip, 0);
	EXPECT_EQ(Backpack->GetCurrentWeapon(), Rifle) << "told not to switch";

	Backpack->bEquipNextWeaponIfNoAmmo = true;
	Backpack->AddItemsOfClassToBackpack(ABackpackTestAmmo::StaticClass(), 2, false);
	Calls().Reset();
	Backpack->ConsumeItemsOfClass(ABackpackTestAmmo::StaticClass(), 2);
	EXPECT_EQ(Backpack->GetCurrentWeapon(), Shotgun);
	EXPECT_EQ(CountCalls(TEXT("OnAmmoAmountChanged()")), 1);

	// Running out of another type leaves the weapon in hand.
	Backpack->ConsumeItemsOfClass(ABackpackTestAmmo::StaticClass(), 1);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestAmmo::StaticClass(), 1, false);
	Backpack->ChooseItemFromAlias(0);
	Backpack->ConsumeItemsOfClass(ABackpackTestShells::StaticClass(), 4);
	EXPECT_EQ(Backpack->GetCurrentWeapon(), Rifle);
}

// Consuming the weapon in hand takes the one before it in the alias slots; the emptied alias slot
// and stack go, and the weapon set is reported changed.
TEST_F(BackpackTest, ConsumingTheWeaponInHandChoosesAnother)
{
	ABackpackTestRifle* Rifle = World->Spawn<ABackpackTestRifle>();
	ABackpackTestShotgun* Shotgun = World->Spawn<ABackpackTestShotgun>();
	Backpack->AddItemsToBackpack(Rifle, 1, false);
	Backpack->AddItemsToBackpack(Shotgun, 1, false);
	ASSERT_EQ(Backpack->GetCurrentWeapon(), Shotgun);
	int32 Occupied = 0;
	for (const FBackpackSlot& Slot : Backpack->SlotAliases)
	{
		Occupied += Slot.ItemClass ? 1 : 0;
	}
	ASSERT_EQ(Occupied, 2);

	Backpack->ConsumeItems(Shotgun, 1);
	EXPECT_EQ(Backpack->GetCurrentWeapon(), Rifle);
	EXPECT_EQ(Backpack->SlotAliases[1].ItemClass.Get(), nullptr);
	EXPECT_EQ(Backpack->SlotAliases[1].Amount, -1) << "a cleared alias slot";
	EXPECT_EQ(Layout(), TArray<FString>{TEXT("Rifle:1")});

	Backpack->ConsumeItems(Rifle, 1);
	EXPECT_EQ(Backpack->GetCurrentWeapon(), nullptr) << "nothing left to hold";
	EXPECT_TRUE(Backpack->Slots.IsEmpty());
}

// Intel of another class is stored as points of the intel class and shown; with no intel class
// set nothing is stored, shown or reported taken. Quest items keep one entry per class.
TEST_F(BackpackTest, IntelIsConvertedIntoPoints)
{
	Backpack->IntelDataClass = ABackpackTestIntelPoints::StaticClass();
	EXPECT_EQ(Backpack->AddItemsOfClassToBackpack(ABackpackTestIntel::StaticClass(), 2, false), 2);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(ABackpackTestIntelPoints::StaticClass()), 6);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(ABackpackTestIntel::StaticClass()), 0);
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("AddLootInfo(BackpackTestIntelPoints,6,false)"), TEXT("AddIntel(6)")}));

	Backpack->AddItemsOfClassToBackpack(ABackpackTestIntel::StaticClass(), 1, false);
	EXPECT_EQ(Backpack->QuestItems.Num(), 1);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(ABackpackTestIntelPoints::StaticClass()), 9);

	Backpack->IntelDataClass = nullptr;
	Calls().Reset();
	EXPECT_EQ(Backpack->AddItemsOfClassToBackpack(ABackpackTestIntel::StaticClass(), 2, true), 0);
	EXPECT_TRUE(Calls().IsEmpty());
	EXPECT_EQ(Backpack->QuestItems.Num(), 1);

	EXPECT_EQ(Backpack->AddItemsOfClassToBackpack(ABackpackTestKey::StaticClass(), 1, false), 1);
	EXPECT_EQ(Backpack->AddItemsOfClassToBackpack(ABackpackTestKey::StaticClass(), 2, false), 2);
	EXPECT_EQ(Backpack->QuestItems.Num(), 2);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(ABackpackTestKey::StaticClass()), 3);
	Backpack->ConsumeItemsOfClass(ABackpackTestKey::StaticClass(), 3);
	EXPECT_EQ(Backpack->QuestItems.Num(), 1);
}

// An item class listed for a tutorial shows it the first time it is taken, and is then known.
TEST_F(BackpackTest, ATutorialShowsOnce)
{
	State->ItemsTriggeringTutorials.Add(ABackpackTestAmmo::StaticClass(), TEXT("AmmoTutorial"));
	Backpack->AddItemsOfClassToBackpack(ABackpackTestAmmo::StaticClass(), 5, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestAmmo::StaticClass(), 5, false);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestScrap::StaticClass(), 5, false);
	const TArray<FString> Tutorials = Calls().FilterByPredicate([](const FString& Call) { return Call.StartsWith(TEXT("ShowTutorial")); });
	EXPECT_EQ(Tutorials, TArray<FString>{TEXT("ShowTutorial(AmmoTutorial)")});
	EXPECT_TRUE(State->IsItemKnown(ABackpackTestAmmo::StaticClass()));
	EXPECT_FALSE(State->IsItemKnown(ABackpackTestScrap::StaticClass()));
}

// Filling up tops the current healing class (else the default one) up to the cap.
TEST_F(BackpackTest, FillMaxHealthItemsTopsUpToTheCap)
{
	Attributes->InitTotalHealingItemCap(5.f);
	Backpack->FillMaxHealthItems();
	EXPECT_TRUE(Backpack->Slots.IsEmpty()) << "no current and no default class";

	Backpack->DefaultHealingItem = ABackpackTestMedkit::StaticClass();
	Backpack->FillMaxHealthItems();
	EXPECT_EQ(Layout(), TArray<FString>{TEXT("Medkit:5")});

	Backpack->ConsumeItemsOfClass(ABackpackTestMedkit::StaticClass(), 5);
	Backpack->AddItemsOfClassToBackpack(ABackpackTestBandage::StaticClass(), 2, false);
	Calls().Reset();
	Backpack->FillMaxHealthItems();
	EXPECT_EQ(Layout(), TArray<FString>{TEXT("Bandage:5")});
	EXPECT_EQ(CountCalls(TEXT("AddLootInfo(BackpackTestBandage,3,false)")), 0) << "without HUD information";
}

// The overheat icon shows while a rifle of the alias slots can overheat.
TEST_F(BackpackTest, TheOverheatIconFollowsTheAliasRifles)
{
	ABackpackTestRifle* Cool = World->Spawn<ABackpackTestRifle>();
	Backpack->AddWeaponToBackpack(Cool, false, 5);
	EXPECT_EQ(CountCalls(TEXT("OverheatIconUpdate(false)")), 2) << "taken in, then picked up";
	ABackpackTestShotgun* Hot = World->Spawn<ABackpackTestShotgun>();
	Hot->FPPWeaponConfig.bCanOverheat = true;
	Calls().Reset();
	Backpack->AddWeaponToBackpack(Hot, false, 2);
	EXPECT_EQ(Calls().Last(), TEXT("OverheatIconUpdate(true)"));
	EXPECT_TRUE(Backpack->AnyAliasWeaponCanOverheat());
}

