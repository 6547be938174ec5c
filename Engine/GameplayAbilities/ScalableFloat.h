#pragma once

// FScalableFloat: a number that may scale with level: Value times the curve-table row's value at
// the level, or Value alone without a table.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Engine/CurveTable.h"
#include "UObject/ObjectMacros.h"

#include "ScalableFloat.generated.h"

USTRUCT(BlueprintType)
struct FScalableFloat
{
	GENERATED_BODY()

	FScalableFloat() = default;
	FScalableFloat(float InValue)
		: Value(InValue)
	{
	}
	FScalableFloat(float InValue, const UCurveTable* Table, FName RowName)
		: Value(InValue)
	{
		Curve.CurveTable = Table;
		Curve.RowName = RowName;
	}

	// A table whose row is missing leaves Value unscaled (with a warning naming ContextString).
	float GetValueAtLevel(float Level, const FString* ContextString = nullptr) const;
	bool IsStatic() const { return Curve.CurveTable == nullptr; }
	void SetValue(float NewValue)
	{
		Value = NewValue;
		Curve = FCurveTableRowHandle();
	}

	bool operator==(const FScalableFloat& Other) const { return Value == Other.Value && Curve == Other.Curve; }

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ScalableFloat")
	float Value = 0.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "ScalableFloat")
	FCurveTableRowHandle Curve;
};
