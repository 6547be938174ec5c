/*
 * Answers by-name questions about a collection's declared parameters by scanning its two arrays;
 * the default getters reuse the pointer lookups, so both agree on which entry a name means.
 */
#include "Materials/MaterialParameterCollection.h"

UMaterialParameterCollection::UMaterialParameterCollection(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

const FCollectionScalarParameter* UMaterialParameterCollection::GetScalarParameterByName(FName ParameterName) const
{
	// The first match wins if a name occurs twice. The pointer refers into the array, so it must
	// not be kept across changes to ScalarParameters.
	return ScalarParameters.FindByPredicate([ParameterName](const FCollectionScalarParameter& Parameter) { return Parameter.ParameterName == ParameterName; });
}

const FCollectionVectorParameter* UMaterialParameterCollection::GetVectorParameterByName(FName ParameterName) const
{
	return VectorParameters.FindByPredicate([ParameterName](const FCollectionVectorParameter& Parameter) { return Parameter.ParameterName == ParameterName; });
}

TArray<FName> UMaterialParameterCollection::GetScalarParameterNames() const
{
	// Names come in array order, and a duplicated name is listed twice.
	TArray<FName> Names;
	for (const FCollectionScalarParameter& Parameter : ScalarParameters)
	{
		Names.Add(Parameter.ParameterName);
	}
	return Names;
}

TArray<FName> UMaterialParameterCollection::GetVectorParameterNames() const
{
	TArray<FName> Names;
	for (const FCollectionVectorParameter& Parameter : VectorParameters)
	{
		Names.Add(Parameter.ParameterName);
	}
	return Names;
}

float UMaterialParameterCollection::GetScalarParameterDefaultValue(FName ParameterName, bool& bParameterFound) const
{
	const FCollectionScalarParameter* Parameter = GetScalarParameterByName(ParameterName);
	// The flag separates a declared default of 0 from an unknown name, since both return 0.
	bParameterFound = Parameter != nullptr;
	return Parameter ? Parameter->DefaultValue : 0.0f;
}

FLinearColor UMaterialParameterCollection::GetVectorParameterDefaultValue(FName ParameterName, bool& bParameterFound) const
{
	const FCollectionVectorParameter* Parameter = GetVectorParameterByName(ParameterName);
	bParameterFound = Parameter != nullptr;
	return Parameter ? Parameter->DefaultValue : FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
}
