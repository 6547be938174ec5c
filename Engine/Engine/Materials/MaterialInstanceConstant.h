#pragma once

// UMaterialInstanceConstant: an instance authored as an asset; its values are fixed at run time.

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"

#include "MaterialInstanceConstant.generated.h"

UCLASS(BlueprintType)
class UMaterialInstanceConstant : public UMaterialInstance
{
	GENERATED_BODY()

public:
	UMaterialInstanceConstant(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Authoring: what the asset editor (and the content loader) uses to build the instance.
	bool SetParentEditorOnly(UMaterialInterface* NewParent) { return SetParentInternal(NewParent); }
	void SetScalarParameterValueEditorOnly(const FMaterialParameterInfo& ParameterInfo, float Value) { SetScalarParameterValueInternal(ParameterInfo, Value); }
	void SetVectorParameterValueEditorOnly(const FMaterialParameterInfo& ParameterInfo, const FLinearColor& Value) { SetVectorParameterValueInternal(ParameterInfo, Value); }
	void SetTextureParameterValueEditorOnly(const FMaterialParameterInfo& ParameterInfo, UTexture* Value) { SetTextureParameterValueInternal(ParameterInfo, Value); }
	void ClearParameterValuesEditorOnly() { ClearParameterValuesInternal(); }

	// Scripts read a constant instance's values (own or inherited) by name.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	float K2_GetScalarParameterValue(FName ParameterName) const;
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	FLinearColor K2_GetVectorParameterValue(FName ParameterName) const;
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	UTexture* K2_GetTextureParameterValue(FName ParameterName) const;
};
