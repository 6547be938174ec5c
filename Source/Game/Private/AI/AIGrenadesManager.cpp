#include "AI/AIGrenadesManager.h"

UAIGrenadesManager::UAIGrenadesManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}
