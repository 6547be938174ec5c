#pragma once

// FMyProperty: a numeric or boolean property of some object, read or written by name from a
// script. Only the value matching Type means anything.

#include "CoreMinimal.h"
#include "Core/Library/MyPropertyType.h"

#include "MyProperty.generated.h"

USTRUCT(BlueprintType)
struct FMyProperty
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Property")
	FName PropertyName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Property")
	EMyPropertyType Type = EMyPropertyType::Undefined;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Property")
	int32 IntValue = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Property")
	float FloatValue = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Property")
	bool BoolValue = false;
};
