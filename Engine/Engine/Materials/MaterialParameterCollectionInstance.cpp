/*
 * Keeps one set of parameter values per pair of world and collection, found through a shared
 * registry. GetForWorld finds or creates the instance; setters then store values in its maps, and
 * getters prefer those over the collection's defaults. Each set or get first checks the name
 * against the collection, so the asset decides which parameters exist.
 */
#include "Materials/MaterialParameterCollectionInstance.h"

#include "Engine/World.h"
#include "Materials/MaterialParameterCollection.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <mutex>

namespace MaterialParameterCollectionInstancePrivate
{
// Weak pointers let the registry find an instance without keeping it, its world or its collection
// alive.
struct FRegistryEntry
{
	TWeakObjectPtr<UWorld> World;
	TWeakObjectPtr<UMaterialParameterCollection> Collection;
	TWeakObjectPtr<UMaterialParameterCollectionInstance> Instance;
};

// Instances live inside their world, so they go with it; entries of dead worlds are dropped on
// the next lookup.
TArray<FRegistryEntry>& GetRegistry()
{
	static TArray<FRegistryEntry> Registry;
	return Registry;
}
}

UMaterialParameterCollectionInstance::UMaterialParameterCollectionInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMaterialParameterCollectionInstance* UMaterialParameterCollectionInstance::GetForWorld(UWorld* World, const UMaterialParameterCollection* Collection)
{
	using namespace MaterialParameterCollectionInstancePrivate;
	if (!World || !Collection)
	{
		return nullptr;
	}
	TArray<FRegistryEntry>& Registry = GetRegistry();
	// Purged before the search, so the loop below compares live objects only.
	Registry.RemoveAll([](const FRegistryEntry& Entry) { return !Entry.World.IsValid() || !Entry.Collection.IsValid() || !Entry.Instance.IsValid(); });
	for (const FRegistryEntry& Entry : Registry)
	{
		if (Entry.World.Get() == World && Entry.Collection.Get() == Collection)
		{
			return Entry.Instance.Get();
		}
	}
	// The world is the outer, and the collection's name is the base for an object name unique
	// inside it.
	UMaterialParameterCollectionInstance* Instance = NewObject<UMaterialParameterCollectionInstance>(World, MakeUniqueObjectName(World, StaticClass(), Collection->GetFName()));
	if (!Instance)
	{
		return nullptr;
	}
	// The cast fits the field's non-const type; this code calls only const lookups on the
	// collection.
	Instance->Collection = const_cast<UMaterialParameterCollection*>(Collection);
	FRegistryEntry& Entry = Registry.AddDefaulted_GetRef();
	Entry.World = World;
	Entry.Collection = const_cast<UMaterialParameterCollection*>(Collection);
	Entry.Instance = Instance;
	return Instance;
}

bool UMaterialParameterCollectionInstance::SetScalarParameterValue(FName ParameterName, float ParameterValue)
{
	if (!Collection || !Collection->GetScalarParameterByName(ParameterName))
	{
		return false;
	}
	// Add overwrites an earlier value of the same name, so the last set wins.
	ScalarParameterValues.Add(ParameterName, ParameterValue);
	return true;
}

bool UMaterialParameterCollectionInstance::SetVectorParameterValue(FName ParameterName, const FLinearColor& ParameterValue)
{
	if (!Collection || !Collection->GetVectorParameterByName(ParameterName))
	{
		return false;
	}
	VectorParameterValues.Add(ParameterName, ParameterValue);
	return true;
}

bool UMaterialParameterCollectionInstance::GetScalarParameterValue(FName ParameterName, float& OutParameterValue) const
{
	const FCollectionScalarParameter* Parameter = Collection ? Collection->GetScalarParameterByName(ParameterName) : nullptr;
	if (!Parameter)
	{
		return false;
	}
	const float* Value = ScalarParameterValues.Find(ParameterName);
	// With a default of 1, a world that set 0.25 reads 0.25; one that set nothing reads 1, and
	// follows later changes to the default.
	OutParameterValue = Value ? *Value : Parameter->DefaultValue;
	return true;
}

bool UMaterialParameterCollectionInstance::GetVectorParameterValue(FName ParameterName, FLinearColor& OutParameterValue) const
{
	const FCollectionVectorParameter* Parameter = Collection ? Collection->GetVectorParameterByName(ParameterName) : nullptr;
	if (!Parameter)
	{
		return false;
	}
	const FLinearColor* Value = VectorParameterValues.Find(ParameterName);
	OutParameterValue = Value ? *Value : Parameter->DefaultValue;
	return true;
}

void UMaterialParameterCollectionInstance::ResetToDefaults()
{
	// Only the overrides go; Collection and the registry entry stay, so GetForWorld can still find
	// this instance.
	ScalarParameterValues.Reset();
	VectorParameterValues.Reset();
}
