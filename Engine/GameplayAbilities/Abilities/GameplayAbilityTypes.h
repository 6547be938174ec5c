#pragma once

// The ability framework's small types: how abilities are instanced and where they run, and the
// records they are activated with (actor info, activation info, event payload, triggers).

#include "CoreMinimal.h"
#include "Abilities/AbilityTriggerData.h"
#include "Abilities/GameplayAbilityActivationInfo.h"
#include "Abilities/GameplayAbilityActorInfo.h"
#include "Abilities/GameplayEventData.h"

#include "GameplayAbilityTypes.generated.h"

// One instance per actor, made when the ability is given, is the only kind this engine runs.
UENUM(BlueprintType)
namespace EGameplayAbilityInstancingPolicy
{
enum Type : uint8
{
	NonInstanced,
	InstancedPerActor,
	InstancedPerExecution,
};
}

// Where an ability runs in a networked game; kept as data (the game is single player).
UENUM(BlueprintType)
namespace EGameplayAbilityNetExecutionPolicy
{
enum Type : uint8
{
	LocalPredicted,
	LocalOnly,
	ServerInitiated,
	ServerOnly,
};
}
