#pragma once

// The game's team-attitude rule, installed as the engine's solver by every player controller.
// Teams 0-1 are the player's side, 2-11 the enemies'; 12, 13 and "no team" (255) are neutral to
// all, and so is everything from 14 on.

#include "CoreMinimal.h"
#include "GenericTeamAgentInterface.h"

ETeamAttitude::Type GameTeamAttitudeSolver(FGenericTeamId TeamA, FGenericTeamId TeamB);
