#pragma once

// Plays a Niagara system: user variables, arrays for data interfaces, the execution state.

#include "CoreMinimal.h"
#include "NiagaraCommon.h"
#include "Particles/FXSystemComponent.h"
#include "UObject/ObjectMacros.h"

#include "NiagaraComponent.generated.h"

class UNiagaraComponent;
class UNiagaraSystem;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnNiagaraSystemFinished, UNiagaraComponent*, PSystem);

UCLASS()
class UNiagaraComponent : public UFXSystemComponent
{
	GENERATED_BODY()

public:
	UNiagaraComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Changes the system; bResetExistingOverrideParameters drops the variables set so far.
	void SetAsset(UNiagaraSystem* InAsset, bool bResetExistingOverrideParameters = true);
	UNiagaraSystem* GetAsset() const { return Asset; }
	UFXSystemAsset* GetFXSystemAsset() const override;

	// Restarts the run (keeps the variables).
	void ResetSystem();
	// Restarts the run as if newly spawned.
	void ReinitializeSystem();

	ENiagaraExecutionState GetExecutionState() const;
	// Also drops the arrays.
	void ClearParameters() override;
	bool IsComplete() const { return HasCompleted(); }
	ENCPoolMethod GetPoolingMethod() const { return NiagaraPooling::ToNCPoolMethod(PoolingMethod); }

	// User variables by name, with or without the "User." prefix.
	void SetVariableFloat(FName InVariableName, float InValue) { SetFloatParameter(InVariableName, InValue); }
	void SetVariableVec3(FName InVariableName, FVector InValue) { SetVectorParameter(InVariableName, InValue); }
	void SetVariableLinearColor(FName InVariableName, const FLinearColor& InValue) { SetColorParameter(InVariableName, InValue); }
	void SetVariableBool(FName InVariableName, bool InValue) { SetBoolParameter(InVariableName, InValue); }
	void SetVariableInt(FName InVariableName, int32 InValue) { SetIntParameter(InVariableName, InValue); }

	// Arrays read by the system's array data interfaces (see UNiagaraDataInterfaceArrayFunctionLibrary).
	void SetArrayVector(FName OverrideName, const TArray<FVector>& ArrayData);
	void SetArrayFloat(FName OverrideName, const TArray<float>& ArrayData);
	// Empty when never set.
	TArray<FVector> GetArrayVector(FName OverrideName) const;
	TArray<float> GetArrayFloat(FName OverrideName) const;

	UPROPERTY(EditAnywhere, Category = "Niagara")
	UNiagaraSystem* Asset = nullptr;

	// Raised when a run completes (its duration elapsed or it was deactivated).
	UPROPERTY(BlueprintAssignable, Category = "Niagara")
	FOnNiagaraSystemFinished OnSystemFinished;

protected:
	void BroadcastSystemFinished() override;
	FName NormalizeParameterName(FName ParameterName) const override;

private:
	TMap<FName, TArray<FVector>> VectorArrays;
	TMap<FName, TArray<float>> FloatArrays;
};
