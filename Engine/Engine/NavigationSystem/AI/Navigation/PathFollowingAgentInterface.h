#pragma once

// IPathFollowingAgentInterface: what a movement component tells the path follower driving it
// (the follower lives in the AI module, which the movement cannot see).

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "PathFollowingAgentInterface.generated.h"

struct FHitResult;

UINTERFACE()
class UPathFollowingAgentInterface : public UInterface
{
	GENERATED_BODY()
};

class IPathFollowingAgentInterface
{
	GENERATED_BODY()

public:
	// A move is being followed (requested, not yet finished or aborted).
	virtual bool IsFollowingAPath() const { return false; }
	// The movement cannot follow requests any more (no movement mode, no updated component).
	virtual void OnUnableToMove(const UObject& /*Instigator*/) {}
	// The pawn touched the ground after falling.
	virtual void OnLanded() {}
	// A blocking hit stopped the pawn while it moved.
	virtual void OnMoveBlockedBy(const FHitResult& /*BlockingImpact*/) {}
	// The pawn left the ground.
	virtual void OnStartedFalling() {}
	// The movement was stopped on purpose (StopActiveMovement): the follower aborts its move.
	virtual void OnStopMovement() {}
};
