/*
 * Builds the reflection objects for native classes, structs, functions and enums from the
 * descriptions that generated code passes in. A class or struct is created bare, published in its
 * slot, then given its outer, class, super type and members, and finally linked, all under one
 * recursive build mutex. Functions take three steps: create the object, add the parameter
 * properties, then finish it, which links it and derives the parameter counts and offsets.
 * Publishing early is what lets types that refer to each other, or to themselves, resolve during
 * the build.
 */
#include "UObject/GeneratedCodeHelpers.h"

#include "Logging/LogMacros.h"
#include "Misc/CString.h"
#include "UObject/CoreUObjectLogCategories.h"
#include "UObject/ObjectConstruction.h"
#include "UObject/Package.h"
#include "UObject/ReflectionRegistry.h"

namespace GeneratedCodeHelpersPrivate
{
// "AActor" -> "Actor", "UObject" -> "Object", "FVector" -> "Vector".
FString StripPrefix(const char* CppName)
{
	// The second letter must also be upper case, so "FVector" loses its prefix while "Actor" stays
	// whole. The length test keeps Name[1] in range.
	FString Name(CppName);
	if (Name.Len() > 1 && (Name[0] == 'U' || Name[0] == 'A' || Name[0] == 'F') && FChar::IsUpper(Name[1]))
	{
		return Name.RightChop(1);
	}
	return Name;
}
}

