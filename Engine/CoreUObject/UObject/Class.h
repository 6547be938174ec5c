#pragma once

// Reflection types: UField, UStruct (properties, parent chain), UClass (flags, default object,
// functions, interfaces, factory), UScriptStruct (C++ struct operations), UEnum and UFunction.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "Templates/Function.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include <atomic>
#include <concepts>
#include <type_traits>
#include <vector>

class FProperty;
class FField;
class FOutputDevice;
class FArchive;
class UStruct;
class UClass;
class UFunction;

// Metadata storage shared by reflection objects.
class COREUOBJECT_API FMetaDataStore
{
public:
	bool Has(const FName& Key) const { return Values.Contains(Key); }
	const FString& Get(const FName& Key) const;
	const FString* Find(const FName& Key) const { return Values.Find(Key); }
	void Set(const FName& Key, const FString& Value) { Values.Add(Key, Value); }
	void Remove(const FName& Key) { Values.Remove(Key); }
	const TMap<FName, FString>& GetMap() const { return Values; }

private:
	TMap<FName, FString> Values;
};

class COREUOBJECT_API UField : public UObject
{
	DECLARE_CLASS_INTRINSIC(UField, UObject)

public:
	UField() = default;

	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;

	bool HasMetaData(const TCHAR* Key) const { return MetaData.Has(FName(Key)); }
	bool HasMetaData(const FName& Key) const { return MetaData.Has(Key); }
	const FString& GetMetaData(const TCHAR* Key) const { return MetaData.Get(FName(Key)); }
	const FString& GetMetaData(const FName& Key) const { return MetaData.Get(Key); }
	const FString* FindMetaData(const FName& Key) const { return MetaData.Find(Key); }
	bool GetBoolMetaData(const TCHAR* Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* Value) { MetaData.Set(FName(Key), FString(Value)); }
	void SetMetaData(const FName& Key, const FString& Value) { MetaData.Set(Key, Value); }
	void RemoveMetaData(const TCHAR* Key) { MetaData.Remove(FName(Key)); }
	const TMap<FName, FString>& GetMetaDataMap() const { return MetaData.GetMap(); }
	// The DisplayName metadata, else the name.
	FText GetDisplayNameText() const;

	UField* Next = nullptr;

protected:
	FMetaDataStore MetaData;
};

class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CLASS_INTRINSIC(UStruct, UField)

public:
	UStruct() = default;
	~UStruct() override;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuperStruct);

	// One compare against the cached parent chain.
	bool IsChildOf(const UStruct* SomeBase) const
	{
		const int32 BaseDepth = SomeBase ? SomeBase->StructDepth : -1;
		return BaseDepth >= 0 && BaseDepth <= StructDepth && StructChain[BaseDepth] == SomeBase;
	}
	template<class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	// The size rounded up to the alignment, as an array element would take.
	int32 GetStructureSize() const { return (PropertiesSize + MinAlignment - 1) / MinAlignment * MinAlignment; }
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }
	void SetMinAlignment(int32 NewAlignment) { MinAlignment = NewAlignment; }

	// Own and inherited properties, searched by name.
	FProperty* FindPropertyByName(FName InName) const;

	// Properties declared here, in declaration order (linked through FField::Next).
	FField* ChildProperties = nullptr;
	// Every property including inherited ones: this struct's first, then the parent's (linked through
	// PropertyLinkNext, sharing the parent's list).
	FProperty* PropertyLink = nullptr;
	// Functions declared here (linked through UField::Next).
	UField* Children = nullptr;

	// Adds a property declared by this struct (after the ones added before).
	void AddCppProperty(FProperty* Property);
	// Rebuilds the property link and the parent chain; called once registration is complete.
	virtual void Link();

	// Whether any property (here or inherited) can hold a strong object reference.
	bool HasObjectReferences() const { return bHasObjectReferences; }
	// Properties that can hold strong object references, for the collector.
	const std::vector<FProperty*>& GetReferenceProperties() const { return ReferenceProperties; }
	// Every property including inherited ones, parents' first (what TFieldIterator walks).
	const std::vector<FProperty*>& GetAllProperties() const { return AllProperties; }

	// Constructs / destroys a value of this struct's layout in Dest (properties one by one;
	// script structs use their C++ operations).
	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;

protected:
	UStruct* SuperStruct = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	int32 StructDepth = 0;
	std::vector<const UStruct*> StructChain;
	std::vector<FProperty*> ReferenceProperties;
	std::vector<FProperty*> AllProperties;
	bool bHasObjectReferences = false;

	friend struct FReflectionBuilder;
};

