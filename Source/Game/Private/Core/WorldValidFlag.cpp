#include "Core/WorldValidFlag.h"

namespace WorldValidFlagPrivate
{
// A function-local static: readable during static initialisation too.
bool& Flag()
{
	static bool bWorldValid = false;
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
