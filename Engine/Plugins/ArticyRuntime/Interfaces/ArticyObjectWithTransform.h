#pragma once

// UArticyObjectWithTransform: a story object with how it is placed on its location (the property
// Transform). A class declares the interface and the property under exactly that name; the
// accessors find it through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "Objects/ArticyTransformation.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithTransform.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithTransform : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithTransform
{
	GENERATED_BODY()

public:
	// The object's Transform; none when its class has no Transform holding a UArticyTransformation.
	UArticyTransformation* GetTransform() const { return ArticyObjectProperty::GetObject<UArticyTransformation>(_getUObject(), TEXT("Transform")); }
	void SetTransform(UArticyTransformation* Value) { ArticyObjectProperty::SetObject<UArticyTransformation>(_getUObject(), TEXT("Transform"), Value); }
};
