#pragma once

// ADevLootCollector: the player's hands on the loot development map. Once the map has started it
// takes every pickup lying in the level, opens every loot cabinet (its shelves rolled and shown)
// and takes what is inside, stocks and empties the supply lockers and takes the board pickups,
// raising each interaction as the player's would; it logs what the backpack then holds, each
// cabinet's rolled slots and whether its map marker is gone, and each locker's content.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "DevLootCollector.generated.h"

class ALootItem;

UCLASS()
class ADevLootCollector : public AActor
{
	GENERATED_BODY()

public:
	ADevLootCollector(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Put into each locker before it is reported; the first is taken out again.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TArray<TSubclassOf<ALootItem>> LockerStock;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	int32 LockerStockAmount = 20;

private:
	// On the first frame, when every placed actor has begun to play.
	void Collect();
	void ReportBackpack() const;
};
