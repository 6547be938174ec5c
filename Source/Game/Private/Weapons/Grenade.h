#pragma once

// AGrenade: a throwable grenade.

#include "CoreMinimal.h"
#include "Weapons/ExplodingItem.h"

#include "Grenade.generated.h"

UCLASS(Blueprintable)
class AGrenade : public AExplodingItem
{
	GENERATED_BODY()
};
