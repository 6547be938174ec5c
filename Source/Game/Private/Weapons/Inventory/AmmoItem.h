#pragma once

// AAmmoItem: ammunition of one type, stored in the backpack.

#include "CoreMinimal.h"
#include "Weapons/Firearms/AmmoType.h"
#include "Weapons/Inventory/BackpackItem.h"

#include "AmmoItem.generated.h"

UCLASS(Blueprintable)
class AAmmoItem : public ABackpackItem
{
	GENERATED_BODY()

public:
	AAmmoItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ammo")
	EAmmoType AmmoType = EAmmoType::Undefined;
};
