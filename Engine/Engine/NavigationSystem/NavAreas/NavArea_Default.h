#pragma once

// UNavArea_Default: plain walkable ground (every polygon without another area).

#include "CoreMinimal.h"
#include "NavAreas/NavArea.h"

#include "NavArea_Default.generated.h"

UCLASS(Config = Engine)
class UNavArea_Default : public UNavArea
{
	GENERATED_BODY()

public:
	UNavArea_Default(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
