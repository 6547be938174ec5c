#pragma once

// UAISenseConfig_Damage: a listener perceives who damages it; the game may point it at its own
// damage sense.

#include "CoreMinimal.h"
#include "Perception/AISenseConfig.h"
#include "Perception/AISense_Damage.h"

#include "AISenseConfig_Damage.generated.h"

UCLASS(meta = (DisplayName = "AI Damage sense config"))
class UAISenseConfig_Damage : public UAISenseConfig
{
	GENERATED_BODY()

public:
	UAISenseConfig_Damage(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	TSubclassOf<UAISense> GetSenseImplementation() const override;

	UPROPERTY(EditDefaultsOnly, NoClear, config, Category = "Sense")
	TSubclassOf<UAISense_Damage> Implementation;
};
