#pragma once

// UMaterialParameterCollectionInstance: one world's values of a parameter collection. A value not
// set in this world is the collection's default.

#include "CoreMinimal.h"
#include "Containers/Map.h"
#include "Math/Color.h"
#include "UObject/Object.h"

#include "MaterialParameterCollectionInstance.generated.h"

class UMaterialParameterCollection;
class UWorld;

UCLASS()
class UMaterialParameterCollectionInstance : public UObject
{
	GENERATED_BODY()

public:
	UMaterialParameterCollectionInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The world's instance of Collection, made (inside the world) on first use; null without a
	// world or a collection. Each world has its own.
	static UMaterialParameterCollectionInstance* GetForWorld(UWorld* World, const UMaterialParameterCollection* Collection);

	// False (and nothing stored) when the collection has no parameter of that name.
	bool SetScalarParameterValue(FName ParameterName, float ParameterValue);
	bool SetVectorParameterValue(FName ParameterName, const FLinearColor& ParameterValue);

	// This world's value, else the collection's default; false when the collection has no such parameter.
	bool GetScalarParameterValue(FName ParameterName, float& OutParameterValue) const;
	bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutParameterValue) const;

	const UMaterialParameterCollection* GetCollection() const { return Collection; }

	// Forgets this world's values: every parameter reads its default again.
	void ResetToDefaults();

private:
	UPROPERTY(Transient)
	UMaterialParameterCollection* Collection = nullptr;

	UPROPERTY(Transient)
	TMap<FName, float> ScalarParameterValues;

	UPROPERTY(Transient)
	TMap<FName, FLinearColor> VectorParameterValues;
};
