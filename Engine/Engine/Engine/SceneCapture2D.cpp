/*
 * Creates the capture component as the root, so the actor's transform places the capture.
 */
#include "Engine/SceneCapture2D.h"

#include "Components/SceneCaptureComponent2D.h"

ASceneCapture2D::ASceneCapture2D()
{
	CaptureComponent2D = CreateDefaultSubobject<USceneCaptureComponent2D>(TEXT("SceneCaptureComponent2D"));
	SetRootComponent(CaptureComponent2D);
}
