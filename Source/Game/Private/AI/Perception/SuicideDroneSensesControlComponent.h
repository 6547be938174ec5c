#pragma once

// USuicideDroneSensesControlComponent: the senses control of the suicide drone; what the drone
// does with the noises it hears is the drone's own.

#include "CoreMinimal.h"
#include "AI/Perception/AISensesControlComponent.h"

#include "SuicideDroneSensesControlComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class USuicideDroneSensesControlComponent : public UAISensesControlComponent
{
	GENERATED_BODY()

public:
	USuicideDroneSensesControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
