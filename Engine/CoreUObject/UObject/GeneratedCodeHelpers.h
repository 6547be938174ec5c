/*
 * Turns C++ types and member pointers into reflection data at compile time, and carries calls
 * between typed C++ arguments and untyped parameter buffers. TFunctionTraits splits a signature,
 * and TParms computes its buffer layout. That one layout is used to place the parameter
 * properties, to unpack arguments in InvokeNative and to pack them in CallThroughProcessEvent, so
 * the three agree on every offset. Type getters answer from a slot once the type is built and
 * otherwise enter the locked construct functions. Event calls find their function by name, keep
 * the result per thread and go through ProcessEvent.
 */
#pragma once

// What the header tool's .gen.cpp files call (namespace CsGen). Generated code hands over member
// pointers and names; these templates deduce types, offsets and function signatures.
//
//   CsGen::AddProperty(Class, "Health", &AHero::Health, CPF_Edit, {{"ClampMin", "0"}})
//   CsGen::AddBitFieldBool(Class, "bDead", sizeof(AHero), Getter, Setter, Flags, Meta)
//   CsGen::AddFunction<&AHero::Heal>(Class, "Heal", FUNC_Native | ..., {"Amount"}, Meta)
//   CsGen::AddFunctionSignature<&AHero::OnHit>(...)           an event without a native body
//   CsGen::CallEvent<&AHero::OnHit>(this, "OnHit", Damage)    the generated body of an event
//   CsGen::CreateSignatureFunction<void(int32, float)>(Outer, "OnChanged", {"A", "B"})
//   CsGen::TParms<Args...>                                    the parameter-buffer layout of a signature

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "UObject/PropertyTypes.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

