#pragma once

// UFriendlyAIMovementComponent: the AI movement of allies; the ally's own movement options build
// on it.

#include "CoreMinimal.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"

#include "FriendlyAIMovementComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Movement", meta = (BlueprintSpawnableComponent))
class UFriendlyAIMovementComponent : public UAIMovementComponent
{
	GENERATED_BODY()
};
