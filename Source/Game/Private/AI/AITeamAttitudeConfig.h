#pragma once

// FAITeamAttitudeConfig: what one team thinks of others, over the game's fixed rules: the teams it
// is hostile to and those it is friendly to (hostility wins when a team is in both).

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"

#include "AITeamAttitudeConfig.generated.h"

USTRUCT(BlueprintType)
struct FAITeamAttitudeConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Team")
	TArray<EAITeamIdByType> Hostiles;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Team")
	TArray<EAITeamIdByType> Friendlies;
};
