#pragma once

// IVRPlayerCinematicInterface: a VR pawn that carries scripted camera moves itself. A headset
// cannot have its view taken away, so the controller asks the pawn to show the move instead.

#include "CoreMinimal.h"
#include "Player/VR/VRCinematicStatus.h"
#include "UObject/Interface.h"

#include "VRPlayerCinematicInterface.generated.h"

class AActor;
class UUserWidget;

UINTERFACE(BlueprintType)
class UVRPlayerCinematicInterface : public UInterface
{
	GENERATED_BODY()
};

class IVRPlayerCinematicInterface
{
	GENERATED_BODY()

public:
	// NewTarget is what the view would follow; MovieWidget a movie shown instead of a target.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	EVRCinematicStatus OnVRCinematicMode(bool bEnable, AActor* NewTarget, UUserWidget* MovieWidget);
};
