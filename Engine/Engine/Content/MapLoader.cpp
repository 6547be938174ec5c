/*
 * Turns a map document into actors in a world, in two stages joined by FMapData. ReadMap parses
 * and checks the document without touching a world, and BuildMap then fills a world whose actors
 * are not initialised yet. Both stages collect problems in FMapData's Errors and carry on, so a
 * bad entry costs that actor or setting rather than the map. BuildMap goes over the actors three
 * times: spawn, then properties and construction, then attachment. Each pass relies on the one
 * before having run for the whole list. LoadMapIntoWorld runs both stages and logs the outcome.
 */
#include "Content/MapLoader.h"

#include "AssetRegistry/IAssetRegistry.h"
#include "Components/SceneComponent.h"
#include "Content/ContentLoader.h"
#include "Content/ContentPropertyWriter.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "Math/Transform.h"
#include "Misc/PackageName.h"
#include "UObject/Class.h"

namespace MapLoaderPrivate
{
// Compared without regard to case by both DoesMapExist and ReadMap, so "map" is accepted too.
const TCHAR* const MapType = TEXT("Map");

// The fields an actor entry may have.
const TArray<FString>& ActorKeys()
{
	// Built on the first call and shared afterwards. ReadMap looks its fields up by name
	// separately, so a field it reads but that is not listed here would still be reported as
	// ignored.
	static const TArray<FString> Keys = {TEXT("Class"), TEXT("Name"), TEXT("Location"), TEXT("Rotation"), TEXT("Scale"), TEXT("AttachTo"), TEXT("AttachComponent"),
		TEXT("AttachSocket"), TEXT("Properties"), TEXT("Components")};
	return Keys;
}

// Ignores case, so "location" raises no warning. An unknown key does not cost the actor: ReadMap
// warns and goes on with the entry.
bool IsKnownKey(const FString& Key)
{
	for (const FString& Known : ActorKeys())
	{
		if (Known.Equals(Key, ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	return false;
}

// Refuses characters that separate or quote parts of object paths, such as the '.' in "Door.Left".
// "None" is refused because FName treats it as NAME_None, which the rest of this code reads as "no
// name given".
bool IsValidActorName(const FString& Name)
{
	for (int32 Index = 0; Index < Name.Len(); ++Index)
	{
		const TCHAR Character = Name[Index];
		if (Character == '.' || Character == ':' || Character == '/' || Character == ' ' || Character == '"' || Character == '\'')
		{
			return false;
		}
	}
	return !Name.IsEmpty() && !Name.Equals(TEXT("None"), ESearchCase::IgnoreCase);
}

// Names an entry in error messages: entry 3 called Door gives "Actors[3] (Door)", an unnamed one
// "Actors[3]". Index must be the position in the document, which is why callers working on
// FMapData pass EntryIndex.
FString ActorPath(int32 Index, const FString& Name)
{
	return Name.IsEmpty() ? FString::Printf(TEXT("Actors[%d]"), Index) : FString::Printf(TEXT("Actors[%d] (%s)"), Index, *Name);
}

// The map's world settings: a replacement of the map's class, or the world's own.
AWorldSettings* PrepareWorldSettings(UWorld* World, const FMapData& MapData, FContentLoadContext& Context)
{
	// The second false lets the call return null instead of asserting, so Current can be null from
	// here on. The class test below is for the exact class: settings of a subclass of the
	// requested class are still replaced.
	AWorldSettings* Current = World->GetWorldSettings(false, false);
	if (!MapData.WorldSettingsClass || (Current && Current->GetClass() == MapData.WorldSettingsClass))
	{
		return Current;
	}
	ULevel* Level = World->PersistentLevel;
	// Taken before the rename below, since the replacement must be spawned under this name and a
	// failed spawn has to give it back.
	const FName SettingsName = Current ? Current->GetFName() : FName(TEXT("WorldSettings"));
	if (Current)
	{
		// The replacement takes the usual name; the world's default one goes.
		Current->Rename(*MakeUniqueObjectName(Current->GetOuter(), Current->GetClass(), FName(TEXT("WorldSettings_Replaced"))).ToString(), nullptr, REN_DontCreateRedirectors);
	}
	FActorSpawnParameters Params;
	Params.Name = SettingsName;
	Params.OverrideLevel = Level;
	Params.bNoFail = true;
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	AWorldSettings* Replacement = Cast<AWorldSettings>(World->SpawnActor(MapData.WorldSettingsClass, static_cast<const FTransform*>(nullptr), Params));
	if (!Replacement)
	{
		Context.AddError(TEXT("WorldSettings.Class"), FString::Printf(TEXT("%s could not be spawned; the default world settings are kept"), *MapData.WorldSettingsClass->GetName()));
		if (Current)
		{
			// The name was moved away before the spawn, so it is restored here to leave the kept
			// settings as they were found.
			Current->Rename(*SettingsName.ToString(), nullptr, REN_DontCreateRedirectors);
		}
		return Current;
	}
	// The level is pointed at the replacement before the old settings are destroyed, so it does
	// not refer to a destroyed actor in between.
	Level->SetWorldSettings(Replacement);
	if (Current)
	{
		World->DestroyActor(Current);
		Level->RemovePendingKillActors();
	}
	// The world settings come first among a level's actors.
	Level->Actors.Remove(Replacement);
	// Spawning already put the replacement in the list, hence the removal first; inserting alone
	// would list it twice.
	Level->Actors.Insert(Replacement, 0);
	return Replacement;
}

// Component values by component name; those of components that only exist once construction ran
// (added by a blueprint) are left for the second pass.
void ApplyComponentProperties(AActor* Actor, const FContentValue& Components, const FString& Path, FContentPropertyWriter& Writer, FContentLoadContext& Context,
	bool bReportMissing, TArray<FString>& InOutApplied)
{
	// Runs twice per actor, before and after construction, with the same InOutApplied list. With
	// values for Mesh, made by the class constructor, and Lamp, added by a blueprint, the first
	// call writes Mesh and silently passes over Lamp. The second skips Mesh, so what construction
	// did to it is not overwritten, and writes Lamp. A name still not found then is reported,
	// because bReportMissing is true. The loop does nothing when Components is not an object.
	for (int32 Index = 0; Components.IsObject() && Index < Components.Num(); ++Index)
	{
		const FString& ComponentName = Components.GetKey(Index);
		if (InOutApplied.Contains(ComponentName))
		{
			continue;
		}
		UActorComponent* Component = Actor->FindComponentByName(FName(*ComponentName));
		// Falls back to default subobjects, so a subobject that is not a component of the actor
		// can be given values too.
		UObject* Target = Component ? static_cast<UObject*>(Component) : Actor->GetDefaultSubobjectByName(FName(*ComponentName));
		if (!Target)
		{
			if (bReportMissing)
			{
				Context.AddError(FString::Printf(TEXT("%s.Components.%s"), *Path, *ComponentName), FString::Printf(TEXT("%s has no component of that name"), *Actor->GetClass()->GetName()));
			}
			continue;
		}
		Writer.ApplyToObject(Target, Components[Index], FString::Printf(TEXT("%s.Components.%s"), *Path, *ComponentName));
		InOutApplied.Add(ComponentName);
	}
}
}

// ---- Paths ----

FString FMapLoader::ResolveMapPath(const FString& MapPath)
{
	// Accepts a package path, an object path or a bare map name, and returns the package name, or
	// an empty string when there is no match. Callers test for that empty string.
	FString Path = MapPath.TrimStartAndEnd();
	int32 Options = INDEX_NONE;
	if (Path.FindChar('?', Options))
	{
		// Drops travel options: "/Game/Maps/Arena?listen" becomes "/Game/Maps/Arena".
		Path = Path.Left(Options);
	}
	if (Path.IsEmpty())
	{
		return FString();
	}
	if (Path.StartsWith(TEXT("/")))
	{
		// Reduces an object path such as "/Game/Maps/Arena.Arena" to "/Game/Maps/Arena". An
		// existing package need not be a map; ReadMap and DoesMapExist check the Type themselves.
		const FString PackageName = FPackageName::ObjectPathToPackageName(Path);
		return FPackageName::DoesPackageExist(PackageName) ? PackageName : FString();
	}
	// A short name: the registry's map of that name.
	TArray<FAssetData> Maps;
	IAssetRegistry::GetChecked().GetAssetsByClass(FTopLevelAssetPath(TEXT("/Script/Engine.World")), Maps);
	for (const FAssetData& Map : Maps)
	{
		// The first match in the registry's order wins, so if two folders hold a map of the same
		// name, a full path is needed to choose between them.
		if (Map.AssetName.ToString().Equals(Path, ESearchCase::IgnoreCase))
		{
			return Map.PackageName.ToString();
		}
	}
	return FString();
}

// Reads the document on each call, because a package of that name may hold another kind of
// content. The read error is dropped, so an unreadable map counts as missing.
bool FMapLoader::DoesMapExist(const FString& MapPath)
{
	const FString PackageName = ResolveMapPath(MapPath);
	if (PackageName.IsEmpty())
	{
		return false;
	}
	FContentValue Document;
	FString Filename;
	FString Error;
	return FContentLoader::ReadDocument(PackageName, Document, Filename, Error) && Document.GetString(TEXT("Type")).Equals(MapLoaderPrivate::MapType, ESearchCase::IgnoreCase);
}

// ---- Reading ----

bool FMapLoader::ReadMap(const FString& MapPath, FMapData& OutMapData, FString& OutError)
{
	using namespace MapLoaderPrivate;
	// Clears results of an earlier read. False is returned, with OutError set, just when the map
	// is not found, cannot be read or has another Type. Problems inside the map end up in
	// OutMapData.Errors and the result is still true.
	OutMapData = FMapData();
	const FString PackageName = ResolveMapPath(MapPath);
	if (PackageName.IsEmpty())
	{
		OutError = FString::Printf(TEXT("no map '%s'"), *MapPath);
		return false;
	}
	FContentValue Document;
	FString Filename;
	if (!FContentLoader::ReadDocument(PackageName, Document, Filename, OutError))
	{
		return false;
	}
	if (!Document.GetString(TEXT("Type")).Equals(MapType, ESearchCase::IgnoreCase))
	{
		OutError = FString::Printf(TEXT("%s is not a map (its Type is '%s')"), *PackageName, *Document.GetString(TEXT("Type")));
		return false;
	}
	OutMapData.MapPath = PackageName;
	OutMapData.Filename = Filename;
	FContentLoadContext Context(PackageName, Filename, nullptr);

	if (const FContentValue* Settings = Document.Find(TEXT("WorldSettings")))
	{
		if (!Settings->IsObject())
		{
			Context.AddError(TEXT("WorldSettings"), FString::Printf(TEXT("expected an object, got %s"), Settings->DescribeType()));
		}
		else
		{
			OutMapData.WorldSettingsClassPath = Settings->GetString(TEXT("Class"));
			if (!OutMapData.WorldSettingsClassPath.IsEmpty())
			{
				FString Problem;
				// A class that does not resolve leaves this null, which PrepareWorldSettings takes
				// as "keep the world's own settings". The properties below are still stored and
				// applied to those.
				OutMapData.WorldSettingsClass = FContentLoadContext::ResolveClass(OutMapData.WorldSettingsClassPath, AWorldSettings::StaticClass(), Problem);
				if (!OutMapData.WorldSettingsClass)
				{
					Context.AddError(TEXT("WorldSettings.Class"), Problem + TEXT("; the default world settings are used"));
				}
			}
			if (const FContentValue* Properties = Settings->Find(TEXT("Properties")))
			{
				OutMapData.WorldSettingsProperties = *Properties;
			}
		}
	}

	const FContentValue* Actors = Document.Find(TEXT("Actors"));
	if (Actors && !Actors->IsArray())
	{
		Context.AddError(TEXT("Actors"), FString::Printf(TEXT("expected an array of actors, got %s"), Actors->DescribeType()));
	}
	for (int32 Index = 0; Actors && Actors->IsArray() && Index < Actors->Num(); ++Index)
	{
		const FContentValue& Entry = (*Actors)[Index];
		const FString NameText = Entry.GetString(TEXT("Name"));
		const FString Path = ActorPath(Index, NameText);
		if (!Entry.IsObject())
		{
			Context.AddError(Path, FString::Printf(TEXT("expected an actor object, got %s; skipped"), Entry.DescribeType()));
			continue;
		}
		for (int32 Member = 0; Member < Entry.Num(); ++Member)
		{
			if (!IsKnownKey(Entry.GetKey(Member)))
			{
				Context.AddWarning(Path + TEXT(".") + Entry.GetKey(Member), TEXT("not a field of a map actor; ignored (property values go in \"Properties\")"));
			}
		}
		FMapActorData Actor;
		// Skipped entries are not added to OutMapData.Actors, so positions shift: if entry 1 is
		// skipped, entry 2 lands at position 1. EntryIndex keeps the 2 for messages.
		Actor.EntryIndex = Index;
		Actor.ClassPath = Entry.GetString(TEXT("Class"));
		FString Problem;
		Actor.Class = FContentLoadContext::ResolveClass(Actor.ClassPath, AActor::StaticClass(), Problem);
		if (!Actor.Class)
		{
			Context.AddError(Path + TEXT(".Class"), Problem + TEXT("; actor skipped"));
			continue;
		}
		if (Actor.Class->HasAnyClassFlags(CLASS_Abstract))
		{
			Context.AddError(Path + TEXT(".Class"), FString::Printf(TEXT("%s is abstract; actor skipped"), *Actor.Class->GetName()));
			continue;
		}
		if (Actor.Class->IsChildOf(AWorldSettings::StaticClass()))
		{
			Context.AddError(Path + TEXT(".Class"), TEXT("world settings are given in \"WorldSettings\"; actor skipped"));
			continue;
		}
		if (!NameText.IsEmpty())
		{
			if (!IsValidActorName(NameText))
			{
				Context.AddError(Path + TEXT(".Name"), FString::Printf(TEXT("'%s' is not a valid actor name; actor skipped"), *NameText));
				continue;
			}
			// "WorldSettings" is reserved for the world settings actor. Names are compared as
			// FName, which ignores case, so "door" clashes with an earlier "Door". Only entries
			// accepted so far count, so the first of two equal names is kept and a skipped entry's
			// name stays free.
			bool bTaken = NameText.Equals(TEXT("WorldSettings"), ESearchCase::IgnoreCase);
			for (const FMapActorData& Earlier : OutMapData.Actors)
			{
				bTaken |= Earlier.Name == FName(*NameText);
			}
			if (bTaken)
			{
				Context.AddError(Path + TEXT(".Name"), FString::Printf(TEXT("another actor is already named %s; actor skipped"), *NameText));
				continue;
			}
			Actor.Name = FName(*NameText);
		}
		// The transform is written straight into the FMapActorData fields, as no actor exists yet;
		// an absent field keeps the value it started with. Properties and Components are stored as
		// document values for BuildMap to apply to the spawned actor.
		FContentPropertyWriter Writer(Context);
		if (const FContentValue* Location = Entry.Find(TEXT("Location")))
		{
			Writer.WriteStructValue(TBaseStructure<FVector>::Get(), &Actor.Location, *Location, Path + TEXT(".Location"), nullptr);
		}
		if (const FContentValue* Rotation = Entry.Find(TEXT("Rotation")))
		{
			Writer.WriteStructValue(TBaseStructure<FRotator>::Get(), &Actor.Rotation, *Rotation, Path + TEXT(".Rotation"), nullptr);
		}
		if (const FContentValue* Scale = Entry.Find(TEXT("Scale")))
		{
			Writer.WriteStructValue(TBaseStructure<FVector>::Get(), &Actor.Scale, *Scale, Path + TEXT(".Scale"), nullptr);
		}
		Actor.AttachParent = FName(*Entry.GetString(TEXT("AttachTo")));
		Actor.AttachComponent = FName(*Entry.GetString(TEXT("AttachComponent")));
		Actor.AttachSocket = FName(*Entry.GetString(TEXT("AttachSocket")));
		if (const FContentValue* Properties = Entry.Find(TEXT("Properties")))
		{
			if (Properties->IsObject())
			{
				Actor.Properties = *Properties;
			}
			else
			{
				Context.AddError(Path + TEXT(".Properties"), FString::Printf(TEXT("expected an object of property values, got %s"), Properties->DescribeType()));
			}
		}
		if (const FContentValue* Components = Entry.Find(TEXT("Components")))
		{
			if (Components->IsObject())
			{
				Actor.ComponentProperties = *Components;
			}
			else
			{
				Context.AddError(Path + TEXT(".Components"), FString::Printf(TEXT("expected an object of component name: values, got %s"), Components->DescribeType()));
			}
		}
		OutMapData.Actors.Add(Actor);
	}

	// Attachment: to an actor of this map, never to itself or round in a circle.
	for (int32 Index = 0; Index < OutMapData.Actors.Num(); ++Index)
	{
		// Done after all entries are read, so an actor may attach to one listed later. A parent
		// whose entry was skipped is not in the list and is reported as missing.
		FMapActorData& Actor = OutMapData.Actors[Index];
		if (Actor.AttachParent.IsNone())
		{
			continue;
		}
		const FString Path = ActorPath(Actor.EntryIndex, Actor.Name.IsNone() ? FString() : Actor.Name.ToString()) + TEXT(".AttachTo");
		int32 ParentIndex = INDEX_NONE;
		for (int32 Candidate = 0; Candidate < OutMapData.Actors.Num(); ++Candidate)
		{
			// Names in the list are unique and AttachParent is not None here, so at most one
			// candidate matches and unnamed actors never do.
			ParentIndex = OutMapData.Actors[Candidate].Name == Actor.AttachParent ? Candidate : ParentIndex;
		}
		bool bCircular = false;
		// Follows parents upwards until the chain ends or returns to this actor; attaching to
		// itself is caught at step 0. For A to B and B to A, A is detached first, after which B's
		// chain ends at A and B stays attached. The step limit is for an actor C that hangs on
		// such a circle without being part of it: the walk would never meet C and would not end. C
		// keeps its parent, and the circle is broken at its own members.
		for (int32 Step = 0, Walk = ParentIndex; Walk != INDEX_NONE && Step <= OutMapData.Actors.Num(); ++Step)
		{
			if (Walk == Index)
			{
				bCircular = true;
				break;
			}
			const FName Next = OutMapData.Actors[Walk].AttachParent;
			Walk = INDEX_NONE;
			for (int32 Candidate = 0; !Next.IsNone() && Candidate < OutMapData.Actors.Num(); ++Candidate)
			{
				Walk = OutMapData.Actors[Candidate].Name == Next ? Candidate : Walk;
			}
		}
		if (ParentIndex == INDEX_NONE || bCircular)
		{
			Context.AddError(Path, ParentIndex == INDEX_NONE ? FString::Printf(TEXT("no actor named %s in this map; not attached"), *Actor.AttachParent.ToString())
															 : FString::Printf(TEXT("attaching to %s would make a circle; not attached"), *Actor.AttachParent.ToString()));
			Actor.AttachParent = NAME_None;
			Actor.AttachComponent = NAME_None;
			Actor.AttachSocket = NAME_None;
		}
	}
	OutMapData.Errors = Context.GetErrors();
	return true;
}

// ---- Building ----

bool FMapLoader::BuildMap(UWorld* World, FMapData& MapData, FString& OutError)
{
	using namespace MapLoaderPrivate;
	// Fails, with OutError set, just for a missing world or one too far along, and both tests come
	// before the world is changed. Later problems are recorded and the result is true.
	if (!World || !World->PersistentLevel)
	{
		OutError = TEXT("no world to load the map into");
		return false;
	}
	if (World->AreActorsInitialized())
	{
		OutError = FString::Printf(TEXT("world %s has already initialised its actors; a map is loaded before that"), *World->GetName());
		return false;
	}
	ULevel* Level = World->PersistentLevel;
	FContentLoadContext Context(MapData.MapPath, MapData.Filename, nullptr);
	FContentPropertyWriter Writer(Context);

	if (AWorldSettings* WorldSettings = PrepareWorldSettings(World, MapData, Context))
	{
		if (MapData.WorldSettingsProperties.IsObject())
		{
			Writer.ApplyToObject(WorldSettings, MapData.WorldSettingsProperties, TEXT("WorldSettings.Properties"));
		}
	}
	else if (MapData.WorldSettingsProperties.IsObject())
	{
		Context.AddError(TEXT("WorldSettings"), TEXT("the world has no world settings to set"));
	}

	// Every actor first, so property values may name any actor of the map.
	TArray<AActor*> Spawned;
	for (int32 Index = 0; Index < MapData.Actors.Num(); ++Index)
	{
		const FMapActorData& Data = MapData.Actors[Index];
		const FTransform Transform(Data.Rotation, Data.Location, Data.Scale);
		FActorSpawnParameters Params;
		// An unnamed actor passes None and gets a generated name. With the name mode below, a name
		// already in use yields null, which is reported, instead of a differently named actor that
		// AttachTo could not be matched to.
		Params.Name = Data.Name;
		Params.NameMode = FActorSpawnParameters::ESpawnActorNameMode::Required_ErrorAndReturnNull;
		Params.OverrideLevel = Level;
		Params.bNoFail = true;
		// Holds construction back until FinishSpawning in the next pass, so that construction
		// scripts see the property values from the map.
		Params.bDeferConstruction = true;
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		// Map actors are loaded ones (PostLoad rather than PostActorCreated).
		Params.ObjectFlags |= RF_WasLoaded;
		AActor* Actor = World->SpawnActor(Data.Class, &Transform, Params);
		// Null is added as well, so Spawned[i] always belongs to MapData.Actors[i]; the later
		// passes index both together.
		Spawned.Add(Actor);
		if (!Actor)
		{
			Context.AddError(ActorPath(Data.EntryIndex, Data.Name.IsNone() ? FString() : Data.Name.ToString()), FString::Printf(TEXT("%s could not be spawned"), *Data.Class->GetName()));
		}
	}

	for (int32 Index = 0; Index < MapData.Actors.Num(); ++Index)
	{
		const FMapActorData& Data = MapData.Actors[Index];
		AActor* Actor = Spawned[Index];
		if (!Actor)
		{
			continue;
		}
		const FString Path = ActorPath(Data.EntryIndex, Data.Name.IsNone() ? FString() : Data.Name.ToString());
		const FTransform Transform(Data.Rotation, Data.Location, Data.Scale);
		TArray<FString> AppliedComponents;
		if (Data.Properties.IsObject())
		{
			Writer.ApplyToObject(Actor, Data.Properties, Path + TEXT(".Properties"));
		}
		ApplyComponentProperties(Actor, Data.ComponentProperties, Path, Writer, Context, false, AppliedComponents);
		// Remembered to tell whether construction replaced the root or made the first one. Such a
		// root has not received the spawn transform, so it is set again below.
		const USceneComponent* RootBefore = Actor->GetRootComponent();
		Actor->FinishSpawning(Transform);
		// Components a blueprint added exist now.
		ApplyComponentProperties(Actor, Data.ComponentProperties, Path, Writer, Context, true, AppliedComponents);
		// A root made during construction starts where the map places the actor.
		USceneComponent* Root = Actor->GetRootComponent();
		if (Root && Root != RootBefore)
		{
			Actor->SetActorTransform(Transform);
		}
	}

	for (int32 Index = 0; Index < MapData.Actors.Num(); ++Index)
	{
		const FMapActorData& Data = MapData.Actors[Index];
		AActor* Actor = Spawned[Index];
		if (!Actor || Data.AttachParent.IsNone())
		{
			continue;
		}
		const FString Path = ActorPath(Data.EntryIndex, Data.Name.IsNone() ? FString() : Data.Name.ToString()) + TEXT(".AttachTo");
		AActor* Parent = nullptr;
		for (int32 Candidate = 0; Candidate < MapData.Actors.Num(); ++Candidate)
		{
			// Stays null when the named parent is in the map data but failed to spawn, which is
			// the case reported next.
			Parent = MapData.Actors[Candidate].Name == Data.AttachParent ? Spawned[Candidate] : Parent;
		}
		if (!Parent)
		{
			Context.AddError(Path, FString::Printf(TEXT("%s was not spawned; not attached"), *Data.AttachParent.ToString()));
			continue;
		}
		USceneComponent* ParentComponent = Parent->GetDefaultAttachComponent();
		if (!Data.AttachComponent.IsNone())
		{
			// The cast also gives null for a component without a transform, so that is reported
			// like a missing one. A named component that is not found does not fall back to the
			// default one.
			ParentComponent = Cast<USceneComponent>(Parent->FindComponentByName(Data.AttachComponent));
			if (!ParentComponent)
			{
				Context.AddError(ActorPath(Data.EntryIndex, Data.Name.IsNone() ? FString() : Data.Name.ToString()) + TEXT(".AttachComponent"),
					FString::Printf(TEXT("%s has no scene component %s; not attached"), *Parent->GetName(), *Data.AttachComponent.ToString()));
				continue;
			}
		}
		if (!ParentComponent || !Actor->GetRootComponent())
		{
			Context.AddError(Path, TEXT("both actors need a root component to attach; not attached"));
			continue;
		}
		// Locations in the map are world positions, for attached actors too. With an unrotated,
		// unscaled parent component at X 100, a child with Location X 150 stays at 150 and gets a
		// relative X of 50.
		if (!Actor->AttachToComponent(ParentComponent, FAttachmentTransformRules::KeepWorldTransform, Data.AttachSocket))
		{
			Context.AddError(Path, FString::Printf(TEXT("could not attach to %s"), *Parent->GetName()));
		}
	}
	// Comes after spawning, construction and attachment, so the level is told it is loaded with
	// its actors in their final state.
	Level->OnLevelLoaded();
	// Appended, not assigned, to keep the problems ReadMap found; LoadMapIntoWorld counts both
	// together.
	MapData.Errors.Append(Context.GetErrors());
	return true;
}

// A failed read returns before the world is touched. True means the map was loaded, possibly with
// actors or values left out; the warning below gives the number of problems.
bool FMapLoader::LoadMapIntoWorld(UWorld* World, const FString& MapPath, FString& OutError)
{
	FMapData MapData;
	if (!ReadMap(MapPath, MapData, OutError))
	{
		UE_LOG(LogContent, Error, TEXT("Map %s not loaded: %s"), *MapPath, *OutError);
		return false;
	}
	if (!BuildMap(World, MapData, OutError))
	{
		UE_LOG(LogContent, Error, TEXT("Map %s not loaded: %s"), *MapPath, *OutError);
		return false;
	}
	if (MapData.Errors.Num() > 0)
	{
		UE_LOG(LogContent, Warning, TEXT("%s: loaded map %s with %d problem(s)"), *MapData.Filename, *MapData.MapPath, MapData.Errors.Num());
	}
	return true;
}

// ---- Registry entry ----

UObject* FMapContentHandler::BuildAsset(FContentLoadContext& Context, const FContentValue&)
{
	// Always fails, with an error naming the function to use, because a map needs an existing
	// world to be built into.
	Context.AddError(FString(), TEXT("a map is loaded into a world (FMapLoader::LoadMapIntoWorld), not as an object"));
	return nullptr;
}

FString FMapContentHandler::GetAssetClassPath(const FContentValue&) const
{
	// The same class path ResolveMapPath asks the registry for when given a short name; keep the
	// two equal.
	return TEXT("/Script/Engine.World");
}