namespace CsGen
{
UClass* ConstructNativeClass(FClassSlot& Slot, const FNativeClassDesc& Desc)
{
	// Recursive because the super class getter and Build can ask for further types on this same
	// thread while the lock is held.
	std::lock_guard<std::recursive_mutex> Lock(FReflectionRegistry::GetBuildMutex());
	if (UClass* Existing = Slot.Class.load(std::memory_order_acquire))
	{
		// Built meanwhile, or being built further up this thread's stack.
		return Existing;
	}
	// Class and outer are left null here and set below. UClass::StaticClass() may lead back into
	// this function for UClass itself, which would recurse without end if it were called before
	// the slot is filled.
	UClass* Class = FObjectConstruction::ConstructInternal<UClass>(nullptr, nullptr, FName(*GeneratedCodeHelpersPrivate::StripPrefix(Desc.CppName)),
		RF_Public | RF_Standalone | RF_MarkAsNative);
	Slot.Class.store(Class, std::memory_order_release);
	Class->CppName = FString(Desc.CppName);
	FObjectSystemInternals::SetOuter(Class, FObjectConstruction::FindOrCreateScriptPackage(Desc.Module));
	FObjectSystemInternals::SetClass(Class, UClass::StaticClass());
	Class->SetPropertiesSize(Desc.Size);
	Class->SetMinAlignment(Desc.Alignment);
	Class->ClassConstructor = Desc.Constructor;
	Class->ClassAddReferencedObjects = Desc.AddReferencedObjects;
	// Asked for only after the slot is published, since building the super class may refer back to
	// this one.
	UClass* Super = Desc.SuperClass ? Desc.SuperClass() : nullptr;
	Class->SetSuperStruct(Super);
	// Inherited values go in before Build runs, so that Build can add flags and replace the config
	// name or the within class.
	Class->ClassFlags = CLASS_Native | (Super ? (Super->ClassFlags & CLASS_Inherit) : CLASS_None);
	if (Super)
	{
		Class->ClassConfigName = Super->ClassConfigName;
		Class->ClassWithin = Super->ClassWithin;
	}
	if (Desc.Build)
	{
		Desc.Build(Class);
	}
	// Linking comes after Build, once the properties are in place.
	Class->Link();
	// The release store pairs with the acquire load in GetNativeClass. Until it happens, other
	// threads take the locked path and wait there for the finished class.
	Slot.bBuilt.store(true, std::memory_order_release);
	return Class;
}

UScriptStruct* ConstructNativeStruct(FStructSlot& Slot, const FNativeStructDesc& Desc)
{
	std::lock_guard<std::recursive_mutex> Lock(FReflectionRegistry::GetBuildMutex());
	if (UScriptStruct* Existing = Slot.Struct.load(std::memory_order_acquire))
	{
		return Existing;
	}
	// Same order as for classes: a bare object, then the slot, then whatever may ask for other
	// types.
	UScriptStruct* Struct = FObjectConstruction::ConstructInternal<UScriptStruct>(nullptr, nullptr, FName(*GeneratedCodeHelpersPrivate::StripPrefix(Desc.CppName)),
		RF_Public | RF_Standalone | RF_MarkAsNative);
	Slot.Struct.store(Struct, std::memory_order_release);
	Struct->CppName = FString(Desc.CppName);
	FObjectSystemInternals::SetOuter(Struct, FObjectConstruction::FindOrCreateScriptPackage(Desc.Module));
	FObjectSystemInternals::SetClass(Struct, UScriptStruct::StaticClass());
	Struct->SetPropertiesSize(Desc.Size);
	Struct->SetMinAlignment(Desc.Alignment);
	Struct->SetCppStructOps(Desc.MakeOps ? Desc.MakeOps() : nullptr);
	Struct->StructFlags |= STRUCT_Native;
	Struct->SetSuperStruct(Desc.SuperStruct ? Desc.SuperStruct() : nullptr);
	if (Desc.Build)
	{
		Desc.Build(Struct);
	}
	Struct->Link();
	Slot.bBuilt.store(true, std::memory_order_release);
	return Struct;
}

void* ObjectMemory(const FObjectInitializer& Initializer)
{
	return FObjectConstruction::MemoryOf(Initializer);
}

void ConstructAbstract(const FObjectInitializer& Initializer)
{
	// Constructs nothing in the object's memory; it only logs the class name.
	UE_LOG(LogUObjectGlobals, Error, TEXT("Class %s is abstract in C++ (it has pure virtual functions) and cannot be constructed"),
		Initializer.GetClass() ? *Initializer.GetClass()->GetName() : TEXT("?"));
}

void SetClassInfo(UClass* Class, EClassFlags Flags, const char* ConfigName, FMetaList Meta)
{
	Class->ClassFlags |= Flags;
	// A null or empty name keeps the config name taken over from the super class.
	if (ConfigName && *ConfigName)
	{
		Class->ClassConfigName = FName(ConfigName);
	}
	ApplyMeta(Class, Meta);
}

void SetClassWithin(UClass* Class, const char* WithinClassName)
{
	// Tries the name as given, then with U, then with A: "PlayerController" is looked up as
	// "PlayerController", "UPlayerController" and "APlayerController", and the first hit wins.
	const FString Name(WithinClassName);
	UClass* Within = FindNativeClassByCppName(Name);
	for (const TCHAR* Prefix : {TEXT("U"), TEXT("A")})
	{
		Within = Within ? Within : FindNativeClassByCppName(FString(Prefix) + Name);
	}
	if (!Within)
	{
		UE_LOG(LogClass, Error, TEXT("%s: Within class %s is not a reflected class"), *Class->GetName(), *Name);
	}
	Class->ClassWithin = Within;
}

void SetStructInfo(UScriptStruct* Struct, FMetaList Meta)
{
	ApplyMeta(Struct, Meta);
}

void ApplyMeta(FField* Field, FMetaList Meta)
{
	for (const FMetaPair& Pair : Meta)
	{
		Field->SetMetaData(FName(Pair.Key), FString(Pair.Value));
	}
}

void ApplyMeta(UField* Field, FMetaList Meta)
{
	for (const FMetaPair& Pair : Meta)
	{
		Field->SetMetaData(FName(Pair.Key), FString(Pair.Value));
	}
}

void AddPropertyToStruct(UStruct* Struct, FProperty* Property, FMetaList Meta)
{
	// Metadata goes first because the notify function's name is read back from it just below.
	ApplyMeta(Property, Meta);
	if (const FString* RepNotify = Property->FindMetaData(FName(TEXT("RepNotifyFunc"))))
	{
		Property->RepNotifyFunc = FName(**RepNotify);
	}
	Struct->AddCppProperty(Property);
}

void AddBitFieldBool(UStruct* Struct, const char* Name, size_t OwnerSize, bool (*Getter)(const void*), void (*Setter)(void*, bool), EPropertyFlags Flags, FMetaList Meta)
{
	// No offset is given: C++ cannot form a member pointer to a bit-field, so the value is reached
	// through the getter and setter.
	CsPropertyTypes::FPropertyParams Params;
	Params.OwnerStruct = Struct;
	Params.Name = FName(Name);
	Params.Flags = Flags;
	FBoolProperty* Property = CsPropertyTypes::NewProperty<FBoolProperty, bool>(Params);
	Property->SetBitField(Getter, Setter, int32(OwnerSize));
	AddPropertyToStruct(Struct, Property, Meta);
}

UFunction* NewFunctionObject(UObject* Outer, const char* Name, EFunctionFlags Flags, FMetaList Meta)
{
	// The function has no parameters or size yet; FinishFunction must follow once its properties
	// are added.
	UFunction* Function = FObjectConstruction::ConstructInternal<UFunction>(UFunction::StaticClass(), Outer, FName(Name), RF_Public | RF_MarkAsNative);
	Function->FunctionFlags = Flags;
	ApplyMeta(Function, Meta);
	return Function;
}

void FinishFunction(UFunction* Function, int32 ParmsSize, int32 Alignment, FNativeFuncPtr NativeFunc)
{
	Function->SetPropertiesSize(ParmsSize);
	Function->SetMinAlignment(Alignment);
	Function->ParmsSize = uint16(ParmsSize);
	Function->NativeFunc = NativeFunc;
	Function->Link();
	int32 NumParms = 0;
	for (FProperty* Property : Function->GetAllProperties())
	{
		++NumParms;
		// Tested before CPF_OutParm because BuildFunctionImpl gives the return value both flags; a
		// return value alone must not set FUNC_HasOutParms. For int32 F(float), NumParms is 2 and
		// ReturnValueOffset is 4.
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			Function->ReturnValueOffset = uint16(Property->GetOffset_ForInternal());
		}
		else if (Property->HasAnyPropertyFlags(CPF_OutParm))
		{
			Function->FunctionFlags |= FUNC_HasOutParms;
		}
	}
	Function->NumParms = uint8(NumParms);
}

