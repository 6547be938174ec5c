#pragma once

// UArticyObjectWithText: a story object with its text (the property Text). A class declares the
// interface and the property under exactly that name; the accessors find it through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithText.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithText : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithText
{
	GENERATED_BODY()

public:
	// The object's own Text; a shared zero value when its class has no Text of this type.
	const FText& GetText() const { return ArticyObjectProperty::Get<FText>(_getUObject(), TEXT("Text")); }
	// Changes nothing when the class has no Text of this type.
	void SetText(const FText& Value) { ArticyObjectProperty::Set<FText>(_getUObject(), TEXT("Text"), Value); }
};
