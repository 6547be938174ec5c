/*
 * Answers parameter queries for a root material by searching its three declared value arrays in
 * order. The typed getters share one lookup template, return false when nothing matches and then
 * leave the output as the caller passed it. Listing parameters uses a second template, which
 * gathers names instead of values.
 */
#include "Materials/Material.h"

namespace MaterialPrivate
{
template<typename ValueType>
const ValueType* FindParameter(const TArray<ValueType>& Values, const FMaterialParameterInfo& Info)
{
	// The first match wins. The returned pointer leads into the array, so it holds only until the
	// array changes.
	for (const ValueType& Value : Values)
	{
		if (Value.ParameterInfo == Info)
		{
			return &Value;
		}
	}
	return nullptr;
}

template<typename ValueType>
void AppendInfos(const TArray<ValueType>& Values, TArray<FMaterialParameterInfo>& OutInfos)
{
	for (const ValueType& Value : Values)
	{
		if (!OutInfos.Contains(Value.ParameterInfo))
		{
			OutInfos.Add(Value.ParameterInfo);
		}
	}
}
}

UMaterial::UMaterial(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UMaterial::GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly) const
{
	// Values declared here are defaults, not overrides, so an overridden-only query finds nothing.
	const FScalarParameterValue* Found = bOveriddenOnly ? nullptr : MaterialPrivate::FindParameter(ScalarParameterValues, ParameterInfo);
	if (Found)
	{
		OutValue = Found->ParameterValue;
	}
	return Found != nullptr;
}

bool UMaterial::GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly) const
{
	const FVectorParameterValue* Found = bOveriddenOnly ? nullptr : MaterialPrivate::FindParameter(VectorParameterValues, ParameterInfo);
	if (Found)
	{
		OutValue = Found->ParameterValue;
	}
	return Found != nullptr;
}

bool UMaterial::GetTextureParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, UTexture*& OutValue, bool bOveriddenOnly) const
{
	// A declared parameter whose texture is null still counts as found: the result is true and
	// OutValue is null.
	const FTextureParameterValue* Found = bOveriddenOnly ? nullptr : MaterialPrivate::FindParameter(TextureParameterValues, ParameterInfo);
	if (Found)
	{
		OutValue = Found->ParameterValue;
	}
	return Found != nullptr;
}

void UMaterial::CollectParameterInfo(int32 Kind, TArray<FMaterialParameterInfo>& OutParameterInfo) const
{
	// Kind 0 means scalars, 1 vectors and any other number textures, as in
	// UMaterialInstance::CollectParameterInfo.
	switch (Kind)
	{
	case 0: MaterialPrivate::AppendInfos(ScalarParameterValues, OutParameterInfo); break;
	case 1: MaterialPrivate::AppendInfos(VectorParameterValues, OutParameterInfo); break;
	default: MaterialPrivate::AppendInfos(TextureParameterValues, OutParameterInfo); break;
	}
}
