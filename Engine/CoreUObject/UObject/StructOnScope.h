#pragma once

// FStructOnScope: an initialized value of a struct's (or function's parameter) layout that lives
// as long as the scope: FStructOnScope Parms(Function); Obj->ProcessEvent(Function, Parms.GetStructMemory()).

#include "CoreTypes.h"
#include "UObject/Class.h"

class COREUOBJECT_API FStructOnScope
{
public:
	FStructOnScope() = default;
	explicit FStructOnScope(const UStruct* InScriptStruct);
	~FStructOnScope();
	FStructOnScope(const FStructOnScope&) = delete;
	FStructOnScope& operator=(const FStructOnScope&) = delete;

	uint8* GetStructMemory() { return SampleStructMemory; }
	const uint8* GetStructMemory() const { return SampleStructMemory; }
	const UStruct* GetStruct() const { return ScriptStruct; }
	bool IsValid() const { return ScriptStruct && SampleStructMemory; }
	void Reset();

private:
	const UStruct* ScriptStruct = nullptr;
	uint8* SampleStructMemory = nullptr;
	size_t Alignment = 16;
};
