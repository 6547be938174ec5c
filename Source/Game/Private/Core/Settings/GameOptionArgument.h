#pragma once

// FGameOptionArgument: one argument of the user settings' wildcard option write. It carries the
// property that describes the value and the value's address, so the write reads the value by its
// run-time type (an int, a float, a bool or anything else) the way a wildcard pin does, and one
// reflected function takes every type through the reflection's call by name.
//
//   Settings->SetGameOptionValue(FGameOptionArgument::Of(Option), FGameOptionArgument::Of(Value));
//
// The argument only points at the value: make it from a variable that outlives the call.

#include "CoreMinimal.h"
#include "UObject/PropertyTypes.h"

#include "GameOptionArgument.generated.h"

USTRUCT(BlueprintType)
struct FGameOptionArgument
{
	GENERATED_BODY()

	// Describes Value; null for an empty argument.
	const FProperty* Property = nullptr;
	const void* Value = nullptr;

	// One property per C++ type, made on first use and kept for the run.
	template<typename T>
	static FGameOptionArgument Of(const T& InValue)
	{
		static const FProperty* const TypeProperty = CsPropertyTypes::MakeProperty<T>(CsPropertyTypes::FPropertyParams());
		FGameOptionArgument Argument;
		Argument.Property = TypeProperty;
		Argument.Value = &InValue;
		return Argument;
	}
	// A temporary would be gone before the write reads it.
	template<typename T>
	static FGameOptionArgument Of(const T&& InValue) = delete;
};
