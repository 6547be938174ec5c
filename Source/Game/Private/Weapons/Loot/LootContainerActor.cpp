/*
 * Rolls a container's slots, shows them as pickups and tracks when it is empty. InitSlots must run
 * first, since it creates the slots and gives them the pivots that ShowItemsAtSlots needs;
 * ActivateItemsAtSlots then makes the spawned pickups usable. Taking a pickup reports back through
 * a delegate that marks its slot as taken. Opening an element, taking loot and begin play each end
 * in CheckEmptied, which removes the map marker when nothing is left.
 */
#include "Weapons/Loot/LootContainerActor.h"

#include "Components/SceneComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Weapons/Loot/LootItem.h"
#include "Weapons/Loot/LootItemActor.h"

ALootContainerActor::ALootContainerActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	ObjectOnMapComponent = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("ObjectOnMapComponent"));
	ObjectOnMapComponent->SetupAttachment(RootComponent);
	ObjectOnMapComponent->Type = EMapPOIType::VE_Loot;
	ObjectOnMapComponent->Z = 0;
	GameplayActivationComponent = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("GameplayActivationComponent"));
}

UClass* ALootContainerActor::RollPossibleItem() const
{
	float Total = 0.f;
	for (const FLootContainerItemWithProbability& Possible : PossibleItems)
	{
		Total += Possible.Probability;
	}
	// The draw falls on a line as long as all weights together, so they need not add up to 1. With
	// weights 1 and 3 and a draw of 2.5, the running sum 1 falls short and 4 reaches it: the
	// second item is chosen.
	const float Draw = FMath::FRand() * Total;
	float Running = 0.f;
	for (const FLootContainerItemWithProbability& Possible : PossibleItems)
	{
		Running += Possible.Probability;
		if (Running >= Draw)
		{
			return Possible.ObjectType.Get();
		}
	}
	// Reached with an empty list; the slot then stays without a class.
	return nullptr;
}

void ALootContainerActor::InitSlots(TArray<USceneComponent*>& Placeholders)
{
	const int32 Count = FMath::Min(Placeholders.Num(), SlotsSettings.Num());
	// Counted before SetNum resizes the array, to tell old slots from new. With 4 placeholders, 3
	// settings and 2 saved slots, Count is 3, Existing is 2, and only slot 2 is rolled.
	const int32 Existing = FMath::Min(Slots.Num(), Count);
	Slots.SetNum(Count);
	AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		FLootContainerSlot& Slot = Slots[Index];
		// Set for old slots as well: the pivot is not saved, and without it no pickup can be
		// placed.
		Slot.Pivot = Placeholders[Index];
		if (Index < Existing)
		{
			// Restored from a save, or rolled before.
			continue;
		}
		const FLootContainerSlotSettings& Settings = SlotsSettings[Index];
		if (Settings.ForcedObjectType.Get())
		{
			Slot.ItemClass = Settings.ForcedObjectType;
		}
		else if (FMath::FRand() < Settings.ProbabilityOfAppearanceIfNotForced)
		{
			Slot.ItemClass = RollPossibleItem();
		}
		UClass* Class = Slot.ItemClass.Get();
		// Without a game state or a loot class the Amount stays 0, and the slot counts as empty.
		if (GameState && Class && Class->IsChildOf(ALootItem::StaticClass()))
		{
			Slot.Amount = GameState->GetLootRandomAmount(UGlobalFunctionLibrary::ClassToBlueprintName(Class), Settings.LootSize, false);
		}
	}
	for (USceneComponent* Placeholder : Placeholders)
	{
		if (Placeholder)
		{
			Placeholder->SetHiddenInGame(true, true);
		}
	}
}

