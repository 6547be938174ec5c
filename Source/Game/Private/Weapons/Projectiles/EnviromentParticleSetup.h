#pragma once

// FEnviromentParticleSetup: one environment effect of a spawning projectile's series: its mesh and
// the Niagara parameters it is given.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Weapons/Projectiles/ParticleParameterRow.h"

#include "EnviromentParticleSetup.generated.h"

class UStaticMesh;

USTRUCT(BlueprintType)
struct FEnviromentParticleSetup
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Particles")
	TObjectPtr<UStaticMesh> IcicleMesh;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Particles")
	TArray<FParticleParameterRow> DefinedParticleParameters;
};
