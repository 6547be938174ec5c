#pragma once

// IAICommonActionInterface: an action of the AI (a locomotion move, a scripted action) that other
// systems must respect. The AI health asks the active ones whether a hit reaction may interrupt
// them and tells them when one does.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "AICommonActionInterface.generated.h"

class AActor;
class UActorComponent;

// The kinds of reaction an action is asked about.
namespace EAICommonActionReaction
{
// A hit reaction or a ragdoll of the AI health.
constexpr uint8 HitReaction = 2;
// The pawn entering a reference point.
constexpr uint8 EnteringReferencePoint = 3;
}

UINTERFACE()
class UAICommonActionInterface : public UInterface
{
	GENERATED_BODY()
};

class IAICommonActionInterface
{
	GENERATED_BODY()

public:
	// The action is going on.
	virtual bool IsCommonActionActive() const { return false; }
	// A reaction of this kind may interrupt the action.
	virtual bool CanReactDuringCommonAction(uint8 /*ReactionKind*/) const { return true; }
	// A reaction of this kind interrupts the action now.
	virtual void OnCommonActionReaction(uint8 /*ReactionKind*/) {}
	// Something that must not wait (a threat the AI stands in) stops the action.
	virtual void InterruptAction(bool /*bImmediately*/) {}
	// Whether the action may be interrupted now; by default while it is going on.
	virtual bool IsActionActive() const { return IsCommonActionActive(); }
	// The AI was switched on or off: the action may run again, or stops.
	virtual void StartCommonAction() {}
	virtual void StopCommonAction(bool /*bImmediately*/) {}
};

// The components implementing IAICommonActionInterface on the actor and on its controller (for a
// pawn), in that order.
TArray<UActorComponent*> GetAICommonActionComponents(AActor* Actor);
