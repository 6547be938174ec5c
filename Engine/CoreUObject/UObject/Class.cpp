/*
 * Runs the reflection types: structs and classes with their property lists, enums with their
 * entries, and functions that can be called by name. Link turns the declared members of a struct
 * into flat lists that already hold what its parent has, so a parent must be linked before its
 * children. Script structs work through C++ operations when these are set and property by property
 * otherwise. Classes build their default object on first use, and can be derived or given new
 * function handlers at run time. Changes to functions or parents go through NoteFunctionsChanged.
 */
#include "UObject/Class.h"

#include "Logging/LogMacros.h"
#include "UObject/CoreUObjectLogCategories.h"
#include "UObject/GeneratedCodeHelpers.h"
#include "UObject/Interface.h"
#include "UObject/ObjectConstruction.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <cstring>
#include <new>

IMPLEMENT_INTRINSIC_CLASS(UObject, void, "CoreUObject", CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UField, UObject, "CoreUObject", CLASS_Abstract)
IMPLEMENT_INTRINSIC_CLASS(UStruct, UField, "CoreUObject", CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UClass, UStruct, "CoreUObject", CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UScriptStruct, UStruct, "CoreUObject", CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UEnum, UField, "CoreUObject", CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UFunction, UStruct, "CoreUObject", CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UPackage, UObject, "CoreUObject", CLASS_None)
IMPLEMENT_INTRINSIC_CLASS(UInterface, UObject, "CoreUObject", CLASS_Abstract | CLASS_Interface)

namespace ClassPrivate
{
// Get returns a reference, so a missing key needs a string that outlives the call.
const FString EmptyString;
}

// ---- FMetaDataStore / UField ----

const FString& FMetaDataStore::Get(const FName& Key) const
{
	const FString* Value = Values.Find(Key);
	return Value ? *Value : ClassPrivate::EmptyString;
}

UClass* UField::GetOwnerClass() const
{
	// The walk starts at the field itself, so a UClass is its own owner class.
	for (const UObject* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->IsA(UClass::StaticClass()))
		{
			return const_cast<UClass*>(static_cast<const UClass*>(Object));
		}
	}
	return nullptr;
}

UStruct* UField::GetOwnerStruct() const
{
	for (const UObject* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->IsA(UStruct::StaticClass()))
		{
			return const_cast<UStruct*>(static_cast<const UStruct*>(Object));
		}
	}
	return nullptr;
}

bool UField::GetBoolMetaData(const TCHAR* Key) const
{
	// Only the word "true", in any letter case, counts; a missing key, "1" or "yes" gives false.
	return GetMetaData(Key).Equals(TEXT("true"), ESearchCase::IgnoreCase);
}

FText UField::GetDisplayNameText() const
{
	const FString* DisplayName = MetaData.Find(FName(TEXT("DisplayName")));
	return FText::FromString(DisplayName ? *DisplayName : GetName());
}

// ---- UStruct ----

UStruct::~UStruct()
{
	// A class made later may live at this address.
	UClass::NoteFunctionsChanged();
	// Only the struct's own properties are deleted. Inherited ones, reached through PropertyLink,
	// belong to the parent, and a function with a borrowed signature has no ChildProperties. Next
	// is read before the delete frees it.
	FField* Field = ChildProperties;
	while (Field)
	{
		FField* Next = Field->Next;
		delete Field;
		Field = Next;
	}
}

// Sets the pointer alone; StructChain, the property lists and merged interfaces still describe the
// old parent until Link runs.
void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
	SuperStruct = NewSuperStruct;
	UClass::NoteFunctionsChanged();
}

// PropertyLink runs from own properties to the parent's, so an own property hides an inherited one
// of the same name.
FProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->GetFName() == InName)
		{
			return Property;
		}
	}
	return nullptr;
}

void UStruct::AddCppProperty(FProperty* Property)
{
	// Tail points at the link to fill, so an empty list needs no special case and declaration
	// order is kept. The lists built by Link do not see the new property until the next Link.
	FField** Tail = &ChildProperties;
	while (*Tail)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Property;
	Property->Next = nullptr;
}

