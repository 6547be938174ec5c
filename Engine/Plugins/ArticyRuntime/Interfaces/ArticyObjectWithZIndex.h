#pragma once

// UArticyObjectWithZIndex: a story object with its stacking order on the canvas (the property
// ZIndex). A class declares the interface and the property under exactly that name; the accessors
// find it through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithZIndex.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithZIndex : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithZIndex
{
	GENERATED_BODY()

public:
	// The object's own ZIndex; a shared zero value when its class has no ZIndex of this type.
	const float& GetZIndex() const { return ArticyObjectProperty::Get<float>(_getUObject(), TEXT("ZIndex")); }
	// Changes nothing when the class has no ZIndex of this type.
	void SetZIndex(const float& Value) { ArticyObjectProperty::Set<float>(_getUObject(), TEXT("ZIndex"), Value); }
};
