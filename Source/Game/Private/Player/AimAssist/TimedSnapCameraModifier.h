#pragma once

// UTimedSnapCameraModifier: the snap of shots and of aiming in, which gives up after its time
// even when it has not arrived.

#include "CoreMinimal.h"
#include "Player/AimAssist/SnapCameraModifier.h"

#include "TimedSnapCameraModifier.generated.h"

UCLASS(Blueprintable)
class UTimedSnapCameraModifier : public USnapCameraModifier
{
	GENERATED_BODY()

public:
	UTimedSnapCameraModifier();

	bool ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;
	void StartSnap(const FVector& TargetLocation, float SnapTime, float SnapSpeed) override;

	float SnapTimeLeft = 0.0f;
};
