// Loot pickups, loot containers, supply lockers, the loot items manager and the board pickup on a
// game world with an item table set in code.

#include "Components/StaticMeshComponent.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "Core/ItemData.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/DataTable.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "EngineUtils.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "LootTestSupport.h"
#include "LootTestTypes.h"
#include "Online/GameStatistics.h"
#include "PhysicsEngine/BodySetup.h"
#include "Player/FPPCharacter.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Save/SaveCreatorComponent.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/SharedSupplyLocker.h"
#include "Weapons/Inventory/SupplyLocker.h"
#include "Weapons/Loot/LootContainerActor.h"
#include "Weapons/Loot/LootItemActor.h"
#include "Weapons/Loot/LootItemsManager.h"
#include "Weapons/Upgrades/WeaponUpgradeBoardItem.h"

#include <functional>

using namespace LootTestSupport;

namespace LootPickupTestsPrivate
{
FName ItemRowKey(UClass* Class)
{
	return UGlobalFunctionLibrary::ClassToBlueprintName(Class);
}

class FLootPickupTest : public FLootTest
{
protected:
	void SetUp() override
	{
		FLootTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		Items = NewObject<UDataTable>(State);
		Items->RowStruct = FItemData::StaticStruct();
		for (UClass* Class : {ALootTestAmmo::StaticClass(), ALootTestMedkit::StaticClass(), ALootTestScrap::StaticClass(), ALootTestRifle::StaticClass()})
		{
			FItemData Row;
			FString Name = Class->GetName();
			Name.RemoveFromStart(TEXT("LootTest"));
			Row.DisplayedName = FText::FromString(Name);
			Items->AddRow(ItemRowKey(Class), Row);
		}
		SavedStore = State->DataTableStore;
		if (!State->DataTableStore)
		{
			State->DataTableStore = NewObject<UDataTableStore>(State);
		}
		SavedItems = State->DataTableStore->ItemsData;
		State->DataTableStore->ItemsData = Items;
		Backpack = State->Backpack;
		ASSERT_NE(Backpack, nullptr);
		SetMultipliers(0.75f, 0.5f, 1.f);
	}

	void TearDown() override
	{
		if (State && State->DataTableStore)
		{
			State->DataTableStore->ItemsData = SavedItems;
			State->DataTableStore = SavedStore;
		}
		FLootTest::TearDown();
	}

	ALootItemActor* SpawnPickup(UClass* ItemClass, int32 Amount, const std::function<void(ALootItemActor&)>& Configure = nullptr)
	{
		ALootItemActor* Pickup = World->GetWorld()->SpawnActorDeferred<ALootItemActor>(ALootItemActor::StaticClass(), FTransform(FVector(200.f, 0.f, 0.f)));
		if (Pickup)
		{
			Pickup->ItemClass = ItemClass;
			Pickup->Amount = Amount;
			if (Configure)
			{
				Configure(*Pickup);
			}
			Pickup->FinishSpawning(FTransform(FVector(200.f, 0.f, 0.f)));
		}
		return Pickup;
	}

	static FString Message(const ALootItemActor* Pickup)
	{
		return Pickup && Pickup->InteractionComponent ? Pickup->InteractionComponent->InteractionMessage.ToString() : FString(TEXT("<none>"));
	}

	UDataTable* Items = nullptr;
	TObjectPtr<UDataTable> SavedItems;
	TObjectPtr<UDataTableStore> SavedStore;
	UBackpack* Backpack = nullptr;
};
} // namespace LootPickupTestsPrivate

namespace LootPickupTestsPrivate
{
// Keeps objects made in code alive for one test.
struct FRootedObjects
{
	TArray<UObject*> Objects;

	template <typename T>
	T* Make()
	{
		T* Object = NewObject<T>(GetTransientPackage());
		Object->AddToRoot();
		Objects.Add(Object);
		return Object;
	}

	~FRootedObjects()
	{
		for (UObject* Object : Objects)
		{
			Object->RemoveFromRoot();
		}
	}
};

// A mesh whose body is a box of Half around its origin, so a dropped pickup can fall.
UStaticMesh* MakeBoxMesh(FRootedObjects& Rooted, float Half)
{
	UStaticMesh* Mesh = Rooted.Make<UStaticMesh>();
	Mesh->GetOrCreateBodySetup()->AggGeom.BoxElems.Add(FKBoxElem(Half * 2.f));
	return Mesh;
}

FItemData& RowOf(UDataTable* Items, UClass* Class)
{
	FItemData* Row = Items->FindRow<FItemData>(ItemRowKey(Class), TEXT("LootPickupTests"), false);
	check(Row);
	return *Row;
}
} // namespace LootPickupTestsPrivate

