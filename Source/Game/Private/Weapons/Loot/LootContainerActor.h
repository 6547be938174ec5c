#pragma once

// ALootContainerActor: a crate, cabinet or locker with elements that open (doors, drawers) and
// item slots. Its slots are rolled once from weighted possibilities and shown as pickups at the
// asset's placeholders; its map marker goes once every element is open and every slot emptied.
// The asset decides when elements open and pickups show; the native part rolls, places and saves.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Loot/LootContainerSlot.h"

#include "LootContainerActor.generated.h"

class ALootItemActor;
class UGameplayActivationComponent;
class UObjectOnMapComponent;
class USceneComponent;

UCLASS(Blueprintable)
class ALootContainerActor : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	ALootContainerActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Loot")
	TObjectPtr<UObjectOnMapComponent> ObjectOnMapComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Loot")
	TObjectPtr<UGameplayActivationComponent> GameplayActivationComponent;

	// Weighted choices of the slots that are not forced.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TArray<FLootContainerItemWithProbability> PossibleItems;

	// One entry per slot.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TArray<FLootContainerSlotSettings> SlotsSettings;

	// The pickup spawned in a slot.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TSubclassOf<ALootItemActor> LootItemClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Loot")
	TArray<FLootContainerSlot> Slots;

	// Whether each element is open.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Loot")
	TArray<bool> OpenedElementsArray;

	// One slot per placeholder (as far as the settings go); only slots new since the last call are
	// rolled. The placeholders are hidden.
	UFUNCTION(BlueprintCallable, Category = "Loot")
	void InitSlots(UPARAM(ref) TArray<USceneComponent*>& Placeholders);

	// Spawns (or removes) the pickups of the slots.
	UFUNCTION(BlueprintCallable, Category = "Loot")
	void ShowItemsAtSlots(const TArray<int32>& SlotIDs, bool bShow);

	// Lets the slots' pickups be taken, or not.
	UFUNCTION(BlueprintCallable, Category = "Loot")
	void ActivateItemsAtSlots(const TArray<int32>& SlotIDs, bool bActive);

	UFUNCTION(BlueprintCallable, Category = "Loot")
	void OpenElement(int32 Idx);

	// A slot's pickup was emptied.
	UFUNCTION()
	void OnLootItemTakenEvent(ALootItemActor* Item);

	// Moves element Idx to its state; Immediately without animation (a loaded or constructed state).
	UFUNCTION(BlueprintImplementableEvent, Category = "Loot")
	void OnOpenCloseElement(int32 Idx, bool Open, bool Immediately);

	void BeginPlay() override;
	void OnConstruction(const FTransform& Transform) override;

private:
	// The marker goes once every element is open and nothing is left in the slots.
	void CheckEmptied();
	// Every element shown in its state at once.
	void ShowElementStates();
	// The class of a possible item drawn by weight.
	UClass* RollPossibleItem() const;
};
