#pragma once

// UArticyObjectWithTarget: a story object with the id of the object it leads to (the property
// Target). A class declares the interface and the property under exactly that name; the accessors
// find it through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "Objects/ArticyId.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithTarget.generated.h"

class UArticyObject;

UINTERFACE(MinimalAPI)
class UArticyObjectWithTarget : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithTarget
{
	GENERATED_BODY()

public:
	// The object's own Target; a shared zero value when its class has no Target of this type.
	const FArticyId& GetTargetId() const { return ArticyObjectProperty::Get<FArticyId>(_getUObject(), TEXT("Target")); }
	// Changes nothing when the class has no Target of this type.
	void SetTargetId(const FArticyId& Value) { ArticyObjectProperty::Set<FArticyId>(_getUObject(), TEXT("Target"), Value); }
	// The target object in the story database of WorldContext's world; none when the id names none.
	UArticyObject* GetTarget(const UObject* WorldContext) const;
};
