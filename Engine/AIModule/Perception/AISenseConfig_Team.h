/*
 * Declares a config that adds no settings of its own: it names its sense and inherits the maximum
 * age and enabled flag.
 */
#pragma once

// UAISenseConfig_Team: a listener has the team sense.

#include "CoreMinimal.h"
#include "Perception/AISenseConfig.h"
#include "Perception/AISense_Team.h"

#include "AISenseConfig_Team.generated.h"

UCLASS(meta = (DisplayName = "AI Team config"))
class UAISenseConfig_Team : public UAISenseConfig
{
	GENERATED_BODY()

public:
	TSubclassOf<UAISense> GetSenseImplementation() const override;
};
