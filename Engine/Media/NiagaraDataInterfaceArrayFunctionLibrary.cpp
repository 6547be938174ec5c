/*
 * Static access to a component's array stores: each function tests the component with IsValid
 * first, so a null or destroyed one makes a setter do nothing and a getter return an empty array.
 */
#include "NiagaraDataInterfaceArrayFunctionLibrary.h"

#include "NiagaraComponent.h"

void UNiagaraDataInterfaceArrayFunctionLibrary::SetNiagaraArrayVector(UNiagaraComponent* NiagaraSystem, FName OverrideName, const TArray<FVector>& ArrayData)
{
	if (IsValid(NiagaraSystem))
	{
		NiagaraSystem->SetArrayVector(OverrideName, ArrayData);
	}
}

void UNiagaraDataInterfaceArrayFunctionLibrary::SetNiagaraArrayFloat(UNiagaraComponent* NiagaraSystem, FName OverrideName, const TArray<float>& ArrayData)
{
	if (IsValid(NiagaraSystem))
	{
		NiagaraSystem->SetArrayFloat(OverrideName, ArrayData);
	}
}

TArray<FVector> UNiagaraDataInterfaceArrayFunctionLibrary::GetNiagaraArrayVector(UNiagaraComponent* NiagaraSystem, FName OverrideName)
{
	// An empty result therefore does not tell an invalid component from an array that was never
	// set.
	return IsValid(NiagaraSystem) ? NiagaraSystem->GetArrayVector(OverrideName) : TArray<FVector>();
}

TArray<float> UNiagaraDataInterfaceArrayFunctionLibrary::GetNiagaraArrayFloat(UNiagaraComponent* NiagaraSystem, FName OverrideName)
{
	return IsValid(NiagaraSystem) ? NiagaraSystem->GetArrayFloat(OverrideName) : TArray<float>();
}
