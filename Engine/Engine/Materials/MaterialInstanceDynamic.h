#pragma once

// UMaterialInstanceDynamic: an instance made at run time whose values code changes freely, e.g.
// the wound positions painted on a body or a decal's fading opacity.

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"

#include "MaterialInstanceDynamic.generated.h"

UCLASS(BlueprintType)
class UMaterialInstanceDynamic : public UMaterialInstance
{
	GENERATED_BODY()

public:
	UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A new instance of ParentMaterial inside InOuter (the transient package when null). Name is a
	// base the object's unique name is made from (a number is added). A null parent makes an
	// instance that knows only its own values.
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name = NAME_None);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (Keywords = "SetFloatParameterValue"))
	void SetScalarParameterValue(FName ParameterName, float Value);
	void SetScalarParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo, float Value);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (Keywords = "SetColorParameterValue"))
	void SetVectorParameterValue(FName ParameterName, const FLinearColor& Value);
	void SetVectorParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo, const FLinearColor& Value);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	void SetTextureParameterValue(FName ParameterName, UTexture* Value);
	void SetTextureParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo, UTexture* Value);

	// The value in effect (own, else the parent chain's); 0, black or null when nobody has it.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (DisplayName = "Get Scalar Parameter Value"))
	float K2_GetScalarParameterValue(FName ParameterName) const;
	float K2_GetScalarParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo) const;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (DisplayName = "Get Vector Parameter Value"))
	FLinearColor K2_GetVectorParameterValue(FName ParameterName) const;
	FLinearColor K2_GetVectorParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo) const;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (DisplayName = "Get Texture Parameter Value"))
	UTexture* K2_GetTextureParameterValue(FName ParameterName) const;
	UTexture* K2_GetTextureParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo) const;

	// Takes the values another instance sets itself (replacing this one's) and, when this has no
	// parent yet, its parent.
	void CopyParameterOverrides(UMaterialInstance* MaterialInstance);

	// Copies every value in effect on Source (own and inherited) as this instance's own values.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (DisplayName = "Copy Material Instance Parameters"))
	void K2_CopyMaterialInstanceParameters(UMaterialInterface* Source, bool bQuickParametersOnly = false);

	// Drops every value set on this instance: all fall back to the parent again.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (DisplayName = "Clear Parameter Values"))
	void ClearParameterValues();

	// Re-parents the instance (refused when it would make a loop).
	void SetParent(UMaterialInterface* NewParent) { SetParentInternal(NewParent); }
};
