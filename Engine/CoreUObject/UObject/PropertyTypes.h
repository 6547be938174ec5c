/*
 * Turns a C++ type into a runtime property object through compile-time selection. MakeProperty<T>
 * picks a property class with an if constexpr chain, and NewProperty fills in the size, alignment,
 * type id, spelled name and a table of value operations. Containers, and enums with their
 * underlying type, call back through MakeInnerProperty, so nested types build a tree of
 * properties. The operation tables are plain function pointers held in one static object per type,
 * which lets type-erased code work on values through void pointers. Classes that may be only
 * declared are recorded by name instead of being touched.
 */
#pragma once

// Makes the property for a C++ type: CsPropertyTypes::MakeProperty<T>(Params). Generated code and
// function signatures use it, so no property is ever described by hand.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/EnumAsByte.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptInterface.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtrTemplates.h"

#if __has_include("UObject/ScriptDelegates.h")
#include "UObject/ScriptDelegates.h"
// With 0, both delegate branches of MakeProperty drop out, so a delegate type goes on to the
// struct test and, failing that, to the static_assert.
#define CS_HAS_SCRIPT_DELEGATES 1
#else
#define CS_HAS_SCRIPT_DELEGATES 0
#endif

#include <concepts>
#include <new>
#include <string_view>
#include <type_traits>

namespace CsPropertyTypes
{
// The compiler's spelling of T (works for types that are only declared).
template<typename T>
constexpr std::string_view TypeName()
{
	// The fixed-width integers are aliases, which the compiler would spell by their underlying
	// type (int32 as "int"), so their names are given by hand.
	if constexpr (std::is_same_v<T, int8>) { return "int8"; }
	else if constexpr (std::is_same_v<T, int16>) { return "int16"; }
	else if constexpr (std::is_same_v<T, int32>) { return "int32"; }
	else if constexpr (std::is_same_v<T, int64>) { return "int64"; }
	else if constexpr (std::is_same_v<T, uint8>) { return "uint8"; }
	else if constexpr (std::is_same_v<T, uint16>) { return "uint16"; }
	else if constexpr (std::is_same_v<T, uint32>) { return "uint32"; }
	else if constexpr (std::is_same_v<T, uint64>) { return "uint64"; }
	else
	{
		// The text holds a part such as "[T = UFoo]" or "[with T = UFoo; ...]", depending on the
		// compiler.
		constexpr std::string_view Pretty = __PRETTY_FUNCTION__;
		// Skips the four characters of "T = ", so Start is at the first letter of the type.
		constexpr size_t Start = Pretty.find("T = ") + 4;
		// Stops at ';' or ']', whichever comes first, which fits both spellings: either one gives
		// "UFoo".
		constexpr size_t End = Pretty.find_first_of(";]", Start);
		return Pretty.substr(Start, End - Start);
	}
}

// The traits below follow one pattern: the primary template says false, and a partial
// specialization says true and exposes the template arguments. They match the exact type, so a
// const TArray is not taken for an array.
template<typename T>
struct TIsTArray : std::false_type
{
};
template<typename E, typename A>
struct TIsTArray<TArray<E, A>> : std::true_type
{
	using ElementType = E;
};

template<typename T>
struct TIsTMap : std::false_type
{
};
template<typename K, typename V, typename A, typename F>
struct TIsTMap<TMap<K, V, A, F>> : std::true_type
{
	using KeyType = K;
	using ValueType = V;
};

template<typename T>
struct TIsTSet : std::false_type
{
};
template<typename E, typename F, typename A>
struct TIsTSet<TSet<E, F, A>> : std::true_type
{
	using ElementType = E;
};

template<typename T>
struct TIsTScriptInterface : std::false_type
{
};
template<typename I>
struct TIsTScriptInterface<TScriptInterface<I>> : std::true_type
{
	using InterfaceType = I;
};

template<typename T>
struct TIsTSoftClassPtr : std::false_type
{
};
template<typename U>
struct TIsTSoftClassPtr<TSoftClassPtr<U>> : std::true_type
{
	using ElementType = U;
};

// Has no Type member unless T is a TObjectPtr or a raw pointer, so it may be named only after one
// of those has been established.
template<typename T>
struct TPointee
{
};
template<typename U>
struct TPointee<TObjectPtr<U>>
{
	using Type = U;
};
template<typename U>
struct TPointee<U*>
{
	using Type = U;
};

// Used to leave Equals unset for containers. A requires test sees only that operator== is
// declared, not whether its body compiles for the element type.
template<typename T>
concept CContainer = TIsTArray<T>::value || TIsTMap<T>::value || TIsTSet<T>::value;

template<typename T>
concept CEqualityComparable = requires(const T& A) {
	{ A == A } -> std::convertible_to<bool>;
};

// True for a struct with its own StaticStruct() and also for one described from outside through a
// TBaseStructure specialization.
template<typename T>
concept CReflectedStruct = requires { T::StaticStruct(); } || requires { TBaseStructure<T>::Get(); };

// Builds the type-erased operations for T. The lambdas capture nothing, so they convert to plain
// function pointers and the table can be a compile-time constant.
template<typename T>
constexpr FPropertyValueOps MakeValueOps()
{
	FPropertyValueOps Ops;
	// Constructs in raw memory: Dest must be aligned for T and hold no live value, or that value
	// is never destroyed. T() also zeroes numbers, enums and pointers.
	Ops.Construct = [](void* Dest) { ::new (Dest) T(); };
	Ops.Destruct = [](void* Dest) { static_cast<T*>(Dest)->~T(); };
	// This is an assignment, not a construction, so Dest must already hold a live T.
	Ops.Copy = [](void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); };
	// For containers and types without operator==, Equals keeps its default, so a caller must
	// check it before use.
	if constexpr (!CContainer<T> && CEqualityComparable<T>)
	{
		Ops.Equals = [](const void* A, const void* B) -> bool { return *static_cast<const T*>(A) == *static_cast<const T*>(B); };
	}
	// States that an all-zero value equals T(). It is claimed only for numbers, pointers and
	// enums; a struct gets false even if its constructor does nothing but zero its members.
	Ops.bZeroConstructor = std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_enum_v<T>;
	Ops.bNoDestructor = std::is_trivially_destructible_v<T>;
	return Ops;
}

