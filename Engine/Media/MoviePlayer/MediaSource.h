#pragma once

// Where a media player reads from.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "MediaSource.generated.h"

UCLASS(Abstract, BlueprintType)
class UMediaSource : public UObject
{
	GENERATED_BODY()

public:
	// The url a player opens; empty when the source names nothing.
	virtual FString GetUrl() const { return FString(); }
	virtual bool Validate() const { return !GetUrl().IsEmpty(); }
};
