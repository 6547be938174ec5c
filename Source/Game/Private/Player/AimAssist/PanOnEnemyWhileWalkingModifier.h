#pragma once

// UPanOnEnemyWhileWalkingModifier: while the player walks sideways near an aim-assist target,
// turns the view against the walk so that the target stays where it was on screen.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"

#include "PanOnEnemyWhileWalkingModifier.generated.h"

class AMyPlayerController;

UCLASS(Blueprintable)
class UPanOnEnemyWhileWalkingModifier : public UCameraModifier
{
	GENERATED_BODY()

public:
	UPanOnEnemyWhileWalkingModifier();

	void AddedToCamera(APlayerCameraManager* Camera) override;
	bool ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;

	// Larger pans less: the turn is the sideways input over distance times this.
	float PanScale = 0.0f;
	// Pans only while the aim passes the target closer than this deviation.
	float PanActivationThreshold = 0.0f;
	AMyPlayerController* PlayerController = nullptr;
};