template<typename T>
const FPropertyValueOps* GetValueOps()
{
	// One table per T that lives as long as the program, so properties can keep the raw pointer.
	// Being constexpr, it is ready even while other static objects are still being initialized.
	static constexpr FPropertyValueOps Ops = MakeValueOps<T>();
	return &Ops;
}

template<typename ArrayType>
const FScriptArrayOps* GetArrayOps()
{
	using ElementType = typename TIsTArray<ArrayType>::ElementType;
	// The entries are matched by position with the fields of FScriptArrayOps, so their order here
	// must follow the declaration there.
	static const FScriptArrayOps Ops = {
		[](const void* Array) -> int32 { return static_cast<const ArrayType*>(Array)->Num(); },
		[](void* Array) -> void* { return static_cast<ArrayType*>(Array)->GetData(); },
		[](void* Array, int32 NewNum) { static_cast<ArrayType*>(Array)->SetNum(NewNum); },
		[](void* Array, int32 Index, int32 Count)
		{
			// Every new element goes in at the same Index and pushes the earlier ones up. With
			// Index 2 and Count 3, slots 2 to 4 end up default and the old element 2 moves to 5. A
			// Count of zero inserts nothing.
			for (int32 I = 0; I < Count; ++I)
			{
				static_cast<ArrayType*>(Array)->Insert(ElementType(), Index);
			}
		},
		[](void* Array, int32 Index, int32 Count) { static_cast<ArrayType*>(Array)->RemoveAt(Index, Count); },
		[](void* Array) { static_cast<ArrayType*>(Array)->Empty(); },
	};
	return &Ops;
}

template<typename MapType>
const FScriptMapOps* GetMapOps()
{
	using KeyType = typename TIsTMap<MapType>::KeyType;
	// Positional like the array table. Of the two lookups, the first returns null for a missing
	// key while the second adds a default value and returns its address. Such addresses last only
	// until the map is next changed.
	static const FScriptMapOps Ops = {
		[](const void* Map) -> int32 { return static_cast<const MapType*>(Map)->Num(); },
		[](void* Map, void* Context, bool (*Callback)(void*, void*, void*))
		{
			for (auto& Pair : *static_cast<MapType*>(Map))
			{
				// The callback returns false to end the walk early. The const_cast only fits the
				// key to the callback's signature: writing through it would leave the pair stored
				// under its old hash.
				if (!Callback(Context, const_cast<void*>(static_cast<const void*>(&Pair.Key)), &Pair.Value))
				{
					break;
				}
			}
		},
		[](void* Map, const void* Key) -> void* { return static_cast<MapType*>(Map)->Find(*static_cast<const KeyType*>(Key)); },
		[](void* Map, const void* Key) -> void* { return &static_cast<MapType*>(Map)->FindOrAdd(*static_cast<const KeyType*>(Key)); },
		[](void* Map, const void* Key) -> bool { return static_cast<MapType*>(Map)->Remove(*static_cast<const KeyType*>(Key)) > 0; },
		[](void* Map) { static_cast<MapType*>(Map)->Empty(); },
	};
	return &Ops;
}

