#pragma once

// UAISenseConfig_Hearing: how far a listener hears and which attitudes it listens to.

#include "CoreMinimal.h"
#include "Perception/AISenseConfig.h"
#include "Perception/AISense_Hearing.h"

#include "AISenseConfig_Hearing.generated.h"

UCLASS(meta = (DisplayName = "AI Hearing config"))
class UAISenseConfig_Hearing : public UAISenseConfig
{
	GENERATED_BODY()

public:
	UAISenseConfig_Hearing(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	TSubclassOf<UAISense> GetSenseImplementation() const override;

	UPROPERTY(EditDefaultsOnly, NoClear, config, Category = "Sense")
	TSubclassOf<UAISense_Hearing> Implementation;

	// Noises farther than this are not heard (cm).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense", meta = (UIMin = 0.0, ClampMin = 0.0))
	float HearingRange = 3000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense")
	FAISenseAffiliationFilter DetectionByAffiliation;
};
