#pragma once

// UCircleManagerComponent: the group leader's share of the circle around a target into sectors.
// Still partial: it shares out nothing yet; it never ticks.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "CircleManagerComponent.generated.h"

UCLASS(ClassGroup = (AI), meta = (BlueprintSpawnableComponent))
class UCircleManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCircleManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
