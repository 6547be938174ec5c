#pragma once

// The root of widgets and their slots.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "Visual.generated.h"

UCLASS(Abstract, BlueprintType)
class UVisual : public UObject
{
	GENERATED_BODY()

public:
	UVisual(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Drops the screen-side state (the screen widget, cached layout).
	virtual void ReleaseSlateResources(bool /*bReleaseChildren*/) {}
};
