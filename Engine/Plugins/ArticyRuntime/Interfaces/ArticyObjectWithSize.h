#pragma once

// UArticyObjectWithSize: a story object with its size on the canvas (the property Size). A class
// declares the interface and the property under exactly that name; the accessors find it through
// reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "Objects/ArticySize.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithSize.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithSize : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithSize
{
	GENERATED_BODY()

public:
	// The object's own Size; a shared zero value when its class has no Size of this type.
	const FArticySize& GetSize() const { return ArticyObjectProperty::Get<FArticySize>(_getUObject(), TEXT("Size")); }
	// Changes nothing when the class has no Size of this type.
	void SetSize(const FArticySize& Value) { ArticyObjectProperty::Set<FArticySize>(_getUObject(), TEXT("Size"), Value); }
};
