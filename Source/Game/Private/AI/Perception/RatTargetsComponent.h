#pragma once

// URatTargetsComponent: the rats' targets: a rat always counts as having spotted an enemy.

#include "CoreMinimal.h"
#include "AI/Perception/AITargetsComponent.h"

#include "RatTargetsComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class URatTargetsComponent : public UAITargetsComponent
{
	GENERATED_BODY()

public:
	URatTargetsComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool IsEnemySpotted() const override { return true; }
};
