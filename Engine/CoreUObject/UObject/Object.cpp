/*
 * Implements the behaviour every reflected object shares, working almost entirely from the
 * object's class, its outer and its flags. Paths, containment and world lookups walk the outer
 * chain upward, so they rely on that chain ending in null; Rename refuses moves that would close
 * it into a loop. Type checks and function lookup are handed to the class. Destruction and
 * post-load run through Conditional wrappers, whose flags make sure a hook isn't entered twice.
 * Serialize does nothing until a hook is installed.
 */
#include "UObject/Object.h"

#include "Logging/LogMacros.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLogCategories.h"
#include "UObject/ObjectConstruction.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectHash.h"

namespace ObjectPrivate
{
FObjectSerializeHook GSerializeHook = nullptr;
}

// There is one slot for the whole process: a second call replaces the earlier hook, and null turns
// serialisation through UObject::Serialize off again.
void SetObjectSerializeHook(FObjectSerializeHook Hook)
{
	ObjectPrivate::GSerializeHook = Hook;
}

UObject::UObject()
{
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
	(void)ObjectInitializer;
}

UObject::~UObject()
{
}

// ---- Names and outers ----

FString UObject::GetName() const
{
	return GetFName().ToString();
}

FString UObject::GetPathName(const UObject* StopOuter) const
{
	// Asking for a path relative to the object itself leaves nothing to name, so the text is
	// "None" rather than an empty string.
	if (this == StopOuter)
	{
		return FString(TEXT("None"));
	}
	FString Result;
	UObject* Outer = GetOuter();
	// The recursion writes the outer's path first and stops below StopOuter, which isn't part of
	// the result. For "/Game/Map.Map:Level.Actor_0", Level gets ':' because its outer Map sits
	// directly in the package; Actor_0 gets '.' because Level does not.
	if (Outer && Outer != StopOuter)
	{
		Result = Outer->GetPathName(StopOuter);
		// A subobject of a top-level asset is separated with ':'.
		const bool bSubobjectDelimiter = !Outer->IsA(UPackage::StaticClass()) && Outer->GetOuter() && Outer->GetOuter()->IsA(UPackage::StaticClass());
		Result += bSubobjectDelimiter ? TEXT(":") : TEXT(".");
	}
	GetFName().AppendString(Result);
	return Result;
}

FString UObject::GetFullName(const UObject* StopOuter) const
{
	// The class can be null while the class objects themselves are being made, so a log line from
	// that stage prints "None" as the class name.
	return (GetClass() ? GetClass()->GetName() : FString(TEXT("None"))) + TEXT(" ") + GetPathName(StopOuter);
}

UObject* UObject::GetTypedOuter(UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	// The top of the chain need not be a package; an object without one gives null here, so
	// callers have to check.
	return Top->IsA(UPackage::StaticClass()) ? const_cast<UPackage*>(static_cast<const UPackage*>(Top)) : nullptr;
}

UObject* UObject::GetOutermostObject() const
{
	const UObject* Current = this;
	while (Current->GetOuter() && !Current->GetOuter()->IsA(UPackage::StaticClass()))
	{
		Current = Current->GetOuter();
	}
	return const_cast<UObject*>(Current);
}

// The walk starts at the outer, so an object is not inside itself, and a null SomeOuter gives
// false.
bool UObject::IsIn(const UObject* SomeOuter) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