using namespace LootPickupTestsPrivate;

// The difficulty scales every amount but 1, truncated; resources use their own multiplier; the
// prompt shows the name alone for one item and "{0}({1})" otherwise.
TEST_F(FLootPickupTest, AmountsAreScaledByDifficultyTruncatedAndNamedFromTheRow)
{
	struct FRow
	{
		UClass* Class;
		int32 Amount;
		int32 Offered;
		const TCHAR* Message;
	};
	const FRow Rows[] = {
		{ALootTestAmmo::StaticClass(), 10, 7, TEXT("Ammo(7)")},
		{ALootTestAmmo::StaticClass(), 1, 1, TEXT("Ammo")},
		{ALootTestScrap::StaticClass(), 9, 4, TEXT("Scrap(4)")},
		{ALootTestMedkit::StaticClass(), 2, 1, TEXT("Medkit")},
	};
	for (const FRow& Row : Rows)
	{
		ALootItemActor* Pickup = SpawnPickup(Row.Class, Row.Amount);
		ASSERT_NE(Pickup, nullptr);
		EXPECT_EQ(Pickup->FakeAmount, Row.Offered) << Row.Message;
		EXPECT_EQ(Message(Pickup), Row.Message);
		EXPECT_EQ(Pickup->ObjectOnMapComponent->Type, EMapPOIType::VE_Loot);
		Pickup->Destroy();
	}
}

// A partial pickup keeps what is left as its amount and name; a difficulty change scales what is
// left again, a load does not.
TEST_F(FLootPickupTest, WhatIsLeftIsKeptRescaledByDifficultyButNotByALoad)
{
	ALootItemActor* Pickup = SpawnPickup(ALootTestAmmo::StaticClass(), 10);
	ASSERT_EQ(Pickup->FakeAmount, 7);
	Pickup->ConsumeLoot(3);
	EXPECT_EQ(Pickup->Amount, 4);
	EXPECT_EQ(Message(Pickup), TEXT("Ammo(4)"));

	Pickup->OnAfterLoad();
	EXPECT_EQ(Pickup->FakeAmount, 4) << "a load offers what was left";

	State->OnDifficultyLevelChanged.Broadcast(EGameDifficultyLevel::VE_Hard);
	EXPECT_EQ(Pickup->FakeAmount, 3) << "a difficulty change scales what is left";
	EXPECT_FALSE(Pickup->IsHidden());
}

// Items go into the backpack; an emptied placed pickup is hidden without collision and kept, an
// emptied container pickup is destroyed; the emptied event fires once. What a full backpack
// refuses stays in the pickup (here: healing items with no healing cap).
TEST_F(FLootPickupTest, TakingItemsFillsTheBackpackAndRetiresThePickup)
{
	for (const bool bSavedByItself : {true, false})
	{
		ALootItemActor* Pickup = SpawnPickup(ALootTestScrap::StaticClass(), 1, [bSavedByItself](ALootItemActor& Each) { Each.bHideWhenTaken = bSavedByItself; });
		const int32 Before = Backpack->GetItemsOfClassAmount(ALootTestScrap::StaticClass());
		ULootTestListener* Listener = NewObject<ULootTestListener>();
		Pickup->OnLootItemTakenDelegate.AddDynamic(Listener, &ULootTestListener::OnPickupTaken);
		Pickup->OnInteractFPP(Player);
		EXPECT_EQ(Backpack->GetItemsOfClassAmount(ALootTestScrap::StaticClass()), Before + 1) << bSavedByItself;
		EXPECT_EQ(Listener->PickupsTaken, 1) << bSavedByItself;
		EXPECT_EQ(Pickup->Amount, 0);
		EXPECT_EQ(Pickup->InteractionComponent, nullptr);
		if (bSavedByItself)
		{
			EXPECT_TRUE(Pickup->IsHidden());
			EXPECT_FALSE(Pickup->GetActorEnableCollision());
			EXPECT_FALSE(Pickup->IsActorBeingDestroyed());
		}
		else
		{
			EXPECT_TRUE(Pickup->IsActorBeingDestroyed());
		}
	}

	ALootItemActor* Refused = SpawnPickup(ALootTestMedkit::StaticClass(), 1);
	ASSERT_EQ(Backpack->HowManyItemsOfClassCanFitToBackpack(ALootTestMedkit::StaticClass()), 0);
	Refused->OnInteractFPP(Player);
	EXPECT_EQ(Refused->Amount, 1);
	EXPECT_NE(Refused->InteractionComponent, nullptr);
	EXPECT_FALSE(Refused->IsHidden());
}

