#pragma once

// UDamageType: a class describing a kind of damage; code reads its default object, never instances.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "DamageType.generated.h"

UCLASS(Blueprintable, Const)
class UDamageType : public UObject
{
	GENERATED_BODY()

public:
	UDamageType();

	// Damage from the world itself (falling, kill volumes) rather than from an actor.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "DamageType")
	uint32 bCausedByWorld : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "RigidBody")
	uint32 bScaleMomentumByMass : 1;

	// Radial impulses change velocity directly instead of applying a force.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "RigidBody")
	uint32 bRadialDamageVelChange : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "RigidBody")
	float DamageImpulse = 800.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Destruction")
	float DestructibleImpulse = 800.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Destruction")
	float DestructibleDamageSpreadScale = 1.0f;

	// Exponent of radial falloff between inner and outer radius; 1 is linear.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "DamageType")
	float DamageFalloff = 1.0f;
};
