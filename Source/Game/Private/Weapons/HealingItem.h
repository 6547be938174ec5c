#pragma once

// AHealingItem: an item the player heals with (or, without bIsChangingHealth, one whose use
// spawns its actor).

#include "CoreMinimal.h"
#include "Weapons/BackpackItem.h"

#include "HealingItem.generated.h"

UCLASS(Blueprintable)
class AHealingItem : public ABackpackItem
{
	GENERATED_BODY()

public:
	// Using the item heals; the backpack caps these by the player's healing item cap.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Healing")
	bool bIsChangingHealth = true;
};
