#pragma once

// AShotgunWeapon: the player's shotgun. It reloads shell by shell: its reload montage loops its
// "Loop" section while shells go in and jumps to "End" after the last one; the end of that section
// finishes the reload.

#include "CoreMinimal.h"
#include "Weapons/Firearms/FPPRifle.h"

#include "ShotgunWeapon.generated.h"

class UAnimMontage;

UCLASS(Blueprintable)
class AShotgunWeapon : public AFPPRifle
{
	GENERATED_BODY()

public:
	AShotgunWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Ends the reload; the reload montage's last section calls it (bInterrupted when it was cut
	// short).
	UFUNCTION()
	virtual void ReloadFinished(UAnimMontage* animMontage, bool bInterrupted);

	bool IsShellReloadInProgress() const { return bShellReloadInProgress; }

	// Set while shells are still to go in; the reload montage keeps looping meanwhile.
	bool bShellReloadInProgress = false;

	// The shoot animation of the shotgun's own mesh; no new shot, aim or fire request is taken
	// while it plays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> WeaponMeshShootAnim;

	bool IsShootAnimationPlaying() const;
};
