#pragma once

// UAISenseConfig_Close: a listener has the close sense, and how near a hostile must come.

#include "CoreMinimal.h"
#include "Perception/AISenseConfig.h"

#include "AISenseConfig_Close.generated.h"

UCLASS(meta = (DisplayName = "AI Close config"), config = Game)
class UAISenseConfig_Close : public UAISenseConfig
{
	GENERATED_BODY()

public:
	UAISenseConfig_Close(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	TSubclassOf<UAISense> GetSenseImplementation() const override;

	// Closer than this (cm) counts as close; the tuning record's PawnCloseTreshold.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, config, Category = "Sense")
	float CloseDistanceThreshold = 0.f;
};
