#pragma once

// FCircleSlot: one position of the ring around a target, as the circle query found it, and who
// holds it.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AAIController;

struct FCircleSlot
{
	// Horizontal distance from the target.
	float Radius = 0.f;
	// Direction seen from the target, in [0, 360).
	float AngleDeg = 0.f;
	// Height relative to the target.
	float Z = 0.f;
	TWeakObjectPtr<AAIController> Holder;
	// A locked hold does not expire.
	bool bLocked = false;
	// World time until which an unlocked hold still counts.
	float LockTime = 0.f;
};
