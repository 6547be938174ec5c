#pragma once

// The object system's construction steps, shared by NewObject, default objects, subobjects and
// the registration of reflection types. Not for game code.

#include "CoreTypes.h"
#include "UObject/UObjectGlobals.h"

#include <new>

class UObject;
class UClass;

struct COREUOBJECT_API FObjectConstruction
{
	// The initializer whose memory starts at Memory (the object whose base constructor is running).
	static FObjectInitializer* FindInitializerFor(const void* Memory);
	// The innermost construction on this thread, or null.
	static FObjectInitializer* GetCurrent();

	static size_t AllocationAlignment(const UClass* Class);
	static void* MemoryOf(const FObjectInitializer& Initializer) { return Initializer.Memory; }

	// StaticConstructObject_Internal; RootInitializer is set for default subobjects, which the root finishes.
	static UObject* Construct(const FStaticConstructObjectParameters& Params, FObjectInitializer* RootInitializer);

	// Makes an object of a C++ type directly (reflection objects and packages): no template, no
	// PostInitProperties. Class may be null while the class objects themselves are being made.
	template<typename T>
	static T* ConstructInternal(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
	{
		return static_cast<T*>(ConstructRaw(Class, Outer, Name, Flags, sizeof(T), alignof(T), [](void* Memory) { ::new (Memory) T(); }));
	}
	static UObject* ConstructRaw(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, size_t Size, size_t Alignment, void (*Construct)(void*));

	// Copies the reflected properties Template shares with Object, then points references to
	// RootTemplate (or objects inside it) at RootInstance (or its counterparts).
	static void CopyFromTemplate(UObject* Object, UObject* Template, UObject* RootTemplate, UObject* RootInstance);

	// A default subobject without an archetype still takes its class's config values.
	static void CopyConfigFromDefault(UObject* Object);

	static UPackage* FindOrCreateScriptPackage(const char* ModuleName);
};
