/*
 * Answers story lookups for one world from an array and two maps that LoadStoryData fills
 * together. The array holds the strong references that garbage collection sees; the maps hold weak
 * ones and serve the lookups by id and name. Global variables are not kept here but fetched
 * through the scripts object or UArticyGlobalVariables. Unloading detaches the database from its
 * subsystem so that another can be made, while Shutdown sets a flag that the getters test first.
 */
#include "ArticyDatabase.h"

#include "ArticyDatabaseSubsystem.h"
#include "ArticyRuntimeLog.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "Objects/ArticyObject.h"
#include "Objects/ArticyStoryData.h"
#include "Scripts/ArticyExpressoScripts.h"

UArticyDatabase* UArticyDatabase::Get(const UObject* WorldContext)
{
	UArticyDatabaseSubsystem* Subsystem = UArticyDatabaseSubsystem::FindForContext(WorldContext);
	return Subsystem ? Subsystem->GetOrCreateDatabase() : nullptr;
}

UWorld* UArticyDatabase::GetWorld() const
{
	// The world is reached through the outer, which is the subsystem that made this object. The
	// class default object has no such outer and gets null.
	const UArticyDatabaseSubsystem* Subsystem = Cast<UArticyDatabaseSubsystem>(GetOuter());
	return Subsystem && !bShutDown ? Subsystem->GetWorld() : nullptr;
}

void UArticyDatabase::SetExpressoScriptsClass(TSubclassOf<UArticyExpressoScripts> ScriptsClass)
{
	// Takes effect when the next scripts object is made; one already cached keeps its old class.
	ExpressoScriptsClass = ScriptsClass;
}

UArticyExpressoScripts* UArticyDatabase::GetExpressoInstance() const
{
	if (bShutDown)
	{
		return nullptr;
	}
	if (!CachedExpressoScripts && ExpressoScriptsClass)
	{
		// Made lazily from a const getter, as every reader of the database is const.
		UArticyDatabase* const Self = const_cast<UArticyDatabase*>(this);
		Self->CachedExpressoScripts = NewObject<UArticyExpressoScripts>(Self, ExpressoScriptsClass.Get());
		if (Self->CachedExpressoScripts)
		{
			Self->CachedExpressoScripts->SetOwningDatabase(Self);
		}
	}
	return CachedExpressoScripts;
}

UArticyGlobalVariables* UArticyDatabase::GetGVs() const
{
	if (bShutDown)
	{
		return nullptr;
	}
	// Reads the cached pointer directly, so that asking for variables never creates the scripts
	// object.
	if (CachedExpressoScripts)
	{
		if (UArticyGlobalVariables* Bound = CachedExpressoScripts->GetBoundGlobals())
		{
			return Bound;
		}
	}
	return UArticyGlobalVariables::GetDefault(this);
}

UArticyGlobalVariables* UArticyDatabase::GetRuntimeGVs(UArticyAlternativeGlobalVariables* Asset) const
{
	return bShutDown ? nullptr : UArticyGlobalVariables::GetRuntimeClone(this, Asset);
}

UArticyObject* UArticyDatabase::GetObject(FArticyId Id) const
{
	// A failed Find means the id was never loaded; a stale weak pointer also ends as null.
	const TWeakObjectPtr<UArticyObject>* Found = bShutDown ? nullptr : ObjectsById.Find(Id);
	return Found ? Found->Get() : nullptr;
}

UArticyObject* UArticyDatabase::GetObjectByName(FName TechnicalName, int32 CloneId) const
{
	const TWeakObjectPtr<UArticyObject>* Found = bShutDown || CloneId != 0 ? nullptr : ObjectsByName.Find(TechnicalName);
	return Found ? Found->Get() : nullptr;
}

int32 UArticyDatabase::LoadStoryData(const UArticyStoryData* StoryData)
{
	if (!StoryData || bShutDown)
	{
		return 0;
	}
	int32 Added = 0;
	for (UArticyObject* Object : StoryData->Objects)
	{
		if (!Object)
		{
			continue;
		}
		// The first object with an id wins, so loading the same asset twice adds 0 the second
		// time.
		if (const TWeakObjectPtr<UArticyObject>* Existing = ObjectsById.Find(Object->GetId()))
		{
			const UArticyObject* Earlier = Existing->Get();
			UE_LOG(LogArticyRuntime, Error, TEXT("%s: story object %s (%s) has the id %s of %s; it is left out"), *StoryData->GetPathName(),
				*Object->GetTechnicalName().ToString(), *Object->GetPathName(), *Object->GetId().ToString(),
				Earlier ? *Earlier->GetPathName() : TEXT("an object that is gone"));
			continue;
		}
		LoadedObjects.Add(Object);
		ObjectsById.Add(Object->GetId(), Object);
		// Names may repeat, unlike ids. If ids 1 and 2 are both named Door, both count as added,
		// but the name finds 1 and the other is reachable only by id.
		if (!Object->GetTechnicalName().IsNone() && !ObjectsByName.Contains(Object->GetTechnicalName()))
		{
			ObjectsByName.Add(Object->GetTechnicalName(), Object);
		}
		++Added;
	}
	return Added;
}

void UArticyDatabase::UnloadDatabase()
{
	LoadedObjects.Reset();
	ObjectsById.Reset();
	ObjectsByName.Reset();
	CachedExpressoScripts = nullptr;
	// Must follow the resets only in effect, not in order: the subsystem just drops its pointer if
	// it still refers to this database.
	if (UArticyDatabaseSubsystem* Subsystem = Cast<UArticyDatabaseSubsystem>(GetOuter()))
	{
		Subsystem->ForgetDatabase(this);
	}
}

void UArticyDatabase::Shutdown()
{
	LoadedObjects.Reset();
	ObjectsById.Reset();
	ObjectsByName.Reset();
	CachedExpressoScripts = nullptr;
	// Keeps a caller that still holds this database from making a new scripts object in a world
	// that is ending.
	bShutDown = true;
}
