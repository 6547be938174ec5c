#pragma once

// URecoilCameraModifier: kicks the view up on each shot and brings it back, never below the player's lowest view pitch.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"

#include "RecoilCameraModifier.generated.h"

UCLASS(Blueprintable)
class URecoilCameraModifier : public UCameraModifier
{
	GENERATED_BODY()

public:
	URecoilCameraModifier();

	// The lowest view pitch of the possessed player character, degrees.
	UPROPERTY(BlueprintReadWrite, Category = "Recoil")
	float ViewPitchMin = -89.9f;
};