// Rebuilds everything derived from the parent and ChildProperties, so it can run again after
// either changes. The parent's results are copied as they stand, which is why it has to be linked
// first.
void UStruct::Link()
{
	StructChain.clear();
	if (SuperStruct)
	{
		StructChain = SuperStruct->StructChain;
	}
	StructChain.push_back(this);
	// The depth is the struct's own index in the chain: a root has 0, its grandchild 2.
	StructDepth = int32(StructChain.size()) - 1;

	// The two lists differ in order. With Health in the parent and Ammo, Speed here, PropertyLink
	// gives Ammo, Speed, Health, while AllProperties gives Health, Ammo, Speed. PropertyLink
	// shares the parent's nodes; AllProperties holds its own copy of the pointers.
	FProperty** Tail = &PropertyLink;
	AllProperties.clear();
	if (SuperStruct)
	{
		AllProperties = SuperStruct->AllProperties;
	}
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = static_cast<FProperty*>(Field);
		*Tail = Property;
		Tail = &Property->PropertyLinkNext;
		AllProperties.push_back(Property);
	}
	*Tail = SuperStruct ? SuperStruct->PropertyLink : nullptr;

	// Filtered from AllProperties, so inherited references are included and a walk over an
	// instance needs no visit to the parent.
	ReferenceProperties.clear();
	for (FProperty* Property : AllProperties)
	{
		if (Property->ContainsObjectReference())
		{
			ReferenceProperties.push_back(Property);
		}
	}
	bHasObjectReferences = !ReferenceProperties.empty();
}

// Dest is raw memory for ArrayDim instances laid end to end. Old values are overwritten without
// being destroyed.
void UStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + Index * Stride;
		// Zeroing the whole stride also covers padding and bytes that no property describes.
		std::memset(Element, 0, size_t(Stride));
		for (FProperty* Property : AllProperties)
		{
			Property->InitializeValue_InContainer(Element);
		}
	}
}

void UStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + Index * Stride;
		for (FProperty* Property : AllProperties)
		{
			Property->DestroyValue_InContainer(Element);
		}
	}
}

// ---- UClass ----

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	// With bCreateIfNeeded false this is a plain read, which may give null.
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		return const_cast<UClass*>(this)->CreateDefaultObject();
	}
	return ClassDefaultObject;
}

UObject* UClass::CreateDefaultObject()
{
	if (ClassDefaultObject)
	{
		return ClassDefaultObject;
	}
	// Construction may ask for this same default object again; the flag makes that inner call
	// return null instead of recursing without end.
	if (bCreatingDefaultObject || !ClassConstructor)
	{
		return nullptr;
	}
	// The parent's default is made first, even for a native class that does not use it as a
	// template.
	UClass* Parent = GetSuperClass();
	UObject* ParentDefault = Parent ? Parent->GetDefaultObject() : nullptr;
	bCreatingDefaultObject = true;
	FStaticConstructObjectParameters Params(this);
	Params.Outer = GetOuter();
	Params.Name = GetDefaultObjectName();
	Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
	// A class made at run time starts from its parent's defaults.
	Params.Template = IsNative() ? nullptr : ParentDefault;
	UObject* DefaultObject = StaticConstructObject_Internal(Params);
	bCreatingDefaultObject = false;
	// After a failed construction the pointer stays null and the flag is clear, so a later call
	// tries again.
	if (DefaultObject)
	{
		ClassDefaultObject = DefaultObject;
	}
	return ClassDefaultObject;
}

FName UClass::GetDefaultObjectName() const
{
	// A class named Pawn gets "Default__Pawn".
	return FName(*(FString(TEXT("Default__")) + GetName()));
}

// Searches this class, then its parents, then the interfaces, so an implementation in the class
// chain wins over an interface's declaration.
UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
		// ExcludeSuper ends the search after the first class, which leaves out the interfaces too.
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			return nullptr;
		}
	}
	for (const FImplementedInterface& Interface : Interfaces)
	{
		// An interface class may list itself; skipping it prevents endless recursion.
		if (Interface.Class && Interface.Class != this)
		{
			if (UFunction* Found = Interface.Class->FindFunctionByName(InName, EIncludeSuperFlag::IncludeSuper))
			{
				return Found;
			}
		}
	}
	return nullptr;
}

std::atomic<uint64> UClass::FunctionsGeneration{1};

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FunctionName)
{
	FuncMap.Add(FunctionName, Function);
	NoteFunctionsChanged();
}

bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
	return FindInterface(SomeInterface) != nullptr;
}

// An interface derived from SomeInterface matches as well. Parents are not walked because Link has
// already merged their interfaces into this list.
const FImplementedInterface* UClass::FindInterface(const UClass* SomeInterface) const
{
	if (!SomeInterface)
	{
		return nullptr;
	}
	for (const FImplementedInterface& Interface : Interfaces)
	{
		if (Interface.Class && Interface.Class->IsChildOf(SomeInterface))
		{
			return &Interface;
		}
	}
	return nullptr;
}

