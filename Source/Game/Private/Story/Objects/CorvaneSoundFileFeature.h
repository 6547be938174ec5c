#pragma once

// UCorvaneSoundFileFeature: a template feature, the voice-over line of a dialogue fragment.

#include "CoreMinimal.h"
#include "Objects/ArticyBaseFeature.h"
#include "Objects/ArticyId.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneSoundFileFeature.generated.h"

UCLASS(BlueprintType)
class UCorvaneSoundFileFeature : public UArticyBaseFeature
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FArticyId VOline;
};
