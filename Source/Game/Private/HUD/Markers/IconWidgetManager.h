#pragma once

// UIconWidgetManager: the UI manager's keeper of world-space icon widgets. Icons register with
// their own components for now; the manager is where their shared handling will live.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "IconWidgetManager.generated.h"

UCLASS(ClassGroup = (UI), meta = (BlueprintSpawnableComponent))
class UIconWidgetManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UIconWidgetManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
