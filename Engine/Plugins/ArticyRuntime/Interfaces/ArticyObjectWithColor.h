#pragma once

// UArticyObjectWithColor: a story object with its colour (the property Color). A class declares the
// interface and the property under exactly that name; the accessors find it through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithColor.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithColor : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithColor
{
	GENERATED_BODY()

public:
	// The object's own Color; a shared zero value when its class has no Color of this type.
	const FLinearColor& GetColor() const { return ArticyObjectProperty::Get<FLinearColor>(_getUObject(), TEXT("Color")); }
	// Changes nothing when the class has no Color of this type.
	void SetColor(const FLinearColor& Value) { ArticyObjectProperty::Set<FLinearColor>(_getUObject(), TEXT("Color"), Value); }
};
