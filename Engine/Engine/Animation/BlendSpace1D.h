#pragma once

// UBlendSpace1D: a blend space along one axis (speed, say); samples use only X.

#include "CoreMinimal.h"
#include "Animation/BlendSpace.h"

#include "BlendSpace1D.generated.h"

UCLASS(BlueprintType)
class UBlendSpace1D : public UBlendSpace
{
	GENERATED_BODY()

public:
	int32 GetNumAxes() const override { return 1; }
};
