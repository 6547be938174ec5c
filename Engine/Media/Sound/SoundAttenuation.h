#pragma once

// USoundAttenuation: how a positioned sound fades with distance. Kept on the sounds and
// components that use it; the headless device does not compute distance falloff.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "SoundAttenuation.generated.h"

UENUM(BlueprintType)
enum class EAttenuationShape : uint8
{
	Sphere,
	Capsule,
	Box,
	Cone,
};

USTRUCT(BlueprintType)
struct FSoundAttenuationSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Attenuation")
	bool bAttenuate = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Attenuation")
	bool bSpatialize = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Attenuation")
	EAttenuationShape AttenuationShape = EAttenuationShape::Sphere;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Attenuation")
	FVector AttenuationShapeExtents = FVector(400.0, 0.0, 0.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Attenuation")
	float FalloffDistance = 3600.0f;
};

UCLASS(BlueprintType)
class USoundAttenuation : public UObject
{
	GENERATED_BODY()

public:
	USoundAttenuation(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Settings")
	FSoundAttenuationSettings Attenuation;
};
