#include "Online/GameAchievements.h"

UGameAchievements::UGameAchievements(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameAchievements::QueryAchievements()
{
	// No platform achievement service is linked into the game module yet.
	bAchievementsQueried = true;
}
