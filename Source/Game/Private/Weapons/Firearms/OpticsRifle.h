#pragma once

// AOpticsRifle: the player's scoped rifle. A shot releases the gamepad trigger's resistance; it
// returns once the rifle could fire again, but only while the clip still holds a shot.

#include "CoreMinimal.h"
#include "Weapons/Firearms/FPPRifle.h"

#include "OpticsRifle.generated.h"

UCLASS(Blueprintable)
class AOpticsRifle : public AFPPRifle
{
	GENERATED_BODY()

public:
	AOpticsRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Shoot() override;
};
