#pragma once

// EGameplaySystemControlScheme: who drives a gameplay system (the player, the AI or a script).

#include "CoreMinimal.h"

#include "GameplaySystemControlScheme.generated.h"

UENUM(BlueprintType)
enum class EGameplaySystemControlScheme : uint8
{
	NotDefined = 0,
	Manual = 1,
	AI = 2,
	Scripts = 3,
};
