#pragma once

// Blackboard keys and state names of the AI. Each is built on first use, so static initialisation
// may use them.

#include "CoreMinimal.h"

namespace AINames
{
	const FName& ShootActionStateActive();
	const FName& CrashTarget();
	const FName& GroupMember();
	const FName& AlertVisualLocation();
	const FName& MovementVolumeHalfSize();
	const FName& MovementVolumeLocation();
	const FName& LeaderAIState();
	const FName& HasEQSRequest();
	const FName& CorrectCircleSector();
	const FName& ShouldUseCover();
	const FName& CanStayInCover();
	const FName& ShouldFindHidingSpot();
	const FName& ShootingInCoverDuration();
	const FName& CanUseVentCover();
	const FName& AlertLookAround();
	const FName& CanThrow();
	const FName& CanUseRockets();
	const FName& FuryInProgress();
	const FName& RocketsTimestamp();
	const FName& GroupAgentMoveToLoc();
	const FName& GroupAgentState();
	const FName& PushLocation();
	// Prefix of AI group and spawn group names.
	const FName& GroupPrefix();
}
