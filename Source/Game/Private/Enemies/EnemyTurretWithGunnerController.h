#pragma once

// AEnemyTurretWithGunnerController: the controller of a turret manned by a gunner; scripts let
// the gunner go (he leaves the turret and fights on foot).

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"

#include "EnemyTurretWithGunnerController.generated.h"

class APawn;

UCLASS(Blueprintable)
class AEnemyTurretWithGunnerController : public ABaseAIController
{
	GENERATED_BODY()

public:
	AEnemyTurretWithGunnerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The gunner leaves the turret; nothing without one.
	UFUNCTION(BlueprintCallable, Category = "Turret")
	void ReleaseGunner();

	UPROPERTY(BlueprintReadWrite, Category = "Turret")
	TObjectPtr<APawn> Gunner;
};