// One interface a class implements and how to reach its I-class part.
struct FImplementedInterface
{
	UClass* Class = nullptr;
	void* (*CastToInterface)(UObject* Object) = nullptr;
	bool bImplementedByK2 = false;
};

using FNativeFuncPtr = void (*)(UObject* Context, void* Parms);
// A function body given at run time (e.g. a content class's handler for an event).
using FFunctionHandler = TFunction<void(UObject* Context, void* Parms)>;

class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CLASS_INTRINSIC(UClass, UStruct)

public:
	using ClassConstructorType = void (*)(const FObjectInitializer&);
	using ClassAddReferencedObjectsType = void (*)(UObject*, FReferenceCollector&);

	UClass() = default;

	ClassConstructorType ClassConstructor = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	// Objects of this class must have an outer of this class.
	UClass* ClassWithin = nullptr;
	// "Game", "Engine", "Input", "GameUserSettings" or another ini base name.
	FName ClassConfigName;
	TArray<FImplementedInterface> Interfaces;
	UObject* ClassDefaultObject = nullptr;

	UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	EClassFlags GetClassFlags() const { return ClassFlags; }
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }

	// Built on first request: the constructor's values, config loaded, PostInitProperties called.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template<class T>
	T* GetDefaultObject() const
	{
		return static_cast<T*>(GetDefaultObject());
	}
	FName GetDefaultObjectName() const;

	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	void AddFunctionToFunctionMap(UFunction* Function, FName FunctionName);
	// Moves on whenever a name could find another function in some class (a function added, a parent
	// set, interfaces taken, a class linked or gone): a function found by name for a class stays
	// right while this holds.
	static uint64 GetFunctionsGeneration() { return FunctionsGeneration.load(std::memory_order_relaxed); }
	static void NoteFunctionsChanged() { FunctionsGeneration.fetch_add(1, std::memory_order_relaxed); }
	const TMap<FName, UFunction*>& GetFunctionMap() const { return FuncMap; }

	bool ImplementsInterface(const UClass* SomeInterface) const;
	const FImplementedInterface* FindInterface(const UClass* SomeInterface) const;

	// "A" for actors, "U" for other objects (the C++ prefix the class name dropped).
	FString GetPrefixCPP() const;
	// The C++ name of the native class this one is or derives from, e.g. "AHeroCharacter".
	const FString& GetCppName() const { return CppName; }
	// The ini file the config properties are read from (GGameIni etc.), empty without config.
	FString GetConfigName() const;
	// The module (script package) the class was declared in: "Game" for "/Script/Game".
	FString GetModuleName() const;

	// A class made at run time (e.g. from content) on a native parent: same construction and
	// properties, its own default object (starting as a copy of the parent's), its own handlers.
	static UClass* CreateDerivedClass(UClass* ParentClass, UObject* Outer, FName ClassName, EClassFlags ExtraFlags = CLASS_None);
	// Gives this class a handler for one of its (inherited) functions; ProcessEvent on objects of
	// this class then runs the handler instead of the native body. Null when there is no such function.
	UFunction* SetFunctionHandler(FName FunctionName, FFunctionHandler Handler);

	void Link() override;

	FString CppName;

private:
	friend struct FReflectionBuilder;
	friend struct FObjectConstruction;

	UObject* CreateDefaultObject();

	TMap<FName, UFunction*> FuncMap;
	mutable bool bCreatingDefaultObject = false;

	static std::atomic<uint64> FunctionsGeneration;
};

// Structure traits the struct operations read (the engine's TStructOpsTypeTraits, subset).
template<class CPPSTRUCT>
struct TStructOpsTypeTraitsBase2
{
	enum
	{
		WithZeroConstructor = false,
		WithNoDestructor = false,
		WithCopy = true,
		WithIdenticalViaEquality = false,
		WithExportTextItem = false,
		WithImportTextItem = false,
	};
};

template<class CPPSTRUCT>
struct TStructOpsTypeTraits : public TStructOpsTypeTraitsBase2<CPPSTRUCT>
{
};

enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0,
	STRUCT_Native = 0x00000001,
	STRUCT_IdenticalNative = 0x00000002,
	STRUCT_HasInstancedReference = 0x00000004,
	STRUCT_Atomic = 0x00000010,
	STRUCT_Immutable = 0x00000020,
	STRUCT_ExportTextItemNative = 0x00001000,
	STRUCT_ImportTextItemNative = 0x00002000,
};
ENUM_CLASS_FLAGS(EStructFlags)

class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CLASS_INTRINSIC(UScriptStruct, UStruct)

