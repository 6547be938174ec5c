#include "AI/Navigation/MyPathFollowingComponent.h"

namespace MyPathFollowingComponentPrivate
{
// Agents a little below or above the path still count as on it.
constexpr float AgentHalfHeightPct = 2.5f;
}

void UMyPathFollowingComponent::BeginPlay()
{
	MinAgentHalfHeightPct = MyPathFollowingComponentPrivate::AgentHalfHeightPct;
	Super::BeginPlay();
}

FAIRequestID UMyPathFollowingComponent::RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath)
{
	const FAIRequestID RequestID = Super::RequestMove(RequestData, InPath);
	bStopMovementOnFinish = false;
	// Object bindings whose object is gone are skipped and dropped by the broadcast.
	OnMoveRequested.Broadcast(RequestID);
	return RequestID;
}
