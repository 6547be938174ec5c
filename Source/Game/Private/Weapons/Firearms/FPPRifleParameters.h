/*
 * Holds data only: two nested structs and an enum, with no logic of their own. A row starts from
 * the initialisers below, and edits in the asset override them field by field, so changing a
 * default here also changes rows that never set that field.
 */
#pragma once

// FFPPRifleParameters: a player firearm's row: the shared rifle row followed by what only the
// player needs (aiming camera, shakes, reticle, jump and crouch spread, sway, special rounds, skins).

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Firearms/RifleParameters.h"

#include "FPPRifleParameters.generated.h"

// Forward declarations are enough because the fields only hold these types through TSubclassOf and
// TObjectPtr. Code that reads through one of them must include the full header.
class AProjectile;
class UCameraShakeBase;
class UCurveFloat;
class UCurveVector;
class UDataTable;

// The skin family a player weapon takes its skins from.
UENUM(BlueprintType)
enum class EWeaponSkinType : uint8
{
	// Enum properties are saved by name, so renaming an entry orphans the value in saved rows
	// unless a redirect is added.
	Pistol = 0,
	Cryo = 1
};

// How a camera animation plays.
USTRUCT(BlueprintType)
struct FCameraAnimParams
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float Rate = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float Scale = 1.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float BlendInTime = 0.2f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float BlendOutTime = 0.2f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	bool bLoop = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	bool bRandomStartTime = false;

	// 0 plays the animation's own length.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float Duration = 0.f;
};

// Code that takes an FRifleParameters reference can read a player row as well. Copying one into an
// FRifleParameters by value drops everything declared below.
USTRUCT(BlueprintType)
struct FFPPRifleParameters : public FRifleParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	FCameraAnimParams AimingCameraAnimParams;

	// Same type as AimingCameraAnimParams, so both start from identical defaults (rate 0.1, scale
	// 1.5, looping) and are then edited separately.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	FCameraAnimParams AimingCameraAnimWalkingParams;

	// Shift the weapon by AimingOffset while aiming.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Aiming")
	bool bUseAimingOffset = false;

	// Zero by default, so switching on bUseAimingOffset alone moves nothing; both have to be set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Aiming")
	FVector AimingOffset = FVector::ZeroVector;

	// Empty until a row names a class, so readers need to check it first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	TSubclassOf<UCameraShakeBase> FireCameraShake;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	TSubclassOf<UCameraShakeBase> AimingFireCameraShake;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float ShootingCameraShakeScaleMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float AimingCameraShakeScaleMultiplier = 1.f;

	// A hard reference: loading the row also loads the curve. It is null when the row sets none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI")
	TObjectPtr<UCurveVector> HUDShakeCurve;

	// Reticle pixels per degree of spread.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI")
	float PixelSpreadPerDegree = 15.f;

	// Taken as a floor, 11 pixels equals about 0.73 degrees of spread at the default 15 pixels per
	// degree (11 / 15).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI")
	float MinPixelSpread = 11.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI")
	bool bReticleDissappearWhenAiming = false;

	// The four spread curves are independent of each other and any of them may be null.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	TObjectPtr<UCurveFloat> JumpingSpreadCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	TObjectPtr<UCurveFloat> FallingSpreadCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	TObjectPtr<UCurveFloat> CrouchingSpreadCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spread")
	TObjectPtr<UCurveFloat> UnCrouchingSpreadCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	bool bMoreGoreOnHit = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sway")
	bool bSwayWeapon = true;

	// The aiming defaults are 1.5 times the hip ones (60 and 30 against 40 and 20), and X is twice
	// Y in both pairs.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sway")
	float AimingSwayX = 60.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sway")
	float AimingSwayY = 30.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sway")
	float HipsSwayX = 40.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sway")
	float HipsSwayY = 20.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sway")
	float SwaySpeed = 20.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sway")
	float SwayBackSpeed = 15.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sway")
	float MaxSwayDeviation = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rounds")
	TSubclassOf<AProjectile> PelletProjectileClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rounds")
	uint32 NumberOfPelletsToSpawn = 6;

	// Nothing in the row ties this to ChanceOfSpawningExplosiveRound, so the two need not add up
	// to 1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rounds")
	float ChanceOfSpawningPelletRound = 0.15f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rounds")
	float PelletSpread = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rounds")
	float ChanceOfSpawningExplosiveRound = 0.15f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rounds")
	float PierceDistance = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skins")
	EWeaponSkinType WeaponSkinType = EWeaponSkinType::Pistol;

	// The table itself is a hard reference, but its FFPPRifleSkins rows point to meshes and
	// materials softly. Loading a weapon row therefore brings in the list of skins without their
	// assets, which must be loaded before use.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skins")
	TObjectPtr<UDataTable> WeaponSkins;
};
