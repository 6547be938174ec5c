#pragma once

// UGameReplaySystem: the input record and replay component the game instance keeps across maps.
// Recording and playback come with the debug tools; here it is only the instance's subobject.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "GameReplaySystem.generated.h"

UCLASS(BlueprintType)
class UGameReplaySystem : public UActorComponent
{
	GENERATED_BODY()
};
