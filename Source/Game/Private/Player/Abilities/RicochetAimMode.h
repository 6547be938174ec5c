#pragma once

// ERicochetAimMode: where on its target a ricochet aims.

#include "CoreMinimal.h"

#include "RicochetAimMode.generated.h"

UENUM(BlueprintType)
enum class ERicochetAimMode : uint8
{
	// A random bone of a chosen list.
	Bones = 0,
	// A random direction within the target's capsule as seen from the hit.
	Capsule = 1
};