UWorld* UObject::GetWorld() const
{
	// A class default object belongs to no world, whatever its outers are. For other objects the
	// question climbs until an override answers it or the outers run out.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	UObject* Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

bool UObject::Rename(const TCHAR* InName, UObject* NewOuter, uint32 Flags)
{
	UObject* TargetOuter = NewOuter ? NewOuter : GetOuter();
	FName NewName = InName ? FName(InName) : GetFName();
	// Moving without asking for a name may pick a fresh one when the old name is taken in the new
	// outer. An explicitly given name is never altered this way: a clash makes the rename fail
	// below.
	if (!InName && NewOuter)
	{
		if (StaticFindObjectFastInternal(nullptr, TargetOuter, NewName) && TargetOuter != GetOuter())
		{
			NewName = MakeUniqueObjectName(TargetOuter, GetClass());
		}
	}
	if (NewName.IsNone())
	{
		NewName = MakeUniqueObjectName(TargetOuter, GetClass());
	}
	UObject* Existing = StaticFindObjectFastInternal(nullptr, TargetOuter, NewName);
	// Finding this object itself is no clash, so renaming to the current name in the current outer
	// succeeds.
	if (Existing && Existing != this)
	{
		UE_LOG(LogObj, Warning, TEXT("Rename of %s to %s failed: the name is taken"), *GetPathName(), *NewName.ToString());
		return false;
	}
	// Without this check the outer chain could become a loop, and walks such as GetOutermost and
	// IsIn would never end.
	if (TargetOuter && (TargetOuter == this || TargetOuter->IsIn(this)))
	{
		UE_LOG(LogObj, Warning, TEXT("Rename of %s failed: an object cannot be inside itself"), *GetPathName());
		return false;
	}
	// Tested after all the checks, so a trial run gives the same answer as a real one but changes
	// nothing.
	if (Flags & REN_Test)
	{
		return true;
	}
	LowLevelRename(NewName, NewOuter);
	return true;
}

// ---- Type checks ----

bool UObject::IsA(const UClass* SomeBase) const
{
	const UClass* Class = GetClass();
	return Class && Class->IsChildOf(SomeBase);
}

bool UObject::ImplementsInterface(const UClass* InterfaceClass) const
{
	return GetClass() && GetClass()->ImplementsInterface(InterfaceClass);
}

void* UObject::GetInterfaceAddress(UClass* InterfaceClass)
{
	const FImplementedInterface* Interface = GetClass() ? GetClass()->FindInterface(InterfaceClass) : nullptr;
	// CastToInterface is empty when the class has no native I-class base to point at, so
	// implementing the interface does not guarantee an address.
	return Interface && Interface->CastToInterface ? Interface->CastToInterface(this) : nullptr;
}

const void* UObject::GetInterfaceAddress(UClass* InterfaceClass) const
{
	return const_cast<UObject*>(this)->GetInterfaceAddress(InterfaceClass);
}

// ---- Lifetime ----

void UObject::MarkAsGarbage()
{
	if (IsRooted())
	{
		UE_LOG(LogObj, Warning, TEXT("%s is rooted; marking it as garbage does not free it while it stays rooted"), *GetFullName());
	}
	// Both flags are set and cleared as a pair, though IsGarbage reads only Garbage.
	SetInternalFlags(EInternalObjectFlags::Garbage | EInternalObjectFlags::PendingKill);
}

void UObject::ClearGarbage()
{
	ClearInternalFlags(EInternalObjectFlags::Garbage | EInternalObjectFlags::PendingKill);
}

bool UObject::IsUnreachable() const
{
	return HasAnyInternalFlags(EInternalObjectFlags::Unreachable);
}

bool UObject::IsTemplate(EObjectFlags TemplateTypes) const
{
	// Begins with the object itself and goes on through its outers, so a subobject of a class
	// default object counts as a template even without the flag.
	for (const UObject* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

void UObject::AddToRoot()
{
	SetInternalFlags(EInternalObjectFlags::RootSet);
}

void UObject::RemoveFromRoot()
{
	ClearInternalFlags(EInternalObjectFlags::RootSet);
}

bool UObject::IsRooted() const
{
	return HasAnyInternalFlags(EInternalObjectFlags::RootSet);
}

void UObject::PostInitProperties()
{
}

void UObject::PostLoad()
{
}

void UObject::PostDuplicate(bool bDuplicateForPIE)
{
	(void)bDuplicateForPIE;
}

void UObject::BeginDestroy()
{
}

bool UObject::IsReadyForFinishDestroy()
{
	return true;
}

void UObject::FinishDestroy()
{
}

bool UObject::ConditionalBeginDestroy()
{
	if (HasAnyFlags(RF_BeginDestroyed))
	{
		return false;
	}
	// Set before the virtual call, so a BeginDestroy that leads back here returns false instead of
	// running twice.
	SetFlags(RF_BeginDestroyed);
	BeginDestroy();
	return true;
}

bool UObject::ConditionalFinishDestroy()
{
	// Enforces the order: finishing needs an earlier begin, and happens once.
	// IsReadyForFinishDestroy is not asked here; that is up to the caller.
	if (!HasAnyFlags(RF_BeginDestroyed) || HasAnyFlags(RF_FinishDestroyed))
	{
		return false;
	}
	SetFlags(RF_FinishDestroyed);
	FinishDestroy();
	return true;
}

void UObject::ConditionalPostLoad()
{
	if (HasAnyFlags(RF_NeedPostLoad))
	{
		// Cleared first so that a PostLoad that reaches this object again does not start a second
		// one.
		ClearFlags(RF_NeedPostLoad);
		PostLoad();
	}
}

void UObject::Serialize(FArchive& Ar)
{
	if (ObjectPrivate::GSerializeHook)
	{
		ObjectPrivate::GSerializeHook(this, Ar);
	}
}

void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	(void)InThis;
	(void)Collector;
}

// ---- Defaults and subobjects ----

UObject* UObject::GetArchetype() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		UClass* Parent = GetClass()->GetSuperClass();
		return Parent ? Parent->GetDefaultObject() : nullptr;
	}
	// Recurses through the outer: for a subobject of an ordinary instance, the outer's archetype
	// is its class default object, and the subobject of the same name there is the answer. If that
	// has no such name, for instance when only a child class adds the subobject, the class default
	// below is used.
	if (HasAnyFlags(RF_DefaultSubObject) && GetOuter())
	{
		if (UObject* OuterArchetype = GetOuter()->GetArchetype())
		{
			if (UObject* Counterpart = StaticFindObjectFastInternal(nullptr, OuterArchetype, GetFName()))
			{
				return Counterpart;
			}
		}
	}
	return GetClass()->GetDefaultObject();
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient)
{
	FObjectInitializer* Current = FObjectConstruction::GetCurrent();
	// Only the innermost construction counts. While a nested object is being constructed, Current
	// belongs to that one, and a call on the outer object is refused.
	if (!Current || Current->GetObj() != this)
	{
		UE_LOG(LogObj, Error, TEXT("CreateDefaultSubobject(%s) can only be used inside the constructor of %s"), *SubobjectFName.ToString(), *GetName());
		return nullptr;
	}
	return Current->CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired, bIsTransient);
}