namespace CsGen
{
// ApplyMeta turns both strings into FName and FString, so the pointers need to stay valid only for
// the duration of the call.
struct FMetaPair
{
	const char* Key;
	const char* Value;
};

using FMetaList = std::initializer_list<FMetaPair>;

// Where a generated StaticClass()/StaticStruct() keeps its object; published before the type is
// fully built so that types referring to each other resolve.
struct FClassSlot
{
	// Set under the build mutex as soon as the object exists, so a non-null value does not yet
	// mean a finished class.
	std::atomic<UClass*> Class{nullptr};
	// Set last, after linking; the getters' path without the lock depends on it.
	std::atomic<bool> bBuilt{false};
};

struct FStructSlot
{
	std::atomic<UScriptStruct*> Struct{nullptr};
	std::atomic<bool> bBuilt{false};
};

// Filled on the stack by GetNativeClass and read during ConstructNativeClass.
struct FNativeClassDesc
{
	const char* CppName = nullptr;
	const char* Module = nullptr;
	int32 Size = 0;
	int32 Alignment = 1;
	UClass::ClassConstructorType Constructor = nullptr;
	UClass::ClassAddReferencedObjectsType AddReferencedObjects = nullptr;
	void (*Build)(UClass*) = nullptr;
	// A function rather than a class pointer, so the super class is requested only once this
	// class's slot is published. Null for a class without a super class.
	UClass* (*SuperClass)() = nullptr;
};

struct FNativeStructDesc
{
	const char* CppName = nullptr;
	const char* Module = nullptr;
	int32 Size = 0;
	int32 Alignment = 1;
	// A factory, so the operations object is allocated only when the struct is really constructed
	// and not when an existing one is returned.
	UScriptStruct::ICppStructOps* (*MakeOps)() = nullptr;
	void (*Build)(UScriptStruct*) = nullptr;
	UScriptStruct* (*SuperStruct)() = nullptr;
};

COREUOBJECT_API UClass* ConstructNativeClass(FClassSlot& Slot, const FNativeClassDesc& Desc);
COREUOBJECT_API UScriptStruct* ConstructNativeStruct(FStructSlot& Slot, const FNativeStructDesc& Desc);

template<typename T, typename TSuper>
UClass* GetNativeClass(FClassSlot& Slot, const char* CppName, const char* Module, UClass::ClassConstructorType Constructor, void (*Build)(UClass*))
{
	// The acquire load makes everything written before bBuilt was set visible, which is why a
	// relaxed load of the pointer is enough afterwards.
	if (Slot.bBuilt.load(std::memory_order_acquire))
	{
		return Slot.Class.load(std::memory_order_relaxed);
	}
	FNativeClassDesc Desc;
	Desc.CppName = CppName;
	Desc.Module = Module;
	Desc.Size = int32(sizeof(T));
	Desc.Alignment = int32(alignof(T));
	Desc.Constructor = Constructor;
	Desc.AddReferencedObjects = &T::AddReferencedObjects;
	Desc.Build = Build;
	// A void TSuper marks a class without a super class.
	if constexpr (!std::is_void_v<TSuper>)
	{
		Desc.SuperClass = &TSuper::StaticClass;
	}
	return ConstructNativeClass(Slot, Desc);
}

template<typename T, typename TSuper>
UScriptStruct* GetNativeStruct(FStructSlot& Slot, const char* CppName, const char* Module, void (*Build)(UScriptStruct*))
{
	if (Slot.bBuilt.load(std::memory_order_acquire))
	{
		return Slot.Struct.load(std::memory_order_relaxed);
	}
	FNativeStructDesc Desc;
	Desc.CppName = CppName;
	Desc.Module = Module;
	Desc.Size = int32(sizeof(T));
	Desc.Alignment = int32(alignof(T));
	Desc.MakeOps = []() -> UScriptStruct::ICppStructOps* { return new UScriptStruct::TCppStructOps<T>(); };
	Desc.Build = Build;
	if constexpr (!std::is_void_v<TSuper>)
	{
		// The C++ base may be a plain struct without reflection; the struct then simply has no
		// super struct.
		if constexpr (requires { TSuper::StaticStruct(); })
		{
			Desc.SuperStruct = &TSuper::StaticStruct;
		}
	}
	return ConstructNativeStruct(Slot, Desc);
}

// Static registrations: every reflected type is listed before main so InitCoreUObject can build them
// and types can be found by C++ name.
struct COREUOBJECT_API FDeferredClassRegistration
{
	FDeferredClassRegistration(const char* CppName, UClass* (*StaticClassFn)());
};

struct COREUOBJECT_API FDeferredStructRegistration
{
	FDeferredStructRegistration(const char* CppName, UScriptStruct* (*StaticStructFn)());
};

struct COREUOBJECT_API FDeferredEnumRegistration
{
	FDeferredEnumRegistration(const char* Name, FCppTypeId TypeId, UEnum* (*ConstructFn)());
};

COREUOBJECT_API void* ObjectMemory(const FObjectInitializer& Initializer);
COREUOBJECT_API void ConstructAbstract(const FObjectInitializer& Initializer);

COREUOBJECT_API void SetClassInfo(UClass* Class, EClassFlags Flags, const char* ConfigName, FMetaList Meta);
// Within=Name names the class without its prefix, as in the engine ("PlayerController").
COREUOBJECT_API void SetClassWithin(UClass* Class, const char* WithinClassName);
COREUOBJECT_API void SetStructInfo(UScriptStruct* Struct, FMetaList Meta);
COREUOBJECT_API void ApplyMeta(FField* Field, FMetaList Meta);
COREUOBJECT_API void ApplyMeta(UField* Field, FMetaList Meta);
COREUOBJECT_API void AddPropertyToStruct(UStruct* Struct, FProperty* Property, FMetaList Meta);

// ---- Properties ----

template<typename C, typename M>
void AddProperty(UStruct* Struct, const char* Name, M C::*Member, EPropertyFlags Flags, FMetaList Meta)
{
	// The bit_cast below also needs equal sizes. A member 16 bytes into its class gives Offset 16.
	static_assert(sizeof(Member) == sizeof(std::ptrdiff_t), "a data member pointer is its offset");
	CsPropertyTypes::FPropertyParams Params;
	Params.OwnerStruct = Struct;
	Params.Name = FName(Name);
	Params.Flags = Flags;
	Params.Offset = int32(std::bit_cast<std::ptrdiff_t>(Member));
	FProperty* Property;
	// A C array becomes one property of its element type with a count: int32 Values[4] gives
	// ArrayDim 4, and int32 Grid[2][3] is flattened to 6.
	if constexpr (std::is_array_v<M>)
	{
		Property = CsPropertyTypes::MakeProperty<std::remove_all_extents_t<M>>(Params);
		Property->ArrayDim = int32(sizeof(M) / sizeof(std::remove_all_extents_t<M>));
	}
	else
	{
		Property = CsPropertyTypes::MakeProperty<M>(Params);
	}
	AddPropertyToStruct(Struct, Property, Meta);
}

COREUOBJECT_API void AddBitFieldBool(UStruct* Struct, const char* Name, size_t OwnerSize, bool (*Getter)(const void*), void (*Setter)(void*, bool), EPropertyFlags Flags, FMetaList Meta);

// ---- Functions ----

template<typename F>
struct TFunctionTraits;

// Splits a function type into return type, class and arguments. The primary template has no
// definition, so an unmatched form fails to compile; that includes noexcept functions, since
// noexcept is part of the type.
template<typename R, typename C, typename... A>
struct TFunctionTraits<R (C::*)(A...)>
{
	using RetType = R;
	using ClassType = C;
	using ArgsTuple = std::tuple<A...>;
	static constexpr bool bStatic = false;
};

// Constness belongs to the member function's type, so const functions need their own match.
template<typename R, typename C, typename... A>
struct TFunctionTraits<R (C::*)(A...) const>
{
	using RetType = R;
	using ClassType = C;
	using ArgsTuple = std::tuple<A...>;
	static constexpr bool bStatic = false;
};

template<typename R, typename... A>
struct TFunctionTraits<R (*)(A...)>
{
	using RetType = R;
	using ClassType = void;
	using ArgsTuple = std::tuple<A...>;
	static constexpr bool bStatic = true;
};

// A bare function type such as void(int32, float), as CreateSignatureFunction receives it.
template<typename R, typename... A>
struct TFunctionTraits<R(A...)>
{
	using RetType = R;
	using ClassType = void;
	using ArgsTuple = std::tuple<A...>;
	static constexpr bool bStatic = true;
};

// Rounds up to a multiple of Alignment, which must be above zero: AlignUp(5, 4) is 8 / 4 * 4 = 8,
// and AlignUp(8, 4) is 11 / 4 * 4 = 8.
constexpr int32 AlignUp(int32 Value, int32 Alignment)
{
	return (Value + Alignment - 1) / Alignment * Alignment;
}

// The buffer layout of a call: each parameter (as its plain value type) at C-struct offsets in
// order, then the return value.
template<typename R, typename... A>
struct TParms
{
	using ReturnStorage = std::conditional_t<std::is_void_v<R>, void, std::remove_cvref_t<R>>;
	static constexpr int32 NumArgs = int32(sizeof...(A));
	static constexpr bool bHasReturn = !std::is_void_v<R>;

