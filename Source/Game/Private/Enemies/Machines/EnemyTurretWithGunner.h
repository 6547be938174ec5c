#pragma once

// AEnemyTurretWithGunner: a turret manned by a gunner placed in the level. Without a gunner the
// turret stays switched off.

#include "CoreMinimal.h"
#include "Enemies/Machines/BaseEnemyTurret.h"
#include "Enemies/Machines/GunnerTurretParameters.h"

#include "EnemyTurretWithGunner.generated.h"

UCLASS(Blueprintable)
class AEnemyTurretWithGunner : public ABaseEnemyTurret
{
	GENERATED_BODY()

public:
	AEnemyTurretWithGunner(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	FGunnerTurretParameters GunnerParameters;

protected:
	void BeginPlay() override;
};
