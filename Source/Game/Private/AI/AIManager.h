#pragma once

// AAIManager: the level's AI manager actor, spawned by the game mode. It owns the level-wide AI
// services (the registry of aggressive AIs, the grenade book, the barks) and answers how one pawn regards
// another: the level's attitude table first, then the game's fixed team rules.

#include "CoreMinimal.h"
#include "AI/AITeamAttitudeConfig.h"
#include "Characters/Components/AI/AIEnums.h"
#include "GameFramework/Info.h"
#include "GenericTeamAgentInterface.h"

#include "AIManager.generated.h"

class APawn;
class UAIAggressiveActivityManager;
class UAIGrenadesManager;
class UAITalkManager;

UCLASS(Blueprintable, NotPlaceable, Config = Game)
class AAIManager : public AInfo
{
	GENERATED_BODY()

public:
	AAIManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// How the team agent Agent regards Other: Neutral without Agent, or when Other is not a pawn
	// with a team agent (its controller's, else its own); else the table entry of Agent's team,
	// else the fixed rules.
	ETeamAttitude::Type GetGenericTeamAttitude(const IGenericTeamAgentInterface* Agent, const AActor* Other) const;

	// The same with the pawn's team agent: its controller's when that is one, else its own.
	ETeamAttitude::Type GetPawnTeamAttitude(const APawn* Pawn, const AActor* Other) const;

	// A towards B, asked of the AI side: when A is the player's, B's controller answers about A.
	// A targets component's override for A decides before the teams do.
	ETeamAttitude::Type GetTeamAttitude(const AActor* A, const AActor* B) const;

	// The registry of the AIs that are aggressive now.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIAggressiveActivityManager> AIAggressiveActivityManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIGrenadesManager> AIGrenadesManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAITalkManager> AITalkManager;

	// The level's AI debug drawing, when one is placed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Debug")
	TObjectPtr<UObject> AIGlobalDebug;

	// Per team, the teams it is hostile or friendly to beyond the fixed rules. Empty by default;
	// a level (or the game's config) fills it.
	UPROPERTY(EditAnywhere, Config, BlueprintReadOnly, Category = "AI|Team")
	TMap<EAITeamIdByType, FAITeamAttitudeConfig> AITeamAttitudes;
};
