#pragma once

// FSingleCineCamera: one shot of a dialogue scene: its camera, the speaker it films and its id.
// FCameras: an empty record kept for content that names it.

#include "CoreMinimal.h"
#include "Dialogue/DialogueTimeline.h"
#include "UObject/ObjectPtr.h"

#include "SingleCineCamera.generated.h"

class UCineCameraComponent;

USTRUCT(BlueprintType)
struct FSingleCineCamera
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, Category = "Dialogue")
	TEnumAsByte<EDialogueSpeaker::Type> DialogueSpeaker = EDialogueSpeaker::VE_Previous;

	UPROPERTY(BlueprintReadWrite, Category = "Dialogue")
	int32 CameraID = -1;

	UPROPERTY(BlueprintReadWrite, Category = "Dialogue")
	TObjectPtr<UCineCameraComponent> Camera;
};

USTRUCT(BlueprintType)
struct FCameras
{
	GENERATED_BODY()
};
