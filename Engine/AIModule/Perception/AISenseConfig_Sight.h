#pragma once

// UAISenseConfig_Sight: how far and how wide a listener sees, how far it keeps a target it sees,
// and which attitudes it looks for.

#include "CoreMinimal.h"
#include "Perception/AISenseConfig.h"
#include "Perception/AISense_Sight.h"

#include "AISenseConfig_Sight.generated.h"

UCLASS(meta = (DisplayName = "AI Sight config"))
class UAISenseConfig_Sight : public UAISenseConfig
{
	GENERATED_BODY()

public:
	UAISenseConfig_Sight(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	TSubclassOf<UAISense> GetSenseImplementation() const override;

	UPROPERTY(EditDefaultsOnly, NoClear, config, Category = "Sense")
	TSubclassOf<UAISense_Sight> Implementation;

	// A target comes into view within this distance (cm).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense", meta = (UIMin = 0.0, ClampMin = 0.0))
	float SightRadius = 3000.f;

	// A target in view stays in view up to this distance (cm).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense", meta = (UIMin = 0.0, ClampMin = 0.0))
	float LoseSightRadius = 3500.f;

	// Half the view cone's angle, degrees from straight ahead.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense", meta = (UIMin = 0.0, ClampMin = 0.0, UIMax = 180.0, ClampMax = 180.0))
	float PeripheralVisionAngleDegrees = 90.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense")
	FAISenseAffiliationFilter DetectionByAffiliation;

	// A target in view stays in view, without a trace, while it is within this distance of where
	// it was last traced visible; below zero never.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense")
	float AutoSuccessRangeFromLastSeenLocation = -1.f;
};
