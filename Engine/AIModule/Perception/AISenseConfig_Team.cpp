/*
 * Ties the team config to UAISense_Team, with no property to change it.
 */
#include "Perception/AISenseConfig_Team.h"

TSubclassOf<UAISense> UAISenseConfig_Team::GetSenseImplementation() const
{
	return UAISense_Team::StaticClass();
}
