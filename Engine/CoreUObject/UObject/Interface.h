#pragma once

// UInterface: the U-side base of every interface. A UINTERFACE UFoo pairs with a plain class IFoo
// (its GENERATED_BODY declares UClassType = UFoo and the Execute_ forms of its events); classes
// implement IFoo by deriving from it, and Implements<UFoo>(), Cast<IFoo>(Obj) and
// TScriptInterface<IFoo> find it.

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/ScriptInterface.h"

class COREUOBJECT_API UInterface : public UObject
{
	DECLARE_CLASS_INTRINSIC(UInterface, UObject)

public:
	UInterface() = default;
	explicit UInterface(const FObjectInitializer& ObjectInitializer)
		: UObject(ObjectInitializer)
	{
	}
};

// The I-side of UInterface itself, for completeness of the pair.
class COREUOBJECT_API IInterface
{
public:
	using UClassType = UInterface;
	virtual ~IInterface() = default;
	virtual UObject* _getUObject() const { return nullptr; }
};
