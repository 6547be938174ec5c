#pragma once

// ULootInteractiveComponent: turns its owner (a body, a crate, a cabinet) into a loot container.
// The contents are rolled once from the game's loot tables, scaled by difficulty when the player
// first opens it, and handed out as the loot window takes them.

#include "CoreMinimal.h"
#include "Interaction/InteractiveComponent.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Loot/LootComponentSettings.h"

#include "LootInteractiveComponent.generated.h"

class AFPPCharacter;
class ALootItem;
class APawn;
class UShapeComponent;
class UWidgetComponent;
class UUserWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnLootContainerLooted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnLootContainerPreBeginPlay);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnLootContainerItemLooted, ALootItem*, Item, int32, Amount);

UCLASS(Blueprintable, ClassGroup = "Loot", meta = (BlueprintSpawnableComponent))
class ULootInteractiveComponent : public UInteractiveComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	ULootInteractiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	FLootComponentSettings LootSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TArray<TSubclassOf<ALootItem>> StandardLootItems;

	// Type bounds of the random chips.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	int32 MinChipType = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	int32 MaxChipType = 0;

	// Carries what is left when the body is removed by force.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TSubclassOf<AActor> CarcassActorClass;

	// A body loaded as dead from a save can be looted again.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	bool bShowLootAfterLoadedAsDead = false;

	// Read by the loot window.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	float BrokenChipPossibility = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	bool bShouldApplyDifficulty = true;

	// The container became empty.
	UPROPERTY(BlueprintAssignable, Category = "Loot")
	FOnLootContainerLooted OnLooted;

	UPROPERTY(BlueprintAssignable, Category = "Loot")
	FOnLootContainerPreBeginPlay PreBeginPlay;

	UPROPERTY(BlueprintAssignable, Category = "Loot")
	FOnLootContainerItemLooted OnItemLooted;

	// The VR loot widget and its settings; the container itself does nothing with them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot|VR")
	TObjectPtr<UWidgetComponent> VRInteractiveWidget;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot|VR")
	float DistanceThreshold = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot|VR")
	FName VRWidgetAttachPointTag = TEXT("VRWidgetAttachPoint");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot|VR")
	bool bRotationBasedOnAttachPoint = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot|VR")
	bool bLocationBasedOnAttachPoint = false;

	// Bones of the owner's skeletal mesh hidden once the container is opened.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TArray<FName> BoneNamesToHideOnLooted;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	bool bShouldDeactivateAfterLooted = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Loot")
	TArray<FBackpackSlot> Slots;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Loot")
	bool bDifficultyApplied = false;

	UFUNCTION(BlueprintCallable, Category = "Loot")
	void AddItems(ALootItem* Item, int32 Amount);

	UFUNCTION(BlueprintCallable, Category = "Loot")
	void ConsumeItems(ALootItem* Item, int32 Amount);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Loot")
	int32 GetItemsAmount(ALootItem* Item) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Loot")
	bool HasSomeItems() const { return Slots.Num() > 0; }

	// Rifles go to the end of the list.
	UFUNCTION(BlueprintCallable, Category = "Loot")
	void SortSlotsWeaponsLast();

	UFUNCTION()
	void OnDeath(APawn* Pawn);

	UFUNCTION()
	void OnLoadedAsDead();

	UFUNCTION()
	void OnForceDestroyed(APawn* Target);

	UFUNCTION()
	void OnInteractFPPEvent(AFPPCharacter* Character);

	UFUNCTION()
	void OnItemsLooted(AFPPCharacter* InPlayer);

	UFUNCTION(BlueprintCallable, Category = "Loot|VR")
	void SetWidgetProperties(UUserWidget* Widget, FVector2D VRWidgetSize, FVector WidgetScale);

	UFUNCTION(BlueprintCallable, Category = "Loot|VR")
	void ResetWidgetProperties() {}

	UFUNCTION(BlueprintCallable, Category = "Loot|VR")
	void UpdateVRWidgetVisibility() {}

	// After a load the instance items stay out of sight: they live in the container.
	void OnLoaded();
	void OnAfterLoad() override { OnLoaded(); }

	void OnRegister() override;
	void InitializeComponent() override;
	void BeginPlay() override;
	void Activate(bool bReset = false) override;
	void Deactivate() override;

	UShapeComponent* GetLootOverlapShape() const { return LootOverlapShape; }
	bool IsLootGenerated() const { return bLootGenerated; }

protected:
	// Rolls the contents once.
	void FillLootSlots();
	// Scales the amounts by the difficulty, once.
	void ApplyDifficultyToSlots();
	// The first entry holding Item: the same class for a class default object, the same
	// instance for an instance.
	int32 FindItemSlot(const ALootItem* Item) const;

	UShapeComponent* LootOverlapShape = nullptr;
	bool bLootGenerated = false;
};
