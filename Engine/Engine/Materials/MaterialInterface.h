#pragma once

// UMaterialInterface: what a mesh's material slot holds, a material or an instance of one. Nothing
// is rendered in this build; what matters is the parameter chain the game reads and writes, and the
// flat colour a canvas draws a material with.

#include "CoreMinimal.h"
#include "Materials/MaterialTypes.h"
#include "UObject/Object.h"

#include "MaterialInterface.generated.h"

class UMaterial;
class UTexture;

DECLARE_LOG_CATEGORY_EXTERN(LogMaterial, Log, All);

UCLASS(Abstract, Blueprintable)
class UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	UMaterialInterface(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The material at the root of the parent chain (null for an instance without one).
	virtual UMaterial* GetMaterial() { return nullptr; }
	virtual const UMaterial* GetMaterial() const { return nullptr; }
	UMaterial* GetBaseMaterial() { return GetMaterial(); }

	// The value of a parameter: an instance's own value, else its parent's, down to the material's
	// default. bOveriddenOnly asks only for values an instance sets itself. False when no one in
	// the chain has the parameter.
	virtual bool GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly = false) const;
	virtual bool GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly = false) const;
	virtual bool GetTextureParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, UTexture*& OutValue, bool bOveriddenOnly = false) const;

	// Every parameter the chain knows (instances add theirs to the material's), each once.
	void GetAllScalarParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo) const;
	void GetAllVectorParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo) const;
	void GetAllTextureParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo) const;

	virtual EBlendMode GetBlendMode() const { return BLEND_Opaque; }

	// What a canvas fills with this material: the vector parameter "Color" (white without one),
	// its alpha times the scalar "Opacity" when the chain has it.
	FLinearColor GetCanvasColor() const;

protected:
	// Appends the infos of one kind this object declares or overrides itself.
	virtual void CollectParameterInfo(int32 Kind, TArray<FMaterialParameterInfo>& OutParameterInfo) const;
	// Depth guard against parent loops an edited asset could make.
	static constexpr int32 MaxParentDepth = 64;
};
