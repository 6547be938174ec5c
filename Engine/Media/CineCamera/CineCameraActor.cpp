#include "CineCamera/CineCameraActor.h"

#include "Camera/CameraComponent.h"
#include "CineCamera/CineCameraComponent.h"

ACineCameraActor::ACineCameraActor()
{
	// The camera actor made a plain camera; this actor looks through a cine camera in its place.
	UCineCameraComponent* CineCamera = CreateDefaultSubobject<UCineCameraComponent>(TEXT("CineCameraComponent"));
	CineCamera->SetupAttachment(SceneComponent);
	if (CameraComponent)
	{
		CameraComponent->bAutoActivate = false;
	}
	CameraComponent = CineCamera;
}

UCineCameraComponent* ACineCameraActor::GetCineCameraComponent() const
{
	return Cast<UCineCameraComponent>(GetCameraComponent());
}
