#pragma once

// ICrowdAgentInterface: what crowd avoidance needs to know of an agent (place, speed, size,
// avoidance groups). No crowd is simulated here; agents only answer.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "CrowdAgentInterface.generated.h"

UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class UCrowdAgentInterface : public UInterface
{
	GENERATED_BODY()
};

class ICrowdAgentInterface
{
	GENERATED_BODY()

public:
	virtual FVector GetCrowdAgentLocation() const { return FVector::ZeroVector; }
	virtual FVector GetCrowdAgentVelocity() const { return FVector::ZeroVector; }
	virtual void GetCrowdAgentCollisions(float& CylinderRadius, float& CylinderHalfHeight) const
	{
		CylinderRadius = 0.f;
		CylinderHalfHeight = 0.f;
	}
	virtual float GetCrowdAgentMaxSpeed() const { return 0.f; }
	// Bit masks of avoidance groups: the agent's own, those it avoids, those it ignores.
	virtual int32 GetCrowdAgentAvoidanceGroup() const { return 1; }
	virtual int32 GetCrowdAgentGroupsToAvoid() const { return -1; }
	virtual int32 GetCrowdAgentGroupsToIgnore() const { return 0; }
};
