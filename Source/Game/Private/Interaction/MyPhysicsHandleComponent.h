#pragma once

// UMyPhysicsHandleComponent: the player's physics handle for grabbed physics objects. Still the engine's handle with nothing of the game's own yet.

#include "CoreMinimal.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"

#include "MyPhysicsHandleComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UMyPhysicsHandleComponent : public UPhysicsHandleComponent
{
	GENERATED_BODY()

public:
	UMyPhysicsHandleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
