#pragma once

// UDialogueCameraComponent: a dialogue scene's cine camera that can keep a speaker in frame. It
// rests while the speaker stays within a small cone and turns back onto it once the speaker
// leaves it.

#include "CoreMinimal.h"
#include "CineCamera/CineCameraComponent.h"
#include "Dialogue/CameraTargetSettings.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialogueCameraComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Dialogue", meta = (BlueprintSpawnableComponent))
class UDialogueCameraComponent : public UCineCameraComponent
{
	GENERATED_BODY()

public:
	UDialogueCameraComponent();

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Camera")
	FCameraTargetSettings CameraTargetSettings;

	// Follows Target from now on; nothing for null or the current target.
	void SetTrackingTarget(AActor* Target);
	AActor* GetTrackingTarget() const { return TrackingTarget.Get(); }
	bool IsInterpolating() const { return bInterpolating; }

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Unit direction from the camera to the target's aim point; zero without a target.
	FVector GetTrackingDirection() const;

private:
	void UpdateTracking(float DeltaTime);

	TWeakObjectPtr<AActor> TrackingTarget;
	FRotator TargetRotationAtSet = FRotator::ZeroRotator;
	bool bInterpolating = false;
	float ThresholdRadians = 0.f;
};