// Without an item class the pickup is trade resources: the asset's event and all of it taken.
TEST_F(FLootPickupTest, TradeResourcesAreTakenWhole)
{
	ALootItemActor* Pickup = SpawnPickup(nullptr, 5);
	ASSERT_NE(Pickup, nullptr);
	EXPECT_FALSE(Pickup->InteractionComponent->IsActive()) << "no loot item class: no interaction";
	Pickup->OnInteractFPP(Player);
	EXPECT_EQ(Pickup->Amount, 0);
	EXPECT_TRUE(Pickup->IsHidden());
}

// Slots are rolled once by weight: the third of weights 1, 1, 2 comes about half the time; a
// second call with the same placeholders rolls nothing; placeholders are hidden.
TEST_F(FLootPickupTest, ContainerSlotsAreRolledOnceByWeight)
{
	FMath::RandInit(7);
	int32 Third = 0;
	constexpr int32 Rolls = 400;
	for (int32 Roll = 0; Roll < Rolls; ++Roll)
	{
		ALootContainerActor* Container = World->GetWorld()->SpawnActor<ALootContainerActor>();
		Container->PossibleItems = {{ALootTestAmmo::StaticClass(), 1.f}, {ALootTestMedkit::StaticClass(), 1.f}, {ALootTestScrap::StaticClass(), 2.f}};
		Container->SlotsSettings.SetNum(1);
		Container->SlotsSettings[0].ProbabilityOfAppearanceIfNotForced = 1.f;
		USceneComponent* Place = NewObject<USceneComponent>(Container);
		Place->RegisterComponent();
		TArray<USceneComponent*> Placeholders = {Place};
		Container->InitSlots(Placeholders);
		Third += Container->Slots[0].ItemClass.Get() == ALootTestScrap::StaticClass() ? 1 : 0;
		Container->Destroy();
	}
	EXPECT_NEAR(double(Third) / Rolls, 0.5, 0.08);

	Amounts().Add(ItemRowKey(ALootTestAmmo::StaticClass()), 12);
	ALootContainerActor* Container = World->GetWorld()->SpawnActor<ALootContainerActor>();
	Container->SlotsSettings.SetNum(5);
	Container->SlotsSettings[0].ForcedObjectType = ALootTestAmmo::StaticClass();
	Container->SlotsSettings[1].ProbabilityOfAppearanceIfNotForced = 0.f;
	TArray<USceneComponent*> Placeholders;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		USceneComponent* Place = NewObject<USceneComponent>(Container);
		Place->RegisterComponent();
		Placeholders.Add(Place);
	}
	Container->InitSlots(Placeholders);
	ASSERT_EQ(Container->Slots.Num(), 3);
	EXPECT_EQ(Container->Slots[0].ItemClass.Get(), ALootTestAmmo::StaticClass());
	EXPECT_EQ(Container->Slots[0].Amount, 12);
	EXPECT_EQ(Container->Slots[1].ItemClass.Get(), nullptr);
	EXPECT_TRUE(Placeholders[2]->bHiddenInGame);
	Container->Slots[0].Amount = 5;
	Container->InitSlots(Placeholders);
	EXPECT_EQ(Container->Slots[0].Amount, 5) << "rolled once";
}

