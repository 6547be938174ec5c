#pragma once

// UGameplayAbilityArmorRicochet: the player's armour ricochet, which sends projectiles that hit
// the armour back at enemies. Only its ricochet registry exists so far.

#include "CoreMinimal.h"
#include "Abilities/GameplayAbility.h"
#include "Containers/Map.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GameplayAbilityArmorRicochet.generated.h"

class UGameplayAbilityArmorRicochet;

// The ability that started each ricochet, by its ricochet key.
using FRicochetRegistry = TMap<uint64, TWeakObjectPtr<UGameplayAbilityArmorRicochet>>;

// A passive with no button and no cooldown: an engine ability, not a UMyGameplayAbility.
UCLASS()
class UGameplayAbilityArmorRicochet : public UGameplayAbility
{
	GENERATED_BODY()

public:
	// Looked up when ricochet projectiles are spawned; emptied by the map-scoped reset point.
	// A function-local static of 16 buckets, safe during static initialisation.
	static FRicochetRegistry& GetRicochetRegistry();
};
