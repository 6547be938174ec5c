#pragma once

// AHealingItem: a backpack item the player uses to heal (or, for a repair kit, to open the repair
// window). The player's health reads how long the heal takes and how much it gives.

#include "CoreMinimal.h"
#include "Weapons/Inventory/BackpackItem.h"

#include "HealingItem.generated.h"

class ABaseCharacter;
class UAnimMontage;

UCLASS(Blueprintable)
class AHealingItem : public ABackpackItem
{
	GENERATED_BODY()

public:
	AHealingItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Using the item heals over time; when cleared, using it spawns the item's actor instead.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Healing")
	bool bIsChangingHealth = true;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Healing")
	bool bIsRepairKit = false;

	// Played while healing.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Healing")
	TObjectPtr<UAnimMontage> HealingAnimation;

	// Seconds the heal takes.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Healing")
	float HealingTime = 1.f;

	// The health the item gives back to Character.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Healing")
	float GetLifeToHeal(ABaseCharacter* Character);
};