template<typename SetType>
const FScriptSetOps* GetSetOps()
{
	using ElementType = typename TIsTSet<SetType>::ElementType;
	// Positional as well. Elements are passed out by address during the walk and must not be
	// changed there, since their place in the set depends on their hash.
	static const FScriptSetOps Ops = {
		[](const void* Set) -> int32 { return static_cast<const SetType*>(Set)->Num(); },
		[](void* Set, void* Context, bool (*Callback)(void*, void*))
		{
			for (const ElementType& Element : *static_cast<SetType*>(Set))
			{
				if (!Callback(Context, const_cast<void*>(static_cast<const void*>(&Element))))
				{
					break;
				}
			}
		},
		[](const void* Set, const void* Element) -> bool { return static_cast<const SetType*>(Set)->Contains(*static_cast<const ElementType*>(Element)); },
		[](void* Set, const void* Element) { static_cast<SetType*>(Set)->Add(*static_cast<const ElementType*>(Element)); },
		[](void* Set, const void* Element) -> bool { return static_cast<SetType*>(Set)->Remove(*static_cast<const ElementType*>(Element)) > 0; },
		[](void* Set) { static_cast<SetType*>(Set)->Empty(); },
	};
	return &Ops;
}

// Where a new property lives. A top-level property is given its place by the caller, while
// MakeInnerProperty sets just OwnerField and Name, leaving offset 0 and no flags.
struct FPropertyParams
{
	UStruct* OwnerStruct = nullptr;
	FField* OwnerField = nullptr;
	FName Name;
	EPropertyFlags Flags = CPF_None;
	int32 Offset = 0;
};

// The common construction step for all branches. PropertyClass may be any class whose constructor
// takes this argument list; T alone decides the size, alignment, operations and type id.
template<typename PropertyClass, typename T>
PropertyClass* NewProperty(const FPropertyParams& Params)
{
	return new PropertyClass(Params.OwnerStruct, Params.OwnerField, Params.Name, Params.Flags, Params.Offset, int32(sizeof(T)), int32(alignof(T)),
		GetValueOps<T>(), CsGen::TypeIdOf<T>(), TypeName<T>());
}

// Declared ahead because MakeInnerProperty calls it and its own body calls MakeInnerProperty.
// TArray<TSet<int32>> passes through that loop twice before it reaches int32.
template<typename T>
FProperty* MakeProperty(const FPropertyParams& Params);

template<typename T>
FProperty* MakeInnerProperty(FField* Owner, FName Name)
{
	FPropertyParams Inner;
	Inner.OwnerField = Owner;
	Inner.Name = Name;
	return MakeProperty<T>(Inner);
}

// A reference to a class that may be only declared here: resolved later by its C++ name.
template<typename U, typename Setter>
void SetReferencedClass(Setter&& SetPending)
{
	// Dropping const makes a pointer to const UFoo give "UFoo", the name under which a class can
	// be looked up, and not "const UFoo".
	SetPending(TypeName<std::remove_cv_t<U>>());
}

