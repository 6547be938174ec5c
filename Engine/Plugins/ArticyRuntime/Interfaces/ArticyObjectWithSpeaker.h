#pragma once

// UArticyObjectWithSpeaker: a story object with the id of the entity that speaks it (the property
// Speaker). A class declares the interface and the property under exactly that name; the accessors
// find it through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "Objects/ArticyId.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithSpeaker.generated.h"

class UArticyObject;

UINTERFACE(MinimalAPI)
class UArticyObjectWithSpeaker : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithSpeaker
{
	GENERATED_BODY()

public:
	// The object's own Speaker; a shared zero value when its class has no Speaker of this type.
	const FArticyId& GetSpeakerId() const { return ArticyObjectProperty::Get<FArticyId>(_getUObject(), TEXT("Speaker")); }
	// Changes nothing when the class has no Speaker of this type.
	void SetSpeakerId(const FArticyId& Value) { ArticyObjectProperty::Set<FArticyId>(_getUObject(), TEXT("Speaker"), Value); }
	// The speaking object in the story database of WorldContext's world; none when the id names none.
	UArticyObject* GetSpeaker(const UObject* WorldContext) const;
	// Stores the object's id (none gives id 0).
	void SetSpeaker(const UArticyObject* Speaker);
};