// Shown slots get container pickups without markers; taking them all with every element open
// removes the container's marker, one untaken slot keeps it.
TEST_F(FLootPickupTest, ContainerPickupsAreShownTakenAndTheMarkerGoesWhenExhausted)
{
	Amounts().Add(ItemRowKey(ALootTestScrap::StaticClass()), 1);
	// The asset fills its slots as it begins to play, before the container's own check.
	ALootContainerActor* Container = World->GetWorld()->SpawnActorDeferred<ALootContainerActor>(ALootContainerActor::StaticClass(), FTransform::Identity);
	Container->LootItemClass = ALootItemActor::StaticClass();
	Container->OpenedElementsArray = {false, false};
	Container->SlotsSettings.SetNum(3);
	Container->SlotsSettings[0].ForcedObjectType = ALootTestScrap::StaticClass();
	Container->SlotsSettings[1].ForcedObjectType = ALootTestScrap::StaticClass();
	TArray<USceneComponent*> Placeholders;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		USceneComponent* Place = NewObject<USceneComponent>(Container);
		Place->RegisterComponent();
		Placeholders.Add(Place);
	}
	Container->InitSlots(Placeholders);
	Container->FinishSpawning(FTransform::Identity);
	ASSERT_NE(Container->ObjectOnMapComponent, nullptr);
	Container->ShowItemsAtSlots({0, 1, 2}, true);
	ALootItemActor* First = Container->Slots[0].LootItemInstance;
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(Container->Slots[2].LootItemInstance, nullptr) << "an empty slot shows nothing";
	EXPECT_EQ(First->ObjectOnMapComponent, nullptr);
	EXPECT_FALSE(First->InteractionComponent->IsActive());
	Container->ActivateItemsAtSlots({0, 1}, true);
	EXPECT_TRUE(First->InteractionComponent->IsActive());

	Container->OpenElement(0);
	Container->OpenElement(1);
	First->OnInteractFPP(Player);
	EXPECT_TRUE(Container->Slots[0].bIsLootTaken);
	EXPECT_NE(Container->ObjectOnMapComponent, nullptr) << "slot 1 is still full";
	Container->Slots[1].LootItemInstance->OnInteractFPP(Player);
	EXPECT_EQ(Container->ObjectOnMapComponent, nullptr);
	World->Step();
	EXPECT_FALSE(IsValid(First)) << "container pickups are destroyed";
}

// A locker sums a consumable class in one slot, stores a weapon class as one weapon, removes only
// what it holds, and hides its instances after a load.
TEST_F(FLootPickupTest, LockersAddCountAndRemoveItems)
{
	ASupplyLocker* Locker = World->GetWorld()->SpawnActor<ASupplyLocker>();
	ALootItem* Medkit = ALootTestMedkit::StaticClass()->GetDefaultObject<ALootItem>();
	Locker->AddItemsOfClass(ALootTestMedkit::StaticClass(), 2);
	Locker->AddItems(Medkit, 3, true);
	Locker->AddItems(Medkit, 0, true);
	EXPECT_EQ(Locker->GetItemsAmount(Medkit), 5);
	Locker->AddItems(ALootTestRifle::StaticClass()->GetDefaultObject<ALootItem>(), 3, false);
	ASSERT_EQ(Locker->ShopItems.Num(), 2);
	const FBackpackSlot* Weapon = Locker->ShopItems.FindByPredicate([](const FBackpackSlot& Slot) { return Slot.bHasItemInstance; });
	ASSERT_NE(Weapon, nullptr);
	EXPECT_EQ(Weapon->Amount, 1);
	EXPECT_FALSE(Weapon->Item->IsHidden());

	EXPECT_FALSE(Locker->RemoveItems(Medkit, 6));
	EXPECT_EQ(Locker->GetItemsAmount(Medkit), 5);
	EXPECT_TRUE(Locker->RemoveItems(Medkit, 5));
	EXPECT_EQ(Locker->GetItemsAmount(Medkit), 0);
	EXPECT_EQ(Locker->ShopItems.Num(), 1);

	EXPECT_FALSE(Locker->WasSerialized());
	Locker->OnAfterLoad();
	EXPECT_TRUE(Locker->WasSerialized());
	EXPECT_TRUE(Locker->ShopItems[0].Item->IsHidden());
	EXPECT_TRUE(Locker->UsesCustomSaveId());
	EXPECT_FALSE(State->GetSharedSupplyLocker(0)->UsesCustomSaveId());
}

