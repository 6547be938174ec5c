#pragma once

// View targets, modifiers and a shake with known, exact behaviour for the camera suite.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"
#include "Camera/CameraShakeBase.h"
#include "Camera/PlayerCameraManager.h"
#include "GameFramework/Actor.h"

#include "CameraTestTypes.generated.h"

class UCameraComponent;
class USceneComponent;

// Seen through its eyes: its own location and rotation.
UCLASS()
class ACameraTestTarget : public AActor
{
	GENERATED_BODY()

public:
	ACameraTestTarget();

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;
};

// Seen through its camera component (FOV 70, 100 units up from the root).
UCLASS()
class ACameraTestCameraTarget : public ACameraTestTarget
{
	GENERATED_BODY()

public:
	ACameraTestCameraTarget();

	UPROPERTY()
	TObjectPtr<UCameraComponent> Camera;
};

// Writes its Label into a shared log from both passes; can scale the rotation input, offset the
// view and end the pass.
UCLASS()
class UCameraTestModifier : public UCameraModifier
{
	GENERATED_BODY()

public:
	static TArray<FString>& Log();

	FString Label;
	bool bEndPass = false;
	float DeltaRotScale = 1.0f;
	FVector LocationOffset = FVector::ZeroVector;

	bool ModifyCamera(float DeltaTime, FMinimalViewInfo& InOutPOV) override;
	bool ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;
};

UCLASS()
class UCameraTestOtherModifier : public UCameraTestModifier
{
	GENERATED_BODY()
};

// Pitch only: 10 x sin(2 t) degrees from phase 0, for one second, no blending.
UCLASS()
class UCameraTestShake : public UCameraShakeBase
{
	GENERATED_BODY()

public:
	UCameraTestShake();
};

// The same with a 0.5 s blend out, restarted rather than stacked.
UCLASS()
class UCameraTestBlendedShake : public UCameraTestShake
{
	GENERATED_BODY()

public:
	UCameraTestBlendedShake();
};

// Opens the steps of the per-frame update, so a test can run them one by one.
UCLASS()
class ACameraTestStepsManager : public APlayerCameraManager
{
	GENERATED_BODY()

public:
	using APlayerCameraManager::UpdateScreenFade;
	using APlayerCameraManager::UpdateViewTargets;
};