public:
	// What the struct's C++ type can do, captured from it by a template.
	struct COREUOBJECT_API ICppStructOps
	{
		ICppStructOps(int32 InSize, int32 InAlignment)
			: Size(InSize)
			, Alignment(InAlignment)
		{
		}
		virtual ~ICppStructOps() = default;

		virtual void Construct(void* Dest) = 0;
		virtual void Destruct(void* Dest) = 0;
		virtual void Copy(void* Dest, const void* Src, int32 ArrayDim) = 0;
		// Sets bOutResult when the type has operator==; false when it has none.
		virtual bool Identical(const void* A, const void* B, bool& bOutResult) = 0;
		virtual bool HasExportTextItem() const { return false; }
		virtual bool ExportTextItem(FString&, const void*, const void*, UObject*, int32, UObject*) { return false; }
		virtual bool HasImportTextItem() const { return false; }
		virtual bool ImportTextItem(const TCHAR*&, void*, int32, UObject*, FOutputDevice*) { return false; }
		// The type's PostSerialize(const FArchive&), run after reflection wrote its fields one by one
		// (a tagged load, content), so it can rebuild what it derives from them.
		virtual void PostSerialize(const FArchive&, void*) {}

		int32 GetSize() const { return Size; }
		int32 GetAlignment() const { return Alignment; }

	private:
		int32 Size;
		int32 Alignment;
	};

	template<class CPPSTRUCT>
	struct TCppStructOps final : public ICppStructOps
	{
		TCppStructOps()
			: ICppStructOps(int32(sizeof(CPPSTRUCT)), int32(alignof(CPPSTRUCT)))
		{
		}

		void Construct(void* Dest) override { ::new (Dest) CPPSTRUCT(); }
		void Destruct(void* Dest) override { static_cast<CPPSTRUCT*>(Dest)->~CPPSTRUCT(); }
		void Copy(void* Dest, const void* Src, int32 ArrayDim) override
		{
			for (int32 Index = 0; Index < ArrayDim; ++Index)
			{
				static_cast<CPPSTRUCT*>(Dest)[Index] = static_cast<const CPPSTRUCT*>(Src)[Index];
			}
		}
		bool Identical(const void* A, const void* B, bool& bOutResult) override
		{
			if constexpr (requires(const CPPSTRUCT& X) { { X == X } -> std::convertible_to<bool>; })
			{
				bOutResult = *static_cast<const CPPSTRUCT*>(A) == *static_cast<const CPPSTRUCT*>(B);
				return true;
			}
			else if constexpr (requires(const CPPSTRUCT& X) { { X.Equals(X, 0.0) } -> std::convertible_to<bool>; })
			{
				// Native structs without == (FTransform) compare exactly through Equals; they may have no
				// reflected fields to compare one by one.
				bOutResult = static_cast<const CPPSTRUCT*>(A)->Equals(*static_cast<const CPPSTRUCT*>(B), 0.0);
				return true;
			}
			else
			{
				return false;
			}
		}
		bool HasExportTextItem() const override
		{
			return requires(const CPPSTRUCT& X, FString& Out) { X.ExportTextItem(Out, X, (UObject*)nullptr, int32(0), (UObject*)nullptr); };
		}
		bool ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) override
		{
			if constexpr (requires(const CPPSTRUCT& X, FString& Out) { X.ExportTextItem(Out, X, (UObject*)nullptr, int32(0), (UObject*)nullptr); })
			{
				const CPPSTRUCT& Value = *static_cast<const CPPSTRUCT*>(PropertyValue);
				return Value.ExportTextItem(ValueStr, DefaultValue ? *static_cast<const CPPSTRUCT*>(DefaultValue) : Value, Parent, PortFlags, ExportRootScope);
			}
			else
			{
				return false;
			}
		}
		bool HasImportTextItem() const override
		{
			return requires(CPPSTRUCT& X, const TCHAR*& Buffer) { X.ImportTextItem(Buffer, int32(0), (UObject*)nullptr, (FOutputDevice*)nullptr); };
		}
		bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) override
		{
			if constexpr (requires(CPPSTRUCT& X, const TCHAR*& Buf) { X.ImportTextItem(Buf, int32(0), (UObject*)nullptr, (FOutputDevice*)nullptr); })
			{
				return static_cast<CPPSTRUCT*>(Data)->ImportTextItem(Buffer, PortFlags, OwnerObject, ErrorText);
			}
			else
			{
				return false;
			}
		}
		void PostSerialize(const FArchive& Ar, void* Data) override
		{
			if constexpr (requires(CPPSTRUCT& X, const FArchive& A) { X.PostSerialize(A); })
			{
				static_cast<CPPSTRUCT*>(Data)->PostSerialize(Ar);
			}
		}
	};

	UScriptStruct() = default;
	~UScriptStruct() override;

	ICppStructOps* GetCppStructOps() const { return CppStructOps; }
	void SetCppStructOps(ICppStructOps* InOps);

	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const override;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const override;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	// operator== when the type has one, else property by property.
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags = 0) const;
	// Back to a freshly constructed value.
	void ClearScriptStruct(void* Dest, int32 ArrayDim = 1) const;
	// A constructed value with the type's defaults (made on first use).
	const void* GetDefaultInstance() const;

	EStructFlags StructFlags = STRUCT_NoFlags;
	FString CppName;

	// Custom text forms for structs registered by hand (e.g. FGuid as 32 hex digits).
	using FExportTextFn = void (*)(FString& Out, const void* Value, int32 PortFlags);
	using FImportTextFn = const TCHAR* (*)(const TCHAR* Buffer, void* Value, int32 PortFlags, FString& OutError);
	FExportTextFn CustomExportText = nullptr;
	FImportTextFn CustomImportText = nullptr;

