/*
 * Script-facing reads of authored values: each getter wraps the plain name in a parameter info and
 * asks the inherited lookup, which can go up the parent chain.
 */
#include "Materials/MaterialInstanceConstant.h"

UMaterialInstanceConstant::UMaterialInstanceConstant(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float UMaterialInstanceConstant::K2_GetScalarParameterValue(FName ParameterName) const
{
	// The lookup's bool is dropped, so a miss shows up as this 0.
	float Value = 0.0f;
	GetScalarParameterValue(FMaterialParameterInfo(ParameterName), Value);
	return Value;
}

FLinearColor UMaterialInstanceConstant::K2_GetVectorParameterValue(FName ParameterName) const
{
	FLinearColor Value = FLinearColor::Black;
	GetVectorParameterValue(FMaterialParameterInfo(ParameterName), Value);
	return Value;
}

UTexture* UMaterialInstanceConstant::K2_GetTextureParameterValue(FName ParameterName) const
{
	UTexture* Value = nullptr;
	GetTextureParameterValue(FMaterialParameterInfo(ParameterName), Value);
	return Value;
}