// The first branch that matches wins, and the others are discarded without being instantiated, so
// each may use members that only its own kind of type has. A new kind of type needs its branch
// before any broader test that would also accept it.
template<typename T>
FProperty* MakeProperty(const FPropertyParams& Params)
{
	if constexpr (std::is_same_v<T, bool>)
	{
		return NewProperty<FBoolProperty, T>(Params);
	}
	else if constexpr (std::is_same_v<T, int8>)
	{
		return NewProperty<FInt8Property, T>(Params);
	}
	else if constexpr (std::is_same_v<T, int16>)
	{
		return NewProperty<FInt16Property, T>(Params);
	}
	else if constexpr (std::is_same_v<T, int32>)
	{
		return NewProperty<FIntProperty, T>(Params);
	}
	else if constexpr (std::is_same_v<T, int64> || std::is_same_v<T, long long>)
	{
		// long long is tested besides int64 because the two can be distinct types of the same
		// width. The property still carries the type id of the T that was passed.
		return NewProperty<FInt64Property, T>(Params);
	}
	else if constexpr (std::is_same_v<T, uint8>)
	{
		return NewProperty<FByteProperty, T>(Params);
	}
	else if constexpr (std::is_same_v<T, uint16>)
	{
		return NewProperty<FUInt16Property, T>(Params);
	}
	else if constexpr (std::is_same_v<T, uint32>)
	{
		return NewProperty<FUInt32Property, T>(Params);
	}
	else if constexpr (std::is_same_v<T, uint64> || std::is_same_v<T, unsigned long long>)
	{
		return NewProperty<FUInt64Property, T>(Params);
	}
	else if constexpr (std::is_same_v<T, float>)
	{
		return NewProperty<FFloatProperty, T>(Params);
	}
	else if constexpr (std::is_same_v<T, double>)
	{
		return NewProperty<FDoubleProperty, T>(Params);
	}
	else if constexpr (std::is_enum_v<T>)
	{
		FEnumProperty* Property = NewProperty<FEnumProperty, T>(Params);
		// The enum property must exist first, as it is the owner of this one. An enum over uint8
		// gets an FByteProperty here.
		FProperty* Underlying = MakeInnerProperty<std::underlying_type_t<T>>(Property, Params.Name);
		// The cast is unchecked, so the underlying type has to be one that maps to a numeric
		// property.
		Property->SetUnderlyingProperty(static_cast<FNumericProperty*>(Underlying));
		Property->SetEnum(StaticEnum<T>());
		return Property;
	}
	else if constexpr (TIsTEnumAsByte<T>::value)
	{
		// A wrapped enum is stored as a byte, so it becomes a byte property that knows its enum,
		// without the separate underlying property of the branch above.
		FByteProperty* Property = NewProperty<FByteProperty, T>(Params);
		Property->Enum = StaticEnum<typename T::EnumType>();
		return Property;
	}
	else if constexpr (std::is_same_v<T, FName>)
	{
		return NewProperty<FNameProperty, T>(Params);
	}
	else if constexpr (std::is_same_v<T, FString>)
	{
		return NewProperty<FStrProperty, T>(Params);
	}
	else if constexpr (std::is_same_v<T, FText>)
	{
		return NewProperty<FTextProperty, T>(Params);
	}
	else if constexpr (TIsTArray<T>::value)
	{
		FArrayProperty* Property = NewProperty<FArrayProperty, T>(Params);
		// The element property reuses the array's name. An element type with no branch of its own
		// stops the build at the static_assert below.
		Property->Inner = MakeInnerProperty<typename TIsTArray<T>::ElementType>(Property, Params.Name);
		Property->ArrayOps = GetArrayOps<T>();
		return Property;
	}
	else if constexpr (TIsTMap<T>::value)
	{
		FMapProperty* Property = NewProperty<FMapProperty, T>(Params);
		// Key and value are siblings under one owner, so they get fixed names that tell them
		// apart.
		Property->KeyProp = MakeInnerProperty<typename TIsTMap<T>::KeyType>(Property, FName(TEXT("Key")));
		Property->ValueProp = MakeInnerProperty<typename TIsTMap<T>::ValueType>(Property, FName(TEXT("Value")));
		Property->MapOps = GetMapOps<T>();
		return Property;
	}
	else if constexpr (TIsTSet<T>::value)
	{
		FSetProperty* Property = NewProperty<FSetProperty, T>(Params);
		Property->ElementProp = MakeInnerProperty<typename TIsTSet<T>::ElementType>(Property, Params.Name);
		Property->SetOps = GetSetOps<T>();
		return Property;
	}
	else if constexpr (TIsTObjectPtr<T>::value || std::is_pointer_v<T>)
	{
		using Pointee = std::remove_cv_t<typename TPointee<T>::Type>;
		static_assert(TIsTObjectPtr<T>::value || sizeof(T) == sizeof(void*), "object references are pointers");
		// A pointer to UClass holds a class as its value, so it needs a class property. Both
		// classes are complete here and can be set directly; UObject as the meta class lets any
		// class in.
		if constexpr (std::is_same_v<Pointee, UClass>)
		{
			FClassProperty* Property = NewProperty<FClassProperty, T>(Params);
			Property->PropertyClass = UClass::StaticClass();
			Property->MetaClass = UObject::StaticClass();
			return Property;
		}
		else
		{
			FObjectProperty* Property = NewProperty<FObjectProperty, T>(Params);
			// The pointee may be only a forward declaration, so calling its StaticClass() might
			// not compile. Its name is enough for now.
			SetReferencedClass<Pointee>([Property](std::string_view Name) { Property->SetPendingPropertyClass(Name); });
			return Property;
		}
	}
	else if constexpr (TIsTSubclassOf<T>::value)
	{
		FClassProperty* Property = NewProperty<FClassProperty, T>(Params);
		Property->PropertyClass = UClass::StaticClass();
		// The value is always a UClass; what varies is the base class it must derive from, and
		// that is the part left pending.
		SetReferencedClass<typename T::ElementType>([Property](std::string_view Name) { Property->SetPendingMetaClass(Name); });
		return Property;
	}
	else if constexpr (TIsWeakObjectPtr<T>::value)
	{
		FWeakObjectProperty* Property = NewProperty<FWeakObjectProperty, T>(Params);
		SetReferencedClass<typename T::ElementType>([Property](std::string_view Name) { Property->SetPendingPropertyClass(Name); });
		return Property;
	}
	else if constexpr (TIsSoftObjectPtr<T>::value)
	{
		FSoftObjectProperty* Property = NewProperty<FSoftObjectProperty, T>(Params);
		SetReferencedClass<typename T::ElementType>([Property](std::string_view Name) { Property->SetPendingPropertyClass(Name); });
		return Property;
	}
	else if constexpr (std::is_same_v<T, FSoftObjectPtr>)
	{
		FSoftObjectProperty* Property = NewProperty<FSoftObjectProperty, T>(Params);
		// The untyped soft pointer names no class, so any object is accepted and nothing is left
		// to resolve.
		Property->PropertyClass = UObject::StaticClass();
		return Property;
	}
	else if constexpr (TIsTSoftClassPtr<T>::value)
	{
		FSoftClassProperty* Property = NewProperty<FSoftClassProperty, T>(Params);
		Property->PropertyClass = UClass::StaticClass();
		SetReferencedClass<typename TIsTSoftClassPtr<T>::ElementType>([Property](std::string_view Name) { Property->SetPendingMetaClass(Name); });
		return Property;
	}
	else if constexpr (TIsTScriptInterface<T>::value)
	{
		FInterfaceProperty* Property = NewProperty<FInterfaceProperty, T>(Params);
		// By convention this records an I-name such as "IFoo". FindClassByCppName handles that
		// form by retrying it as "UFoo".
		SetReferencedClass<typename TIsTScriptInterface<T>::InterfaceType>([Property](std::string_view Name) { Property->SetPendingInterfaceClass(Name); });
		return Property;
	}
#if CS_HAS_SCRIPT_DELEGATES
	else if constexpr (std::is_base_of_v<FMulticastScriptDelegate, T>)
	{
		// The base-class test also accepts types derived from FMulticastScriptDelegate, whose type
		// and size are kept because T itself is passed on.
		FMulticastInlineDelegateProperty* Property = NewProperty<FMulticastInlineDelegateProperty, T>(Params);
		// Only types that declare a signature have this function; for others SignatureFunction
		// keeps its default.
		if constexpr (requires { T::GetSignatureFunction(); })
		{
			Property->SignatureFunction = T::GetSignatureFunction();
		}
		return Property;
	}
	else if constexpr (std::is_base_of_v<FScriptDelegate, T>)
	{
		FDelegateProperty* Property = NewProperty<FDelegateProperty, T>(Params);
		if constexpr (requires { T::GetSignatureFunction(); })
		{
			Property->SignatureFunction = T::GetSignatureFunction();
		}
		return Property;
	}
#endif
	else if constexpr (CReflectedStruct<T>)
	{
		FStructProperty* Property = NewProperty<FStructProperty, T>(Params);
		Property->Struct = GetScriptStructOf<T>();
		return Property;
	}
	else
	{
		// The condition depends on T, so it fails only when a type really reaches this branch, not
		// whenever the header is parsed.
		static_assert(sizeof(T) == 0, "This type cannot be a reflected property (not a number, string, enum, USTRUCT, object reference or container of those)");
		return nullptr;
	}
}
}
