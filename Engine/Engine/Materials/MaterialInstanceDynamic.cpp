/*
 * Creates material instances at run time and lets code and scripts read and write their
 * parameters. Calls by name build a global parameter info and end in the same inherited setters
 * and getters as the ByInfo calls. Writes land in this instance's own value arrays, while reads
 * may go up the parent chain. Two bulk copies replace those arrays: one takes only what another
 * instance sets itself, the other flattens every value in effect on a source.
 */
#include "Materials/MaterialInstanceDynamic.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

UMaterialInstanceDynamic::UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name)
{
	UObject* Outer = InOuter ? InOuter : GetTransientPackageAsObject();
	// The name is made unique within Outer, so many instances can share one base name without
	// clashing.
	const FName UniqueName = MakeUniqueObjectName(Outer, StaticClass(), Name);
	UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(Outer, UniqueName);
	if (Instance)
	{
		// The result is not checked: with a null parent the instance is still returned and answers
		// from its own values.
		Instance->SetParentInternal(ParentMaterial);
	}
	return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
	SetScalarParameterValueInternal(FMaterialParameterInfo(ParameterName), Value);
}

void UMaterialInstanceDynamic::SetScalarParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo, float Value)
{
	SetScalarParameterValueInternal(ParameterInfo, Value);
}

void UMaterialInstanceDynamic::SetVectorParameterValue(FName ParameterName, const FLinearColor& Value)
{
	SetVectorParameterValueInternal(FMaterialParameterInfo(ParameterName), Value);
}

void UMaterialInstanceDynamic::SetVectorParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo, const FLinearColor& Value)
{
	SetVectorParameterValueInternal(ParameterInfo, Value);
}

void UMaterialInstanceDynamic::SetTextureParameterValue(FName ParameterName, UTexture* Value)
{
	SetTextureParameterValueInternal(FMaterialParameterInfo(ParameterName), Value);
}

void UMaterialInstanceDynamic::SetTextureParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo, UTexture* Value)
{
	SetTextureParameterValueInternal(ParameterInfo, Value);
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName) const
{
	return K2_GetScalarParameterValueByInfo(FMaterialParameterInfo(ParameterName));
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo) const
{
	// A miss leaves this starting value in place, so callers can't tell a missing parameter from
	// one set to 0.
	float Value = 0.0f;
	GetScalarParameterValue(ParameterInfo, Value);
	return Value;
}

FLinearColor UMaterialInstanceDynamic::K2_GetVectorParameterValue(FName ParameterName) const
{
	return K2_GetVectorParameterValueByInfo(FMaterialParameterInfo(ParameterName));
}

FLinearColor UMaterialInstanceDynamic::K2_GetVectorParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo) const
{
	FLinearColor Value = FLinearColor::Black;
	GetVectorParameterValue(ParameterInfo, Value);
	return Value;
}

UTexture* UMaterialInstanceDynamic::K2_GetTextureParameterValue(FName ParameterName) const
{
	return K2_GetTextureParameterValueByInfo(FMaterialParameterInfo(ParameterName));
}

UTexture* UMaterialInstanceDynamic::K2_GetTextureParameterValueByInfo(const FMaterialParameterInfo& ParameterInfo) const
{
	UTexture* Value = nullptr;
	GetTextureParameterValue(ParameterInfo, Value);
	return Value;
}

void UMaterialInstanceDynamic::CopyParameterOverrides(UMaterialInstance* MaterialInstance)
{
	if (!MaterialInstance || MaterialInstance == this)
	{
		return;
	}
	// A parent already set is kept, so names the source doesn't override then read from this
	// instance's parent, not the source's.
	if (!Parent)
	{
		SetParentInternal(MaterialInstance->Parent);
	}
	// Whole arrays are replaced, not merged: an override only this instance had is lost.
	ScalarParameterValues = MaterialInstance->ScalarParameterValues;
	VectorParameterValues = MaterialInstance->VectorParameterValues;
	TextureParameterValues = MaterialInstance->TextureParameterValues;
}

void UMaterialInstanceDynamic::K2_CopyMaterialInstanceParameters(UMaterialInterface* Source, bool /*bQuickParametersOnly*/)
{
	if (!Source || Source == this)
	{
		return;
	}
	// Gathered before clearing: Source may be this instance's own parent chain.
	TArray<FMaterialParameterInfo> Infos;
	TArray<FScalarParameterValue> Scalars;
	// Each GetAll call empties Infos first, so one array serves all three kinds.
	Source->GetAllScalarParameterInfo(Infos);
	for (const FMaterialParameterInfo& Info : Infos)
	{
		FScalarParameterValue& Value = Scalars.AddDefaulted_GetRef();
		Value.ParameterInfo = Info;
		// Reads the effective value: if the source merely inherits 0.5 from its parent, 0.5
		// becomes this instance's own, and later changes to that parent no longer reach it.
		Source->GetScalarParameterValue(Info, Value.ParameterValue);
	}
	TArray<FVectorParameterValue> Vectors;
	Source->GetAllVectorParameterInfo(Infos);
	for (const FMaterialParameterInfo& Info : Infos)
	{
		FVectorParameterValue& Value = Vectors.AddDefaulted_GetRef();
		Value.ParameterInfo = Info;
		Source->GetVectorParameterValue(Info, Value.ParameterValue);
	}
	TArray<FTextureParameterValue> Textures;
	Source->GetAllTextureParameterInfo(Infos);
	for (const FMaterialParameterInfo& Info : Infos)
	{
		FTextureParameterValue& Value = Textures.AddDefaulted_GetRef();
		Value.ParameterInfo = Info;
		Source->GetTextureParameterValue(Info, Value.ParameterValue);
	}
	// Only now are the old values dropped; Parent is left as it was.
	ScalarParameterValues = MoveTemp(Scalars);
	VectorParameterValues = MoveTemp(Vectors);
	TextureParameterValues = MoveTemp(Textures);
}

void UMaterialInstanceDynamic::ClearParameterValues()
{
	ClearParameterValuesInternal();
}
