/*
 * Declares the tunable values of a firearm as plain data, together with the two enums that select
 * its trigger and shot type. Each field has a default, so a table row needs to state only what
 * differs. Weapon code reads the values through its configuration accessor, as the hit code does
 * for damage, impulse and impact noise. The struct does not check its values, so relations between
 * fields are up to whoever edits a row.
 */
#pragma once

// FRifleParameters: the configuration row every firearm shares (trigger, damage, spread, recoil,
// overheat and bursts). Data tables override the defaults per weapon.

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "Engine/TableRowBase.h"
#include "Templates/SubclassOf.h"

#include "RifleParameters.generated.h"

// Forward declarations are enough, as these classes appear here only as TSubclassOf arguments.
class AActor;
class AProjectile;
class UDamageType;
class UUserWidget;

// How the trigger fires.
UENUM(BlueprintType)
enum class EShootingType : uint8
{
	// The numbers are written out, so reordering the entries does not change their values.
	VE_Manual = 0,
	VE_BurstTime = 1,
	VE_Automatic = 2,
	VE_NotDefined = 3
};

// Hit-scan or projectile.
UENUM(BlueprintType)
enum class EShootingMethod : uint8
{
	VE_Ray = 0,
	VE_Projectile = 1
};

// Deriving from FTableRowBase is what lets a data table use this struct as its row type. Property
// names serve as the column names, so renaming one detaches existing table data unless a redirect
// is added. The default instance is one shared object, so a change made to it reaches everything
// that reads it.
USTRUCT(BlueprintType)
struct FRifleParameters : public FTableRowBase
{
	GENERATED_BODY()

	FRifleParameters();

	// The configuration the base rifle class hands out: built once, shared by the process.
	static const FRifleParameters& GetDefaultParameters();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	FText DisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	EShootingType ShootingTypeEnum = EShootingType::VE_Automatic;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	EShootingMethod ShootingMethodEnum = EShootingMethod::VE_Ray;

	// Shots per minute.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	int32 RateOfFire = 500;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	float WarmUpTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	float WeaponRange = 1000.f;

	// Base value that GetHitDamage scales and rounds: 10 with bonuses totalling 0.24 gives 12.4,
	// dealt as 12. Deadly shots and one-hit kills ignore it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	int32 HitDamage = 10;

	// Strength of the push ProcessHit gives a component that simulates physics. Zero or less turns
	// the push off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float DamageImpulse = 800.f;

	// ProcessHit passes this one value to a destructible component both as the damage amount and
	// as the impulse strength, so the two cannot be tuned apart. Zero or less skips the call.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float DestructibleDamageImpulse = 800.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Noise")
	float NoiseLevel = 1.f;

	// Level of the noise ProcessHit makes at the impact point. A hit that ends early, for example
	// because no damage was taken, makes none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Noise")
	float BulletHitNoiseLevel = 1.f;

	// Travels in the point damage event that ProcessHit hands to the hit actor.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	TSubclassOf<UDamageType> DamageType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	TSubclassOf<AProjectile> ProjectileActorClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	TSubclassOf<AActor> FakeProjectileClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	bool bUseRadialDamage = false;

	// The constructor sets 800 base damage, no minimum, no inner radius, an outer radius of 500
	// and a falloff exponent of 1. By the engine's falloff formula a target 250 units away gets a
	// scale of 1 - 250/500 = 0.5, so 400 damage.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	FRadialDamageParams RadialDamageParams;

	// Separate from RateOfFire, and a float where that one is a whole number; changing one leaves
	// the other as it was.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fake")
	float FakeRateOfFire = 500.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fake")
	float FakeSpread = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ammo")
	int32 AmmoPerClip = 20;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ammo")
	bool bHasInfiniteAmmo = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ammo")
	bool bAutomaticReload = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	bool bUseSpread = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	int32 MaxMissedShotsInARow = 0;

	// The defaults keep the order SpreadMinBase, SpreadMaxBase, SpreadClamp at 5, 10 and 20. A row
	// can override each one alone, so check the other two when changing one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	float SpreadMinBase = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	float SpreadMaxBase = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	float SpreadClamp = 20.f;

	// As a factor, 1 is neutral and smaller values narrow: 0.5 turns a spread of 5 into 2.5.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	float SpreadCrouchingMultiplier = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	float SpreadAimingMultiplier = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	float SpreadWalkMaxIncrease = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	float SpreadRotateMaxIncrease = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	float FirstShotSpreadIncrease = 3.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	float SpreadPerShotIncrease = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	float SpreadRecoverSpeed = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Recoil")
	bool bUseRecoil = true;

	// The default yaw range, 0 to 0.1, lies on one side of zero, while the default pitch range,
	// -0.05 to 0.05, is centred on it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Recoil")
	float RecoilYawMin = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Recoil")
	float RecoilYawMax = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Recoil")
	float RecoilPitchMin = -0.05f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Recoil")
	float RecoilPitchMax = 0.05f;

	// The default of 1 is neutral, giving the first shot no extra recoil.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Recoil")
	float FirstShotRecoilMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Recoil")
	float RecoilTime = 0.05f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Recoil")
	float RecoilCentreSpeed = 50.f;

	// This factor and the two after it default to 1, which leaves speed unchanged.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float RotateSpeedMulWhileAiming = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float WalkSpeedMulWhileAiming = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float ShootingMovementSpeedModifier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI")
	TSubclassOf<UUserWidget> ReticleWidget;

	// Off by default, and the shot count and times below are all zero. A row that turns
	// overheating on should set them as well.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overheat")
	bool bCanOverheat = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overheat")
	bool bInstantlyOverheat = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overheat")
	int32 ShotsToOverheat = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overheat")
	float TimeToBeginCooldown = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overheat")
	float TimeOfCooldown = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overheat")
	float TimeOfCooldownOverheated = 0.f;

	// Best chosen together with AmmoPerClip: a clip of 20 gives 20 shots at 1 each, but at 3 each
	// it gives 6 and leaves 2 rounds over.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ammo")
	int32 AmmoPerShot = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	int32 TriggerPullWeight = 2;

	// Off by default although the fields below already hold values: 5 bullets, automatic bursts
	// and no delay between them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Burst")
	bool bCanActivateBurstMode = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Burst")
	int32 BulletsInBurst = 5;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Burst")
	bool bAutomaticBursts = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Burst")
	bool bDelayBetweenBursts = false;

	// Has a value of 1 even though bDelayBetweenBursts starts out false.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Burst")
	float DelayBetweenBursts = 1.f;
};
