/*
 * Turns reflection markup into plain C++ and supplies what the object system shares: flag sets,
 * class-body macros and per-type ids. A class header writes annotations, which vanish, and a body
 * macro, which becomes the name of a macro from that header's generated file. Classes registered
 * by hand use the intrinsic macros instead. Every flag enum is followed by ENUM_CLASS_FLAGS, so
 * combined flags keep their enum type. TypeIdOf gives typed access an id to compare with the one a
 * property reports.
 */
#pragma once

// Reflection annotations, the generated-body plumbing and the flag enums of objects, classes,
// properties and functions.
//
// The header tool reads UCLASS/USTRUCT/UENUM/UINTERFACE/UPROPERTY/UFUNCTION/UMETA; for C++ they
// expand to nothing. Each header's "<Base>.generated.h" defines CURRENT_FILE_ID and one macro per
// GENERATED_BODY() line, named <FileId>_<Line>_GENERATED_BODY, which GENERATED_BODY() picks by __LINE__.

#include "CoreTypes.h"

#include <type_traits>

#if __has_include("Misc/EnumClassFlags.h")
#include "Misc/EnumClassFlags.h"
#endif

#ifndef WITH_EDITOR
#define WITH_EDITOR 0
#endif
#ifndef WITH_EDITORONLY_DATA
#define WITH_EDITORONLY_DATA 0
#endif

#ifndef ENUM_CLASS_FLAGS
// Fallback for when the included header did not supply the macro. Each operator casts to the
// underlying integer first, so it does not call itself, and casts back, so RF_Public |
// RF_Standalone is an EObjectFlags of value 3 instead of a bare integer. Use it at namespace scope
// straight after the enum: code above that line does not see the operators.
#define ENUM_CLASS_FLAGS(Enum) \
	inline constexpr Enum& operator|=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((__underlying_type(Enum))Lhs | (__underlying_type(Enum))Rhs); } \
	inline constexpr Enum& operator&=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((__underlying_type(Enum))Lhs & (__underlying_type(Enum))Rhs); } \
	inline constexpr Enum& operator^=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((__underlying_type(Enum))Lhs ^ (__underlying_type(Enum))Rhs); } \
	inline constexpr Enum operator|(Enum Lhs, Enum Rhs) { return (Enum)((__underlying_type(Enum))Lhs | (__underlying_type(Enum))Rhs); } \
	inline constexpr Enum operator&(Enum Lhs, Enum Rhs) { return (Enum)((__underlying_type(Enum))Lhs & (__underlying_type(Enum))Rhs); } \
	inline constexpr Enum operator^(Enum Lhs, Enum Rhs) { return (Enum)((__underlying_type(Enum))Lhs ^ (__underlying_type(Enum))Rhs); } \
	inline constexpr bool operator!(Enum E) { return !(__underlying_type(Enum))E; } \
	inline constexpr Enum operator~(Enum E) { return (Enum) ~(__underlying_type(Enum))E; }
#endif

// ---- Annotations (read by the header tool, empty for the compiler) ----

#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UINTERFACE(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UPARAM(...)
#define UDELEGATE(...)

#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)

// The name holds the line number, so moving this macro up or down in a header calls for a freshly
// generated file; with a stale one the name matches no macro, or another type's. Arguments are
// dropped.
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()
// This form and the two below paste a _LEGACY suffix, so the generated file must define a macro of
// that name for the line.
#define GENERATED_IINTERFACE_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY_LEGACY)
#define GENERATED_UCLASS_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY_LEGACY)
#define GENERATED_UINTERFACE_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY_LEGACY)

// Body of a virtual the engine would forbid from being pure in a reflected class.
#define PURE_VIRTUAL(Func, ...) { checkf(false, "Pure virtual not implemented (" #Func ")"); __VA_ARGS__ }

// ---- Object flags ----

