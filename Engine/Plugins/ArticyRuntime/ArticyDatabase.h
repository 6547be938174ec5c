#pragma once

// UArticyDatabase: the story runtime's database of one world: the story objects loaded from the
// story data assets (by id and by technical name), the compiled scripts object and the way to the
// world's global variables. The runtime makes it on the first request of a world; a game class
// only names its scripts class (SetExpressoScriptsClass) and narrows the getters' types.

#include "CoreTypes.h"
#include "Containers/Map.h"
#include "Objects/ArticyId.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ArticyDatabase.generated.h"

class UArticyAlternativeGlobalVariables;
class UArticyExpressoScripts;
class UArticyGlobalVariables;
class UArticyObject;
class UArticyStoryData;
class UWorld;

UCLASS(BlueprintType)
class UArticyDatabase : public UObject
{
	GENERATED_BODY()

public:
	// The database of WorldContext's world, made when that world has none yet; null without a world.
	static UArticyDatabase* Get(const UObject* WorldContext);

	UWorld* GetWorld() const override;

	void SetExpressoScriptsClass(TSubclassOf<UArticyExpressoScripts> ScriptsClass);
	TSubclassOf<UArticyExpressoScripts> GetExpressoScriptsClass() const { return ExpressoScriptsClass; }
	// The scripts object, made from ExpressoScriptsClass on first use and told it belongs here;
	// null without a scripts class or once the world is gone.
	UArticyExpressoScripts* GetExpressoInstance() const;

	// While a compiled script runs, the global variables bound to it; otherwise the world's
	// running global variables. Null once the world is gone.
	virtual UArticyGlobalVariables* GetGVs() const;
	// The world's runtime copy of the global variables made from Asset.
	virtual UArticyGlobalVariables* GetRuntimeGVs(UArticyAlternativeGlobalVariables* Asset) const;

	UArticyObject* GetObject(FArticyId Id) const;
	template<class T>
	T* GetObject(FArticyId Id) const
	{
		return Cast<T>(GetObject(Id));
	}
	// The loaded object of that technical name; clones other than 0 are not made by this runtime,
	// so another CloneId finds nothing.
	UArticyObject* GetObjectByName(FName TechnicalName, int32 CloneId = 0) const;
	template<class T>
	T* GetObjectByName(FName TechnicalName, int32 CloneId = 0) const
	{
		return Cast<T>(GetObjectByName(TechnicalName, CloneId));
	}
	// Every loaded object of class T (or derived), in load order.
	template<class T>
	TArray<T*> GetObjectsOfClass() const
	{
		TArray<T*> Result;
		for (UArticyObject* Object : LoadedObjects)
		{
			if (T* Typed = Cast<T>(Object))
			{
				Result.Add(Typed);
			}
		}
		return Result;
	}
	int32 NumObjects() const { return LoadedObjects.Num(); }

	// Adds the objects of a story data asset. An id already loaded keeps its first object (the
	// second is refused with an error naming both); returns how many were added.
	int32 LoadStoryData(const UArticyStoryData* StoryData);
	// Forgets every loaded object and the scripts object; the world's next Get makes a fresh
	// database, which loads the story data again.
	void UnloadDatabase();
	// The world is going: from now on every getter answers none.
	void Shutdown();

protected:
	UPROPERTY()
	TSubclassOf<UArticyExpressoScripts> ExpressoScriptsClass;
	UPROPERTY(Transient)
	TObjectPtr<UArticyExpressoScripts> CachedExpressoScripts;

private:
	UPROPERTY(Transient)
	TArray<TObjectPtr<UArticyObject>> LoadedObjects;
	TMap<FArticyId, TWeakObjectPtr<UArticyObject>> ObjectsById;
	TMap<FName, TWeakObjectPtr<UArticyObject>> ObjectsByName;
	bool bShutDown = false;
};
