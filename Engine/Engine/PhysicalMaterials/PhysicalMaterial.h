#pragma once

// UPhysicalMaterial: how a surface feels to the simulation (friction, bounce, density) and what
// kind of surface it is for gameplay (footsteps, impact effects).

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "PhysicalMaterial.generated.h"

struct FPhysMaterialProps;

UCLASS(BlueprintType, Blueprintable)
class UPhysicalMaterial : public UObject
{
	GENERATED_BODY()

public:
	UPhysicalMaterial(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The surface type of a material; the default surface for none.
	static EPhysicalSurface DetermineSurfaceType(const UPhysicalMaterial* PhysicalMaterial);

	// The material bodies use when neither they nor their setup name one (created once, rooted).
	static UPhysicalMaterial* GetDefaultPhysicalMaterial();

	// The values the physics scene takes from this material.
	FPhysMaterialProps ToPhysMaterialProps() const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "PhysicalMaterial")
	float Friction = 0.7f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "PhysicalMaterial")
	float Restitution = 0.3f;

	// Grams per cubic centimetre: the mass of bodies without a mass override.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "PhysicalMaterial")
	float Density = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "PhysicalProperties")
	TEnumAsByte<EPhysicalSurface> SurfaceType = SurfaceType_Default;
};