FString UClass::GetPrefixCPP() const
{
	// The first letter of the C++ name, "A" for "AActor", or "U" when no name is set.
	return CppName.IsEmpty() ? FString(TEXT("U")) : CppName.Left(1);
}

FString UClass::GetConfigName() const
{
	if (ClassConfigName.IsNone())
	{
		return FString();
	}
	return CsConfigPrivate::IniFilenameForConfigName(ClassConfigName);
}

FString UClass::GetModuleName() const
{
	const UPackage* Package = GetOutermost();
	FString Name = Package ? Package->GetName() : FString();
	// "/Script/Engine" becomes "Engine"; a package name without that prefix is returned whole.
	Name.RemoveFromStart(TEXT("/Script/"));
	return Name;
}

// Besides the property lists, ties each function to the one it overrides and merges in the
// parent's interfaces. The search starts at Parent, since from this class a function would find
// itself.
void UClass::Link()
{
	UStruct::Link();
	NoteFunctionsChanged();
	UClass* Parent = GetSuperClass();
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (Field->IsA(UFunction::StaticClass()) && Parent)
		{
			UFunction* Function = static_cast<UFunction*>(Field);
			if (UFunction* Overridden = Parent->FindFunctionByName(Function->GetFName()))
			{
				Function->SetSuperStruct(Overridden);
			}
		}
	}
	if (Parent)
	{
		// Own entries are set aside before the parent's list replaces them. For a class found in
		// both, the parent's entry is kept, and linking twice adds no duplicates.
		TArray<FImplementedInterface> Own = Interfaces;
		Interfaces = Parent->Interfaces;
		for (const FImplementedInterface& Interface : Own)
		{
			bool bFound = false;
			for (const FImplementedInterface& Existing : Interfaces)
			{
				bFound = bFound || Existing.Class == Interface.Class;
			}
			if (!bFound)
			{
				Interfaces.Add(Interface);
			}
		}
	}
}

// Makes a class at run time that adds no storage: size, alignment and constructor are the
// parent's, so instances have the parent's C++ layout. Returns null for a null parent, an empty
// name or a name already in use. Without an Outer it goes into the transient package.
UClass* UClass::CreateDerivedClass(UClass* ParentClass, UObject* Outer, FName ClassName, EClassFlags ExtraFlags)
{
	if (!ParentClass || ClassName.IsNone())
	{
		return nullptr;
	}
	UObject* ClassOuter = Outer ? Outer : GetTransientPackageAsObject();
	if (StaticFindObjectFastInternal(nullptr, ClassOuter, ClassName))
	{
		UE_LOG(LogClass, Error, TEXT("Cannot make class %s: the name is taken in %s"), *ClassName.ToString(), *ClassOuter->GetPathName());
		return nullptr;
	}
	UClass* Class = FObjectConstruction::ConstructInternal<UClass>(UClass::StaticClass(), ClassOuter, ClassName, RF_Public | RF_Standalone);
	Class->CppName = ParentClass->CppName;
	Class->SetSuperStruct(ParentClass);
	Class->SetPropertiesSize(ParentClass->GetPropertiesSize());
	Class->SetMinAlignment(ParentClass->GetMinAlignment());
	Class->ClassConstructor = ParentClass->ClassConstructor;
	Class->ClassAddReferencedObjects = ParentClass->ClassAddReferencedObjects;
	// Only the flags in CLASS_Inherit pass down; ExtraFlags are added to them.
	Class->ClassFlags = (ParentClass->ClassFlags & CLASS_Inherit) | ExtraFlags | CLASS_CompiledFromBlueprint;
	Class->ClassConfigName = ParentClass->ClassConfigName;
	Class->ClassWithin = ParentClass->ClassWithin;
	// Comes after SetSuperStruct because Link copies the parent's chain, properties and
	// interfaces.
	Class->Link();
	return Class;
}