// A rifle pickup of a weapon not carried is held; once one is carried every pickup of it is
// pressed and shows the ammunition icon; a full ammunition type blocks them until some is spent;
// a non-rifle pickup is never tracked; the last pickup gone removes its entry.
TEST_F(FLootPickupTest, TheManagerStylesWeaponPickupsByOwnershipAndAmmunition)
{
	ULootItemsManager* Manager = State->LootItemsManager;
	ASSERT_NE(Manager, nullptr);
	FRootedObjects Rooted;
	UTexture2D* OwnIcon = Rooted.Make<UTexture2D>();
	UTexture2D* AmmoIcon = Rooted.Make<UTexture2D>();
	RowOf(Items, ALootTestRifle::StaticClass()).HUDIcon = OwnIcon;
	ALootTestAmmo* Ammo = GetMutableDefault<ALootTestAmmo>();
	constexpr int32 Limit = 40;
	const int32 TypeIndex = int32(Ammo->AmmoType);
	if (Backpack->AmmoTypeTable.Num() <= TypeIndex)
	{
		Backpack->AmmoTypeTable.SetNum(TypeIndex + 1);
	}
	Backpack->AmmoTypeTable[TypeIndex].FixedAmmoLimit = Limit;
	Backpack->AmmoTypeTable[TypeIndex].AmmoIcon = AmmoIcon;

	ALootItemActor* Pickup = SpawnPickup(ALootTestRifle::StaticClass(), 1);
	ALootItemActor* Medkit = SpawnPickup(ALootTestMedkit::StaticClass(), 1);
	EXPECT_FALSE(Manager->IsTracked(ALootTestMedkit::StaticClass()));
	ASSERT_TRUE(Manager->IsTracked(ALootTestRifle::StaticClass()));
	EXPECT_EQ(Pickup->InteractionComponent->InteractionMethod, EInteractionMethod::IM_HoldKey);
	EXPECT_EQ(Pickup->InteractionComponent->InteractionIndicatorBrush.GetResourceObject(), OwnIcon);
	EXPECT_EQ(Medkit->InteractionComponent->InteractionMethod, EInteractionMethod::IM_PressKey);

	ALootTestRifle* Carried = World->GetWorld()->SpawnActor<ALootTestRifle>();
	Backpack->AddWeaponToBackpack(Carried, true, 0);
	ASSERT_TRUE(Backpack->IsWeaponClassInSlots(Carried));
	EXPECT_EQ(Pickup->InteractionComponent->InteractionMethod, EInteractionMethod::IM_PressKey);

	EXPECT_EQ(Pickup->InteractionComponent->InteractionIndicatorBrush.GetResourceObject(), AmmoIcon) << "the ammunition's icon";

	// Ammunition up to the type's limit blocks the pickups of the carried weapon; spending one
	// round releases them.
	Backpack->AddItemsOfClassToBackpack(ALootTestAmmo::StaticClass(), Limit - Backpack->GetItemsAmount(Ammo, true), false);
	ASSERT_EQ(Backpack->GetItemsAmount(Ammo, true), Limit);
	EXPECT_TRUE(Pickup->InteractionComponent->bGreyedOut);
	Backpack->ConsumeItemsOfClass(ALootTestAmmo::StaticClass(), 1);
	EXPECT_FALSE(Pickup->InteractionComponent->bGreyedOut);

	Pickup->Destroy();
	World->Step();
	EXPECT_FALSE(Manager->IsTracked(ALootTestRifle::StaticClass()));
	SpawnPickup(ALootTestRifle::StaticClass(), 1);
	EXPECT_TRUE(Manager->IsTracked(ALootTestRifle::StaticClass()));
}

// The board pickup unlocks a row of its table once, disappears in every case, and only takes row
// names of its table.
TEST_F(FLootPickupTest, TheBoardPickupUnlocksItsRowOnce)
{
	UPlayerProgressionManager* Progression = State->PlayerProgressionManager;
	ASSERT_NE(Progression, nullptr);
	UDataTable* Boards = NewObject<UDataTable>(State);
	Boards->RowStruct = FItemData::StaticStruct();
	Boards->AddRow(TEXT("RifleBoard"), FItemData());
	Boards->AddRow(TEXT("PistolBoard"), FItemData());
	const TMap<FName, FMappedChipsData> SavedBoards = Progression->WeaponBoards;
	Progression->WeaponBoards.Remove(TEXT("RifleBoard"));

	struct FRow
	{
		const TCHAR* Row;
		bool bUnlocked;
	};
	const FRow Rows[] = {{TEXT("RifleBoard"), true}, {TEXT("RifleBoard"), true}, {TEXT("Missing"), false}};
	for (const FRow& Row : Rows)
	{
		AWeaponUpgradeBoardItem* Board = World->GetWorld()->SpawnActor<AWeaponUpgradeBoardItem>();
		Board->BoardHandle.DataTable = Boards;
		Board->BoardHandle.RowName = Row.Row;
		Board->OnInteractFPP(Player);
		EXPECT_EQ(Progression->WeaponBoards.Contains(Row.Row), Row.bUnlocked) << Row.Row;
		EXPECT_TRUE(Board->IsActorBeingDestroyed()) << Row.Row;
	}
	EXPECT_EQ(Progression->WeaponBoards.Num(), SavedBoards.Num() + (SavedBoards.Contains(TEXT("RifleBoard")) ? 0 : 1));

	AWeaponUpgradeBoardItem* Board = World->GetWorld()->SpawnActor<AWeaponUpgradeBoardItem>();
	Board->BoardHandle.DataTable = Boards;
	Board->SetRowName(TEXT("PistolBoard"));
	Board->SetRowName(TEXT("Missing"));
	EXPECT_EQ(Board->BoardHandle.RowName, FName(TEXT("PistolBoard")));
	Progression->WeaponBoards = SavedBoards;
}

