#pragma once

// FGCObject: a non-object that holds object references the collector must see. It registers itself
// on construction; AddReferencedObjects reports its references on every collection.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

class FReferenceCollector;

class COREUOBJECT_API FGCObject
{
public:
	FGCObject();
	FGCObject(const FGCObject&);
	FGCObject& operator=(const FGCObject&) { return *this; }
	virtual ~FGCObject();

	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
	virtual FString GetReferencerName() const { return FString(TEXT("FGCObject")); }

private:
	static void Register(FGCObject* Object);
	static void Unregister(FGCObject* Object);
	friend struct FGarbageCollector;
};
