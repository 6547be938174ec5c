#pragma once

// UCursorSnapSphereComponent: the sphere around a target that the player's look-at trace reports
// as an overlap; aim assist picks its candidates among them.

#include "CoreMinimal.h"
#include "Components/SphereComponent.h"

#include "CursorSnapSphereComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UCursorSnapSphereComponent : public USphereComponent
{
	GENERATED_BODY()

public:
	UCursorSnapSphereComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
