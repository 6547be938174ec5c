#pragma once

// AGatlingGun: a player gun whose barrels spin up before the first shot and spin down when let go.
// The spin is kept between pulls, so a gun released half-way through its spin-up resumes from there,
// and the weapon mesh's montage is placed to match it.

#include "CoreMinimal.h"
#include "Weapons/Firearms/FPPRifle.h"

#include "GatlingGun.generated.h"

UCLASS(Blueprintable)
class AGatlingGun : public AFPPRifle
{
	GENERATED_BODY()

public:
	AGatlingGun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The mirrored spin-down position is kept at least this far from the montage's end, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float MinTimeFromEnd = 0.f;

	// How far the barrels are spun up, seconds of the spin-up.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Weapon")
	float SpinTime = 0.f;

	void BeginShooting() override;
	void Tick(float DeltaSeconds) override;
	bool JumpShootMontageSection(FName From, FName To) override;
	void StopAndResetWeaponMeshAnimation_Implementation() override;

	// The longest spin: the first section of the weapon mesh's shoot montage, else the warm-up time.
	float GetMaxSpinTime() const;

private:
	UAnimInstance* GetWeaponMeshInstance() const;
	bool IsWeaponMeshInEndSection() const;
};
