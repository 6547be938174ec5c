/*
 * Defines the shared FName accessors declared in the header, one macro line each, so code such as
 * the group leader controller takes its blackboard keys from one place.
 */
#include "AI/AINames.h"

#include "Core/ConstantAccessors.h"

namespace AINames
{
// The second argument is the actual name, and a blackboard key is found only if the blackboard
// asset spells it the same way. It can differ from the accessor: GroupMember yields "@GroupMember"
// and GroupPrefix yields "GROUP_".
GAME_NAME_CONSTANT(ShootActionStateActive, "ShootActionStateActive")
GAME_NAME_CONSTANT(CrashTarget, "CrashTarget")
GAME_NAME_CONSTANT(GroupMember, "@GroupMember")
GAME_NAME_CONSTANT(AlertVisualLocation, "AlertVisualLocation")
GAME_NAME_CONSTANT(MovementVolumeHalfSize, "MovementVolumeHalfSize")
GAME_NAME_CONSTANT(MovementVolumeLocation, "MovementVolumeLocation")
GAME_NAME_CONSTANT(LeaderAIState, "LeaderAIState")
GAME_NAME_CONSTANT(HasEQSRequest, "HasEQSRequest")
GAME_NAME_CONSTANT(CorrectCircleSector, "CorrectCircleSector")
GAME_NAME_CONSTANT(ShouldUseCover, "ShouldUseCover")
GAME_NAME_CONSTANT(CanStayInCover, "CanStayInCover")
GAME_NAME_CONSTANT(ShouldFindHidingSpot, "ShouldFindHidingSpot")
GAME_NAME_CONSTANT(ShootingInCoverDuration, "ShootingInCoverDuration")
GAME_NAME_CONSTANT(CanUseVentCover, "CanUseVentCover")
GAME_NAME_CONSTANT(AlertLookAround, "AlertLookAround")
GAME_NAME_CONSTANT(CanThrow, "CanThrow")
GAME_NAME_CONSTANT(CanUseRockets, "CanUseRockets")
GAME_NAME_CONSTANT(FuryInProgress, "FuryInProgress")
GAME_NAME_CONSTANT(RocketsTimestamp, "RocketsTimestamp")
GAME_NAME_CONSTANT(GroupAgentMoveToLoc, "GroupAgentMoveToLoc")
GAME_NAME_CONSTANT(GroupAgentState, "GroupAgentState")
GAME_NAME_CONSTANT(PushLocation, "PushLocation")
GAME_NAME_CONSTANT(GroupPrefix, "GROUP_")
}
