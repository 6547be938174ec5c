#pragma once

// IExplodingIndicatorInterface: explosives that the HUD warns about. The explosion indicator
// component only asks for a warning for actors of such classes; the warning shows the blast range.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "ExplodingIndicatorInterface.generated.h"

UINTERFACE(BlueprintType)
class UExplodingIndicatorInterface : public UInterface
{
	GENERATED_BODY()
};

class IExplodingIndicatorInterface
{
	GENERATED_BODY()

public:
	// How far the blast reaches, world units.
	virtual float GetExplosionRange() const { return 0.f; }
};
