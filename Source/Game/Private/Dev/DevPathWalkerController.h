#pragma once

// ADevPathWalkerController: walks its development character to the character's destination along
// the navigation path once the map's navigation is there, and logs the path, each path point
// passed with the pawn's heading, the movement sounds played, the end and each montage the pawn
// starts. The pawn's idle montages wait while it walks and start once it has arrived. A footstep
// is asked of the movement component every FootstepInterval seconds while the pawn moves, as the
// walk animation's notifies would; the smooth movement slows the pawn at the end.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"

#include "DevPathWalkerController.generated.h"

class UAnimMontage;

DECLARE_LOG_CATEGORY_EXTERN(LogDevPathWalker, Log, All);

UCLASS()
class ADevPathWalkerController : public ABaseAIController
{
	GENERATED_BODY()

public:
	ADevPathWalkerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;
	void OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float FootstepInterval = 0.5f;

	bool HasStarted() const { return bStarted; }
	int32 GetFootstepsPlayed() const { return FootstepsPlayed; }
	bool HasArrived() const { return bArrived; }

private:
	// Logs each montage the pawn starts (its idle montages once it has arrived).
	UFUNCTION()
	void LogMontageStarted(UAnimMontage* Montage);

	// Logs the AI movement's root-motion turns as they start and end.
	UFUNCTION()
	void LogRootMotionTurning(bool RotatingState);

	bool bStarted = false;
	bool bArrived = false;
	// Footsteps and the audio device's played sounds logged so far.
	void StepSounds(float DeltaSeconds);

	uint32 LoggedPathIndex = 0;
	float WalkSeconds = 0.f;
	float SinceFootstep = 0.f;
	int32 LoggedSounds = 0;
	int32 FootstepsPlayed = 0;
};
