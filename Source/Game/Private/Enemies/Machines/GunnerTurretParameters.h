#pragma once

// FGunnerTurretParameters: the tuning of a turret manned by a gunner: the turret's own, the gunner
// placed in the level, where he sits and what lets him go.

#include "CoreMinimal.h"
#include "Enemies/Machines/TurretParameters.h"

#include "GunnerTurretParameters.generated.h"

class AActor;
class APawn;

USTRUCT(BlueprintType)
struct FGunnerTurretParameters : public FTurretParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	TObjectPtr<APawn> GunnerReference = nullptr;
	// Where the gunner sits, relative to the turret.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	FVector GunnerSnapPoint = FVector(-71.0, -1.0, 88.0);
	// Opening or breaching any of these lets the gunner go.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	TArray<TObjectPtr<AActor>> DoorsToReleaseGunner;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float DistanceToReleaseGunner = 500.f;
};
