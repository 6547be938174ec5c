#pragma once

// Making, finding and loading objects; FObjectInitializer; start-up of the object system.
//
// Construction: NewObject<T>(Outer, Class, Name, Flags, Template) allocates Class's size, runs
// its C++ constructor (which may take `const FObjectInitializer&` or nothing), then copies every
// reflected property from Template (by default the class default object), rebinding references
// to the template's subobjects onto the new object's own subobjects. Default subobjects copy the
// template's subobject of the same name (when it has one; else only their config values). Class
// default objects load their config. Last, PostInitProperties runs (default subobjects first, in
// creation order).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/Function.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectHash.h"

#include <vector>

class UObject;
class UClass;
class UPackage;

namespace CsObjectPrivate
{
COREUOBJECT_API bool IsChildOfClass(const UClass* Class, const UClass* Base);
COREUOBJECT_API void LogWrongClass(const UClass* Class, const UClass* Expected);
COREUOBJECT_API UObject* GetClassDefaultObject(UClass* Class);
}

enum ELoadFlags : uint32
{
	LOAD_None = 0x00000000,
	LOAD_NoWarn = 0x00000010,
	LOAD_Quiet = 0x00002000,
	LOAD_FindIfFail = 0x00004000,
};

// Rename flags (Rename's last argument).
enum ERenameFlags : uint32
{
	REN_None = 0x0000,
	REN_Test = 0x0004,
	REN_DoNotDirty = 0x0008,
	REN_DontCreateRedirectors = 0x0010,
	REN_NonTransactional = 0x0020,
	REN_ForceNoResetLoaders = 0x0040,
};

// The values one construction runs with; the innermost one is what FObjectInitializer::Get() returns.
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	// The initializer of the object whose constructor is running on this thread.
	static FObjectInitializer& Get();

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const { return Class; }
	// What the new object's properties are copied from (class default object, template or archetype).
	UObject* GetArchetype() const { return ObjectArchetype; }

	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, true, bTransient));
	}

	template<class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, TReturnType::StaticClass(), TClassToConstructByDefault::StaticClass(), true, bTransient));
	}

	template<class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, false, bTransient));
	}

	// Makes a named subobject of Outer while Outer is being constructed; a derived class may have
	// chosen another class for the name (SetDefaultSubobjectClass) or asked for none.
	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const;

	// Used by derived constructors before calling the parent's: `Super(OI.SetDefaultSubobjectClass<UMyMove>(TEXT("Move")))`.
	template<class T>
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		return SetDefaultSubobjectClass(SubobjectName, T::StaticClass());
	}
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const;
	const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const;

	// Asserts (logs) when called during a constructor with the object being constructed as outer.
	static void AssertIfInConstructor(UObject* Outer, const TCHAR* ErrorMessage);

private:
	friend class UObjectBase;
	friend struct FObjectConstruction;

	struct FSubobjectOverride
	{
		FName Name;
		UClass* Class = nullptr;
	};
	struct FDeferredSubobject
	{
		UObject* Object = nullptr;
		UObject* Archetype = nullptr;
	};

	FObjectInitializer() = default;

	void* Memory = nullptr;
	UObject* Obj = nullptr;
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
	UObject* ObjectArchetype = nullptr;
	// The top-level construction this one belongs to; subobjects are finished by it.
	FObjectInitializer* Root = nullptr;
	bool bIsDefaultSubobject = false;
	bool bBaseConstructed = false;
	mutable std::vector<FSubobjectOverride> ClassOverrides;
	mutable std::vector<FName> SuppressedSubobjects;
	mutable std::vector<FDeferredSubobject> DeferredSubobjects;
};

struct FStaticConstructObjectParameters
{
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	EInternalObjectFlags InternalSetFlags = EInternalObjectFlags::None;
	UObject* Template = nullptr;
	bool bCopyTransientsFromClassDefaults = false;

	explicit FStaticConstructObjectParameters(UClass* InClass)
		: Class(InClass)
	{
	}
};

// The construction core behind NewObject: null (with a log line) when the class is abstract, the
// outer is not allowed by the class's Within, or the name is taken in that outer.
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

COREUOBJECT_API UPackage* GetTransientPackage();
COREUOBJECT_API UObject* GetTransientPackageAsObject();