// Each kind of pickup reaches the backpack its own way: a concrete item as it is, a weapon spawned
// into a weapon slot, a chip spawned and rolled over every type; each empties its pickup and is
// counted as looted.
TEST_F(FLootPickupTest, EachKindOfPickupReachesTheBackpackItsOwnWay)
{
	ALootTestScrap* Scrap = World->GetWorld()->SpawnActor<ALootTestScrap>();
	ASSERT_NE(Scrap, nullptr);
	const int32 ScrapBefore = Backpack->GetItemsOfClassAmount(ALootTestScrap::StaticClass());
	ALootItemActor* Instance = SpawnPickup(ALootTestScrap::StaticClass(), 1, [Scrap](ALootItemActor& Each) { Each.ItemInstance = Scrap; });
	ASSERT_NE(Instance, nullptr);
	Instance->OnInteractFPP(Player);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(ALootTestScrap::StaticClass()), ScrapBefore + 1);
	EXPECT_EQ(Instance->Amount, 0);

	const ALootTestRifle* RifleDefaults = GetDefault<ALootTestRifle>();
	ASSERT_FALSE(Backpack->IsWeaponClassInSlots(RifleDefaults));
	ALootItemActor* Rifle = SpawnPickup(ALootTestRifle::StaticClass(), 1);
	ASSERT_NE(Rifle, nullptr);
	Rifle->OnInteractFPP(Player);
	EXPECT_TRUE(Backpack->IsWeaponClassInSlots(RifleDefaults));
	EXPECT_EQ(Rifle->Amount, 0);
	EXPECT_TRUE(Rifle->IsHidden());

	UClass* ChipClass = RecordingChipClass();
	ALootItemActor* Chip = SpawnPickup(ChipClass, 1);
	ASSERT_NE(Chip, nullptr);
	Chip->OnInteractFPP(Player);
	EXPECT_EQ(CountCalls(TEXT("RandomizeChip(3,0)")), 1);
	EXPECT_EQ(Backpack->GetItemAmount(ChipClass), 1);
	EXPECT_EQ(Chip->Amount, 0);

	const UGameStatistics* Statistics = State->GameStatistics;
	ASSERT_NE(Statistics, nullptr);
	EXPECT_EQ(Statistics->GlobalStats.ItemsCollected.FindRef(TEXT("LootTestRifle")), 1);
}

// The row gives the pickup its mesh, or one of its random meshes, and its icon unless the manager
// set another; a class that is no loot item shows no mesh and offers no interaction.
TEST_F(FLootPickupTest, ThePickupLooksAsItsRowSays)
{
	FRootedObjects Rooted;
	UStaticMesh* Box = MakeBoxMesh(Rooted, 5.f);
	UStaticMesh* Randoms[] = {MakeBoxMesh(Rooted, 6.f), MakeBoxMesh(Rooted, 7.f)};
	UTexture2D* Icon = Rooted.Make<UTexture2D>();
	UTexture2D* Other = Rooted.Make<UTexture2D>();
	RowOf(Items, ALootTestAmmo::StaticClass()).LootMesh = Box;
	RowOf(Items, ALootTestAmmo::StaticClass()).HUDIcon = Icon;
	RowOf(Items, ALootTestScrap::StaticClass()).RandomMeshArray = {Randoms[0], Randoms[1]};

	ALootItemActor* Ammo = SpawnPickup(ALootTestAmmo::StaticClass(), 4);
	ASSERT_NE(Ammo, nullptr);
	EXPECT_EQ(Ammo->LootMesh->GetStaticMesh(), Box);
	EXPECT_EQ(Ammo->InteractionComponent->InteractionIndicatorBrush.GetResourceObject(), Icon);
	EXPECT_TRUE(Ammo->InteractionComponent->IsActive());
	Ammo->IconOverride = Other;
	Ammo->UpdateAppearance();
	EXPECT_EQ(Ammo->InteractionComponent->InteractionIndicatorBrush.GetResourceObject(), Other);

	FMath::RandInit(3);
	TSet<const UStaticMesh*> Seen;
	for (int32 Index = 0; Index < 20; ++Index)
	{
		ALootItemActor* Scrap = SpawnPickup(ALootTestScrap::StaticClass(), 1);
		ASSERT_NE(Scrap, nullptr);
		const UStaticMesh* Shown = Scrap->LootMesh->GetStaticMesh();
		EXPECT_TRUE(Shown == Randoms[0] || Shown == Randoms[1]);
		Seen.Add(Shown);
		Scrap->Destroy();
	}
	EXPECT_EQ(Seen.Num(), 2) << "either random mesh comes up";

	ALootItemActor* Nothing = SpawnPickup(AActor::StaticClass(), 1);
	ASSERT_NE(Nothing, nullptr);
	EXPECT_EQ(Nothing->LootMesh->GetStaticMesh(), nullptr);
	EXPECT_FALSE(Nothing->InteractionComponent->IsActive());
}

