#pragma once

// The AI's shared enumerations: its attitude (how ready it is to fight), stance, escalation and
// patrol states, its team, the kind of AI and the values its tuning record chooses between.

#include "CoreMinimal.h"

#include "AIEnums.generated.h"

// A designer's flag that is either forced or left to the pawn's own setting.
UENUM(BlueprintType)
enum class EBooleanWithDefault : uint8
{
	VE_false = 0,
	VE_true = 1,
	VE_default = 2,
};

// DEFAULT means no request: the setters keep what is there.
UENUM(BlueprintType)
enum class EAIAttitude : uint8
{
	RELAX = 0,
	READY = 1,
	AGGRESSIVE = 2,
	DEFAULT = 3,
};

// In escalation order: raising a state means moving to a higher value.
UENUM(BlueprintType)
enum class EAIState : uint8
{
	IDLE = 0,
	AWARE = 1,
	INTRIGUED = 2,
	ALERT = 3,
	AGGRESIVE = 4,
	FLEEING = 5,
	DEAD = 6,
	EMPTY_STATE = 7,
};

// The kind of AI: target points, hit effects and camera shakes are chosen per kind.
UENUM(BlueprintType)
enum class EAIType : uint8
{
	Default = 0,
	Humanoid = 1,
	Biker = 2,
	Gorranmech = 3,
	Droid = 4,
	Sniper = 5,
	Malrek = 6,
	GatlingGunner = 7,
	BigDrone = 8,
};

// What a critically damaged AI does.
UENUM(BlueprintType)
enum class EAICriticallyDamaged : uint8
{
	DoNothing = 0,
	TargetAllies = 1,
	Selfdestruct = 2,
	ShootAndSpin = 3,
};

// The kind of patrol; the same values go to the blackboard.
UENUM(BlueprintType)
enum class EWaypointSystem : uint8
{
	RANDOM = 0,
	RANDOM_FLYING = 1,
	PREDEFINED = 2,
	PREDEFINED_BACKGROUD = 3,
	SOFT_BACKGROUND = 4,
	EMPTY = 5,
};

// When a pawn may leave the waypoint it waits at.
UENUM(BlueprintType)
enum class EWaypointLeaveCondition : uint8
{
	TimeOut = 0,
	AnimationEnd = 1,
	Trigger = 2,
	Event = 3,
	HostileContact = 4,
};

UENUM(BlueprintType)
enum class EPatrolState : uint8
{
	WAYPOINTS = 0,
	RANDOM_PATROL = 1,
	WAITING = 2,
	NONE = 3,
};

// The team of a pawn and its controller, as the engine's generic team id.
UENUM(BlueprintType)
enum class EAITeamIdByType : uint8
{
	PLAYER = 0,
	FRIENDLY_AI = 1,
	ENEMY_AI = 2,
	OBLIVAX = 3,
	SPIDER = 4,
	DRONE = 5,
	SKARN_AERIAL = 6,
	SKARN_TANK = 7,
	M_62 = 8,
	VORLIN = 9,
	SUICIDE_DRONE = 10,
	HOSTILE_TURRET = 11,
	RAT = 12,
	CONSTRUCTION_SPIDER = 13,
	CUSTOM_TEAM_1 = 14,
	CUSTOM_TEAM_2 = 15,
	CUSTOM_TEAM_3 = 16,
	CUSTOM_TEAM_4 = 17,
	CUSTOM_TEAM_5 = 18,
	CUSTOM_TEAM_6 = 19,
	CUSTOM_TEAM_7 = 20,
	CUSTOM_TEAM_8 = 21,
	CUSTOM_TEAM_9 = 22,
	CUSTOM_TEAM_10 = 23,
	NOT_DEFINED = 255,
};

// How the targets manager picks the next target; a strategy list is tried in order.
UENUM(BlueprintType)
enum class ETargetsManagerStrategy : uint8
{
	ForcePlayerOneAggresor = 0,
	HighPrio = 1,
	MaxDamageApplied = 2,
	ClosestWithoutAggressors = 3,
	TargetWithMaxThreat = 4,
	LeastRotation = 5,
	TargetOnShootingLine = 6,
	PlayerAsTarget = 7,
	None = 8,
};


// How the AI carries itself (its sensing stance); the movement takes it as its gait set. DEFAULT
// means no request.
UENUM(BlueprintType)
enum class EStance : uint8
{
	WATCHFUL = 0,
	CARELESS = 1,
	SAFE = 2,
	DEFAULT = 3,
};
