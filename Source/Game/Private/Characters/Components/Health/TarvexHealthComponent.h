#pragma once

// UTarvexHealthComponent: the health of the quadruped boss. It switches between the quadruped's
// two weapon sets; the sets and the holder of the active weapon list are filled in by the
// quadruped's own code.

#include "CoreMinimal.h"
#include "Characters/Components/Health/AiHealthComponent.h"

#include "TarvexHealthComponent.generated.h"

class UAnimationAsset;
class UWeaponComponent;

UCLASS(Blueprintable, ClassGroup = "Health", meta = (BlueprintSpawnableComponent))
class UTarvexHealthComponent : public UAiHealthComponent
{
	GENERATED_BODY()

public:
	UTarvexHealthComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// True arms the first set, false the second; the other set is hidden and switched off, and the
	// chosen one becomes the active weapon list.
	UFUNCTION(BlueprintCallable, Category = "Tarvex")
	void SwitchWeapons(bool bFirstSet);

	UPROPERTY(BlueprintReadWrite, Category = "Tarvex")
	TArray<TObjectPtr<UWeaponComponent>> FirstWeaponSet;

	UPROPERTY(BlueprintReadWrite, Category = "Tarvex")
	TArray<TObjectPtr<UWeaponComponent>> SecondWeaponSet;

	// Where the body lay when it died, kept in the save so a loaded game puts it back.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Tarvex")
	FTransform DeathTransform = FTransform::Identity;

	UPROPERTY(EditAnywhere, Category = "Tarvex")
	bool bSpawnDeadBodyAfterLoad = true;

	// The last frame of the death, shown by a body spawned after a load.
	UPROPERTY(EditAnywhere, Category = "Tarvex")
	TObjectPtr<UAnimationAsset> FinishedDeathAnim = nullptr;

	// The active weapon list of the object that holds it (the quadruped's weapon control).
	TArray<TObjectPtr<UWeaponComponent>>* ActiveWeaponList = nullptr;
};
