/*
 * Only forwards the initializer, so the defaults set by AGameModeBase stand.
 */
#include "GameFramework/GameMode.h"

AGameMode::AGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
