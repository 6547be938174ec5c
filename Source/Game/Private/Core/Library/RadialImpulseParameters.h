#pragma once

// FRadialImpulseParameters: one record for a radial push (explosions, shock waves): the sphere,
// its falloff and strength, the damage it deals to destructible meshes and the object types it
// reaches.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/EngineTypes.h"

#include "RadialImpulseParameters.generated.h"

USTRUCT(BlueprintType)
struct FRadialImpulseParameters
{
	GENERATED_BODY()

	FRadialImpulseParameters();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Impulse")
	float Radius = 200.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Impulse")
	TEnumAsByte<ERadialImpulseFalloff> Falloff = RIF_Constant;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Impulse")
	float ImpulseStrength = 1000.0f;

	// The impulse is a velocity change: mass plays no part.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Impulse")
	bool bImpulseVelChange = false;

	// Damage dealt to destructible meshes in the radius (none at 0).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Impulse")
	float DestructibleDamage = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Impulse")
	TArray<TEnumAsByte<EObjectTypeQuery>> ObjectTypesToAffect;
};
