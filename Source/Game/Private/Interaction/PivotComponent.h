#pragma once

// UPivotComponent: a named point on an actor that other code places things at (dropped items, trace origins).

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "PivotComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UPivotComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPivotComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
