/*
 * Extends the runtime's condition class with reflected data and overrides nothing. Each of the
 * eight interfaces in the base list has a property of matching name here; the script and the pins
 * come on top.
 */
#pragma once

// UCorvaneCondition: a condition of the story flow (its Expression is the script that decides),
// with the properties the story export fills.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectWithColor.h"
#include "Interfaces/ArticyObjectWithDisplayName.h"
#include "Interfaces/ArticyObjectWithExternalId.h"
#include "Interfaces/ArticyObjectWithPosition.h"
#include "Interfaces/ArticyObjectWithShortId.h"
#include "Interfaces/ArticyObjectWithSize.h"
#include "Interfaces/ArticyObjectWithText.h"
#include "Interfaces/ArticyObjectWithZIndex.h"
#include "Objects/ArticyCondition.h"
#include "Objects/ArticySize.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneCondition.generated.h"

// Forward declarations are enough because the members only point to these classes; code that looks
// inside a pin or the script needs their headers.
class UArticyInputPin;
class UArticyOutputPin;
class UArticyScriptCondition;

UCLASS(BlueprintType)
class UCorvaneCondition : public UArticyCondition, public IArticyObjectWithDisplayName, public IArticyObjectWithText,
	public IArticyObjectWithExternalId, public IArticyObjectWithPosition, public IArticyObjectWithZIndex,
	public IArticyObjectWithSize, public IArticyObjectWithShortId, public IArticyObjectWithColor
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText DisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ExternalId;

	// Needs no initialiser: the engine zeroes an object's memory before construction, so this
	// starts at (0, 0).
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D Position;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ZIndex = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FArticySize Size;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 ShortId = 0;

	// UPROPERTY shows this reference to the garbage collector; without it the script could be
	// destroyed while the condition still points at it. The pin arrays below rely on the same.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UArticyScriptCondition> Expression;

	// Alpha is 1, so a colour left unfilled is opaque black, not transparent.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FLinearColor Color = FLinearColor(0.f, 0.f, 0.f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UArticyInputPin>> InputPins;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UArticyOutputPin>> OutputPins;
};
