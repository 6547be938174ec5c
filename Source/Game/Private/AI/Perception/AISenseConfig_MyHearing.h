#pragma once

// UAISenseConfig_MyHearing: the game's hearing settings of a listener: the engine's range and
// attitudes, and the noise parameters of the AI's tuning record. Its sense is the game's hearing.

#include "CoreMinimal.h"
#include "Perception/AISenseConfig_Hearing.h"

#include "AISenseConfig_MyHearing.generated.h"

UCLASS(meta = (DisplayName = "AI My Hearing config"), config = Game)
class UAISenseConfig_MyHearing : public UAISenseConfig_Hearing
{
	GENERATED_BODY()

public:
	UAISenseConfig_MyHearing(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, config, Category = "Sense")
	float AttentionIncreaseWithNoise = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, config, Category = "Sense")
	float MinNoiseTreshold = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, config, Category = "Sense")
	float InstigatorLocationBoxDisorderSize = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, config, Category = "Sense")
	float ExplosionIgnoreHearingThreshold = 0.f;
};
