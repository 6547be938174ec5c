/*
 * Allocates aligned, zeroed memory for one value of a struct, has the struct initialize it, and
 * destroys and frees it in Reset.
 */
#include "UObject/StructOnScope.h"

#include <cstring>
#include <new>

FStructOnScope::FStructOnScope(const UStruct* InScriptStruct)
	: ScriptStruct(InScriptStruct)
{
	if (!ScriptStruct)
	{
		return;
	}
	const size_t Size = size_t(ScriptStruct->GetStructureSize() > 0 ? ScriptStruct->GetStructureSize() : 1);
	Alignment = size_t(ScriptStruct->GetMinAlignment()) > 16 ? size_t(ScriptStruct->GetMinAlignment()) : 16;
	SampleStructMemory = static_cast<uint8*>(::operator new(Size, std::align_val_t(Alignment)));
	std::memset(SampleStructMemory, 0, Size);
	ScriptStruct->InitializeStruct(SampleStructMemory);
}

FStructOnScope::~FStructOnScope()
{
	Reset();
}

void FStructOnScope::Reset()
{
	if (ScriptStruct && SampleStructMemory)
	{
		ScriptStruct->DestroyStruct(SampleStructMemory);
		::operator delete(SampleStructMemory, std::align_val_t(Alignment));
	}
	// Clearing both fields makes a second Reset, such as the destructor's after a manual one, do
	// nothing.
	SampleStructMemory = nullptr;
	ScriptStruct = nullptr;
}
