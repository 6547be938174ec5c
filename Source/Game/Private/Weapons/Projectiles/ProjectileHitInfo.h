#pragma once

// FProjectileHitInfo: what a projectile's hit hands on: where and how it struck, and what.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"

#include "ProjectileHitInfo.generated.h"

class AActor;
class UPrimitiveComponent;

USTRUCT(BlueprintType)
struct FProjectileHitInfo
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, Category = "Projectile")
	FVector HitLocation = FVector::ZeroVector;

	UPROPERTY(BlueprintReadWrite, Category = "Projectile")
	FVector HitNormal = FVector::ZeroVector;

	UPROPERTY(BlueprintReadWrite, Category = "Projectile")
	FVector NormalImpulse = FVector::ZeroVector;

	// The projectile's own component.
	UPROPERTY(BlueprintReadWrite, Category = "Projectile")
	TObjectPtr<UPrimitiveComponent> MyComp;

	UPROPERTY(BlueprintReadWrite, Category = "Projectile")
	TObjectPtr<AActor> Other;

	UPROPERTY(BlueprintReadWrite, Category = "Projectile")
	TObjectPtr<UPrimitiveComponent> OtherComp;
};
