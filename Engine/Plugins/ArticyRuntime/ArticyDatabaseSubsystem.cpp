/*
 * Creates the story objects of a world on demand and keeps them alive through its reflected
 * pointers. Each GetOrCreate method returns the stored object if there is one; otherwise it
 * resolves the class from the settings, constructs the object with this subsystem as outer and
 * stores it. The database also loads the configured story data at that point. Deinitialize shuts
 * the database down before releasing everything.
 */
#include "ArticyDatabaseSubsystem.h"

#include "ArticyDatabase.h"
#include "ArticyRuntimeLog.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GlobalVariables/ArticyAlternativeGlobalVariables.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "Objects/ArticyStoryData.h"

DEFINE_LOG_CATEGORY(LogArticyRuntime);

namespace
{
const UArticyDatabaseSubsystem& Settings()
{
	return *GetDefault<UArticyDatabaseSubsystem>();
}

// The configured class when it is a BaseClass, else BaseClass itself (with an error for a bad setting).
UClass* ResolveSettingClass(const FSoftClassPath& Path, UClass* BaseClass, const TCHAR* SettingName)
{
	// An empty setting is a normal choice of the base class, so it logs nothing.
	if (Path.IsNull())
	{
		return BaseClass;
	}
	UClass* Class = Path.TryLoadClassOf(BaseClass);
	if (!Class)
	{
		UE_LOG(LogArticyRuntime, Error, TEXT("%s \"%s\" is not a %s class; %s is used"), SettingName, *Path.ToString(), *BaseClass->GetName(),
			*BaseClass->GetName());
		return BaseClass;
	}
	return Class;
}
}

UArticyDatabaseSubsystem* UArticyDatabaseSubsystem::FindForContext(const UObject* WorldContext)
{
	// GEngine can be null early in startup. A null World passes through GetSubsystem and comes
	// back as null.
	UWorld* World = GEngine && WorldContext ? GEngine->GetWorldFromContextObject(WorldContext, EGetWorldErrorMode::LogAndReturnNull) : nullptr;
	return UWorld::GetSubsystem<UArticyDatabaseSubsystem>(World);
}

UArticyDatabase* UArticyDatabaseSubsystem::GetOrCreateDatabase()
{
	if (!Database)
	{
		UClass* Class = ResolveSettingClass(Settings().DatabaseClass, UArticyDatabase::StaticClass(), TEXT("DatabaseClass"));
		// Stored before the story data loads, so a request arriving meanwhile gets this database
		// and not a second one. The unique name matters after an unload: the old object may still
		// await collection under the same outer, and reusing its name would collide.
		Database = NewObject<UArticyDatabase>(this, Class, MakeUniqueObjectName(this, Class, TEXT("ArticyDatabase")));
		for (const FSoftObjectPath& Path : Settings().StoryData)
		{
			if (const UArticyStoryData* Data = LoadObject<UArticyStoryData>(nullptr, *Path.ToString()))
			{
				Database->LoadStoryData(Data);
			}
			else
			{
				// A missing asset costs only its own objects; the loop goes on with the rest.
				UE_LOG(LogArticyRuntime, Error, TEXT("Story data \"%s\" could not be loaded"), *Path.ToString());
			}
		}
		UE_LOG(LogArticyRuntime, Log, TEXT("Story database created for %s"), GetWorld() ? *GetWorld()->GetName() : TEXT("(no world)"));
	}
	return Database;
}

void UArticyDatabaseSubsystem::ForgetDatabase(UArticyDatabase* Unloaded)
{
	// A database that was already replaced must not clear its successor.
	if (Database == Unloaded)
	{
		Database = nullptr;
	}
}

UArticyGlobalVariables* UArticyDatabaseSubsystem::MakeGlobalVariables(FName Name)
{
	UClass* Class = ResolveSettingClass(Settings().GlobalVariablesClass, UArticyGlobalVariables::StaticClass(), TEXT("GlobalVariablesClass"));
	return NewObject<UArticyGlobalVariables>(this, Class, MakeUniqueObjectName(this, Class, Name));
}

UArticyGlobalVariables* UArticyDatabaseSubsystem::GetOrCreateGlobalVariables()
{
	if (!GlobalVariables)
	{
		GlobalVariables = MakeGlobalVariables(TEXT("ArticyGlobalVariables"));
	}
	return GlobalVariables;
}

void UArticyDatabaseSubsystem::UnloadGlobalVariables()
{
	GlobalVariables = nullptr;
}

UArticyGlobalVariables* UArticyDatabaseSubsystem::GetOrCreateRuntimeGlobalVariables(UArticyAlternativeGlobalVariables* Asset)
{
	if (!Asset)
	{
		return nullptr;
	}
	// The index in one array is the index in the other: an asset found at 1 has its copy at
	// RuntimeCopies[1]. Both arrays must therefore grow and empty together.
	const int32 Index = RuntimeCopySources.IndexOfByKey(Asset);
	if (Index != INDEX_NONE)
	{
		return RuntimeCopies[Index];
	}
	UArticyGlobalVariables* Copy = MakeGlobalVariables(FName(*FString::Printf(TEXT("ArticyGlobalVariables_%s"), *Asset->GetName())));
	// Values are applied before the copy is registered, and only once, so later requests return it
	// with whatever the game has changed since.
	Copy->ApplyAlternativeValues(*Asset);
	RuntimeCopySources.Add(Asset);
	RuntimeCopies.Add(Copy);
	return Copy;
}

void UArticyDatabaseSubsystem::Deinitialize()
{
	// Comes first because callers may still hold the database; after this its getters return null
	// instead of reaching into a world being torn down.
	if (Database)
	{
		Database->Shutdown();
	}
	Database = nullptr;
	GlobalVariables = nullptr;
	RuntimeCopySources.Reset();
	RuntimeCopies.Reset();
	Super::Deinitialize();
}
