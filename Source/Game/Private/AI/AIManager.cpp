#include "AI/AIManager.h"

AAIManager::AAIManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