	struct FLayout
	{
		// One entry more than there are parameters, so the array has an element even for an empty
		// signature; the extra entry stays 0.
		std::array<int32, sizeof...(A) + 1> Offsets{};
		int32 ReturnOffset = 0;
		int32 Size = 0;
		int32 Alignment = 1;
	};

	// Places the parameters from left to right, then the return value. On a platform with 8-byte
	// aligned doubles, bool(uint8, double, int32) puts them at 0, 8 and 16 and the return value at
	// 20; the cursor ends at 21 and Size is rounded up to 24.
	static constexpr FLayout Compute()
	{
		FLayout Out;
		int32 Cursor = 0;
		int32 Index = 0;
		auto Place = [&](int32 Size, int32 Alignment) -> int32
		{
			Cursor = AlignUp(Cursor, Alignment);
			const int32 Offset = Cursor;
			Cursor += Size;
			// The buffer needs the strictest alignment among its members.
			Out.Alignment = Alignment > Out.Alignment ? Alignment : Out.Alignment;
			return Offset;
		};
		((Out.Offsets[Index++] = Place(int32(sizeof(std::remove_cvref_t<A>)), int32(alignof(std::remove_cvref_t<A>)))), ...);
		if constexpr (bHasReturn)
		{
			Out.ReturnOffset = Place(int32(sizeof(ReturnStorage)), int32(alignof(ReturnStorage)));
		}
		Out.Size = AlignUp(Cursor, Out.Alignment);
		return Out;
	}

