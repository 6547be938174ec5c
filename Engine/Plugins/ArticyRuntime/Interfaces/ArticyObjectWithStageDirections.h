#pragma once

// UArticyObjectWithStageDirections: a story object with the stage directions of a line (the
// property StageDirections). A class declares the interface and the property under exactly that
// name; the accessors find it through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithStageDirections.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithStageDirections : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithStageDirections
{
	GENERATED_BODY()

public:
	// The object's own StageDirections; a shared zero value when its class has no StageDirections of this type.
	const FText& GetStageDirections() const { return ArticyObjectProperty::Get<FText>(_getUObject(), TEXT("StageDirections")); }
	// Changes nothing when the class has no StageDirections of this type.
	void SetStageDirections(const FText& Value) { ArticyObjectProperty::Set<FText>(_getUObject(), TEXT("StageDirections"), Value); }
};
