#include "HUD/UIManager.h"

AUIManager::AUIManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
