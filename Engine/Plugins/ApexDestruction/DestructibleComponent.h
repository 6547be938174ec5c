#pragma once

// UDestructibleComponent: a mesh that breaks under damage. Nothing fractures here: every damage
// call is kept with its arguments, in order, for the game's tests to read.

#include "CoreMinimal.h"
#include "Components/SkinnedMeshComponent.h"

#include "DestructibleComponent.generated.h"

enum class EDestructibleDamageKind : uint8
{
	// ApplyDamage: one point hit.
	Point,
	// ApplyRadiusDamage: everything within a radius.
	Radius,
};

// One damage call as the component received it. Location is the hit point or the radius origin;
// Direction and Radius only mean something for their own kind.
struct FDestructibleDamageCall
{
	EDestructibleDamageKind Kind = EDestructibleDamageKind::Point;
	float Damage = 0.0f;
	FVector Location = FVector::ZeroVector;
	FVector Direction = FVector::ZeroVector;
	float Radius = 0.0f;
	float ImpulseStrength = 0.0f;
	bool bFullDamage = false;

	static FDestructibleDamageCall MakeRadius(float BaseDamage, const FVector& HurtOrigin, float DamageRadius, float ImpulseStrength, bool bFullDamage);
	static FDestructibleDamageCall MakePoint(float DamageAmount, const FVector& HitLocation, const FVector& ImpulseDir, float ImpulseStrength);

	bool operator==(const FDestructibleDamageCall& Other) const = default;
};

UCLASS(ClassGroup = Physics, meta = (BlueprintSpawnableComponent))
class UDestructibleComponent : public USkinnedMeshComponent
{
	GENERATED_BODY()

public:
	UDestructibleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Damage to everything within DamageRadius of HurtOrigin; bFullDamage skips the falloff.
	UFUNCTION(BlueprintCallable, Category = "Components|Destructible")
	void ApplyRadiusDamage(float BaseDamage, const FVector& HurtOrigin, float DamageRadius, float ImpulseStrength, bool bFullDamage);

	// Damage at HitLocation, pushed along ImpulseDir.
	UFUNCTION(BlueprintCallable, Category = "Components|Destructible")
	void ApplyDamage(float DamageAmount, const FVector& HitLocation, const FVector& ImpulseDir, float ImpulseStrength);

	const TArray<FDestructibleDamageCall>& GetDamageCalls() const { return DamageCalls; }
	void ClearDamageCalls() { DamageCalls.Reset(); }

private:
	TArray<FDestructibleDamageCall> DamageCalls;
};
