#pragma once

// AStickyBombWeapon: the thrower of sticky bombs. With a sticky bomb in hand the aim request stays
// raised without aiming; when the last bomb is thrown its detonator takes the bombs' slots.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Weapon.h"

#include "StickyBombWeapon.generated.h"

class ABombDetonatorMockItem;

UCLASS(Blueprintable)
class AStickyBombWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	AStickyBombWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	TSubclassOf<ABombDetonatorMockItem> DetonatorClass;
};
