/*
 * Takes all the loot on a map in one pass and logs each result. Collect runs once, on the tick
 * after BeginPlay, and goes through loose pickups, containers, lockers and upgrade boards in that
 * order, then prints the backpack. Taking is done by broadcasting an interaction's success event,
 * so the items' own handlers do the work and the log shows what they left behind.
 */
#include "Dev/DevLootCollector.h"

#include "Components/SceneComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPCharacter.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "TimerManager.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/SupplyLocker.h"
#include "Weapons/Loot/LootContainerActor.h"
#include "Weapons/Loot/LootItem.h"
#include "Weapons/Loot/LootItemActor.h"
#include "Weapons/Upgrades/WeaponUpgradeBoardItem.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevLoot, Log, All);

namespace DevLootCollectorPrivate
{
const FName PlaceholderTag(TEXT("LootPlaceholder"));

FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("nothing"));
}

// The player takes Interactive: the interaction succeeds as the player's own would.
void Take(UInteractiveComponent* Interactive, AFPPCharacter* Player)
{
	// An interaction that is inactive or greyed out is passed over without a word, so the caller's
	// next log line is what shows that nothing was taken.
	if (Interactive && Interactive->IsActive() && !Interactive->bGreyedOut)
	{
		Interactive->OnInteractFPPSuccess.Broadcast(Player);
	}
}

// Lists the slots in order as "Name x3", with "(instance)" added when the slot holds an item
// instance. A slot without a class prints as "nothing", and an empty array as "empty".
FString Slots(const TArray<FBackpackSlot>& Content)
{
	TArray<FString> Parts;
	for (const FBackpackSlot& Slot : Content)
	{
		Parts.Add(FString::Printf(TEXT("%s x%d%s"), *NameOf(Slot.ItemClass.Get()), Slot.Amount, Slot.bHasItemInstance ? TEXT(" (instance)") : TEXT("")));
	}
	return Parts.IsEmpty() ? FString(TEXT("empty")) : FString::Join(Parts, TEXT(", "));
}
}

ADevLootCollector::ADevLootCollector(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}

void ADevLootCollector::BeginPlay()
{
	Super::BeginPlay();
	if (UWorld* World = GetWorld())
	{
		// Waits one tick so that the other actors of the map have begun play before their loot is
		// touched.
		World->GetTimerManager().SetTimerForNextTick(this, &ADevLootCollector::Collect);
	}
}

void ADevLootCollector::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	Super::EndPlay(EndPlayReason);
}

