#pragma once

// FAmmoTypeSetting: the carry limit and icon of one ammunition type; the new game's records give
// them and the backpack keeps them per type.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"

#include "AmmoTypeSetting.generated.h"

class UTexture2D;

USTRUCT(BlueprintType)
struct FAmmoTypeSetting
{
	GENERATED_BODY()

	// The most rounds of the type the player may carry.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ammo")
	int32 FixedAmmoLimit = 500;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ammo")
	TObjectPtr<UTexture2D> AmmoIcon;
};
