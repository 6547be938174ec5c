#pragma once

// AAIRifle: an enemy's firearm; it keeps its own configuration row, which the rifle base reads
// through GetWeaponConfig.

#include "CoreMinimal.h"
#include "Weapons/Firearms/AIRifleParameters.h"
#include "Weapons/Firearms/Rifle.h"

#include "AIRifle.generated.h"

UCLASS(Blueprintable)
class AAIRifle : public ARifle
{
	GENERATED_BODY()

public:
	AAIRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	FAIRifleParameters AIWeaponConfig;

	const FRifleParameters* GetWeaponConfig() const override { return &AIWeaponConfig; }
};
