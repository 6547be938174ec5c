/*
 * Holds a process-wide table of what each blueprint class adds, and builds those components on an
 * actor. A class has to be registered before its actors are constructed, because classes without
 * an entry are skipped silently. RunComponentTemplates walks the actor's class chain, resolves
 * each component through FindComponentTemplate, then creates and attaches it. One mutex guards
 * each table access, not the use of the data afterwards.
 */
#include "Engine/BlueprintGeneratedClass.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Content/ContentAssetHandler.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

namespace BlueprintGeneratedClassPrivate
{
bool IsRootName(FName Name)
{
	static const FName RootName(TEXT("Root"));
	static const FName RootComponentName(TEXT("RootComponent"));
	return Name.IsNone() || Name == RootName || Name == RootComponentName;
}
}

std::recursive_mutex& FBlueprintConstruction::GetMutex()
{
	static std::recursive_mutex Mutex;
	return Mutex;
}

TMap<const UClass*, TSharedPtr<FBlueprintClassData>>& FBlueprintConstruction::GetClassData()
{
	static TMap<const UClass*, TSharedPtr<FBlueprintClassData>> Data;
	return Data;
}

void FBlueprintConstruction::RegisterClass(const FBlueprintClassData& Data)
{
	if (!Data.Class)
	{
		return;
	}
	std::lock_guard<std::recursive_mutex> Lock(GetMutex());
	// Stores a copy, so the caller's data may go away. Registering a class again replaces its
	// entry, which ends the life of pointers FindClassData gave out before.
	GetClassData().Add(Data.Class, MakeShared<FBlueprintClassData>(Data));
}

const FBlueprintClassData* FBlueprintConstruction::FindClassData(const UClass* Class)
{
	std::lock_guard<std::recursive_mutex> Lock(GetMutex());
	const TSharedPtr<FBlueprintClassData>* Found = GetClassData().Find(Class);
	// The shared pointer keeps the data at one address while the map grows, so this raw pointer
	// stays good after the lock is released.
	return Found ? Found->Get() : nullptr;
}

bool FBlueprintConstruction::IsBlueprintClass(const UClass* Class)
{
	return Class && Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint) && FindClassData(Class) != nullptr;
}

UClass* FBlueprintConstruction::GetNativeParentClass(const UClass* Class)
{
	const UClass* Current = Class;
	while (Current && !Current->IsNative())
	{
		Current = Current->GetSuperClass();
	}
	return const_cast<UClass*>(Current);
}

// Searches from the most derived class up and stops at the first hit. If A adds Door, B overrides
// it and C derives from B, a C actor gets B's template. An override stored as null also ends the
// search, and the component is then not created.
UActorComponent* FBlueprintConstruction::FindComponentTemplate(const UClass* Class, FName ComponentName)
{
	for (const UClass* Current = Class; Current; Current = Current->GetSuperClass())
	{
		const FBlueprintClassData* Data = FindClassData(Current);
		if (!Data)
		{
			continue;
		}
		if (UActorComponent* const* Override = Data->InheritedComponentOverrides.Find(ComponentName))
		{
			return *Override;
		}
		for (const FBlueprintComponentTemplate& Added : Data->AddedComponents)
		{
			if (Added.Name == ComponentName)
			{
				return Added.Template;
			}
		}
	}
	return nullptr;
}

void FBlueprintConstruction::RunComponentTemplates(AActor* Actor)
{
	using namespace BlueprintGeneratedClassPrivate;
	if (!Actor)
	{
		return;
	}
	// Parents first: a child's components may attach to its parent's.
	TArray<const FBlueprintClassData*> Chain;
	for (const UClass* Current = Actor->GetClass(); Current; Current = Current->GetSuperClass())
	{
		if (const FBlueprintClassData* Data = FindClassData(Current))
		{
			// Inserting at the front reverses the walk: C, B, A becomes A, B, C.
			Chain.Insert(Data, 0);
		}
	}
	for (const FBlueprintClassData* Data : Chain)
	{
		for (const FBlueprintComponentTemplate& Added : Data->AddedComponents)
		{
			UActorComponent* Template = FindComponentTemplate(Actor->GetClass(), Added.Name);
			if (!Template)
			{
				continue;
			}
			// A name already in use, for example by a native component, skips only this component.
			if (StaticFindObjectFast(nullptr, Actor, Added.Name))
			{
				UE_LOG(LogContent, Error, TEXT("%s: component %s of %s not added: the actor already has an object of that name"), *Data->AssetPath,
					*Added.Name.ToString(), *Actor->GetName());
				continue;
			}
			UActorComponent* Component = NewObject<UActorComponent>(Actor, Template->GetClass(), Added.Name, RF_NoFlags, Template);
			if (!Component)
			{
				continue;
			}
			Component->CreationMethod = EComponentCreationMethod::SimpleConstructionScript;
			Actor->AddOwnedComponent(Component);
			USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
			if (!SceneComponent)
			{
				continue;
			}
			// Read afresh for each component, since an earlier one may have just become the root.
			USceneComponent* Root = Actor->GetRootComponent();
			USceneComponent* Parent = nullptr;
			if (IsRootName(Added.ParentName))
			{
				Parent = Root;
			}
			else
			{
				Parent = Cast<USceneComponent>(Actor->FindComponentByName(Added.ParentName));
				if (!Parent)
				{
					UE_LOG(LogContent, Error, TEXT("%s: component %s attaches to %s, which %s does not have; attached to the root instead"), *Data->AssetPath,
						*Added.Name.ToString(), *Added.ParentName.ToString(), *Actor->GetName());
					Parent = Root;
				}
			}
			// Without a root, the root names and the fallback above both give null, so the first
			// such scene component becomes the root and later ones can attach to it.
			if (Parent && Parent != SceneComponent)
			{
				SceneComponent->SetupAttachment(Parent, Added.SocketName);
			}
			else if (!Root)
			{
				Actor->SetRootComponent(SceneComponent);
			}
		}
	}
}
