#pragma once

// AShotgunWeapon: the player's shotgun. A shot is a cone of traced pellets drawn from one seed,
// with one shot sound. It reloads shell by shell: its reload montage loops while shells go in and
// jumps to its ending section after the last one (or when the trigger is pulled meanwhile); the end
// of that section finishes the reload. A reload asked for while busy waits and is retried.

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

	// Section of the carrier's reload montage that ends the reload.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shotgun")
	FName EndingSectionName;

	// Section of the weapon mesh's reload montage that ends it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shotgun")
	FName EndingSectionNameInWeapon;

	// Pellets per shot.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shotgun")
	int32 ShotsInShell = 0;

	// The shoot animation of the shotgun's own mesh; no new shot, aim or fire request is taken
	// while it plays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> WeaponMeshShootAnim;

	// One shell goes in (the reload montage's notify, once per shell).
	UFUNCTION(BlueprintCallable, Category = "Shotgun")
	void OnShellInsert();

	// Ends the reload; the reload montage's last section calls it (bInterrupted when it was cut
	// short).
	UFUNCTION()
	virtual void ReloadFinished(UAnimMontage* animMontage, bool bInterrupted);

	void ReloadFinished_Implementation(UAnimMontage* animMontage, bool bInterrupted) override;
	void Reload_Implementation(float PlayRate) override;
	void StartShooting_Implementation() override;
	void InterruptReload() override;
	void Shoot() override;
	void Tick(float DeltaSeconds) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	bool IsShellReloadInProgress() const { return bShellReloadInProgress; }
	bool IsShootAnimationPlaying() const;

	// The trigger was pulled during a reload, or the reload was interrupted: the next shell ends it.
	bool bStopReloadRequested = false;
	// Set while shells are still to go in; the reload montage keeps looping meanwhile.
	bool bShellReloadInProgress = false;
	// A reload is wanted as soon as the shotgun is free.
	bool bReloadPending = false;
	float ReloadPlayRate = 0.f;

private:
	// Releases the trigger's resistance and re-arms it once the next shot could leave.
	void ReleaseAndReArmTrigger();
};