void UObject::GetDefaultSubobjects(TArray<UObject*>& OutDefaultSubobjects) const
{
	GetObjectsWithOuter(this, OutDefaultSubobjects, false);
	// Runs backwards because RemoveAt shifts the later entries down; going forwards would skip the
	// one after each removal.
	for (int32 Index = OutDefaultSubobjects.Num() - 1; Index >= 0; --Index)
	{
		if (!OutDefaultSubobjects[Index]->HasAnyFlags(RF_DefaultSubObject))
		{
			OutDefaultSubobjects.RemoveAt(Index);
		}
	}
}

UObject* UObject::GetDefaultSubobjectByName(FName ToFind) const
{
	UObject* Found = StaticFindObjectFastInternal(nullptr, this, ToFind);
	return Found && Found->HasAnyFlags(RF_DefaultSubObject) ? Found : nullptr;
}

// ---- Functions ----

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass() ? GetClass()->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	if (!Function)
	{
		UE_LOG(LogScript, Fatal, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	}
	return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	if (!Function)
	{
		return;
	}
	// Events on an object that is unreachable or finished are dropped silently, and Parms is left
	// as it was. An object that has only begun destruction still runs them.
	if (IsUnreachable() || HasAnyFlags(RF_FinishDestroyed))
	{
		return;
	}
	Function->Invoke(this, Parms);
}
