#include "Core/WorldValidFlag.h"

#include <atomic>

namespace WorldValidFlagPrivate
{
// A function-local static: readable during static initialisation too. Atomic because the save
// worker's merge reads it while the game thread tears the world down.
std::atomic<bool>& Flag()
{
	static std::atomic<bool> bWorldValid{false};
	return bWorldValid;
}
}

namespace GameModule
{
bool IsWorldValid()
{
	return WorldValidFlagPrivate::Flag();
}

void SetWorldValid(bool bValid)
{
	WorldValidFlagPrivate::Flag() = bValid;
}
}
