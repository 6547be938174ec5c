#pragma once

// ALootItemActor: a pickup in the level. It stands for an amount of one item class (ammunition,
// healing, grenades, resources, chips, weapons) or for one item instance, shows the item's mesh
// and name, and on interaction moves the loot into the player's backpack. What it offers is its
// amount scaled by the difficulty; every pickup is counted in the statistics, listeners hear when
// it is emptied, and it keeps what is left through a save.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Loot/InteractionMethod.h"

#include "LootItemActor.generated.h"

class AFPPCharacter;
class ALootItem;
class ALootItemActor;
class UBackpack;
class UGameplayActivationComponent;
class UInteractiveComponent;
class ULootItemsManager;
class UObjectOnMapComponent;
class UPivotComponent;
class UStaticMeshComponent;
class UTexture2D;
enum class EGameDifficultyLevel : uint8;
struct FItemData;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FLootItemTaken, ALootItemActor*, Item);
using FOnLootItemTaken = FLootItemTaken;

UCLASS(Blueprintable)
class ALootItemActor : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	ALootItemActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Loot")
	TObjectPtr<UStaticMeshComponent> LootMesh;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Loot")
	TObjectPtr<UGameplayActivationComponent> GameplayActivationComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Loot")
	TObjectPtr<UInteractiveComponent> InteractionComponent;

	// Where the interaction prompt stands.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Loot")
	TObjectPtr<UPivotComponent> PivotComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Loot")
	TObjectPtr<UObjectOnMapComponent> ObjectOnMapComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Loot")
	TSubclassOf<ALootItem> ItemClass;

	// The designer's amount; once some was taken, what is left.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Loot")
	int32 Amount = 1;

	// What the pickup offers: Amount scaled by the difficulty.
	UPROPERTY(BlueprintReadOnly, Category = "Loot")
	int32 FakeAmount = 1;

	// A concrete item handed over instead of an item class.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TObjectPtr<ALootItem> ItemInstance;

	// Passed on with a weapon added to the backpack.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	bool bUseFixedAmmoAmount = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	int32 WeaponAmmoAmount = 0;

	// Drives the mesh's "EmissiveParameter".
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	bool bEmissiveOn = false;

	// Once, when the pickup is emptied.
	UPROPERTY(BlueprintAssignable, Category = "Loot")
	FLootItemTaken OnLootItemTakenDelegate;

	// Saved by itself: an emptied pickup is hidden and kept so the save records it. A loot
	// container clears it for its pickups (it saves its slots instead); so does a weapon the
	// backpack drops.
	bool bHideWhenTaken = true;

	// Set by the loot items manager: shown in the prompt instead of the item's own icon.
	TWeakObjectPtr<UTexture2D> IconOverride;

	// Amount already holds a scaled value (some was taken): a load offers it as it stands.
	UPROPERTY(SaveGame)
	bool bAmountScaled = false;

	UFUNCTION(BlueprintCallable, Category = "Loot")
	void UpdateFakeAmount(EGameDifficultyLevel GameDifficultyLevel);

	// The prompt's name, the mesh, the icon and the glow from the item's row.
	UFUNCTION(BlueprintCallable, Category = "Loot")
	void UpdateAppearance();

	// The player took the pickup.
	UFUNCTION()
	void OnInteractFPP(AFPPCharacter* Character);

	// The mesh falls as a physics body; with bApplyImpulseOnDrop it is thrown along the player's
	// facing, a little upwards.
	UFUNCTION(BlueprintCallable, Category = "Loot")
	void ItemDrop(bool bApplyImpulseOnDrop, float ImpulseStrength);

	// A new item class, registered again with the map's loot items manager.
	UFUNCTION(BlueprintCallable, Category = "Loot")
	void SetItemClass(TSubclassOf<ALootItem> NewItemClass);

	// The prompt's text: the item's name, with the amount when it is more than one.
	void SetDisplayedName();

	// The end of every pickup: AmountTaken leaves the pickup; an emptied one is done.
	void ConsumeLoot(int32 AmountTaken);

	UFUNCTION(BlueprintImplementableEvent, Category = "Loot")
	void AddTradeResources();

	UFUNCTION(BlueprintImplementableEvent, Category = "Loot")
	void OnLootTaken(int32 AmountTaken);

	UFUNCTION(BlueprintImplementableEvent, Category = "Loot")
	void OnSetActorHiddenInGame(bool bNewHidden);

	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void SetActorHiddenInGame(bool bNewHidden) override;

	// Saved under its own name only while it saves itself.
	bool UsesCustomSaveId() const override { return bHideWhenTaken; }
	// What was left is offered again, not scaled once more; an emptied pickup stays gone.
	void OnAfterLoad() override;

	// The interaction method the prompt had at begin of play.
	EInteractionMethod GetInitialInteractionMethod() const { return InitialInteractionMethod; }

private:
	const FItemData* FindItemRow(const TCHAR* Context) const;
	bool IsLootItemClass() const;
	void RegisterWithManager();
	void UnregisterFromManager();
	// An emptied pickup: hidden without collision and kept, or destroyed.
	void Retire();

	TWeakObjectPtr<UBackpack> CachedBackpack;
	TWeakObjectPtr<ULootItemsManager> LootItemsManager;
	EInteractionMethod InitialInteractionMethod = EInteractionMethod::IM_PressKey;
};
