#pragma once

// FAIRifleInstanceParams: what one AI weapon holder changes of the rifles of one class it equips:
// shooting type, projectile, reloading, burst and pause lengths and the per-difficulty settings.

#include "CoreMinimal.h"
#include "Containers/Map.h"
#include "Weapons/Firearms/AIRifleParameters.h"

#include "AIRifleInstanceParams.generated.h"

class AProjectile;

USTRUCT(BlueprintType)
struct FAIRifleInstanceParams
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	EShootingType ShootingTypeEnum = EShootingType::VE_Automatic;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	TSubclassOf<AProjectile> ProjectileActorClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	bool bAutomaticReload = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float MinBurstTimeAI = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float MaxBurstTimeAI = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float MinIdleTimeAI = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float MaxIdleTimeAI = 1.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	TMap<EGameDifficultyLevel, FAIDifficultyParameters> AIDifficultySettings;
};
