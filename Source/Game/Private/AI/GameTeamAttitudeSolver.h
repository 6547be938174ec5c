#pragma once

// The game's fixed team-attitude rules, installed as the engine's solver by every player
// controller and by a team change of an AI; the AI manager applies them after its table.
// Teams 0-1 are the player's side, 2-11 the enemies'; 12, 13 and "no team" (255) are neutral to
// all; a team from 14 on is friendly to itself and neutral to every other.

#include "CoreMinimal.h"
#include "GenericTeamAgentInterface.h"

ETeamAttitude::Type GameTeamAttitudeSolver(FGenericTeamId TeamA, FGenericTeamId TeamB);
