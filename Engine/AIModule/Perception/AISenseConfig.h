#pragma once

// UAISenseConfig: a listener's settings for one sense, and which sense class implements it (the
// game points a config at its own sense to replace the engine's).

#include "CoreMinimal.h"
#include "Perception/AIPerceptionTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"

#include "AISenseConfig.generated.h"

class UAISense;

UCLASS(ClassGroup = AI, Abstract, EditInlineNew, config = Game)
class UAISenseConfig : public UObject
{
	GENERATED_BODY()

public:
	UAISenseConfig(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual TSubclassOf<UAISense> GetSenseImplementation() const;
	// The id of the implementing sense class.
	FAISenseID GetSenseID() const;
	// The implementing class's name without its prefix ("AISense_Sight").
	FString GetSenseName() const;

	float GetMaxAge() const { return MaxAge; }
	void SetMaxAge(float NewMaxAge) { MaxAge = NewMaxAge; }
	bool IsEnabled() const { return bStartsEnabled; }
	void SetStartsEnabled(bool bEnabled) { bStartsEnabled = bEnabled; }

protected:
	UPROPERTY(EditDefaultsOnly, Category = "Debug")
	FColor DebugColor = FColor(255, 255, 255, 255);

	// Seconds a stimulus of this sense is remembered; 0 never forgets.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense", meta = (ClampMin = "0.0", UIMin = "0.0"))
	float MaxAge = 0.f;

	// A listener configured with this sense has it from the start.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense")
	uint32 bStartsEnabled : 1;
};
