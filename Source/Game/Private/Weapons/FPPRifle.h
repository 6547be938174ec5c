/*
 * Declares a rifle that Blueprints can extend; it adds only a constructor to its base class.
 */
#pragma once

// AFPPRifle: the player's firearm.

#include "CoreMinimal.h"
#include "Weapons/Rifle.h"

#include "FPPRifle.generated.h"

UCLASS(Blueprintable)
class AFPPRifle : public ARifle
{
	GENERATED_BODY()

public:
	AFPPRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
