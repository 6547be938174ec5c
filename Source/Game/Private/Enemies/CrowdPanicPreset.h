#pragma once

// UCrowdPanicPreset: how a crowd group breaks into panic: together, or each member after a random
// pre-panic delay and a random panic delay of its own.

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"

#include "CrowdPanicPreset.generated.h"

UCLASS(BlueprintType)
class UCrowdPanicPreset : public UDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Panic")
	bool bDesynchroniseGroupLeaderPanicStart = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Panic")
	float MinRandTimeToAgentPrePanicStart = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Panic")
	float MaxRandTimeToAgentPrePanicStart = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Panic")
	float MinRandTimeToAgentPanicStart = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Panic")
	float MaxRandTimeToAgentPanicStart = 0.f;
	// Bounds of the delay before a restored fleeing or panicking group flees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Panic")
	float MinTimeToTriggerFleeingInNextGroup = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Panic")
	float MaxTimeToTriggerFleeingInNextGroup = 0.f;
};