	static constexpr FLayout Layout = Compute();
};

template<typename R, typename Tuple>
struct TParmsFromTuple;

// Recovers the argument pack from the tuple in which TFunctionTraits stores it.
template<typename R, typename... A>
struct TParmsFromTuple<R, std::tuple<A...>>
{
	using Type = TParms<R, A...>;
};

template<auto Func>
using TParmsOf = typename TParmsFromTuple<typename TFunctionTraits<decltype(Func)>::RetType, typename TFunctionTraits<decltype(Func)>::ArgsTuple>::Type;

// `this` for a native body: the object, or its interface part for interface functions.
template<typename C>
C* ResolveThis(UObject* Context)
{
	// An interface part usually lies at another address than the object, so it has to be asked for
	// by class. A null context gives null on both paths.
	if constexpr (std::is_base_of_v<UObject, C>)
	{
		return static_cast<C*>(Context);
	}
	else
	{
		return Context ? static_cast<C*>(Context->GetInterfaceAddress(C::UClassType::StaticClass())) : nullptr;
	}
}

// The tuple pointer only carries the argument types. Arguments are used in place in the buffer:
// casting to A&& binds a T& parameter to its slot, so the function's writes stay there, and lets a
// by-value parameter move out of its slot. The slots stay constructed, and destroying them is left
// to the owner of the buffer. The return value is assigned, so its slot must already hold a live
// object.
template<auto Func, typename R, typename... A, size_t... I>
void InvokeNativeImpl(UObject* Context, uint8* Parms, std::tuple<A...>*, std::index_sequence<I...>)
{
	using Traits = TFunctionTraits<decltype(Func)>;
	constexpr auto Layout = TParms<R, A...>::Layout;
	if constexpr (Traits::bStatic)
	{
		if constexpr (std::is_void_v<R>)
		{
			Func(static_cast<A&&>(*std::launder(reinterpret_cast<std::remove_cvref_t<A>*>(Parms + Layout.Offsets[I])))...);
		}
		else
		{
			*std::launder(reinterpret_cast<std::remove_cvref_t<R>*>(Parms + Layout.ReturnOffset)) =
				Func(static_cast<A&&>(*std::launder(reinterpret_cast<std::remove_cvref_t<A>*>(Parms + Layout.Offsets[I])))...);
		}
	}
	else
	{
		auto* Object = ResolveThis<typename Traits::ClassType>(Context);
		// Without an object nothing is called, and the return slot keeps the value it had.
		if (!Object)
		{
			return;
		}
		if constexpr (std::is_void_v<R>)
		{
			(Object->*Func)(static_cast<A&&>(*std::launder(reinterpret_cast<std::remove_cvref_t<A>*>(Parms + Layout.Offsets[I])))...);
		}
		else
		{
			*std::launder(reinterpret_cast<std::remove_cvref_t<R>*>(Parms + Layout.ReturnOffset)) =
				(Object->*Func)(static_cast<A&&>(*std::launder(reinterpret_cast<std::remove_cvref_t<A>*>(Parms + Layout.Offsets[I])))...);
		}
	}
}

// The native body of a UFunction: unpacks the parameter buffer and calls the member function.
template<auto Func>
void InvokeNative(UObject* Context, void* Parms)
{
	using Traits = TFunctionTraits<decltype(Func)>;
	using ArgsTuple = typename Traits::ArgsTuple;
	// The null pointer is never read; it exists to deduce the argument types.
	InvokeNativeImpl<Func, typename Traits::RetType>(Context, static_cast<uint8*>(Parms), static_cast<ArgsTuple*>(nullptr), std::make_index_sequence<std::tuple_size_v<ArgsTuple>>());
}

// Derives flags from the declared type: float& is an out and reference parameter, const FString&
// is const and reference, and a plain int32 is just CPF_Parm.
template<typename T>
constexpr EPropertyFlags ParamFlags()
{
	EPropertyFlags Flags = CPF_Parm;
	if constexpr (std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>)
	{
		Flags |= CPF_OutParm | CPF_ReferenceParm;
	}
	else if constexpr (std::is_const_v<std::remove_reference_t<T>>)
	{
		Flags |= CPF_ConstParm;
		if constexpr (std::is_reference_v<T>)
		{
			Flags |= CPF_ReferenceParm;
		}
	}
	return Flags;
}

COREUOBJECT_API UFunction* NewFunctionObject(UObject* Outer, const char* Name, EFunctionFlags Flags, FMetaList Meta);
COREUOBJECT_API void FinishFunction(UFunction* Function, int32 ParmsSize, int32 Alignment, FNativeFuncPtr NativeFunc);
COREUOBJECT_API void AddFunctionToClass(UClass* Class, UFunction* Function);
COREUOBJECT_API FName ParamName(std::initializer_list<const char*> Names, int32 Index);

template<typename R, typename... A, size_t... I>
UFunction* BuildFunctionImpl(UObject* Outer, const char* Name, EFunctionFlags Flags, std::initializer_list<const char*> ParamNames, FMetaList Meta, FNativeFuncPtr NativeFunc,
	std::tuple<A...>*, std::index_sequence<I...>)
{
	using Parms = TParms<R, A...>;
	constexpr auto Layout = Parms::Layout;
	UFunction* Function = NewFunctionObject(Outer, Name, Flags, Meta);
	// The type travels in a type_identity tag because a parameter may be a reference type, which
	// could not be passed as a value without losing that.
	auto AddParam = [Function, &ParamNames](auto TypeTag, int32 Index, int32 Offset)
	{
		using ParamType = typename decltype(TypeTag)::type;
		CsPropertyTypes::FPropertyParams Params;
		Params.OwnerStruct = Function;
		Params.Name = ParamName(ParamNames, Index);
		// The flags need the type with its reference and const, while the property below is made
		// for the plain value type stored in the buffer.
		Params.Flags = ParamFlags<ParamType>();
		Params.Offset = Offset;
		AddPropertyToStruct(Function, CsPropertyTypes::MakeProperty<std::remove_cvref_t<ParamType>>(Params), {});
	};
	(AddParam(std::type_identity<A>(), int32(I), Layout.Offsets[I]), ...);
	(void)AddParam;
	// The return value is added after the parameters, matching its place in the layout. It also
	// counts as an out parameter.
	if constexpr (Parms::bHasReturn)
	{
		CsPropertyTypes::FPropertyParams Params;
		Params.OwnerStruct = Function;
		Params.Name = FName(TEXT("ReturnValue"));
		Params.Flags = CPF_Parm | CPF_OutParm | CPF_ReturnParm;
		Params.Offset = Layout.ReturnOffset;
		AddPropertyToStruct(Function, CsPropertyTypes::MakeProperty<typename Parms::ReturnStorage>(Params), {});
	}
	// Must come after all properties are added, since it links the function and counts them.
	FinishFunction(Function, Layout.Size, Layout.Alignment, NativeFunc);
	return Function;
}

template<typename R, typename ArgsTuple>
UFunction* BuildFunction(UObject* Outer, const char* Name, EFunctionFlags Flags, std::initializer_list<const char*> ParamNames, FMetaList Meta, FNativeFuncPtr NativeFunc)
{
	return BuildFunctionImpl<R>(Outer, Name, Flags, ParamNames, Meta, NativeFunc, static_cast<ArgsTuple*>(nullptr), std::make_index_sequence<std::tuple_size_v<ArgsTuple>>());
}

// A UFunction with a native body.
template<auto Func>
UFunction* AddFunction(UClass* Class, const char* Name, EFunctionFlags Flags, std::initializer_list<const char*> ParamNames, FMetaList Meta)
{
	using Traits = TFunctionTraits<decltype(Func)>;
	// InvokeNative<Func> is a separate function for each Func, so the plain pointer stored here
	// already knows which member to call.
	UFunction* Function = BuildFunction<typename Traits::RetType, typename Traits::ArgsTuple>(Class, Name, Flags, ParamNames, Meta, &InvokeNative<Func>);
	AddFunctionToClass(Class, Function);
	return Function;
}

// A UFunction without a native body (a BlueprintImplementableEvent).
template<auto Func>
UFunction* AddFunctionSignature(UClass* Class, const char* Name, EFunctionFlags Flags, std::initializer_list<const char*> ParamNames, FMetaList Meta)
{
	using Traits = TFunctionTraits<decltype(Func)>;
	// Func serves only for its type here; the null native body means there is nothing in C++ to
	// run.
	UFunction* Function = BuildFunction<typename Traits::RetType, typename Traits::ArgsTuple>(Class, Name, Flags, ParamNames, Meta, nullptr);
	AddFunctionToClass(Class, Function);
	return Function;
}

// A free-standing signature (dynamic delegates use it): Signature is a function type, e.g. void(int32, float).
template<typename Signature>
UFunction* CreateSignatureFunction(UObject* Outer, const char* Name, std::initializer_list<const char*> ParamNames, EFunctionFlags Flags = FUNC_Delegate)
{
	using Traits = TFunctionTraits<Signature>;
	// Unlike the two functions above, this does not add the function to a class's child list or
	// function map.
	return BuildFunction<typename Traits::RetType, typename Traits::ArgsTuple>(Outer, Name, Flags, ParamNames, {}, nullptr);
}

template<typename TClass, typename TInterface>
void AddImplementedInterface(UClass* Class)
{
	// Bases that have no UClassType, such as plain C++ classes, are skipped without an error.
	if constexpr (requires { typename TInterface::UClassType; })
	{
		FImplementedInterface Entry;
		Entry.Class = TInterface::UClassType::StaticClass();
		// Goes down to TClass first so that the compiler can apply the offset of the interface
		// part within it; a direct reinterpretation of the object pointer would miss that offset.
		Entry.CastToInterface = [](UObject* Object) -> void* { return static_cast<TInterface*>(static_cast<TClass*>(Object)); };
		Class->Interfaces.Add(Entry);
		UClass::NoteFunctionsChanged();
	}
}

// ---- Events ----

template<typename R>
struct TDefaultReturn
{
	static R Get()
	{
		if constexpr (std::is_reference_v<R>)
		{
			// A reference needs something that outlives the call. This object is shared by all
			// calls for the same R, so a write through the returned reference is still there next
			// time.
			static std::remove_cvref_t<R> Value{};
			return Value;
		}
		else
		{
			// Value-initialised: numbers are 0 and raw pointers are null.
			return R();
		}
	}
};

template<>
struct TDefaultReturn<void>
{
	// Lets callers write return TDefaultReturn<R>::Get() for void as well.
	static void Get() {}
};

// Finds the UFunction to run (the object's class may give it a handler) and reports a missing one.
COREUOBJECT_API UFunction* FindEventFunction(const UObject* Object, const FName& Name);

// What one event's calls found last: the function for that class, while no class's functions change.
struct FKeptEventFunction
{
	// Compared by address only, never dereferenced.
	const UClass* Class = nullptr;
	uint64 Generation = 0;
	UFunction* Function = nullptr;
};

// FindEventFunction, answered from Kept when the object's class is the one Kept was found for.
inline UFunction* FindEventFunction(const UObject* Object, const FName& Name, FKeptEventFunction& Kept)
{
	const UClass* Class = Object ? Object->GetClass() : nullptr;
	// Read before the search, so if functions change during it, the kept entry carries the older
	// number and the next call searches again.
	const uint64 Generation = UClass::GetFunctionsGeneration();
	if (Class && Kept.Class == Class && Kept.Generation == Generation)
	{
		return Kept.Function;
	}
	UFunction* Function = FindEventFunction(Object, Name);
	// A miss is not kept, so each further call searches again and logs the error again.
	if (Function)
	{
		Kept = {Class, Generation, Function};
	}
	return Function;
}

template<typename R, typename... A, typename... InArgs, size_t... I>
R CallThroughProcessEvent(UObject* Object, UFunction* Function, std::tuple<A...>*, std::index_sequence<I...>, InArgs&&... Args)
{
	using Parms = TParms<R, A...>;
	constexpr auto Layout = Parms::Layout;
	// At least one byte, because an array cannot have length zero when the signature is empty.
	alignas(alignof(std::max_align_t)) uint8 Buffer[Layout.Size > 0 ? Layout.Size : 1];
	static_assert(Layout.Alignment <= int32(alignof(std::max_align_t)), "parameter alignment too large");
	(::new (Buffer + Layout.Offsets[I]) std::remove_cvref_t<A>(Args), ...);
	// The return slot starts as a value-initialised object, which gives InvokeNative something to
	// assign to and the caller a default if nothing is written.
	if constexpr (Parms::bHasReturn)
	{
		::new (Buffer + Layout.ReturnOffset) typename Parms::ReturnStorage();
	}
	// The function works directly on Buffer, so results must be read from it afterwards and before
	// the parameters are destroyed.
	Object->ProcessEvent(Function, Buffer);
	// Out parameters go back to the caller's variables.
	auto CopyBack = [&Buffer, &Layout](auto& Arg, auto TypeTag, int32 Index)
	{
		using ParamType = typename decltype(TypeTag)::type;
		// Only non-const lvalue references are copied back; for (float Amount, int32& Left) that
		// is Left alone.
		if constexpr (std::is_lvalue_reference_v<ParamType> && !std::is_const_v<std::remove_reference_t<ParamType>>)
		{
			Arg = *std::launder(reinterpret_cast<std::remove_cvref_t<ParamType>*>(Buffer + Layout.Offsets[Index]));
		}
	};
	(CopyBack(Args, std::type_identity<A>(), int32(I)), ...);
	(void)CopyBack;
	(std::destroy_at(std::launder(reinterpret_cast<std::remove_cvref_t<A>*>(Buffer + Layout.Offsets[I]))), ...);
	if constexpr (Parms::bHasReturn)
	{
		using RS = typename Parms::ReturnStorage;
		RS* Slot = std::launder(reinterpret_cast<RS*>(Buffer + Layout.ReturnOffset));
		// Moved out before the slot is destroyed, as the buffer ends with this call.
		RS Result = static_cast<RS&&>(*Slot);
		Slot->~RS();
		if constexpr (std::is_reference_v<R>)
		{
			// References cannot outlive the buffer: return the default.
			return TDefaultReturn<R>::Get();
		}
		else
		{
			return Result;
		}
	}
}

// The generated body of a BlueprintImplementableEvent / BlueprintNativeEvent (and RPCs): runs the
// function through ProcessEvent so a handler given by the object's class wins over the native body.
template<auto Func, typename... InArgs>
typename TFunctionTraits<decltype(Func)>::RetType CallEvent(const UObject* Object, const char* FunctionName, InArgs&&... Args)
{
	using Traits = TFunctionTraits<decltype(Func)>;
	using R = typename Traits::RetType;
	using ArgsTuple = typename Traits::ArgsTuple;
	// Initialised by the first call of each template instantiation and reused later, so a given
	// Func must always come with the same name.
	static const FName Name(FunctionName);
	// Found by name once per class, not at every call.
	thread_local FKeptEventFunction Kept;
	UFunction* Function = FindEventFunction(Object, Name, Kept);
	// A null object or a missing function ends here with the default value, and out arguments are
	// left untouched.
	if (!Function)
	{
		return TDefaultReturn<R>::Get();
	}
	// Args are passed on as lvalues without forwarding, so they are copied into the buffer rather
	// than moved, and out values can be assigned back to the caller's variables.
	return CallThroughProcessEvent<R>(const_cast<UObject*>(Object), Function, static_cast<ArgsTuple*>(nullptr), std::make_index_sequence<std::tuple_size_v<ArgsTuple>>(), Args...);
}

// IFoo::Execute_Bar(Object, ...): the object's handler, else its native _Implementation, else the default.
template<auto Func, typename... InArgs>
typename TFunctionTraits<decltype(Func)>::RetType CallInterfaceEvent(const UObject* Object, const char* FunctionName, InArgs&&... Args)
{
	using R = typename TFunctionTraits<decltype(Func)>::RetType;
	// A null object yields the default return value without a log entry.
	if (!Object)
	{
		return TDefaultReturn<R>::Get();
	}
	return CallEvent<Func>(Object, FunctionName, Args...);
}

// ---- Enums ----

struct FEnumEntryDesc
{
	const char* Name;
	int64 Value;
	// An initializer_list does not own its elements, so an entry should not be kept beyond the
	// call it is written in; ConstructEnumObject converts what it needs straight away.
	FMetaList Meta;
};

COREUOBJECT_API UEnum* ConstructEnumObject(const char* Name, const char* Module, UEnum::ECppForm Form, std::initializer_list<FEnumEntryDesc> Entries, FMetaList Meta, std::string_view CppType);

template<typename E>
UEnum* ConstructEnum(const char* Name, const char* Module, UEnum::ECppForm Form, std::initializer_list<FEnumEntryDesc> Entries, FMetaList Meta)
{
	// E contributes only its type name; the entries and their values come from the caller.
	return ConstructEnumObject(Name, Module, Form, Entries, Meta, CsPropertyTypes::TypeName<E>());
}
}

// Declares the StaticClass of one of the object system's own classes (see DECLARE_CLASS_INTRINSIC).
#define IMPLEMENT_INTRINSIC_CLASS(TClass, TSuperClass, TModule, TFlags) \
	struct FCsIntrinsic_##TClass \
	{ \
		static inline CsGen::FClassSlot Slot; \
		static void Construct(const FObjectInitializer& Initializer) { ::new (CsGen::ObjectMemory(Initializer)) TClass(); } \
		static void Build(UClass* Class) { Class->ClassFlags |= (TFlags) | CLASS_Intrinsic; } \
	}; \
	UClass* TClass::StaticClass() \
	{ \
		return CsGen::GetNativeClass<TClass, TSuperClass>(FCsIntrinsic_##TClass::Slot, #TClass, TModule, &FCsIntrinsic_##TClass::Construct, &FCsIntrinsic_##TClass::Build); \
	} \
	static CsGen::FDeferredClassRegistration CsIntrinsicRegistration_##TClass(#TClass, &TClass::StaticClass);