void ALootContainerActor::ShowItemsAtSlots(const TArray<int32>& SlotIDs, bool bShow)
{
	UWorld* World = GetWorld();
	for (const int32 Id : SlotIDs)
	{
		if (Id < 0 || Id >= Slots.Num())
		{
			continue;
		}
		FLootContainerSlot& Slot = Slots[Id];
		if (!bShow)
		{
			if (Slot.LootItemInstance)
			{
				// Removing the pickup does not mark the loot as taken, so the slot can be shown
				// again later.
				Slot.LootItemInstance->Destroy();
			}
			Slot.LootItemInstance = nullptr;
			continue;
		}
		UClass* Class = Slot.ItemClass.Get();
		UClass* PickupClass = LootItemClass.Get();
		// An existing instance blocks a second spawn, so showing the same slot twice leaves one
		// pickup.
		if (Slot.bIsLootTaken || Slot.LootItemInstance || !Class || !Class->IsChildOf(ALootItem::StaticClass()) || Slot.Amount < 1 || !Slot.Pivot || !World
			|| !PickupClass || !PickupClass->IsChildOf(ALootItemActor::StaticClass()))
		{
			continue;
		}
		const FTransform Transform(Slot.Pivot->GetComponentRotation(), Slot.Pivot->GetComponentLocation());
		ALootItemActor* Pickup = Cast<ALootItemActor>(World->SpawnActor(PickupClass, &Transform));
		if (!Pickup)
		{
			continue;
		}
		Pickup->SetItemClass(Slot.ItemClass);
		Pickup->Amount = Slot.Amount;
		// Its begin of play saw the default amount: what it offers follows the slot's.
		Pickup->UpdateFakeAmount(AMyGameState::GetDifficultyLevel());
		// The container saves the slot instead.
		Pickup->bHideWhenTaken = false;
		if (Pickup->InteractionComponent)
		{
			// Showing and taking are separate steps: the pickup stays inactive until
			// ActivateItemsAtSlots turns it on.
			Pickup->InteractionComponent->Deactivate();
		}
		Pickup->OnLootItemTakenDelegate.AddUniqueDynamic(this, &ALootContainerActor::OnLootItemTakenEvent);
		// Snaps to the pivot's location and rotation but keeps the pickup's own world scale, so a
		// scaled placeholder does not resize it.
		Pickup->AttachToComponent(Slot.Pivot, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false));
		if (Pickup->ObjectOnMapComponent)
		{
			// The container has a marker of its own, so its pickups show none.
			Pickup->ObjectOnMapComponent->DestroyComponent();
			Pickup->ObjectOnMapComponent = nullptr;
		}
		Slot.LootItemInstance = Pickup;
	}
}

void ALootContainerActor::ActivateItemsAtSlots(const TArray<int32>& SlotIDs, bool bActive)
{
	for (const int32 Id : SlotIDs)
	{
		if (Id < 0 || Id >= Slots.Num() || !Slots[Id].LootItemInstance)
		{
			continue;
		}
		if (UInteractiveComponent* Interaction = Slots[Id].LootItemInstance->InteractionComponent.Get())
		{
			if (bActive)
			{
				Interaction->Activate();
			}
			else
			{
				Interaction->Deactivate();
			}
		}
	}
}

void ALootContainerActor::OpenElement(int32 Idx)
{
	// An index outside the array opens nothing, though the emptiness check below still runs.
	if (Idx >= 0 && Idx < OpenedElementsArray.Num())
	{
		OpenedElementsArray[Idx] = true;
		OnOpenCloseElement(Idx, true, false);
	}
	CheckEmptied();
}

void ALootContainerActor::OnLootItemTakenEvent(ALootItemActor* Item)
{
	for (FLootContainerSlot& Slot : Slots)
	{
		if (Slot.LootItemInstance && Slot.LootItemInstance == Item)
		{
			Slot.bIsLootTaken = true;
			// Cleared so that a later hide does not destroy a pickup that has already reported
			// itself taken.
			Slot.LootItemInstance = nullptr;
		}
	}
	CheckEmptied();
}

void ALootContainerActor::CheckEmptied()
{
	// With no elements at all this loop passes, and the slots alone decide.
	for (const bool bOpen : OpenedElementsArray)
	{
		if (!bOpen)
		{
			return;
		}
	}
	for (const FLootContainerSlot& Slot : Slots)
	{
		// A slot rolled to no amount never shows a pickup, so nothing in it is left to take.
		const UClass* Class = Slot.ItemClass.Get();
		if (Class && Class->IsChildOf(ALootItem::StaticClass()) && !Slot.bIsLootTaken && Slot.Amount >= 1)
		{
			return;
		}
	}
	// Null once the marker is gone, so further calls do nothing.
	if (ObjectOnMapComponent)
	{
		ObjectOnMapComponent->DestroyComponent();
		ObjectOnMapComponent = nullptr;
	}
}

void ALootContainerActor::ShowElementStates()
{
	for (int32 Index = 0; Index < OpenedElementsArray.Num(); ++Index)
	{
		// True for Immediately: these are states to restore, not movements to play.
		OnOpenCloseElement(Index, OpenedElementsArray[Index], true);
	}
}

void ALootContainerActor::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	ShowElementStates();
}

void ALootContainerActor::BeginPlay()
{
	Super::BeginPlay();
	ShowElementStates();
	// Runs after Super, which fires the blueprint's begin-play event, so slots set up there are
	// counted. A container saved open and empty loses its marker here.
	CheckEmptied();
}
