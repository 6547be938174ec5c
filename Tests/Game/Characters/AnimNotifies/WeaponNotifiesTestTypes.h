#pragma once

// What the weapon notify tests hold: a shotgun that keeps the reload ends it is given, and an
// enemy of the game's AI controller with two named weapon components.

#include "CoreMinimal.h"
#include "Characters/BaseCharacter.h"
#include "Weapons/Firearms/ShotgunWeapon.h"

#include "WeaponNotifiesTestTypes.generated.h"

class UAnimMontage;
class UWeaponComponent;

struct FReloadEnd
{
	UAnimMontage* Montage = nullptr;
	bool bInterrupted = false;
};

UCLASS()
class AReloadKeepingShotgun : public AShotgunWeapon
{
	GENERATED_BODY()

public:
	void ReloadFinished(UAnimMontage* animMontage, bool bInterrupted) override;

	TArray<FReloadEnd> ReloadEnds;
};

UCLASS()
class ATwoGunEnemy : public ABaseCharacter
{
	GENERATED_BODY()

public:
	ATwoGunEnemy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UWeaponComponent> LeftGun;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> RightGun;
};
