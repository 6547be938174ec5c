#include "Enemies/AICrowdManager.h"

UAICrowdManager::UAICrowdManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
