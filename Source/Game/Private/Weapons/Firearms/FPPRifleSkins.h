#pragma once

// FFPPRifleSkins: one skin of a player weapon, a row of the weapon's skin table.

#include "CoreMinimal.h"
#include "Engine/TableRowBase.h"
#include "UObject/SoftObjectPtr.h"

#include "FPPRifleSkins.generated.h"

class UMaterialInstance;
class USkeletalMesh;

USTRUCT(BlueprintType)
struct FFPPRifleSkins : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skins")
	FText SkinName;

	// Offered only once the game has been finished.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skins")
	bool bFinishGameReward = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skins")
	TSoftObjectPtr<USkeletalMesh> WeaponSkeletalMesh;

	// The first-person material, the one put on the weapon.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skins")
	TSoftObjectPtr<UMaterialInstance> WeaponMaterialInstancePanini;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skins")
	TSoftObjectPtr<UMaterialInstance> WeaponMaterialInstance;
};
