#pragma once

// UArticyObjectWithAttachments: a story object with the ids of the story objects attached to it
// (the property Attachments). A class declares the interface and the property under exactly that
// name; the accessors find it through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "Objects/ArticyId.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithAttachments.generated.h"

class UArticyObject;

UINTERFACE(MinimalAPI)
class UArticyObjectWithAttachments : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithAttachments
{
	GENERATED_BODY()

public:
	// The object's own Attachments; a shared zero value when its class has no Attachments of this type.
	const TArray<FArticyId>& GetAttachments() const { return ArticyObjectProperty::Get<TArray<FArticyId>>(_getUObject(), TEXT("Attachments")); }
	// Changes nothing when the class has no Attachments of this type.
	void SetAttachments(const TArray<FArticyId>& Value) { ArticyObjectProperty::Set<TArray<FArticyId>>(_getUObject(), TEXT("Attachments"), Value); }
	// The attached objects found in the story database of WorldContext's world; ids it lacks are skipped.
	TArray<UArticyObject*> GetAttachmentObjects(const UObject* WorldContext) const;
	// Stores the objects' ids (none gives id 0).
	void SetAttachmentObjects(const TArray<UArticyObject*>& Objects);
};
