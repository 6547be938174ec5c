#pragma once

// Classes made from blueprint content files. Each is a UClass made with UClass::CreateDerivedClass
// on its parent (native or another blueprint class); its default overrides live in its default
// object, overrides of inherited components in that object's subobjects. What a class cannot hold
// itself is kept here, per class: the components the blueprint adds, as templates. An actor of
// such a class gets them in AActor::ExecuteConstruction through RunComponentTemplates.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

#include <mutex>

class AActor;
class UActorComponent;
class UClass;

// A component a blueprint adds to its actors.
struct FBlueprintComponentTemplate
{
	// The component's name on the actor.
	FName Name;
	// Every instance starts as a copy of it (class and property values).
	UActorComponent* Template = nullptr;
	// The component to attach to: NAME_None or "Root" for the root component, else a component name
	// (native, inherited or added before this one). A scene component on an actor without a root becomes the root.
	FName ParentName;
	FName SocketName;
};

struct FBlueprintClassData
{
	UClass* Class = nullptr;
	// The content path of the blueprint ("/Game/Dir/BP_Door").
	FString AssetPath;
	TArray<FBlueprintComponentTemplate> AddedComponents;
	// Templates of components added by a parent blueprint, changed by this one, by component name.
	TMap<FName, UActorComponent*> InheritedComponentOverrides;
};

class FBlueprintConstruction
{
public:
	// Creates the added components of every blueprint class in the actor's class chain, parents'
	// first, each in the order its blueprint lists them: copied from the templates (the most
	// derived override of each), named, attached; the actor's normal registration registers them.
	static void RunComponentTemplates(AActor* Actor);

	// Whether the class (not its parents) was made from a blueprint content file.
	static bool IsBlueprintClass(const UClass* Class);
	// The nearest native class in the chain (the class itself when native).
	static UClass* GetNativeParentClass(const UClass* Class);

	// Records a blueprint class's data (the content loader does this once per class).
	static void RegisterClass(const FBlueprintClassData& Data);
	// Null for classes that did not come from content.
	static const FBlueprintClassData* FindClassData(const UClass* Class);
	// The template a class's actors use for a component some blueprint of its chain adds: the
	// most derived override, else the adding blueprint's own template; null when none adds it.
	static UActorComponent* FindComponentTemplate(const UClass* Class, FName ComponentName);

private:
	static std::recursive_mutex& GetMutex();
	static TMap<const UClass*, TSharedPtr<FBlueprintClassData>>& GetClassData();
};