// Changes what a function does for this class and the children that inherit it. A function found
// in a parent or interface is left alone and gets an override here.
UFunction* UClass::SetFunctionHandler(FName FunctionName, FFunctionHandler Handler)
{
	UFunction* Existing = FindFunctionByName(FunctionName);
	if (!Existing)
	{
		UE_LOG(LogClass, Warning, TEXT("%s has no function %s to handle"), *GetName(), *FunctionName.ToString());
		return nullptr;
	}
	// The function already belongs to this class, so its handler is replaced in place and pointers
	// to it stay valid.
	if (Existing->GetOuter() == this)
	{
		Existing->Handler = MoveTemp(Handler);
		return Existing;
	}
	const FString NameString = FunctionName.ToString();
	UFunction* Function = CsGen::NewFunctionObject(this, *NameString, Existing->FunctionFlags, {});
	// The override borrows the parameter layout, so a parameter block built for the inherited
	// function fits it unchanged.
	Function->CopySignatureFrom(Existing);
	Function->Handler = MoveTemp(Handler);
	Function->SetSuperStruct(Existing);
	CsGen::AddFunctionToClass(this, Function);
	return Function;
}

// ---- UScriptStruct ----

UScriptStruct::~UScriptStruct()
{
	// Must run before CppStructOps is deleted, which supplies both the destructor and the
	// alignment. Memory from the aligned operator new has to go back through the aligned delete.
	if (DefaultInstance && CppStructOps)
	{
		CppStructOps->Destruct(DefaultInstance);
		::operator delete(DefaultInstance, std::align_val_t(size_t(CppStructOps->GetAlignment())));
	}
	delete CppStructOps;
}

// Ownership passes to the struct, whose destructor deletes InOps.
void UScriptStruct::SetCppStructOps(ICppStructOps* InOps)
{
	CppStructOps = InOps;
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::InitializeStruct(Dest, ArrayDim);
		return;
	}
	// The step is the C++ size from the operations, not GetStructureSize as in the property path.
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Construct(static_cast<uint8*>(Dest) + Index * CppStructOps->GetSize());
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::DestroyStruct(Dest, ArrayDim);
		return;
	}
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Destruct(static_cast<uint8*>(Dest) + Index * CppStructOps->GetSize());
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	if (CppStructOps)
	{
		CppStructOps->Copy(Dest, Src, ArrayDim);
		return;
	}
	// Without C++ operations only bytes that belong to a property are copied.
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (FProperty* Property : AllProperties)
		{
			Property->CopyCompleteValue_InContainer(static_cast<uint8*>(Dest) + Index * Stride, static_cast<const uint8*>(Src) + Index * Stride);
		}
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	// Identical returns whether it could compare at all and puts the answer in bResult. When it
	// could not, the properties decide.
	bool bResult = false;
	if (CppStructOps && CppStructOps->Identical(A, B, bResult))
	{
		return bResult;
	}
	for (FProperty* Property : AllProperties)
	{
		// A fixed-size array property is compared element by element; the first difference ends
		// the search.
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			if (!Property->Identical_InContainer(A, B, Index, PortFlags))
			{
				return false;
			}
		}
	}
	return true;
}

// Dest must hold live instances, since they are destroyed before being built again.
void UScriptStruct::ClearScriptStruct(void* Dest, int32 ArrayDim) const
{
	DestroyStruct(Dest, ArrayDim);
	InitializeStruct(Dest, ArrayDim);
}

const void* UScriptStruct::GetDefaultInstance() const
{
	// Built on first request and then shared by all callers until the struct is destroyed. A
	// struct without C++ operations gives null.
	if (!DefaultInstance && CppStructOps)
	{
		DefaultInstance = ::operator new(size_t(CppStructOps->GetSize()), std::align_val_t(size_t(CppStructOps->GetAlignment())));
		CppStructOps->Construct(DefaultInstance);
	}
	return DefaultInstance;
}

// ---- UEnum ----

FString UEnum::ShortName(const FName& Name)
{
	FString Text = Name.ToString();
	// Searching from the end keeps just the last part: "Game::EColor::Red" gives "Red". The 2
	// skips both colons.
	int32 Colon = Text.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return Colon == INDEX_NONE ? Text : Text.RightChop(Colon + 2);
}

// Replaces all entries and drops their metadata. EntryMetaData runs parallel to Names, index for
// index, so whatever adds an entry must extend both.
void UEnum::SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, bool bAddMaxKeyIfMissing)
{
	Names = InNames;
	CppForm = InCppForm;
	EntryMetaData.Empty();
	EntryMetaData.SetNum(Names.Num());
	if (bAddMaxKeyIfMissing && !ContainsExistingMax())
	{
		// Starting at -1 makes the added entry 0 for an empty enum; values 0, 1 and 2 give 3.
		int64 MaxValue = -1;
		for (const TPair<FName, int64>& Entry : Names)
		{
			MaxValue = Entry.Value > MaxValue ? Entry.Value : MaxValue;
		}
		const FString Prefix = GenerateEnumPrefix();
		// Regular enums get a bare name such as "MOVE_MAX"; other forms are qualified, as in
		// "EColor::EColor_MAX".
		const FString MaxName = CppForm == ECppForm::Regular ? Prefix + TEXT("_MAX") : GetName() + TEXT("::") + Prefix + TEXT("_MAX");
		Names.Add(TPair<FName, int64>(FName(*MaxName), MaxValue + 1));
		EntryMetaData.AddDefaulted();
		EntryMetaData.Last().Set(FName(TEXT("Hidden")), FString());
	}
}

