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

	FRifleParameters& GetWeaponConfig() override { return AIWeaponConfig; }
	const FRifleParameters& GetWeaponConfig() const override { return AIWeaponConfig; }

	// The row of the AI table (or the generic one) found up the class chain; a burst weapon then
	// draws its pause for the game's difficulty; then the rifle's common steps.
	void SetWeaponConfig() override;
};
