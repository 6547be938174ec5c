/*
 * Declares the collection asset as two arrays of names with default values, searched by name.
 * Scalars and vectors are separate lists, so one name may appear in both without conflict. The
 * getters leave the arrays untouched, and the entries serve both as the list of valid names and as
 * the fallback values.
 */
#pragma once

// UMaterialParameterCollection: named scalars and vectors shared by every material that reads the
// collection. The asset holds the defaults; each world holds its own values
// (UMaterialParameterCollectionInstance).

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "UObject/Object.h"

#include "MaterialParameterCollection.generated.h"

USTRUCT(BlueprintType)
struct FCollectionScalarParameter
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Parameter")
	FName ParameterName;

	UPROPERTY(EditAnywhere, Category = "Parameter")
	float DefaultValue = 0.0f;
};

USTRUCT(BlueprintType)
struct FCollectionVectorParameter
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Parameter")
	FName ParameterName;

	// All four components start at zero, alpha included, which is also what
	// GetVectorParameterDefaultValue returns for an unknown name.
	UPROPERTY(EditAnywhere, Category = "Parameter")
	FLinearColor DefaultValue = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
};

UCLASS(BlueprintType)
class UMaterialParameterCollection : public UObject
{
	GENERATED_BODY()

public:
	UMaterialParameterCollection(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Null when the collection has no parameter of that name.
	const FCollectionScalarParameter* GetScalarParameterByName(FName ParameterName) const;
	const FCollectionVectorParameter* GetVectorParameterByName(FName ParameterName) const;

	UFUNCTION(BlueprintCallable, Category = "Rendering|MaterialParameterCollection")
	TArray<FName> GetScalarParameterNames() const;
	UFUNCTION(BlueprintCallable, Category = "Rendering|MaterialParameterCollection")
	TArray<FName> GetVectorParameterNames() const;

	UFUNCTION(BlueprintCallable, Category = "Rendering|MaterialParameterCollection")
	float GetScalarParameterDefaultValue(FName ParameterName, bool& bParameterFound) const;
	UFUNCTION(BlueprintCallable, Category = "Rendering|MaterialParameterCollection")
	FLinearColor GetVectorParameterDefaultValue(FName ParameterName, bool& bParameterFound) const;

	// A later entry with the same name is not reached by the by-name lookups. Removing an entry
	// also makes world instances refuse that name.
	UPROPERTY(EditAnywhere, Category = "Material")
	TArray<FCollectionScalarParameter> ScalarParameters;

	UPROPERTY(EditAnywhere, Category = "Material")
	TArray<FCollectionVectorParameter> VectorParameters;
};
