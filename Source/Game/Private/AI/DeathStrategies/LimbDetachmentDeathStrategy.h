#pragma once

// ULimbDetachmentDeathStrategy: the hit limb disappears, a stump mesh follows the body's pose and
// a decal marks the wound; then the body-part death's montage and ragdoll. Speed and posture do
// not matter.

#include "CoreMinimal.h"
#include "AI/DeathStrategies/BodyPartShootDeathStrategy.h"

#include "LimbDetachmentDeathStrategy.generated.h"

class UMaterialInterface;
class USkinnedAsset;

UCLASS(Blueprintable)
class ULimbDetachmentDeathStrategy : public UBodyPartShootDeathStrategy
{
	GENERATED_BODY()

public:
	bool CheckIfCanExecuteDeathStrategy_Implementation(APawn* InPawn, const FDamageInfo& DamageInfo) override;
	void StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& DamageInfo) override;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	FName BoneToHide;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TSoftObjectPtr<USkinnedAsset> LimbReplacementSkinnedAsset;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TObjectPtr<UMaterialInterface> DecalMaterial = nullptr;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	FVector DecalSize = FVector(30.0, 30.0, 30.0);

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	FName ParentBoneToDrawDecalAt;
};
