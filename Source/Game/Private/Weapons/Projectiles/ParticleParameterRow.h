/*
 * Holds a type tag, a Niagara variable name and one value per type; the tag decides which of the
 * three values is applied.
 */
#pragma once

// FParticleParameterRow: one Niagara user parameter an environment effect is given.

#include "CoreMinimal.h"
#include "Weapons/Projectiles/ParticleUserParameterType.h"

#include "ParticleParameterRow.generated.h"

USTRUCT(BlueprintType)
struct FParticleParameterRow
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Particles")
	EParticleUserParameterType UserParameterType = EParticleUserParameterType::INT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Particles")
	FName ParameterName;

	// Used when UserParameterType is INT, the default; the float and vector below are then
	// ignored, whatever they hold.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Particles")
	int32 ParameterIntValue = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Particles")
	float ParameterFloatValue = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Particles")
	FVector ParameterVectorValue = FVector::ZeroVector;
};
