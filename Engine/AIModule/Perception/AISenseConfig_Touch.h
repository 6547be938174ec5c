/*
 * Declares a config that adds no settings of its own: it names its sense and inherits the maximum
 * age and the enabled flag.
 */
#pragma once

// UAISenseConfig_Touch: a listener has the touch sense.

#include "CoreMinimal.h"
#include "Perception/AISenseConfig.h"
#include "Perception/AISense_Touch.h"

#include "AISenseConfig_Touch.generated.h"

UCLASS(meta = (DisplayName = "AI Touch config"))
class UAISenseConfig_Touch : public UAISenseConfig
{
	GENERATED_BODY()

public:
	TSubclassOf<UAISense> GetSenseImplementation() const override;
};