// A dropped pickup becomes a falling body; pushed, it leaves along the player's facing, lifted by
// half the strength.
TEST_F(FLootPickupTest, ADroppedPickupIsPushedAlongThePlayersFacing)
{
	FRootedObjects Rooted;
	RowOf(Items, ALootTestAmmo::StaticClass()).LootMesh = MakeBoxMesh(Rooted, 5.f);
	ALootItemActor* Pickup = SpawnPickup(ALootTestAmmo::StaticClass(), 4);
	ASSERT_NE(Pickup, nullptr);
	Pickup->ItemDrop(true, 100.f);
	EXPECT_TRUE(Pickup->LootMesh->IsSimulatingPhysics());
	EXPECT_EQ(Pickup->LootMesh->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	const FVector Facing = Player->GetRootComponent()->GetForwardVector();
	const FVector Velocity = Pickup->LootMesh->GetPhysicsLinearVelocity();
	EXPECT_NEAR(Velocity.X, 100.0 * Facing.X, 1e-2);
	EXPECT_NEAR(Velocity.Y, 100.0 * Facing.Y, 1e-2);
	EXPECT_NEAR(Velocity.Z, 100.0 * (Facing.Z + 0.5), 1e-2);
}

// Through the game's save: a partly taken pickup comes back offering what was left, not that
// scaled again; an untouched one is scaled once from its designer amount.
TEST_F(FLootPickupTest, ASavedPickupOffersWhatWasLeftAfterALoad)
{
	USaveCreatorComponent* Creator = State->SaveCreator;
	ASSERT_NE(Creator, nullptr);
	ALootItemActor* Taken = SpawnPickup(ALootTestAmmo::StaticClass(), 10);
	ALootItemActor* Untouched = SpawnPickup(ALootTestAmmo::StaticClass(), 10);
	ASSERT_TRUE(Taken && Untouched);
	Taken->ConsumeLoot(3);
	ASSERT_EQ(Taken->Amount, 4);
	for (ALootItemActor* Pickup : {Taken, Untouched})
	{
		FString Id;
		Creator->GetSaveId(Pickup, Id);
		if (!Creator->FindRegisteredObject(Id))
		{
			Creator->RegisterSaveableObject(Pickup);
		}
	}
	TArray<uint8> Bytes;
	Creator->CreateSave(Bytes, nullptr, nullptr, false, false);
	ASSERT_FALSE(Bytes.IsEmpty());

	Taken->Amount = 10;
	Taken->bAmountScaled = false;
	const bool bLoadSavedGame = State->bLoadSavedGame;
	State->bLoadSavedGame = true;
	const bool bLoaded = Creator->LoadSaveData(Bytes);
	State->bLoadSavedGame = bLoadSavedGame;
	ASSERT_TRUE(bLoaded);
	EXPECT_EQ(Taken->Amount, 4);
	EXPECT_EQ(Taken->FakeAmount, 4);
	EXPECT_EQ(Message(Taken), TEXT("Ammo(4)"));
	EXPECT_EQ(Untouched->Amount, 10);
	EXPECT_EQ(Untouched->FakeAmount, 7);
}
