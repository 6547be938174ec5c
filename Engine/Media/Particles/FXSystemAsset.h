#pragma once

// What every effect template has: how long one run lasts and whether it loops.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "FXSystemAsset.generated.h"

UCLASS(Abstract)
class UFXSystemAsset : public UObject
{
	GENERATED_BODY()

public:
	// Seconds from activation until the last particle is gone (ignored while looping).
	UPROPERTY(EditAnywhere, Category = "Effect")
	float Duration = 1.0f;

	// Plays until deactivated.
	UPROPERTY(EditAnywhere, Category = "Effect")
	bool bLooping = false;

	// ---- Failed and culled spawns (the effects runtime's answers, set by content or tests) ----

	// No component can be made from this template: every spawn of it gives none.
	UPROPERTY(EditAnywhere, Category = "Effect")
	bool bSpawnFails = false;

	// The template's culling refuses it: a spawn that asks for the pre-cull check gives none.
	UPROPERTY(EditAnywhere, Category = "Effect")
	bool bCulledByPreCullCheck = false;

	float GetDuration() const { return Duration; }
	bool IsLooping() const { return bLooping; }
};
