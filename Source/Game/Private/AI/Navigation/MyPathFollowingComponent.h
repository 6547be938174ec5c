#pragma once

// UMyPathFollowingComponent: the path following of the game's AI controllers. So far the engine's,
// under the game's class so that its own rules have a place.

#include "CoreMinimal.h"
#include "Navigation/PathFollowingComponent.h"

#include "MyPathFollowingComponent.generated.h"

UCLASS()
class UMyPathFollowingComponent : public UPathFollowingComponent
{
	GENERATED_BODY()

public:
	UMyPathFollowingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
