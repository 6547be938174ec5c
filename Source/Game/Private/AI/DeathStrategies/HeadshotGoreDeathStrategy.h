#pragma once

// UHeadshotGoreDeathStrategy: the head mesh is swapped for a destroyed one with its materials; a
// death montage plays only with a set probability. No death sound.

#include "CoreMinimal.h"
#include "AI/DeathStrategies/BodyPartShootDeathStrategy.h"

#include "HeadshotGoreDeathStrategy.generated.h"

class UMaterialInterface;
class USkinnedAsset;

UCLASS(Blueprintable)
class UHeadshotGoreDeathStrategy : public UBodyPartShootDeathStrategy
{
	GENERATED_BODY()

public:
	void StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& DamageInfo) override;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TSoftObjectPtr<USkinnedAsset> HeadAsset;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	FName SkinMaterialSlotName = FName(TEXT("Skin"));

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TSoftObjectPtr<UMaterialInterface> SkinHeadMaterial;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	FName DestroyedMaterialSlotName = FName(TEXT("Destroyed"));

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TSoftObjectPtr<UMaterialInterface> DestroyedHeadMaterial;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death", meta = (ClampMin = "0", ClampMax = "1"))
	float PlayHeadshotMontageProbability = 0.5f;
};
