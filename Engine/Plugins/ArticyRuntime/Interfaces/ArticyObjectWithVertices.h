#pragma once

// UArticyObjectWithVertices: a story object with the points of its shape (the property Vertices). A
// class declares the interface and the property under exactly that name; the accessors find it
// through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithVertices.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithVertices : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithVertices
{
	GENERATED_BODY()

public:
	// The object's own Vertices; a shared zero value when its class has no Vertices of this type.
	const TArray<FVector2D>& GetVertices() const { return ArticyObjectProperty::Get<TArray<FVector2D>>(_getUObject(), TEXT("Vertices")); }
	// Changes nothing when the class has no Vertices of this type.
	void SetVertices(const TArray<FVector2D>& Value) { ArticyObjectProperty::Set<TArray<FVector2D>>(_getUObject(), TEXT("Vertices"), Value); }
};
