#pragma once

// FPhaseParameters: one behaviour phase of the walker machine: how long it stays and chases, its
// rockets, and the sequence of behaviour states it goes through.

#include "CoreMinimal.h"
#include "Enemies/Machines/GorranBehaviorState.h"

#include "PhaseParameters.generated.h"

USTRUCT(BlueprintType)
struct FPhaseParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Phase")
	float StayAndShootDuration = 10.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Phase")
	float ChaseAndShootDuration = 10.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Phase")
	bool bEnableRocketsDuringPhase = true;
	// 0..1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Phase")
	float RocketAttackProbability = 1.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Phase")
	int32 NumberOfRocketsToShootWhileStanding = 1;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Phase")
	int32 NumberOfRocketsToShootWhileChasing = 3;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Phase")
	float RocketsCooldown = 20.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Phase")
	float DistanceToTriggerRockets = 1000.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Phase")
	TArray<EGorranBehaviorState> BehaviorSequence;
};