bool UEnum::ContainsExistingMax() const
{
	for (const TPair<FName, int64>& Entry : Names)
	{
		const FString Short = ShortName(Entry.Key);
		// Case matters: "MOVE_MAX" and "MAX" count as an existing maximum, "Max" does not.
		if (Short.EndsWith(TEXT("_MAX"), ESearchCase::CaseSensitive) || Short.Equals(TEXT("MAX"), ESearchCase::CaseSensitive))
		{
			return true;
		}
	}
	return false;
}

// Takes the start shared by all entry names and cuts it at its last underscore. MOVE_Walk and
// MOVE_Water share "MOVE_Wa", which becomes "MOVE". Without an underscore the shared letters stay
// as they are; with nothing shared the enum's own name is used.
FString UEnum::GenerateEnumPrefix() const
{
	if (CppForm != ECppForm::Regular || Names.Num() == 0)
	{
		return GetName();
	}
	FString Prefix = Names[0].Key.ToString();
	for (int32 Index = 1; Index < Names.Num(); ++Index)
	{
		const FString Name = Names[Index].Key.ToString();
		int32 Common = 0;
		while (Common < Prefix.Len() && Common < Name.Len() && Prefix[Common] == Name[Common])
		{
			++Common;
		}
		Prefix = Prefix.Left(Common);
	}
	int32 Underscore = INDEX_NONE;
	if (Prefix.FindLastChar('_', Underscore))
	{
		Prefix = Prefix.Left(Underscore);
	}
	return Prefix.IsEmpty() ? GetName() : Prefix;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

FName UEnum::GetNameByValue(int64 InValue) const
{
	// An unknown value becomes INDEX_NONE, which GetNameByIndex turns into an empty name.
	return GetNameByIndex(GetIndexByValue(InValue));
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? ShortName(Names[Index].Key) : FString();
}

FString UEnum::GetNameStringByValue(int64 InValue) const
{
	return GetNameStringByIndex(GetIndexByValue(InValue));
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	// The failure result is -1, the same as a real entry of value -1 gives; GetIndexByName tells
	// the two apart.
	return Names.IsValidIndex(Index) ? Names[Index].Value : INDEX_NONE;
}

int32 UEnum::GetIndexByName(FName InName) const
{
	return GetIndexByNameString(InName.ToString());
}

// Letter case and outer spaces are ignored. "red" finds "EColor::Red" by its short name, but text
// containing "::" must match the full name, so "EOther::Red" does not find it.
int32 UEnum::GetIndexByNameString(const FString& SearchString) const
{
	const FString Search = SearchString.TrimStartAndEnd();
	const bool bQualified = Search.Contains(TEXT("::"), ESearchCase::CaseSensitive);
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		const FString Full = Names[Index].Key.ToString();
		if (Full.Equals(Search, ESearchCase::IgnoreCase) || (!bQualified && ShortName(Names[Index].Key).Equals(Search, ESearchCase::IgnoreCase)))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetValueByName(FName InName) const
{
	return GetValueByIndex(GetIndexByName(InName));
}

int64 UEnum::GetValueByNameString(const FString& SearchString) const
{
	return GetValueByIndex(GetIndexByNameString(SearchString));
}

int32 UEnum::GetIndexByValue(int64 InValue) const
{
	// When several entries share a value, the first one listed is returned.
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == InValue)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetMaxEnumValue() const
{
	// Starts at 0, so an empty enum or one with only negative values gives 0.
	int64 MaxValue = 0;
	for (const TPair<FName, int64>& Entry : Names)
	{
		MaxValue = Entry.Value > MaxValue ? Entry.Value : MaxValue;
	}
	return MaxValue;
}

FText UEnum::GetDisplayNameTextByIndex(int32 Index) const
{
	if (!Names.IsValidIndex(Index))
	{
		return FText();
	}
	// The index was checked against Names alone, which relies on EntryMetaData having the same
	// length.
	if (const FString* DisplayName = EntryMetaData[Index].Find(FName(TEXT("DisplayName"))))
	{
		return FText::FromString(*DisplayName);
	}
	return FText::FromString(GetNameStringByIndex(Index));
}

FText UEnum::GetDisplayNameTextByValue(int64 InValue) const
{
	return GetDisplayNameTextByIndex(GetIndexByValue(InValue));
}

bool UEnum::HasMetaData(const TCHAR* Key, int32 NameIndex) const
{
	// INDEX_NONE addresses the enum itself; other indices address one entry, and one out of range
	// has no metadata.
	if (NameIndex == INDEX_NONE)
	{
		return UField::HasMetaData(Key);
	}
	return EntryMetaData.IsValidIndex(NameIndex) && EntryMetaData[NameIndex].Has(FName(Key));
}

FString UEnum::GetMetaData(const TCHAR* Key, int32 NameIndex) const
{
	if (NameIndex == INDEX_NONE)
	{
		return UField::GetMetaData(Key);
	}
	return EntryMetaData.IsValidIndex(NameIndex) ? EntryMetaData[NameIndex].Get(FName(Key)) : FString();
}

void UEnum::SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex)
{
	if (NameIndex == INDEX_NONE)
	{
		UField::SetMetaData(Key, InValue);
	}
	else if (EntryMetaData.IsValidIndex(NameIndex))
	{
		EntryMetaData[NameIndex].Set(FName(Key), FString(InValue));
	}
}

// ---- UFunction ----

FProperty* UFunction::GetReturnProperty() const
{
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = static_cast<FProperty*>(Field);
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	// A function with a borrowed signature has no ChildProperties; its return property is found in
	// the copied list.
	for (FProperty* Property : AllProperties)
	{
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

// Looks at the direct outer alone, unlike the walk in UField, and gives null when that is not a
// class.
UClass* UFunction::GetOwnerClass() const
{
	return Cast<UClass>(GetOuter());
}

// Parameters are compared by position: type, and whether each is an output or return value. Their
// names play no part.
bool UFunction::IsSignatureCompatibleWith(const UFunction* Other) const
{
	if (!Other || AllProperties.size() != Other->AllProperties.size())
	{
		return false;
	}
	for (size_t Index = 0; Index < AllProperties.size(); ++Index)
	{
		const FProperty* A = AllProperties[Index];
		const FProperty* B = Other->AllProperties[Index];
		if (A->GetCppTypeId() != B->GetCppTypeId() || A->HasAnyPropertyFlags(CPF_OutParm | CPF_ReturnParm) != B->HasAnyPropertyFlags(CPF_OutParm | CPF_ReturnParm))
		{
			return false;
		}
	}
	return true;
}

void UFunction::Invoke(UObject* Object, void* Parms) const
{
	// A handler set at run time takes precedence over the native function. With neither, the call
	// does nothing and Parms keeps its contents.
	if (Handler)
	{
		Handler(Object, Parms);
	}
	else if (NativeFunc)
	{
		NativeFunc(Object, Parms);
	}
}

void UFunction::Link()
{
	// Parameters are never inherited from the overridden function.
	UStruct* SavedSuper = SuperStruct;
	// Hiding the parent makes UStruct::Link build lists of this function's parameters alone; it is
	// put back afterwards so the link to the overridden function survives.
	SuperStruct = nullptr;
	// With a borrowed signature, linking would clear the copied lists and find no ChildProperties
	// to refill them from.
	if (ChildProperties || !SharedSignature)
	{
		UStruct::Link();
	}
	SuperStruct = SavedSuper;
}

void UFunction::CopySignatureFrom(const UFunction* Source)
{
	// The properties stay owned by Source, which must outlive their use here. ChildProperties is
	// not copied, or both destructors would delete the same fields.
	SharedSignature = Source;
	PropertyLink = Source->PropertyLink;
	AllProperties = Source->AllProperties;
	ReferenceProperties = Source->ReferenceProperties;
	bHasObjectReferences = Source->bHasObjectReferences;
	PropertiesSize = Source->PropertiesSize;
	MinAlignment = Source->MinAlignment;
	NumParms = Source->NumParms;
	ParmsSize = Source->ParmsSize;
	ReturnValueOffset = Source->ReturnValueOffset;
	// The chain holds just this function, as Link would leave it.
	StructChain = {this};
	StructDepth = 0;
}
