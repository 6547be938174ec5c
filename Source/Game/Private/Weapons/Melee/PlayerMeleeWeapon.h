#pragma once

// APlayerMeleeWeapon: the player's melee weapon, whose swing is to hit along the player's aim.
// Still partial: a swing resolves no hit yet, so OnMeleeeDamageDealed never fires.

#include "CoreMinimal.h"
#include "Weapons/Melee/MeleeWeapon.h"

#include "PlayerMeleeWeapon.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnMeleeeDamageDealed);

UCLASS(Blueprintable)
class APlayerMeleeWeapon : public AMeleeWeapon
{
	GENERATED_BODY()

public:
	APlayerMeleeWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A blow dealt damage.
	UPROPERTY(BlueprintAssignable, Category = "Melee")
	FOnMeleeeDamageDealed OnMeleeeDamageDealed;

protected:
	// The player's swing: the trace along the aim and the sweep around it are not resolved yet.
	void PerformMeleeHit() override;
};
