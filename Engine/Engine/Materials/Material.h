/*
 * Declares the material at which a walk up a parent chain ends. Material instances reach it
 * through their parents and fall back on its blend mode and parameter defaults when they have no
 * value of their own.
 */
#pragma once

// UMaterial: the root of a material chain. It declares the parameters instances may change, with
// their default values, and how it blends.

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"

#include "Material.generated.h"

UCLASS(BlueprintType)
class UMaterial : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterial(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Returning itself is what stops the lookup that UMaterialInstance::GetMaterial passes on.
	UMaterial* GetMaterial() override { return this; }
	const UMaterial* GetMaterial() const override { return this; }

	// With bOveriddenOnly set these three return false, because a root material overrides nothing.
	bool GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly = false) const override;
	bool GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly = false) const override;
	bool GetTextureParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, UTexture*& OutValue, bool bOveriddenOnly = false) const override;

	EBlendMode GetBlendMode() const override { return BlendMode; }

	// UMaterialInstance::GetBlendMode returns this value from its root.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Material")
	TEnumAsByte<EBlendMode> BlendMode = BLEND_Opaque;

	// Declared parameters and their defaults.
	UPROPERTY(EditAnywhere, Category = "Parameters")
	TArray<FScalarParameterValue> ScalarParameterValues;

	UPROPERTY(EditAnywhere, Category = "Parameters")
	TArray<FVectorParameterValue> VectorParameterValues;

	UPROPERTY(EditAnywhere, Category = "Parameters")
	TArray<FTextureParameterValue> TextureParameterValues;

protected:
	// Kind picks the array: 0 scalars, 1 vectors, otherwise textures.
	void CollectParameterInfo(int32 Kind, TArray<FMaterialParameterInfo>& OutParameterInfo) const override;
};
