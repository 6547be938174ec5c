#include "Debug/MyCheatManager.h"

UMyCheatManager::UMyCheatManager()
{
}
