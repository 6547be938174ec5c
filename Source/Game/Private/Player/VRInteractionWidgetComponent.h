#pragma once

// UVRInteractionWidgetComponent: opens a world-space widget in front of the VR camera. It ticks
// only while a widget is open, so it starts with its tick off.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "VRInteractionWidgetComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UVRInteractionWidgetComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UVRInteractionWidgetComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
};
