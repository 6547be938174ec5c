#pragma once

// UArticyObjectWithDisplayName: a story object with its display name (the property DisplayName). A
// class declares the interface and the property under exactly that name; the accessors find it
// through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithDisplayName.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithDisplayName : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithDisplayName
{
	GENERATED_BODY()

public:
	// The object's own DisplayName; a shared zero value when its class has no DisplayName of this type.
	const FText& GetDisplayName() const { return ArticyObjectProperty::Get<FText>(_getUObject(), TEXT("DisplayName")); }
	// Changes nothing when the class has no DisplayName of this type.
	void SetDisplayName(const FText& Value) { ArticyObjectProperty::Set<FText>(_getUObject(), TEXT("DisplayName"), Value); }
};
