#pragma once

// ACineCameraActor: a camera actor that looks through a UCineCameraComponent.

#include "CoreMinimal.h"
#include "Camera/CameraActor.h"

#include "CineCameraActor.generated.h"

class UCineCameraComponent;

UCLASS(ClassGroup = Common, Blueprintable)
class ACineCameraActor : public ACameraActor
{
	GENERATED_BODY()

public:
	ACineCameraActor();

	UFUNCTION(BlueprintCallable, Category = "Camera")
	UCineCameraComponent* GetCineCameraComponent() const;
};
