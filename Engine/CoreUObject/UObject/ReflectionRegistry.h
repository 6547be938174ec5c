#pragma once

// The lists of reflected types registered before main (by generated code and the object system's
// own classes), and lookups by C++ name and type. Not for game code.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/ObjectMacros.h"

#include <mutex>

class UClass;
class UScriptStruct;
class UEnum;

struct COREUOBJECT_API FReflectionRegistry
{
	static void AddClass(const char* CppName, UClass* (*StaticClassFn)());
	static void AddStruct(const char* CppName, UScriptStruct* (*StaticStructFn)());
	static void AddEnum(const char* Name, FCppTypeId TypeId, UEnum* (*ConstructFn)());

	// Builds every registered type (and any registered later on the next call).
	static void BuildAll();

	static UClass* FindClassByCppName(const FString& CppName);
	static UScriptStruct* FindStructByCppName(const FString& CppName);
	static UEnum* FindEnumByType(FCppTypeId TypeId);

	// Held while a type is being built; reentrant so types can refer to each other.
	static std::recursive_mutex& GetBuildMutex();
};
