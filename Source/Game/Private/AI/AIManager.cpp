#include "AI/AIManager.h"

#include "AI/AIAggressiveActivityManager.h"

AAIManager::AAIManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AIAggressiveActivityManager = CreateDefaultSubobject<UAIAggressiveActivityManager>(TEXT("AIAggressiveActivityManager"));
}
