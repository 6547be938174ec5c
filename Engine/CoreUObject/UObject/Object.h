#pragma once

// UObject: the base of every reflected class. Names, outers and paths, flags, lifetime hooks,
// reflection calls (ProcessEvent, call by name), default subobjects, config and interfaces.
//
// Calling UFUNCTIONs by name:
//   Obj->FindFunction(TEXT("Heal"))                       the UFunction, searching parents and interfaces
//   Obj->ProcessEvent(Function, &Parms)                   Parms laid out like the function's parameters (FStructOnScope(Function) builds one)
//   Obj->CallFunctionIfExists(TEXT("Heal"), 5, 2.0f)      typed: argument types must match the parameters exactly
//                                                         (object pointers may be any child class); non-const lvalues receive out values
//   Obj->CallFunctionWithResult(TEXT("Compute"), Result, 3)
//   Obj->CallFunctionByNameWithArguments(TEXT("Heal 5 2.0"), Ar, nullptr)   console form: text arguments
//                                                         converted by each parameter's property; Exec functions only unless forced

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"

#include <type_traits>

class FArchive;
class FOutputDevice;
class FProperty;
class UFunction;
class UWorld;
class FReferenceCollector;

// One argument of a typed call by name: its address and C++ type.
struct FFunctionCallArg
{
	void* Address = nullptr;
	FCppTypeId Type = nullptr;
	UObject* Object = nullptr;
	bool bIsObject = false;
	bool bIsNull = false;
	bool bWritable = false;
};

namespace CsFunctionCallPrivate
{
template<typename T>
FFunctionCallArg MakeArg(T&& Arg)
{
	using DecayedType = std::remove_cvref_t<T>;
	FFunctionCallArg Out;
	Out.Address = const_cast<void*>(static_cast<const void*>(&Arg));
	Out.Type = CsGen::TypeIdOf<DecayedType>();
	Out.bWritable = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;
	if constexpr (std::is_same_v<DecayedType, std::nullptr_t>)
	{
		Out.bIsObject = true;
		Out.bIsNull = true;
	}
	else if constexpr (std::is_pointer_v<DecayedType> && std::is_convertible_v<DecayedType, const UObjectBase*>)
	{
		Out.bIsObject = true;
		Out.Object = const_cast<UObject*>(reinterpret_cast<const UObject*>(static_cast<const UObjectBase*>(Arg)));
	}
	return Out;
}
}

class COREUOBJECT_API UObject : public UObjectBase
{
	DECLARE_CLASS_INTRINSIC_ROOT(UObject)

public:
	UObject();
	explicit UObject(const FObjectInitializer& ObjectInitializer);
	~UObject() override;

	// ---- Names and outers ----

