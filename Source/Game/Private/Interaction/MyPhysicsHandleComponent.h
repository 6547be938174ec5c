#pragma once

// UMyPhysicsHandleComponent: the player's physics handle: holds a grabbed physics object in front of the camera.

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
