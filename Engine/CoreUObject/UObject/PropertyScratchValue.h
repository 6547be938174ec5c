#pragma once

// FPropertyScratchValue: room for one value of a property, constructed with it and destroyed with
// the scope, for reading text or keys without touching the real value.

#include "CoreTypes.h"

#include <cstddef>

class FProperty;

class COREUOBJECT_API FPropertyScratchValue
{
public:
	explicit FPropertyScratchValue(const FProperty* InProperty);
	~FPropertyScratchValue();
	FPropertyScratchValue(const FPropertyScratchValue&) = delete;
	FPropertyScratchValue& operator=(const FPropertyScratchValue&) = delete;

	void* Get() const { return Memory; }

private:
	const FProperty* Property;
	void* Memory = nullptr;
	size_t Alignment = 16;
};
