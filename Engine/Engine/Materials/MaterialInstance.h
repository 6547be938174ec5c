#pragma once

// UMaterialInstance: a material with some parameter values of its own; every other value comes
// from its parent (a material or another instance).

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"

#include "MaterialInstance.generated.h"

UCLASS(Abstract, BlueprintType)
class UMaterialInstance : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterialInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UMaterial* GetMaterial() override;
	const UMaterial* GetMaterial() const override;

	bool GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly = false) const override;
	bool GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly = false) const override;
	bool GetTextureParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, UTexture*& OutValue, bool bOveriddenOnly = false) const override;

	EBlendMode GetBlendMode() const override;

	UMaterialInterface* GetParent() const { return Parent; }

	// The parent; null makes every value not set here unknown.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "MaterialInstance")
	UMaterialInterface* Parent = nullptr;

	// Values this instance sets itself.
	UPROPERTY(EditAnywhere, Category = "MaterialInstance")
	TArray<FScalarParameterValue> ScalarParameterValues;

	UPROPERTY(EditAnywhere, Category = "MaterialInstance")
	TArray<FVectorParameterValue> VectorParameterValues;

	UPROPERTY(EditAnywhere, Category = "MaterialInstance")
	TArray<FTextureParameterValue> TextureParameterValues;

protected:
	// Refuses a parent that would make a loop; true when set.
	bool SetParentInternal(UMaterialInterface* NewParent);

	void SetScalarParameterValueInternal(const FMaterialParameterInfo& ParameterInfo, float Value);
	void SetVectorParameterValueInternal(const FMaterialParameterInfo& ParameterInfo, const FLinearColor& Value);
	void SetTextureParameterValueInternal(const FMaterialParameterInfo& ParameterInfo, UTexture* Value);
	void ClearParameterValuesInternal();

	void CollectParameterInfo(int32 Kind, TArray<FMaterialParameterInfo>& OutParameterInfo) const override;
};