private:
	ICppStructOps* CppStructOps = nullptr;
	mutable void* DefaultInstance = nullptr;
};

class COREUOBJECT_API UEnum : public UField
{
	DECLARE_CLASS_INTRINSIC(UEnum, UField)

public:
	enum class ECppForm : uint8
	{
		Regular,
		Namespaced,
		EnumClass
	};

	UEnum() = default;

	// Replaces the entries; appends "<Prefix>_MAX" (one past the largest value) unless an entry ends in _MAX.
	void SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, bool bAddMaxKeyIfMissing = true);

	ECppForm GetCppForm() const { return CppForm; }
	// Entries including the generated _MAX entry.
	int32 NumEnums() const { return Names.Num(); }

	// Full names: "EFoo::A" for enum classes and namespaced enums.
	FName GetNameByIndex(int32 Index) const;
	FName GetNameByValue(int64 InValue) const;
	// Short names: "A".
	FString GetNameStringByIndex(int32 Index) const;
	FString GetNameStringByValue(int64 InValue) const;
	FString GetAuthoredNameStringByIndex(int32 Index) const { return GetNameStringByIndex(Index); }
	FString GetAuthoredNameStringByValue(int64 InValue) const { return GetNameStringByValue(InValue); }

	int64 GetValueByIndex(int32 Index) const;
	// Short or full names; INDEX_NONE when unknown.
	int64 GetValueByName(FName InName) const;
	int64 GetValueByNameString(const FString& SearchString) const;
	int32 GetIndexByName(FName InName) const;
	int32 GetIndexByNameString(const FString& SearchString) const;
	int32 GetIndexByValue(int64 InValue) const;
	bool IsValidEnumValue(int64 InValue) const { return GetIndexByValue(InValue) != INDEX_NONE; }
	bool IsValidEnumName(FName InName) const { return GetIndexByName(InName) != INDEX_NONE; }
	// The largest value, the generated _MAX entry included.
	int64 GetMaxEnumValue() const;
	bool ContainsExistingMax() const;

	// UMETA(DisplayName=...), else the short name.
	FText GetDisplayNameTextByIndex(int32 Index) const;
	FText GetDisplayNameTextByValue(int64 InValue) const;

	bool HasMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE) const;
	FString GetMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex = INDEX_NONE);

	// The common prefix of the entry names ("EFoo" for "EFoo::A"; "EP" for EP_A, EP_B).
	FString GenerateEnumPrefix() const;
	const FString& GetCppType() const { return CppType; }
	void SetCppType(const FString& InCppType) { CppType = InCppType; }

	// "EFoo::A" for an enum value, the engine's convenience forms.
	template<typename EnumType>
	static FString GetValueAsString(const EnumType EnumeratorValue);
	template<typename EnumType>
	static FName GetValueAsName(const EnumType EnumeratorValue);
	template<typename EnumType>
	static FText GetDisplayValueAsText(const EnumType EnumeratorValue);

private:
	TArray<TPair<FName, int64>> Names;
	TArray<FMetaDataStore> EntryMetaData;
	ECppForm CppForm = ECppForm::Regular;
	FString CppType;

	static FString ShortName(const FName& Name);
};

class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_CLASS_INTRINSIC(UFunction, UStruct)

