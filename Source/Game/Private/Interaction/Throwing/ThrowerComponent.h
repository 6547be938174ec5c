#pragma once

// UThrowerComponent: the side of a grab-and-throw that grabs and throws; its stage follows the
// throwing animation.

#include "CoreMinimal.h"
#include "Interaction/Throwing/ThrowingMechanic.h"

#include "ThrowerComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UThrowerComponent : public UThrowingMechanic
{
	GENERATED_BODY()

public:
	UThrowerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
