#pragma once

// AFPPRifle: the player's firearm. It knows the player controller of its holder and, every tick,
// whether the muzzle can be seen from the player's eyes: held against a wall it is not, and shots
// then start where the player looks.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Firearms/FPPRifleParameters.h"
#include "Weapons/Firearms/Rifle.h"

#include "FPPRifle.generated.h"

class AController;
class AMyPlayerController;
class APawn;
class USoundBase;

UCLASS(Blueprintable)
class AFPPRifle : public ARifle
{
	GENERATED_BODY()

public:
	AFPPRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	FFPPRifleParameters FPPWeaponConfig;

	FRifleParameters& GetWeaponConfig() override { return FPPWeaponConfig; }
	const FRifleParameters& GetWeaponConfig() const override { return FPPWeaponConfig; }

	// The row of the player's table (or the generic one) found up the class chain, then the
	// rifle's common steps.
	void SetWeaponConfig() override;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	UWeaponUpgradeComponent* GetWeaponUpgradeComponent() const { return WeaponUpgradeComponent; }

	// Takes the holder's player controller now, or when the holder is given one.
	void SetOwnerCharacter(APawn* InOwnerCharacter) override;

	// With the muzzle hidden from the eyes, what the look-at trace hit; else the rifle's rule.
	FVector GetAimOrigin() const override;

	// After the clip size changed: the clip is recomputed without a reload, within the rounds of
	// its ammunition the backpack holds. A clip that still fits is left alone, unless the rifle
	// overheats instead of reloading.
	UFUNCTION(BlueprintCallable, Category = "Rifle")
	void NoReloadClipSizeChange();

	// The rifle's shot, then the player's ammunition step.
	void Shoot() override;

	AMyPlayerController* GetPlayerController() const { return PlayerController.Get(); }

	bool IsMuzzleVisibleFromEyes() const { return bMuzzleVisibleFromEyes; }

	// Wait before the next shot leaves, seconds; the holder lengthens it for a shot out of a fall.
	float PreShotDelay = 0.0f;

protected:
	UFUNCTION()
	void OnControllerAssigned(APawn* Pawn, AController* OldController, AController* NewController);

	TWeakObjectPtr<AMyPlayerController> PlayerController;

	bool bMuzzleVisibleFromEyes = true;

private:
	void RefreshMuzzleVisibility();

	// The row's kick on the player camera's recoil modifier, when the row uses recoil.
	void AddShotRecoil();

public:
	// Heard instead of a shot when fire is asked for while the rifle is overheated.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overheat")
	TObjectPtr<USoundBase> OverheatFeedbackSound;

	void PlayOverheatFeedback();

	// The holder's shoot animation starts over: a rifle that shoots starts its shooting again.
	void OnShootAnimationRestart();

	// The grip a VR hand aims at to take the rifle; none on rifles without one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	TObjectPtr<class UCapsuleComponent> VRGripCollision;
};

