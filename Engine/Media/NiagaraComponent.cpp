/*
 * Adds a Niagara template, vector and float array stores and a naming rule to the base effect
 * component. Activation, ticking and completion stay in UFXSystemComponent, which calls back
 * through the overrides here: GetFXSystemAsset supplies the template, NormalizeParameterName the
 * key under which values are stored, and BroadcastSystemFinished the finish event.
 */
#include "NiagaraComponent.h"

#include "NiagaraSystem.h"

namespace NiagaraComponentPrivate
{
const TCHAR* const UserPrefix = TEXT("User.");
// Must stay equal to the length of UserPrefix, since this many characters are chopped off a
// matching name.
constexpr int32 UserPrefixLen = 5;
}

UNiagaraComponent::UNiagaraComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UNiagaraComponent::SetAsset(UNiagaraSystem* InAsset, bool bResetExistingOverrideParameters)
{
	// Runs even when InAsset is already set, so the same asset can be passed just to drop the
	// variables. Clearing comes before OnTemplateChanged, so a restarted run begins without the
	// old values.
	if (bResetExistingOverrideParameters)
	{
		ClearParameters();
	}
	if (Asset != InAsset)
	{
		Asset = InAsset;
		OnTemplateChanged();
	}
}

UFXSystemAsset* UNiagaraComponent::GetFXSystemAsset() const
{
	return Asset;
}

void UNiagaraComponent::ResetSystem()
{
	Activate(true);
}

void UNiagaraComponent::ReinitializeSystem()
{
	Activate(true);
}

ENiagaraExecutionState UNiagaraComponent::GetExecutionState() const
{
	// Tested first: without an asset the state is Disabled, whatever the run flags say.
	if (!Asset)
	{
		return ENiagaraExecutionState::Disabled;
	}
	if (!bRunning)
	{
		return ENiagaraExecutionState::Complete;
	}
	return bDeactivating ? ENiagaraExecutionState::Inactive : ENiagaraExecutionState::Active;
}

void UNiagaraComponent::ClearParameters()
{
	Super::ClearParameters();
	VectorArrays.Reset();
	FloatArrays.Reset();
}

void UNiagaraComponent::SetArrayVector(FName OverrideName, const TArray<FVector>& ArrayData)
{
	VectorArrays.Add(NormalizeParameterName(OverrideName), ArrayData);
}

void UNiagaraComponent::SetArrayFloat(FName OverrideName, const TArray<float>& ArrayData)
{
	FloatArrays.Add(NormalizeParameterName(OverrideName), ArrayData);
}

TArray<FVector> UNiagaraComponent::GetArrayVector(FName OverrideName) const
{
	const TArray<FVector>* Found = VectorArrays.Find(NormalizeParameterName(OverrideName));
	return Found ? *Found : TArray<FVector>();
}

TArray<float> UNiagaraComponent::GetArrayFloat(FName OverrideName) const
{
	const TArray<float>* Found = FloatArrays.Find(NormalizeParameterName(OverrideName));
	return Found ? *Found : TArray<float>();
}

void UNiagaraComponent::BroadcastSystemFinished()
{
	OnSystemFinished.Broadcast(this);
}

FName UNiagaraComponent::NormalizeParameterName(FName ParameterName) const
{
	// User variables are addressed both as "User.Speed" and as "Speed".
	const FString Name = ParameterName.ToString();
	if (Name.StartsWith(NiagaraComponentPrivate::UserPrefix))
	{
		// "User.Speed" gives "Speed"; only one leading prefix is removed.
		return FName(*Name.RightChop(NiagaraComponentPrivate::UserPrefixLen));
	}
	return ParameterName;
}