void AddFunctionToClass(UClass* Class, UFunction* Function)
{
	// Walks the links themselves, so an empty list needs no special case and functions keep the
	// order in which they were added.
	UField** Tail = &Class->Children;
	while (*Tail)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Function;
	Function->Next = nullptr;
	Class->AddFunctionToFunctionMap(Function, Function->GetFName());
}

FName ParamName(std::initializer_list<const char*> Names, int32 Index)
{
	if (Index >= 0 && Index < int32(Names.size()))
	{
		return FName(*(Names.begin() + Index));
	}
	// With the names {"Amount"}, index 1 becomes "Param1".
	return FName(*FString::Printf(TEXT("Param%d"), Index));
}

UFunction* FindEventFunction(const UObject* Object, const FName& Name)
{
	UFunction* Function = Object ? Object->FindFunction(Name) : nullptr;
	// A null object gives null without a log entry.
	if (!Function && Object)
	{
		UE_LOG(LogScript, Error, TEXT("%s has no function %s"), *Object->GetFullName(), *Name.ToString());
	}
	return Function;
}

UEnum* ConstructEnumObject(const char* Name, const char* Module, UEnum::ECppForm Form, std::initializer_list<FEnumEntryDesc> Entries, FMetaList Meta, std::string_view CppType)
{
	UEnum* Enum = FObjectConstruction::ConstructInternal<UEnum>(UEnum::StaticClass(), FObjectConstruction::FindOrCreateScriptPackage(Module), FName(Name),
		RF_Public | RF_Standalone | RF_MarkAsNative);
	TArray<TPair<FName, int64>> Names;
	for (const FEnumEntryDesc& Entry : Entries)
	{
		Names.Add(TPair<FName, int64>(FName(Entry.Name), Entry.Value));
	}
	Enum->SetEnums(Names, Form);
	// Counts in the same order as Names was filled, so each entry's metadata lands on its own
	// index.
	int32 Index = 0;
	for (const FEnumEntryDesc& Entry : Entries)
	{
		for (const FMetaPair& Pair : Entry.Meta)
		{
			Enum->SetMetaData(*FString(Pair.Key), *FString(Pair.Value), Index);
		}
		++Index;
	}
	ApplyMeta(Enum, Meta);
	Enum->SetCppType(FString(CppType));
	return Enum;
}
}
