#pragma once

// What a crowd spawner keeps of its agents: the appearance made for each spawn index, and, in a
// save, every group with its agents' appearance indices, transforms, tag and crowd state.

#include "CoreMinimal.h"
#include "AI/CrowdAIStates.h"

#include "CrowdSpawnTypes.generated.h"

class UCharacterDataAsset;

USTRUCT(BlueprintType)
struct FGeneratedApperance
{
	GENERATED_BODY()

	UPROPERTY(VisibleAnywhere, Category = "Crowd")
	TObjectPtr<UCharacterDataAsset> Body;

	UPROPERTY(VisibleAnywhere, Category = "Crowd")
	TObjectPtr<UCharacterDataAsset> Head;

	UPROPERTY(VisibleAnywhere, Category = "Crowd")
	TObjectPtr<UCharacterDataAsset> Hair;
};

USTRUCT(BlueprintType)
struct FSavedAgentInfo
{
	GENERATED_BODY()

	// Index into the spawner's appearances; -1 for an agent it did not spawn.
	UPROPERTY(SaveGame)
	int32 AppearanceIndex = -1;

	UPROPERTY(SaveGame)
	FTransform Transform;
};

USTRUCT(BlueprintType)
struct FSavedLeaderInfo
{
	GENERATED_BODY()

	UPROPERTY(SaveGame)
	TArray<FSavedAgentInfo> AgentMembers;

	UPROPERTY(SaveGame)
	ECrowdAIStates TeamAttitude = ECrowdAIStates::Idle;

	UPROPERTY(SaveGame)
	FName TeamTag;
};
