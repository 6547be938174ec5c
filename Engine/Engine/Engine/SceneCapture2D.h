#pragma once

// ASceneCapture2D: an actor carrying a 2D scene capture as its root, placed or spawned where the
// picture is to be taken from.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "SceneCapture2D.generated.h"

class USceneCaptureComponent2D;

UCLASS()
class ASceneCapture2D : public AActor
{
	GENERATED_BODY()

public:
	ASceneCapture2D();

	USceneCaptureComponent2D* GetCaptureComponent2D() const { return CaptureComponent2D; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "SceneCapture", meta = (AllowPrivateAccess = "true"))
	TObjectPtr<USceneCaptureComponent2D> CaptureComponent2D;
};
