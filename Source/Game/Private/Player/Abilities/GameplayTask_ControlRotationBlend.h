#pragma once

// UGameplayTask_ControlRotationBlend: turns the owner's player controller to a pitch over a time,
// keeping its yaw and roll. The interpolation alpha is the share of the time already spent, so
// the turn starts slowly and closes in on the target towards the end. A task without a duration
// (or without a player controller) ends on its first tick and leaves the view as it is.

#include "CoreMinimal.h"
#include "GameplayTask.h"

#include "GameplayTask_ControlRotationBlend.generated.h"

class APlayerController;

UCLASS()
class UGameplayTask_ControlRotationBlend : public UGameplayTask
{
	GENERATED_BODY()

public:
	UGameplayTask_ControlRotationBlend(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Activate() override;
	void TickTask(float DeltaTime) override;

	TObjectPtr<APlayerController> PlayerController = nullptr;
	// Degrees; 350 is ten degrees below the horizon.
	float TargetPitch = 0.f;
	// Seconds.
	float Duration = 0.f;
	float Elapsed = 0.f;
};
