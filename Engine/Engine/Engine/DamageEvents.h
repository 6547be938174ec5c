#pragma once

// Damage events: plain damage, damage at a point (a hit) and radial damage (an explosion).
// Receivers tell them apart through GetTypeID / IsOfType and downcast.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectMacros.h"

#include "DamageEvents.generated.h"

class AActor;
class UDamageType;

USTRUCT(BlueprintType)
struct FDamageEvent
{
	GENERATED_BODY()

	FDamageEvent() = default;
	FDamageEvent(const FDamageEvent&) = default;
	FDamageEvent& operator=(const FDamageEvent&) = default;
	explicit FDamageEvent(TSubclassOf<UDamageType> InDamageTypeClass)
		: DamageTypeClass(InDamageTypeClass)
	{
	}
	virtual ~FDamageEvent() = default;

	static constexpr int32 ClassID = 0;

	virtual int32 GetTypeID() const { return FDamageEvent::ClassID; }
	virtual bool IsOfType(int32 InID) const { return FDamageEvent::ClassID == InID; }

	// The best hit to report for this event on HitActor: a point event's own hit, else one made up
	// from the instigator's direction.
	virtual void GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo, FVector& OutImpulseDir) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	TSubclassOf<UDamageType> DamageTypeClass;
};

USTRUCT()
struct FPointDamageEvent : public FDamageEvent
{
	GENERATED_BODY()

	FPointDamageEvent() = default;
	FPointDamageEvent(float InDamage, const FHitResult& InHitInfo, const FVector& InShotDirection, TSubclassOf<UDamageType> InDamageTypeClass)
		: FDamageEvent(InDamageTypeClass)
		, Damage(InDamage)
		, ShotDirection(InShotDirection)
		, HitInfo(InHitInfo)
	{
	}

	static constexpr int32 ClassID = 1;

	int32 GetTypeID() const override { return FPointDamageEvent::ClassID; }
	bool IsOfType(int32 InID) const override { return FPointDamageEvent::ClassID == InID || FDamageEvent::IsOfType(InID); }
	void GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo, FVector& OutImpulseDir) const override;

	UPROPERTY()
	float Damage = 0.0f;

	UPROPERTY()
	FVector ShotDirection = FVector::ZeroVector;

	UPROPERTY()
	FHitResult HitInfo;
};

// Damage that falls off between an inner and an outer radius.
USTRUCT(BlueprintType)
struct FRadialDamageParams
{
	GENERATED_BODY()

	FRadialDamageParams() = default;
	FRadialDamageParams(float InBaseDamage, float InInnerRadius, float InOuterRadius, float InDamageFalloff)
		: BaseDamage(InBaseDamage)
		, InnerRadius(InInnerRadius)
		, OuterRadius(InOuterRadius)
		, DamageFalloff(InDamageFalloff)
	{
	}
	FRadialDamageParams(float InBaseDamage, float InMinimumDamage, float InInnerRadius, float InOuterRadius, float InDamageFalloff)
		: BaseDamage(InBaseDamage)
		, MinimumDamage(InMinimumDamage)
		, InnerRadius(InInnerRadius)
		, OuterRadius(InOuterRadius)
		, DamageFalloff(InDamageFalloff)
	{
	}
	// Full damage inside the radius, none outside.
	FRadialDamageParams(float InBaseDamage, float InRadius)
		: BaseDamage(InBaseDamage)
		, InnerRadius(InRadius)
		, OuterRadius(InRadius)
	{
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RadialDamageParams")
	float BaseDamage = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RadialDamageParams")
	float MinimumDamage = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RadialDamageParams")
	float InnerRadius = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RadialDamageParams")
	float OuterRadius = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RadialDamageParams")
	float DamageFalloff = 1.0f;

	// Damage at a distance from the origin: full inside InnerRadius, falling to MinimumDamage at OuterRadius, 0 beyond.
	float GetDamageScale(float DistanceFromEpicenter) const;
	float GetMaxRadius() const { return FMath::Max(InnerRadius, OuterRadius); }
};

USTRUCT()
struct FRadialDamageEvent : public FDamageEvent
{
	GENERATED_BODY()

	static constexpr int32 ClassID = 2;

	int32 GetTypeID() const override { return FRadialDamageEvent::ClassID; }
	bool IsOfType(int32 InID) const override { return FRadialDamageEvent::ClassID == InID || FDamageEvent::IsOfType(InID); }
	void GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo, FVector& OutImpulseDir) const override;

	UPROPERTY()
	FRadialDamageParams Params;

	UPROPERTY()
	FVector Origin = FVector::ZeroVector;

	// The components of the damaged actor the blast reached.
	UPROPERTY()
	TArray<FHitResult> ComponentHits;
};
