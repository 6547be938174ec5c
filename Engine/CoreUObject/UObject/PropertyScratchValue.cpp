/*
 * Allocates aligned memory, zeroes it and has the property build one value there; the destructor
 * undoes this through the same property, which must therefore outlive the object.
 */
#include "UObject/PropertyScratchValue.h"

#include "UObject/UnrealType.h"

#include <cstring>
#include <new>

FPropertyScratchValue::FPropertyScratchValue(const FProperty* InProperty)
	: Property(InProperty)
{
	Alignment = size_t(Property->GetMinAlignment()) > 16 ? size_t(Property->GetMinAlignment()) : 16;
	// At least one byte, so an element size of zero still gets its own block.
	const size_t Size = size_t(Property->GetElementSize() > 0 ? Property->GetElementSize() : 1);
	Memory = ::operator new(Size, std::align_val_t(Alignment));
	std::memset(Memory, 0, Size);
	Property->InitializeSingleValue(Memory);
}

FPropertyScratchValue::~FPropertyScratchValue()
{
	Property->DestroySingleValue(Memory);
	::operator delete(Memory, std::align_val_t(Alignment));
}
