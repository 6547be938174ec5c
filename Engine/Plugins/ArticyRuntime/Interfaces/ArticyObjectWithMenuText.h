#pragma once

// UArticyObjectWithMenuText: a story object with the text offered for it as a choice (the property
// MenuText). A class declares the interface and the property under exactly that name; the accessors
// find it through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithMenuText.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithMenuText : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithMenuText
{
	GENERATED_BODY()

public:
	// The object's own MenuText; a shared zero value when its class has no MenuText of this type.
	const FText& GetMenuText() const { return ArticyObjectProperty::Get<FText>(_getUObject(), TEXT("MenuText")); }
	// Changes nothing when the class has no MenuText of this type.
	void SetMenuText(const FText& Value) { ArticyObjectProperty::Set<FText>(_getUObject(), TEXT("MenuText"), Value); }
};
