#pragma once

// FAIRifleParameters: an enemy firearm's row: the shared rifle row followed by what only the AI
// needs (burst and pause lengths, per-difficulty overrides, reloading and the arc over obstacles).

#include "CoreMinimal.h"
#include "Containers/Map.h"
#include "Core/Framework/GameStateTypes.h"
#include "Weapons/Firearms/RifleParameters.h"

#include "AIRifleParameters.generated.h"

// What one difficulty level changes of an enemy firearm.
USTRUCT(BlueprintType)
struct FAIDifficultyParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	int32 AIHitDamage = 10;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	float AIMinBurstTime = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	float AIMaxBurstTime = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	float AIMinIdleTime = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	float AIMaxIdleTime = 2.f;
};

USTRUCT(BlueprintType)
struct FAIRifleParameters : public FRifleParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TMap<EGameDifficultyLevel, FAIDifficultyParameters> AIDifficultySettings;

	// Burst length range, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float MinBurstTimeAI = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float MaxBurstTimeAI = 2.f;

	// Pause range between bursts, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float MinIdleTimeAI = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float MaxIdleTimeAI = 1.5f;

	// The opening of a burst that deals no damage, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float NoDamageShootingTime = 0.2f;

	// How many shooting actions before the enemy reloads, as a range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	FVector2D ShootingActionsRequiredForReloadingRange = FVector2D(3.0, 5.0);

	// Search an arc over obstacles when the straight line is blocked.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Arc")
	bool bCanShootOverObstacles = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Arc")
	float FindingArcTimeOut = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Arc")
	float FindingArcInterval = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Arc")
	float ArcAngleIncrement = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Arc")
	float MaxArcAngle = 30.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Arc")
	float ArcSimulationFrequency = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Arc")
	bool bArcDrawDebug = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Arc")
	float ArcDebugTime = 2.f;
};