enum EObjectFlags : uint32
{
	// Values are single bits, combined with | and tested with &. Zero has no bit: Flags &
	// RF_NoFlags is zero for every object, so compare for equality to find an empty set.
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_TagGarbageTemp = 0x00000100,
	RF_NeedInitialization = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_KeepForCooker = 0x00000800,
	RF_NeedPostLoad = 0x00001000,
	RF_NeedPostLoadSubobjects = 0x00002000,
	RF_NewerVersionExists = 0x00004000,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_BeingRegenerated = 0x00020000,
	RF_DefaultSubObject = 0x00040000,
	RF_WasLoaded = 0x00080000,
	RF_TextExportTransient = 0x00100000,
	RF_LoadCompleted = 0x00200000,
	RF_InheritableComponentTemplate = 0x00400000,
	RF_DuplicateTransient = 0x00800000,
	RF_StrongRefOnFrame = 0x01000000,
	RF_NonPIEDuplicateTransient = 0x02000000,
	RF_WillBeLoaded = 0x08000000,
	RF_HasExternalPackage = 0x10000000,
	RF_AllFlags = 0xffffffff,
};
ENUM_CLASS_FLAGS(EObjectFlags)

#define RF_AllFlags_Persistent (RF_Public | RF_Standalone | RF_Transactional | RF_Transient)

// Flags the object system keeps per slot of the global object array.
enum class EInternalObjectFlags : int32
{
	// A scoped enum does not convert to bool, so a test has to compare with None, as in (Flags &
	// Garbage) != None.
	None = 0,
	ReachabilityFlag = 1 << 20,
	Garbage = 1 << 21,
	Native = 1 << 25,
	Unreachable = 1 << 28,
	PendingKill = 1 << 29,
	RootSet = 1 << 30,
	PendingConstruction = 1 << 19,
	// Exactly bits 19 to 30, from PendingConstruction (0x00080000) to RootSet (0x40000000). The
	// low 19 bits and the sign bit of the int32 stay outside; a flag added beyond this range needs
	// the mask widened.
	AllFlags = 0x7ff80000,
};
ENUM_CLASS_FLAGS(EInternalObjectFlags)

// ---- Class flags ----

enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Optional = 0x00000010u,
	CLASS_ProjectUserConfig = 0x00000040u,
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_Const = 0x00010000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	CLASS_NewerVersionExists = 0x80000000u,
};
ENUM_CLASS_FLAGS(EClassFlags)

// Flags a child class takes over from its parent.
#define CLASS_Inherit ((EClassFlags)(CLASS_Transient | CLASS_Optional | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig))

// ---- Property flags ----

enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Net = 0x0000000000000020ull,
	CPF_EditFixedSize = 0x0000000000000040ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	CPF_ZeroConstructor = 0x0000000000000200ull,
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_NonNullable = 0x0000000000001000ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_RequiredParm = 0x0000000000008000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_GlobalConfig = 0x0000000000040000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_DuplicateTransient = 0x0000000000200000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_NoClear = 0x0000000002000000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_Deprecated = 0x0000000020000000ull,
	CPF_IsPlainOldData = 0x0000000040000000ull,
	CPF_RepSkip = 0x0000000080000000ull,
	// First flag above bit 31. From here on a set cut down to 32 bits loses flags silently, so
	// keep it in the enum type or a uint64.
	CPF_RepNotify = 0x0000000100000000ull,
	CPF_Interp = 0x0000000200000000ull,
	CPF_NonTransactional = 0x0000000400000000ull,
	CPF_EditorOnly = 0x0000000800000000ull,
	CPF_NoDestructor = 0x0000001000000000ull,
	CPF_AutoWeak = 0x0000004000000000ull,
	CPF_ContainsInstancedReference = 0x0000008000000000ull,
	CPF_AssetRegistrySearchable = 0x0000010000000000ull,
	CPF_SimpleDisplay = 0x0000020000000000ull,
	CPF_AdvancedDisplay = 0x0000040000000000ull,
	CPF_Protected = 0x0000080000000000ull,
	CPF_BlueprintCallable = 0x0000100000000000ull,
	CPF_BlueprintAuthorityOnly = 0x0000200000000000ull,
	CPF_TextExportTransient = 0x0000400000000000ull,
	CPF_NonPIEDuplicateTransient = 0x0000800000000000ull,
	CPF_ExposeOnSpawn = 0x0001000000000000ull,
	CPF_PersistentInstance = 0x0002000000000000ull,
	CPF_UObjectWrapper = 0x0004000000000000ull,
	CPF_HasGetValueTypeHash = 0x0008000000000000ull,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
	CPF_SkipSerialization = 0x0080000000000000ull,
};
ENUM_CLASS_FLAGS(EPropertyFlags)

// ---- Function flags ----

enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000,
	FUNC_Final = 0x00000001,
	FUNC_RequiredAPI = 0x00000002,
	FUNC_BlueprintAuthorityOnly = 0x00000004,
	FUNC_BlueprintCosmetic = 0x00000008,
	FUNC_Net = 0x00000040,
	FUNC_NetReliable = 0x00000080,
	FUNC_NetRequest = 0x00000100,
	FUNC_Exec = 0x00000200,
	FUNC_Native = 0x00000400,
	FUNC_Event = 0x00000800,
	FUNC_NetResponse = 0x00001000,
	FUNC_Static = 0x00002000,
	FUNC_NetMulticast = 0x00004000,
	FUNC_UbergraphFunction = 0x00008000,
	FUNC_MulticastDelegate = 0x00010000,
	FUNC_Public = 0x00020000,
	FUNC_Private = 0x00040000,
	FUNC_Protected = 0x00080000,
	FUNC_Delegate = 0x00100000,
	FUNC_NetServer = 0x00200000,
	FUNC_HasOutParms = 0x00400000,
	FUNC_HasDefaults = 0x00800000,
	FUNC_NetClient = 0x01000000,
	FUNC_DLLImport = 0x02000000,
	FUNC_BlueprintCallable = 0x04000000,
	FUNC_BlueprintEvent = 0x08000000,
	FUNC_BlueprintPure = 0x10000000,
	FUNC_EditorOnly = 0x20000000,
	FUNC_Const = 0x40000000,
	FUNC_NetValidate = 0x80000000,
	// Also sets bits without a name, 0x10 and 0x20, so it is wider than the union of the names
	// above.
	FUNC_AllFlags = 0xFFFFFFFF,
};
ENUM_CLASS_FLAGS(EFunctionFlags)

// Export/import text options (a subset of the engine's port flags).
enum EPropertyPortFlags : uint32
{
	PPF_None = 0,
	// Strings and names are quoted: the value sits inside a struct or container text.
	PPF_Delimited = 0x00000002,
	// Object references are written as a bare path, without the class.
	PPF_SimpleObjectText = 0x00000004,
	PPF_Copy = 0x00000001,
};
ENUM_CLASS_FLAGS(EPropertyPortFlags)

// Where a name search stops when looking through super classes.
namespace EIncludeSuperFlag
{
// A plain enum inside a namespace: callers write EIncludeSuperFlag::IncludeSuper, yet the value
// still converts, with ExcludeSuper as 0 and IncludeSuper as 1, so it can be tested like a bool.
enum Type
{
	ExcludeSuper,
	IncludeSuper
};
}

// A unique value per C++ type, for checking typed access against a property's type.
using FCppTypeId = const void*;

namespace CsGen
{
template<typename T>
struct TCppTypeIdHolder
{
	// Only the address counts, not the value. Each instantiation has its own variable, so two
	// types get two addresses. Ids can be compared for equality during a run, but mean nothing
	// when saved.
	static constexpr char Id = 0;
};

// Drops const and volatile at the top level only: const int32 and int32 share an id, while const
// UObject* and UObject* have different ones, as do UObject* and TObjectPtr<UObject>.
template<typename T>
constexpr FCppTypeId TypeIdOf()
{
	return &TCppTypeIdHolder<std::remove_cv_t<T>>::Id;
}
}

class UObject;
class UClass;
class UScriptStruct;
class UEnum;
class UFunction;
class UPackage;
class FObjectInitializer;
class FReferenceCollector;

// Declares the members of a class body for the object system's own classes, which the header
// tool does not reflect (they are registered by hand with IMPLEMENT_INTRINSIC_CLASS).
#define DECLARE_CLASS_INTRINSIC(TClass, TSuperClass) \
public: \
	using Super = TSuperClass; \
	using ThisClass = TClass; \
	static UClass* StaticClass(); \
	static const TCHAR* StaticPackage() { return TEXT("/Script/CoreUObject"); } \
	friend struct FCsIntrinsic_##TClass; \
private:

// Variant for a class without a parent, so no Super is declared. Like the macro above it ends in
// private:, so the class body has to open its own public: section, as UPackage does. StaticClass
// is only declared, so each class using the macro needs a definition elsewhere in order to link.
#define DECLARE_CLASS_INTRINSIC_ROOT(TClass) \
public: \
	using ThisClass = TClass; \
	static UClass* StaticClass(); \
	static const TCHAR* StaticPackage() { return TEXT("/Script/CoreUObject"); } \
	friend struct FCsIntrinsic_##TClass; \
private:
