#include "Engine/World.h"

#include "PhysScene.h"

// The world's collision queries and physics step on its FPhysScene.

void UWorld::StepPhysics(float /*DeltaSeconds*/)
{
}
