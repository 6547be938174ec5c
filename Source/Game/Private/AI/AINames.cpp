#include "AI/AINames.h"

#include "Core/ConstantAccessors.h"

namespace AINames
{
GAME_NAME_CONSTANT(ShootActionStateActive, "ShootActionStateActive")
GAME_NAME_CONSTANT(CrashTarget, "CrashTarget")
GAME_NAME_CONSTANT(GroupMember, "@GroupMember")
GAME_NAME_CONSTANT(AlertVisualLocation, "AlertVisualLocation")
GAME_NAME_CONSTANT(MovementVolumeHalfSize, "MovementVolumeHalfSize")
GAME_NAME_CONSTANT(MovementVolumeLocation, "MovementVolumeLocation")
GAME_NAME_CONSTANT(LeaderAIState, "LeaderAIState")
GAME_NAME_CONSTANT(CanThrow, "CanThrow")
GAME_NAME_CONSTANT(CanUseRockets, "CanUseRockets")
GAME_NAME_CONSTANT(FuryInProgress, "FuryInProgress")
GAME_NAME_CONSTANT(RocketsTimestamp, "RocketsTimestamp")
GAME_NAME_CONSTANT(GroupAgentMoveToLoc, "GroupAgentMoveToLoc")
GAME_NAME_CONSTANT(GroupAgentState, "GroupAgentState")
GAME_NAME_CONSTANT(PushLocation, "PushLocation")
GAME_NAME_CONSTANT(GroupPrefix, "GROUP_")
}
