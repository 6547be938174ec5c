#pragma once

// The subsystems of one owner: Initialize makes one of every concrete subclass of the base type
// whose default object agrees (ShouldCreateSubsystem), Deinitialize ends them in reverse order.
// The subsystems are outered to the owner, which keeps them alive.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Subsystems/Subsystem.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"

#include <type_traits>

class FSubsystemCollectionBase
{
public:
	virtual ~FSubsystemCollectionBase();

	FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
	FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;

	void Initialize(UObject* NewOuter);
	void Deinitialize();
	bool IsInitialized() const { return Outer != nullptr; }
	UObject* GetOuter() const { return Outer; }

	// Makes (once) the subsystem of SubsystemClass; for use inside another subsystem's Initialize.
	USubsystem* InitializeDependency(TSubclassOf<USubsystem> SubsystemClass);
	template<class TSubsystemClass>
	TSubsystemClass* InitializeDependency()
	{
		return static_cast<TSubsystemClass*>(InitializeDependency(TSubsystemClass::StaticClass()));
	}

	// The subsystem of exactly this class, else the first one of a subclass; null when none.
	USubsystem* GetSubsystemInternal(UClass* SubsystemClass) const;
	// Every subsystem of this class or a subclass, in creation order.
	void GetSubsystemArrayInternal(UClass* SubsystemClass, TArray<USubsystem*>& OutSubsystems) const;
	const TArray<USubsystem*>& GetAllSubsystems() const { return SubsystemArray; }

protected:
	explicit FSubsystemCollectionBase(UClass* InBaseType);

private:
	USubsystem* AddAndInitializeSubsystem(UClass* SubsystemClass);

	UClass* BaseType = nullptr;
	UObject* Outer = nullptr;
	bool bPopulating = false;
	TMap<UClass*, USubsystem*> SubsystemMap;
	TArray<USubsystem*> SubsystemArray;
};

template<class TBaseType>
class FSubsystemCollection : public FSubsystemCollectionBase
{
public:
	FSubsystemCollection()
		: FSubsystemCollectionBase(TBaseType::StaticClass())
	{
	}

	template<class TSubsystemClass>
	TSubsystemClass* GetSubsystem(const TSubclassOf<TSubsystemClass>& SubsystemClass) const
	{
		static_assert(std::is_base_of_v<TBaseType, TSubsystemClass>, "the subsystem class must derive from the collection's base type");
		return static_cast<TSubsystemClass*>(GetSubsystemInternal(SubsystemClass.Get()));
	}

	template<class TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return GetSubsystem<TSubsystemClass>(TSubsystemClass::StaticClass());
	}

	template<class TSubsystemClass>
	TArray<TSubsystemClass*> GetSubsystemArray(const TSubclassOf<TSubsystemClass>& SubsystemClass) const
	{
		TArray<USubsystem*> Found;
		GetSubsystemArrayInternal(SubsystemClass.Get(), Found);
		TArray<TSubsystemClass*> Result;
		Result.Reserve(Found.Num());
		for (USubsystem* Subsystem : Found)
		{
			Result.Add(static_cast<TSubsystemClass*>(Subsystem));
		}
		return Result;
	}
};

// The engine's name for a collection whose owner is an object.
template<class TBaseType>
using FObjectSubsystemCollection = FSubsystemCollection<TBaseType>;
