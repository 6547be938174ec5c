#pragma once

// UArticyObjectWithPosition: a story object with its position on the canvas (the property
// Position). A class declares the interface and the property under exactly that name; the accessors
// find it through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithPosition.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithPosition : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithPosition
{
	GENERATED_BODY()

public:
	// The object's own Position; a shared zero value when its class has no Position of this type.
	const FVector2D& GetPosition() const { return ArticyObjectProperty::Get<FVector2D>(_getUObject(), TEXT("Position")); }
	// Changes nothing when the class has no Position of this type.
	void SetPosition(const FVector2D& Value) { ArticyObjectProperty::Set<FVector2D>(_getUObject(), TEXT("Position"), Value); }
};