public:
	UFunction() = default;

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	uint16 ReturnValueOffset = 0xFFFF;
	FNativeFuncPtr NativeFunc = nullptr;
	// Set on functions a class was given at run time; runs instead of NativeFunc.
	FFunctionHandler Handler;

	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }
	FProperty* GetReturnProperty() const;
	// The function of the same name this one overrides (declared by a parent class).
	UFunction* GetSuperFunction() const { return static_cast<UFunction*>(SuperStruct); }
	UClass* GetOwnerClass() const;
	// Whether Other takes the same parameters (types and order, return value included).
	bool IsSignatureCompatibleWith(const UFunction* Other) const;

	// The handler if set, else the native body; nothing for events without either.
	void Invoke(UObject* Object, void* Parms) const;

	void Link() override;
	// Takes Source's parameters (shared, not copied): used for handlers a class gives inherited functions.
	void CopySignatureFrom(const UFunction* Source);

private:
	const UFunction* SharedSignature = nullptr;
};

// Native structs (the core math and value types) registered by the object system:
// TBaseStructure<FVector>::Get() and so on.
template<typename T>
struct TBaseStructure;

#define CS_DECLARE_BASE_STRUCTURE(TStruct) \
	struct TStruct; \
	template<> \
	struct TBaseStructure<TStruct> \
	{ \
		COREUOBJECT_API static UScriptStruct* Get(); \
	};

CS_DECLARE_BASE_STRUCTURE(FVector)
CS_DECLARE_BASE_STRUCTURE(FVector2D)
CS_DECLARE_BASE_STRUCTURE(FVector4)
CS_DECLARE_BASE_STRUCTURE(FRotator)
CS_DECLARE_BASE_STRUCTURE(FQuat)
CS_DECLARE_BASE_STRUCTURE(FTransform)
CS_DECLARE_BASE_STRUCTURE(FLinearColor)
CS_DECLARE_BASE_STRUCTURE(FColor)
CS_DECLARE_BASE_STRUCTURE(FIntPoint)
CS_DECLARE_BASE_STRUCTURE(FIntVector)
CS_DECLARE_BASE_STRUCTURE(FBox)
CS_DECLARE_BASE_STRUCTURE(FBox2D)
CS_DECLARE_BASE_STRUCTURE(FGuid)
CS_DECLARE_BASE_STRUCTURE(FDateTime)
CS_DECLARE_BASE_STRUCTURE(FTimespan)
CS_DECLARE_BASE_STRUCTURE(FSoftObjectPath)
CS_DECLARE_BASE_STRUCTURE(FSoftClassPath)

// The script struct of a C++ struct type: its StaticStruct() or its TBaseStructure.
template<typename T>
UScriptStruct* GetScriptStructOf()
{
	if constexpr (requires { T::StaticStruct(); })
	{
		return T::StaticStruct();
	}
	else
	{
		return TBaseStructure<T>::Get();
	}
}

// ---- Enums by C++ type ----

COREUOBJECT_API UEnum* FindEnumByCppType(FCppTypeId TypeId);

// The reflected enum of a C++ enum type (EFoo, or EFoo::Type for namespaced enums); null when not reflected.
template<typename T>
UEnum* StaticEnum()
{
	if constexpr (requires { typename T::EnumType; })
	{
		return FindEnumByCppType(CsGen::TypeIdOf<typename T::EnumType>());
	}
	else
	{
		return FindEnumByCppType(CsGen::TypeIdOf<T>());
	}
}

template<typename EnumType>
FString UEnum::GetValueAsString(const EnumType EnumeratorValue)
{
	UEnum* Enum = StaticEnum<EnumType>();
	return Enum ? Enum->GetNameByValue(int64(EnumeratorValue)).ToString() : FString();
}

template<typename EnumType>
FName UEnum::GetValueAsName(const EnumType EnumeratorValue)
{
	UEnum* Enum = StaticEnum<EnumType>();
	return Enum ? Enum->GetNameByValue(int64(EnumeratorValue)) : FName();
}

template<typename EnumType>
FText UEnum::GetDisplayValueAsText(const EnumType EnumeratorValue)
{
	UEnum* Enum = StaticEnum<EnumType>();
	return Enum ? Enum->GetDisplayNameTextByValue(int64(EnumeratorValue)) : FText();
}

namespace CsConfigPrivate
{
// The ini file a config name reads: "Game" -> GGameIni, "Engine" -> GEngineIni, ...
COREUOBJECT_API FString IniFilenameForConfigName(FName ConfigName);
}

// ---- Casting ----

// The registered native class with this C++ name ("AFoo"), building it if needed; null when unknown.
COREUOBJECT_API UClass* FindNativeClassByCppName(const FString& CppName);
