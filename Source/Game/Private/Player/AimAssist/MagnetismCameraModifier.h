#pragma once

// UMagnetismCameraModifier: while the look stick moves, pulls the view towards the aim-assist
// target, harder the farther the stick is pushed; a resting stick gets no pull.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"

#include "MagnetismCameraModifier.generated.h"

class AMyPlayerController;

UCLASS(Blueprintable)
class UMagnetismCameraModifier : public UCameraModifier
{
	GENERATED_BODY()

public:
	UMagnetismCameraModifier();

	void AddedToCamera(APlayerCameraManager* Camera) override;
	bool ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;

	AMyPlayerController* PlayerController = nullptr;
	float MagnetismStrength = 0.1f;
	// Works only while the aim passes the target at this deviation or closer.
	float ActivationThreshold = 0.9f;
	// Largest angle the pull counts while the stick turns away from the target, degrees.
	float MaxSlowdown = 1.5f;
	// Largest angle the pull counts while the stick rests or turns towards the target, degrees.
	float MaxAcceleration = 1.5f;
};
