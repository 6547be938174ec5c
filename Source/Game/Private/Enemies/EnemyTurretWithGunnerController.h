#pragma once

// AEnemyTurretWithGunnerController: the controller of a turret manned by a gunner; scripts let
// the gunner go. Still partial: letting go only detaches him from the turret; nothing sends him to
// fight on foot yet.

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

	// Detaches the gunner from the turret, keeping where he stands; nothing without one.
	UFUNCTION(BlueprintCallable, Category = "Turret")
	void ReleaseGunner();

	UPROPERTY(BlueprintReadWrite, Category = "Turret")
	TObjectPtr<APawn> Gunner;
};
