#pragma once

// The gameplay component's target data: how AIs rank an actor as a target (EPriority) and how
// threatening it is by distance (FThreatLevel bands).

#include "CoreMinimal.h"

#include "GameplayComponentTypes.generated.h"

// Which side an actor is on.
UENUM(BlueprintType)
enum class ETeamType : uint8
{
	FRIENDLY = 0,
	ENEMY = 1,
	NEUTRAL = 2,
};

// How much AIs prefer an actor as their target; HIGH first.
UENUM(BlueprintType)
enum class EPriority : uint8
{
	HIGH = 0,
	NEUTRAL = 1,
	LOW = 2,
};

// One distance band of an actor's threat: closer than MaxDistance (cm) it threatens up to
// ThreatValue; bands are listed by increasing MaxDistance.
USTRUCT(BlueprintType)
struct FThreatLevel
{
	GENERATED_BODY()

	FThreatLevel() = default;
	FThreatLevel(float InMaxDistance, float InThreatValue)
		: MaxDistance(InMaxDistance)
		, ThreatValue(InThreatValue)
	{
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Threat")
	float MaxDistance = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Threat")
	float ThreatValue = 0.f;
};
