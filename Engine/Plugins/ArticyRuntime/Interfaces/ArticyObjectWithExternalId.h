#pragma once

// UArticyObjectWithExternalId: a story object with the id other tools know it by (the property
// ExternalId). A class declares the interface and the property under exactly that name; the
// accessors find it through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithExternalId.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithExternalId : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithExternalId
{
	GENERATED_BODY()

public:
	// The object's own ExternalId; a shared zero value when its class has no ExternalId of this type.
	const FString& GetExternalId() const { return ArticyObjectProperty::Get<FString>(_getUObject(), TEXT("ExternalId")); }
	// Changes nothing when the class has no ExternalId of this type.
	void SetExternalId(const FString& Value) { ArticyObjectProperty::Set<FString>(_getUObject(), TEXT("ExternalId"), Value); }
};
