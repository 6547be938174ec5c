#pragma once

// UNavArea_Obstacle: walkable but avoided whenever another way exists.

#include "CoreMinimal.h"
#include "NavAreas/NavArea.h"

#include "NavArea_Obstacle.generated.h"

UCLASS(Config = Engine)
class UNavArea_Obstacle : public UNavArea
{
	GENERATED_BODY()

public:
	UNavArea_Obstacle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