void ADevLootCollector::Collect()
{
	using namespace DevLootCollectorPrivate;
	UWorld* World = GetWorld();
	AFPPCharacter* Player = Cast<AFPPCharacter>(UGameplayStatics::GetPlayerPawn(this, 0));
	if (!World)
	{
		return;
	}

	// Gathered first and taken afterwards, so that the handlers run by Take cannot disturb the
	// walk over the world's actors. The boards below are treated the same way.
	TArray<ALootItemActor*> Pickups;
	for (TActorIterator<ALootItemActor> It(World); It; ++It)
	{
		Pickups.Add(*It);
	}
	for (ALootItemActor* Pickup : Pickups)
	{
		const FString Message = Pickup->InteractionComponent ? Pickup->InteractionComponent->InteractionMessage.ToString() : FString();
		UE_LOG(LogDevLoot, Display, TEXT("Pickup %s offers %s: %d (\"%s\")"), *Pickup->GetName(), *NameOf(Pickup->ItemClass.Get()), Pickup->FakeAmount, *Message);
		Take(Pickup->InteractionComponent, Player);
		UE_LOG(LogDevLoot, Display, TEXT("Pickup %s taken: %d left, %s"), *Pickup->GetName(), Pickup->Amount, Pickup->IsHidden() ? TEXT("hidden") : TEXT("still shown"));
	}

	for (TActorIterator<ALootContainerActor> It(World); It; ++It)
	{
		ALootContainerActor* Container = *It;
		TArray<USceneComponent*> Placeholders;
		for (UActorComponent* Component : Container->GetComponents())
		{
			USceneComponent* Scene = Cast<USceneComponent>(Component);
			if (Scene && Scene->ComponentHasTag(PlaceholderTag))
			{
				Placeholders.Add(Scene);
			}
		}
		// Slots are read only after this call, which is given the scene components tagged as
		// placeholders.
		Container->InitSlots(Placeholders);
		TArray<int32> Ids;
		for (int32 Index = 0; Index < Container->Slots.Num(); ++Index)
		{
			const FLootContainerSlot& Slot = Container->Slots[Index];
			UE_LOG(LogDevLoot, Display, TEXT("Cabinet %s slot %d rolled %s x%d"), *Container->GetName(), Index, *NameOf(Slot.ItemClass.Get()), Slot.Amount);
			Ids.Add(Index);
		}
		// Every slot is shown and activated and every element opened before anything is taken,
		// because Take skips an interaction that is not active.
		Container->ShowItemsAtSlots(Ids, true);
		Container->ActivateItemsAtSlots(Ids, true);
		for (int32 Element = 0; Element < Container->OpenedElementsArray.Num(); ++Element)
		{
			Container->OpenElement(Element);
		}
		// Walks over a copy, since taking an item may change the container's own slots during the
		// loop. Slots without an item actor are skipped.
		for (const FLootContainerSlot& Slot : TArray<FLootContainerSlot>(Container->Slots))
		{
			if (ALootItemActor* Shown = Slot.LootItemInstance)
			{
				Take(Shown->InteractionComponent, Player);
			}
		}
		UE_LOG(LogDevLoot, Display, TEXT("Cabinet %s emptied: map marker %s"), *Container->GetName(), Container->ObjectOnMapComponent ? TEXT("still there") : TEXT("gone"));
	}

	for (TActorIterator<ASupplyLocker> It(World); It; ++It)
	{
		ASupplyLocker* Locker = *It;
		// Each locker gets the full stock, so two lockers hold twice the amount between them.
		for (const TSubclassOf<ALootItem>& Class : LockerStock)
		{
			Locker->AddItemsOfClass(Class, LockerStockAmount);
		}
		UE_LOG(LogDevLoot, Display, TEXT("Locker %s holds %s"), *Locker->GetName(), *Slots(Locker->ShopItems));
		// Removal is tried with the first class only, and a null entry there is skipped because
		// its default object is needed below.
		if (!LockerStock.IsEmpty() && LockerStock[0].Get())
		{
			// The class default object stands in for an item, so none has to be spawned to name
			// what is removed.
			ALootItem* First = LockerStock[0]->GetDefaultObject<ALootItem>();
			// Integer division: a stock of 5 asks for 2. The log repeats the amount asked for even
			// when the locker refuses.
			const bool bTaken = Locker->RemoveItems(First, LockerStockAmount / 2);
			UE_LOG(LogDevLoot, Display, TEXT("Locker %s gives %d of %s: %s; holds %s"), *Locker->GetName(), LockerStockAmount / 2, *NameOf(LockerStock[0].Get()), bTaken ? TEXT("done") : TEXT("refused"), *Slots(Locker->ShopItems));
		}
	}

	TArray<AWeaponUpgradeBoardItem*> Boards;
	for (TActorIterator<AWeaponUpgradeBoardItem> It(World); It; ++It)
	{
		Boards.Add(*It);
	}
	for (AWeaponUpgradeBoardItem* Board : Boards)
	{
		// Copied before the board is taken, so the lookup afterwards does not depend on what
		// taking does to the board.
		const FName Row = Board->BoardHandle.RowName;
		Take(Board->InteractionComponent, Player);
		const AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
		const UPlayerProgressionManager* Progression = State ? State->PlayerProgressionManager.Get() : nullptr;
		// A missing game state or progression manager also reads as "not unlocked".
		UE_LOG(LogDevLoot, Display, TEXT("Board %s taken: %s"), *Row.ToString(), Progression && Progression->WeaponBoards.Contains(Row) ? TEXT("unlocked") : TEXT("not unlocked"));
	}
	// Comes last so that the list includes whatever the steps above put into the backpack.
	ReportBackpack();
}

void ADevLootCollector::ReportBackpack() const
{
	using namespace DevLootCollectorPrivate;
	const UBackpack* Backpack = UBackpack::GetFromWorldContext(this);
	if (!Backpack)
	{
		UE_LOG(LogDevLoot, Display, TEXT("No backpack"));
		return;
	}
	UE_LOG(LogDevLoot, Display, TEXT("Backpack holds %s"), *Slots(Backpack->Slots));
}
