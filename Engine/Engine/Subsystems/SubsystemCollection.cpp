/*
 * Creates, finds and ends the subsystems that belong to one outer object. Initialize walks the
 * concrete classes derived from BaseType and passes each to AddAndInitializeSubsystem, which a
 * subsystem can also reach through InitializeDependency to have another made first. The map
 * answers exact class lookups and stops duplicates, while the array keeps the order in which
 * initialisation finished.
 */
#include "Subsystems/SubsystemCollection.h"

#include "Logging/LogMacros.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

DEFINE_LOG_CATEGORY_STATIC(LogSubsystemCollection, Log, All);

FSubsystemCollectionBase::FSubsystemCollectionBase(UClass* InBaseType)
	: BaseType(InBaseType)
{
}

FSubsystemCollectionBase::~FSubsystemCollectionBase()
{
	// The owner normally ends its subsystems itself; an owner torn down without doing so still lets go of them.
	SubsystemMap.Empty();
	// The subsystems' Deinitialize is not called on this path.
	SubsystemArray.Empty();
	Outer = nullptr;
}

void FSubsystemCollectionBase::Initialize(UObject* NewOuter)
{
	if (Outer)
	{
		UE_LOG(LogSubsystemCollection, Warning, TEXT("Subsystems of %s are already initialised"), *Outer->GetName());
		return;
	}
	if (!NewOuter || !BaseType)
	{
		return;
	}
	Outer = NewOuter;
	// Opens InitializeDependency for the length of the loop below.
	bPopulating = true;
	TArray<UClass*> SubsystemClasses;
	GetDerivedClasses(BaseType, SubsystemClasses, true);
	for (UClass* SubsystemClass : SubsystemClasses)
	{
		// A class already made as a dependency is found in the map and not made twice.
		AddAndInitializeSubsystem(SubsystemClass);
	}
	bPopulating = false;
}

void FSubsystemCollectionBase::Deinitialize()
{
	// Reverse creation order: dependencies were made first, so they end last.
	for (int32 Index = SubsystemArray.Num() - 1; Index >= 0; --Index)
	{
		USubsystem* Subsystem = SubsystemArray[Index];
		if (Subsystem)
		{
			Subsystem->Deinitialize();
			Subsystem->InternalOwningSubsystem = nullptr;
		}
	}
	SubsystemMap.Empty();
	SubsystemArray.Empty();
	// A null Outer marks the collection as not initialised, so Initialize can run again.
	Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::InitializeDependency(TSubclassOf<USubsystem> SubsystemClass)
{
	UClass* Class = SubsystemClass.Get();
	if (!Class || !bPopulating)
	{
		UE_LOG(LogSubsystemCollection, Warning, TEXT("InitializeDependency is only for use inside a subsystem's Initialize"));
		// Outside population nothing is created, but a subsystem that already exists is still
		// returned.
		return Class ? GetSubsystemInternal(Class) : nullptr;
	}
	return AddAndInitializeSubsystem(Class);
}

USubsystem* FSubsystemCollectionBase::AddAndInitializeSubsystem(UClass* SubsystemClass)
{
	if (USubsystem* const* Existing = SubsystemMap.Find(SubsystemClass))
	{
		return *Existing;
	}
	if (!SubsystemClass->IsChildOf(BaseType) || SubsystemClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	const USubsystem* Default = SubsystemClass->GetDefaultObject<USubsystem>();
	if (!Default || !Default->ShouldCreateSubsystem(Outer))
	{
		return nullptr;
	}
	USubsystem* Subsystem = NewObject<USubsystem>(Outer, SubsystemClass);
	if (!Subsystem)
	{
		return nullptr;
	}
	// Entered in the map before Initialize runs: if A asks for B and B asks for A, B gets the
	// existing A, still in the middle of its Initialize, instead of an endless recursion.
	SubsystemMap.Add(SubsystemClass, Subsystem);
	Subsystem->InternalOwningSubsystem = this;
	Subsystem->Initialize(*this);
	// Listed once initialised, so dependencies made inside Initialize come first (and end last).
	SubsystemArray.Add(Subsystem);
	return Subsystem;
}

USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(UClass* SubsystemClass) const
{
	if (!SubsystemClass)
	{
		return nullptr;
	}
	if (USubsystem* const* Found = SubsystemMap.Find(SubsystemClass))
	{
		return *Found;
	}
	// No exact match, so a base class finds the first listed subsystem derived from it.
	for (USubsystem* Subsystem : SubsystemArray)
	{
		if (Subsystem && Subsystem->GetClass()->IsChildOf(SubsystemClass))
		{
			return Subsystem;
		}
	}
	return nullptr;
}

void FSubsystemCollectionBase::GetSubsystemArrayInternal(UClass* SubsystemClass, TArray<USubsystem*>& OutSubsystems) const
{
	// Emptied first, so a null class gives an empty result and not the caller's old entries.
	OutSubsystems.Reset();
	if (!SubsystemClass)
	{
		return;
	}
	for (USubsystem* Subsystem : SubsystemArray)
	{
		if (Subsystem && Subsystem->GetClass()->IsChildOf(SubsystemClass))
		{
			OutSubsystems.Add(Subsystem);
		}
	}
}
