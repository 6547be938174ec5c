#pragma once

// The records of the damage model: the damage category of a causer, per-bone and per-category
// multipliers, and FDamageInfo, the hit record every health component, death strategy and bone
// component receives, with its maker.

#include "CoreMinimal.h"
#include "Math/Vector.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "HealthTypes.generated.h"

class AActor;
class AController;
class UDamageType;
class UPrimitiveComponent;

// The numeric order matters: the AI's category filter compares values.
UENUM(BlueprintType)
enum class EWeaponDamageCategory : uint8
{
	Undefined = 0,
	Melee = 1,
	Explosive = 2,
	Projectile = 3,
};

// One bone's multiplier. -1 hands the question to the parent bone; not above 0 means no scaling;
// above 1 marks a weak spot.
USTRUCT(BlueprintType)
struct FDamageArea
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	FName BoneName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float DamageMultiplier = 1.f;
};

USTRUCT(BlueprintType)
struct FDamageMultiplierByAmmoType
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float MeleeMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float ProjectileAmmoMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float ShotgunAmmoMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float ExplosionMultiplier = 1.f;
};

// Where a hit landed, as FDamageInfo::Make takes it; left empty for damage that is not a point hit.
struct FDamageHitPlace
{
	FVector Location = FVector::ZeroVector;
	UPrimitiveComponent* Component = nullptr;
	FName BoneName;
	FVector ShotFromDirection = FVector::ZeroVector;
};

USTRUCT(BlueprintType)
struct FDamageInfo
{
	GENERATED_BODY()

	// The one maker of hit records: how much, of which type and category, whether it came as a
	// point hit, who dealt it and to whom, and where it landed.
	static FDamageInfo Make(float Damage, const UDamageType* DamageType, EWeaponDamageCategory DamageCategory, bool bPointDamage,
		AController* InstigatedBy, AActor* DamageCauser, AActor* DamagedActor, const FDamageHitPlace& Place = FDamageHitPlace());

	// After all scaling.
	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	float Damage = 0.f;

	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	TWeakObjectPtr<AController> InstigatedBy;

	// Zero for damage that is not a point hit.
	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	FVector HitLocation = FVector::ZeroVector;

	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	TObjectPtr<UPrimitiveComponent> HitComponent = nullptr;

	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	FName BoneName;

	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	FVector ShotFromDirection = FVector::ZeroVector;

	// The damage type's class default object.
	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	TObjectPtr<const UDamageType> DamageType = nullptr;

	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	TWeakObjectPtr<AActor> DamageCauser;

	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	bool bPointDamage = false;

	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	EWeaponDamageCategory DamageCategory = EWeaponDamageCategory::Undefined;

	UPROPERTY(BlueprintReadWrite, Category = "Damage")
	TWeakObjectPtr<AActor> DamagedActor;
};
