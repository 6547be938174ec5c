#pragma once

// UVRHandsManagerComponent: the player's two VR hands and the hand-held menus they open.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "VRHandsManagerComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UVRHandsManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UVRHandsManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