	FString GetName() const;
	// The outer chain joined with '.', with ':' after an object whose outer is a package: "/Game/Map.Map:Level.Actor_0".
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	// "ClassName PathName".
	FString GetFullName(const UObject* StopOuter = nullptr) const;
	UObject* GetTypedOuter(UClass* Target) const;
	template<class T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}
	UPackage* GetOutermost() const;
	UPackage* GetPackage() const { return GetOutermost(); }
	// The topmost object below the package.
	UObject* GetOutermostObject() const;
	// True when SomeOuter is in this object's outer chain.
	bool IsIn(const UObject* SomeOuter) const;
	// The world this object lives in, found through its outers (null outside a world).
	virtual UWorld* GetWorld() const;

	// New name and/or outer; false (and nothing changes) when the name is taken there.
	virtual bool Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr, uint32 Flags = REN_None);

	// ---- Type checks ----

	bool IsA(const UClass* SomeBase) const;
	template<class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}
	// For an interface's U-class or I-class.
	template<class T>
	bool Implements() const
	{
		if constexpr (requires { typename T::UClassType; })
		{
			return ImplementsInterface(T::UClassType::StaticClass());
		}
		else
		{
			return ImplementsInterface(T::StaticClass());
		}
	}
	bool ImplementsInterface(const UClass* InterfaceClass) const;
	// The object seen as the interface's I-class (null when it does not implement it natively).
	void* GetInterfaceAddress(UClass* InterfaceClass);
	const void* GetInterfaceAddress(UClass* InterfaceClass) const;

	// ---- Lifetime ----

	void MarkAsGarbage();
	void ClearGarbage();
	bool IsGarbage() const { return HasAnyInternalFlags(EInternalObjectFlags::Garbage); }
	bool IsUnreachable() const;
	// Same as IsGarbage; kept for code written against the older name.
	bool IsPendingKill() const { return IsGarbage(); }
	bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;

	// Rooted objects survive garbage collection whatever references them.
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const;

	virtual void PostInitProperties();
	virtual void PostLoad();
	virtual void PostDuplicate(bool bDuplicateForPIE);
	virtual void BeginDestroy();
	virtual bool IsReadyForFinishDestroy();
	virtual void FinishDestroy();
	bool ConditionalBeginDestroy();
	bool ConditionalFinishDestroy();
	void ConditionalPostLoad();

	// Tagged-property serialisation is hooked in by the serialisation code (see SetObjectSerializeHook).
	virtual void Serialize(FArchive& Ar);

	// Extra references the reflected properties do not show; classes that override call Super.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// ---- Defaults and subobjects ----

	// What this object was made from: a default subobject's counterpart in its outer's archetype,
	// else the class default object (for a class default object, the parent class's).
	UObject* GetArchetype() const;

	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, true, bTransient));
	}
	template<class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(), TClassToConstructByDefault::StaticClass(), true, bTransient));
	}
	template<class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, false, bTransient));
	}
	// Only inside this object's constructor; logs and returns null elsewhere.
	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient);

	// Default subobjects in creation order.
	void GetDefaultSubobjects(TArray<UObject*>& OutDefaultSubobjects) const;
	UObject* GetDefaultSubobjectByName(FName ToFind) const;

	// ---- Reflection calls ----

	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;
	// Runs Function on this object: a handler set on the object's class for that name wins, else the native body.
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// "FuncName Arg1 Arg2": false when there is no such function (or it is not Exec and not forced);
	// a parameter that cannot be read is reported to Ar and the function is not called.
	virtual bool CallFunctionByNameWithArguments(const TCHAR* Cmd, FOutputDevice& Ar, UObject* Executor, bool bForceCallWithNonExec = false);
	// Calls Function with text arguments (missing ones take their declared defaults); the return
	// value's text goes to OutReturnText. False, with the reason in OutError, when an argument is bad.
	bool CallFunctionWithTextArgs(UFunction* Function, const TArray<FString>& Args, FString* OutReturnText = nullptr, FString* OutError = nullptr);

	template<typename... ArgTypes>
	bool CallFunctionIfExists(FName FunctionName, ArgTypes&&... Args)
	{
		FFunctionCallArg CallArgs[] = {CsFunctionCallPrivate::MakeArg(static_cast<ArgTypes&&>(Args))..., FFunctionCallArg()};
		return CallFunctionWithArgs(FunctionName, CallArgs, int32(sizeof...(ArgTypes)), nullptr);
	}

	template<typename RetType, typename... ArgTypes>
	bool CallFunctionWithResult(FName FunctionName, RetType& OutResult, ArgTypes&&... Args)
	{
		FFunctionCallArg CallArgs[] = {CsFunctionCallPrivate::MakeArg(static_cast<ArgTypes&&>(Args))..., FFunctionCallArg()};
		FFunctionCallArg Result = CsFunctionCallPrivate::MakeArg(OutResult);
		return CallFunctionWithArgs(FunctionName, CallArgs, int32(sizeof...(ArgTypes)), &Result);
	}

	// The core of the typed calls: false (with a log line) when the function is missing or the arguments do not match.
	bool CallFunctionWithArgs(FName FunctionName, const FFunctionCallArg* Args, int32 NumArgs, const FFunctionCallArg* Result);

	// ---- Config ----

	// Reads the class's UPROPERTY(Config) values from its ini section "/Script/<Module>.<Class>".
	void LoadConfig(UClass* ConfigClass = nullptr, const TCHAR* Filename = nullptr, uint32 PropagationFlags = 0, FProperty* PropertyToLoad = nullptr);
	// Writes them back through GConfig (saved layer) and flushes the file.
	void SaveConfig(uint64 RequiredPropertyFlags = CPF_Config, const TCHAR* Filename = nullptr);
	// The ini section this object's config properties live in.
	FString GetConfigSection(const UClass* ForClass = nullptr) const;

protected:
	friend class FObjectInitializer;
};

// Not null and not marked as garbage.
FORCEINLINE bool IsValid(const UObject* Test)
{
	return Test && !Test->IsGarbage();
}

// Hook for tagged-property serialisation: UObject::Serialize calls it when set.
using FObjectSerializeHook = void (*)(UObject* Object, FArchive& Ar);
COREUOBJECT_API void SetObjectSerializeHook(FObjectSerializeHook Hook);

// Code holding objects nearly always needs their classes and packages too.
#include "UObject/Class.h"
#include "UObject/Package.h"
// Delegates bound to objects (AddUObject, weak lambdas) need the object handle wherever objects are used.
#include "UObject/DelegateObjectHandle.h"
