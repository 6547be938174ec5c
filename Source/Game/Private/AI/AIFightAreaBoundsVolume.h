#pragma once

// AAIFightAreaBoundsVolume: a fight area, the part of the level an AI may stand in while it
// fights. It tells the fight-area user of an actor that enters or leaves it, and accepts users by
// their attitude to the player (or by team id) and, optionally, by fighting style.

#include "CoreMinimal.h"
#include "AI/FightingStyle.h"
#include "AI/LinkableBoundsVolume.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Containers/Set.h"

#include "AIFightAreaBoundsVolume.generated.h"

class UFightAreaUserComponent;

UCLASS(Blueprintable)
class AAIFightAreaBoundsVolume : public ALinkableBoundsVolume
{
	GENERATED_BODY()

public:
	AAIFightAreaBoundsVolume();

	void NotifyActorBeginOverlap(AActor* OtherActor) override;
	void NotifyActorEndOverlap(AActor* OtherActor) override;

	bool CanBeUsedBy(const UFightAreaUserComponent* User) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FightArea")
	bool bFriendlyAIArea = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FightArea")
	bool bEnemyAIArea = true;

	// Users by team id instead of by attitude to the player.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FightArea")
	bool bUseFightAreaOnlyForSpecificTeamTypes = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FightArea")
	TSet<EAITeamIdByType> AcceptedTeamTypes;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FightArea")
	bool bUseFightAreaOnlyForSpecificFightingStyles = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FightArea")
	TSet<EAIFightingStyle> AcceptedFightingStyles;
};
