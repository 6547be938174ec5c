#pragma once

// The turn from the view target's eyes to a world point, shared by the aim-assist modifiers.

#include "CoreMinimal.h"

class AActor;

namespace AimAssistViewAngle
{
// Desired minus the eye rotation, every axis in (-180, 180]; zero without a view target.
FRotator ToTarget(const AActor* ViewTarget, const FVector& TargetLocation);
// The normalised rotation from the view target's eyes to TargetLocation.
FRotator DesiredRotation(const AActor* ViewTarget, const FVector& TargetLocation);
}
