#pragma once

// ADevPathWalkerController: walks its development character to the character's destination along
// the navigation path once the map's navigation is there, and logs the path, each path point
// passed with the pawn's heading, and the end. The smooth movement slows the pawn at the end.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"

#include "DevPathWalkerController.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevPathWalker, Log, All);

UCLASS()
class ADevPathWalkerController : public ABaseAIController
{
	GENERATED_BODY()

public:
	ADevPathWalkerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;
	void OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result) override;

	bool HasStarted() const { return bStarted; }
	bool HasArrived() const { return bArrived; }

private:
	bool bStarted = false;
	bool bArrived = false;
	uint32 LoggedPathIndex = 0;
	float WalkSeconds = 0.f;
};
