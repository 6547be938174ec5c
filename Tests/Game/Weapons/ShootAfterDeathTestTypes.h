#pragma once

// What the shooting-after-death tests put in the world: an armed character with health, a weapon
// holder and the shooting-after-death component, a placeholder, and a rifle that fires bursts of
// three rounds a tenth of a second apart on a world timer and then stops by itself, as a real
// burst does (a timer, because a dead body's holder switches the weapon's tick off).

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Character.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

#include "ShootAfterDeathTestTypes.generated.h"

class UHealthComponent;
class UWeaponComponent;
class UWeaponShootAfterDeathComponent;

UCLASS()
class AShootAfterDeathPlaceholder : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class AShootAfterDeathRifle : public ARifle
{
	GENERATED_BODY()

public:
	AShootAfterDeathRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void StartShooting_Implementation() override;
	void StopShooting_Implementation(bool bImmediately) override;

	static constexpr float ShotInterval = 0.1f;
	static constexpr int32 BurstLength = 3;

	int32 Shots = 0;
	int32 Starts = 0;

private:
	void Fire();

	int32 ShotsInBurst = 0;
	FTimerHandle ShotTimer;
};

// Starts without a weapon; the test hands one over.
UCLASS()
class AShootAfterDeathPawn : public ACharacter
{
	GENERATED_BODY()

public:
	AShootAfterDeathPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;

	UPROPERTY()
	TObjectPtr<UWeaponShootAfterDeathComponent> ShootAfterDeath;
};