// "ClassName_N" unique within Parent.
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Parent, const UClass* Class, FName InBaseName = NAME_None);

// Whether Class may be instantiated: logs why not.
COREUOBJECT_API bool CanCreateObjectOfClass(const UClass* Class, bool bLogErrors);

template<class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false)
{
	if (!Class)
	{
		return nullptr;
	}
	if (!CsObjectPrivate::IsChildOfClass(Class, T::StaticClass()))
	{
		CsObjectPrivate::LogWrongClass(Class, T::StaticClass());
		return nullptr;
	}
	FStaticConstructObjectParameters Params(const_cast<UClass*>(Class));
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.bCopyTransientsFromClassDefaults = bCopyTransientsFromClassDefaults;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template<class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags, Template, bCopyTransientsFromClassDefaults);
}

template<class T>
T* NewObject(UObject* Outer)
{
	return NewObject<T>(Outer, T::StaticClass());
}

template<class T>
T* NewObject()
{
	return NewObject<T>(GetTransientPackageAsObject(), T::StaticClass());
}

// A copy of SourceObject in Outer: its properties and default subobjects copied, then PostDuplicate.
COREUOBJECT_API UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, FName DestName = NAME_None, EObjectFlags FlagMask = RF_AllFlags);

template<class T>
T* DuplicateObject(const T* SourceObject, UObject* Outer, FName Name = NAME_None)
{
	return static_cast<T*>(StaticDuplicateObject(SourceObject, Outer, Name));
}

// ---- Finding ----

// Special outer for the find functions: search every package.
#define ANY_PACKAGE ((UObject*)-1)

// Finds by outer and name, or by a path "/Game/Dir/Pkg.Obj:Sub" when InOuter is null (or ANY_PACKAGE
// for a short name in any outer). bExactClass: Class must match exactly.
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectChecked(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);
// The first live object of Class (or a child) with this short name, in any outer; a path works too.
COREUOBJECT_API UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name);

template<class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, bExactClass));
}

template<class T>
T* FindObject(UObject* Outer, const FString& Name, bool bExactClass = false)
{
	return FindObject<T>(Outer, *Name, bExactClass);
}

template<class T>
T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObjectChecked(T::StaticClass(), Outer, Name, bExactClass));
}

template<class T>
T* FindObjectFast(UObject* Outer, FName Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, Name, bExactClass));
}

template<class T>
T* FindFirstObject(const TCHAR* Name)
{
	return static_cast<T*>(StaticFindFirstObject(T::StaticClass(), Name));
}

template<class T>
T* FindFirstObject(const FString& Name)
{
	return FindFirstObject<T>(*Name);
}

// ---- Loading ----

// Finds or loads the object at Path ("/Game/Dir/Asset.Asset"); installed by content loading.
using FLoadObjectHandler = TFunction<UObject*(UClass* Class, const FString& Path)>;
COREUOBJECT_API void SetLoadObjectHandler(FLoadObjectHandler Handler);
COREUOBJECT_API bool HasLoadObjectHandler();

// Finds the object, else asks the load handler; null with a warning (unless LOAD_NoWarn) when neither has it.
// "Class'/Game/A.A'" and quoted paths name the same object as "/Game/A.A": the bare path, trimmed.
COREUOBJECT_API FString StripObjectPathDecoration(const FString& Path);

COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None);
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None);

template<class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags));
}

template<class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags);
}

// ---- Defaults ----

template<class T>
const T* GetDefault()
{
	return static_cast<const T*>(CsObjectPrivate::GetClassDefaultObject(T::StaticClass()));
}

template<class T>
const T* GetDefault(UClass* Class)
{
	return static_cast<const T*>(CsObjectPrivate::GetClassDefaultObject(Class));
}

template<class T>
T* GetMutableDefault()
{
	return static_cast<T*>(CsObjectPrivate::GetClassDefaultObject(T::StaticClass()));
}

template<class T>
T* GetMutableDefault(UClass* Class)
{
	return static_cast<T*>(CsObjectPrivate::GetClassDefaultObject(Class));
}

// ---- Start-up ----

// Builds every registered class, struct and enum and creates the transient package. Call once at
// start-up (more calls do nothing new); StaticClass() also works before it, building on demand.
COREUOBJECT_API void InitCoreUObject();
COREUOBJECT_API bool IsCoreUObjectInitialized();
