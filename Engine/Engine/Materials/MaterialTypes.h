#pragma once

// Shared material types: how a surface blends, and how a parameter is named and valued on a
// material or an instance.

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "UObject/ObjectMacros.h"

#include "MaterialTypes.generated.h"

class UTexture;

// How a material (or a canvas tile) combines with what is behind it.
UENUM(BlueprintType)
enum EBlendMode
{
	BLEND_Opaque,
	// Opaque where the opacity passes the clip value, nothing elsewhere.
	BLEND_Masked,
	// Lerp by opacity: what is behind shows through.
	BLEND_Translucent,
	BLEND_Additive,
	BLEND_Modulate,
	// Colour already multiplied by its opacity.
	BLEND_AlphaComposite,
	BLEND_AlphaHoldout,
	BLEND_MAX,
};

// Which layer stack a parameter belongs to; plain parameters are global.
UENUM(BlueprintType)
enum EMaterialParameterAssociation
{
	LayerParameter,
	BlendParameter,
	GlobalParameter,
};

// A parameter's full name: the name, its layer association and the layer index.
USTRUCT(BlueprintType)
struct FMaterialParameterInfo
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Parameter")
	FName Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Parameter")
	TEnumAsByte<EMaterialParameterAssociation> Association = GlobalParameter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Parameter")
	int32 Index = INDEX_NONE;

	FMaterialParameterInfo() = default;
	FMaterialParameterInfo(FName InName, EMaterialParameterAssociation InAssociation = GlobalParameter, int32 InIndex = INDEX_NONE)
		: Name(InName), Association(InAssociation), Index(InIndex)
	{
	}
	FMaterialParameterInfo(const TCHAR* InName)
		: Name(InName)
	{
	}

	bool operator==(const FMaterialParameterInfo& Other) const
	{
		return Name == Other.Name && Association == Other.Association && Index == Other.Index;
	}
	bool operator!=(const FMaterialParameterInfo& Other) const { return !(*this == Other); }
};

// Lookups take the same key the engine hashes; here it is the plain info.
using FHashedMaterialParameterInfo = FMaterialParameterInfo;

USTRUCT(BlueprintType)
struct FScalarParameterValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Parameter")
	FMaterialParameterInfo ParameterInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Parameter")
	float ParameterValue = 0.0f;
};

USTRUCT(BlueprintType)
struct FVectorParameterValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Parameter")
	FMaterialParameterInfo ParameterInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Parameter")
	FLinearColor ParameterValue = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
};

USTRUCT(BlueprintType)
struct FTextureParameterValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Parameter")
	FMaterialParameterInfo ParameterInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Parameter")
	UTexture* ParameterValue = nullptr;
};
