#pragma once

// USoundConcurrency: a group that limits how many of its sounds play at once, and which one
// gives way when a new one starts over the limit.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "SoundConcurrency.generated.h"

UENUM(BlueprintType)
namespace EMaxConcurrentResolutionRule
{
	enum Type
	{
		PreventNew,
		StopOldest,
		// No listener headless: these two give way by age.
		StopFarthestThenPreventNew,
		StopFarthestThenOldest,
		StopLowestPriority,
		StopQuietest,
		StopLowestPriorityThenPreventNew,
	};
}

USTRUCT(BlueprintType)
struct FSoundConcurrencySettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Concurrency")
	int32 MaxCount = 16;

	// Counts only the sounds of the same owning actor.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Concurrency")
	bool bLimitToOwner = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Concurrency")
	TEnumAsByte<EMaxConcurrentResolutionRule::Type> ResolutionRule = EMaxConcurrentResolutionRule::StopFarthestThenOldest;
};

UCLASS(BlueprintType)
class USoundConcurrency : public UObject
{
	GENERATED_BODY()

public:
	USoundConcurrency(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Settings")
	FSoundConcurrencySettings Concurrency;
};
