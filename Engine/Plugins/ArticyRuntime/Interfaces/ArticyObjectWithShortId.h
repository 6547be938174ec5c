#pragma once

// UArticyObjectWithShortId: a story object with its short id (the property ShortId). A class
// declares the interface and the property under exactly that name; the accessors find it through
// reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithShortId.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithShortId : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithShortId
{
	GENERATED_BODY()

public:
	// The object's own ShortId; a shared zero value when its class has no ShortId of this type.
	const int32& GetShortId() const { return ArticyObjectProperty::Get<int32>(_getUObject(), TEXT("ShortId")); }
	// Changes nothing when the class has no ShortId of this type.
	void SetShortId(const int32& Value) { ArticyObjectProperty::Set<int32>(_getUObject(), TEXT("ShortId"), Value); }
};
