#pragma once

// EMyPropertyType: the kinds of property the library reads and writes by name.

#include "CoreMinimal.h"

#include "MyPropertyType.generated.h"

UENUM(BlueprintType)
enum class EMyPropertyType : uint8
{
	// No such property, or one of a kind the library does not handle.
	Undefined = 0,
	Integer = 1,
	Float = 2,
	Boolean = 3
};
