/*
 * Turns a blueprint document into a class. BuildClass resolves the parent, derives the class and
 * writes the defaults into its default object; BuildAsset then works through the component
 * overrides and the added components, and hands the collected record to FBlueprintConstruction.
 * Problems are reported to the load context, and a bad component entry is skipped without giving
 * up the class. Order matters throughout: the class must exist before templates can be made inside
 * it, and a component must be listed before those attached to it.
 */
#include "Content/BlueprintContentHandler.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace BlueprintContentHandlerPrivate
{
const TCHAR* const GeneratedSuffix = TEXT("_GEN_VARIABLE");

// An empty name counts as the root, so a component that names no parent is attached there.
bool IsRootName(const FString& Name)
{
	return Name.IsEmpty() || Name.Equals(TEXT("Root"), ESearchCase::IgnoreCase) || Name.Equals(TEXT("RootComponent"), ESearchCase::IgnoreCase);
}

// A template component kept with the class: every actor's copy starts from it.
UActorComponent* NewTemplate(UClass* OwnerClass, UClass* ComponentClass, FName ComponentName, UObject* CopyFrom)
{
	// The suffix keeps the template's object name apart from the component's own: Mesh becomes
	// Mesh_GEN_VARIABLE.
	const FName TemplateName(*(ComponentName.ToString() + GeneratedSuffix));
	// The class is the outer, which ties the template to it. CopyFrom supplies the starting
	// values; null starts from the component class's defaults.
	return NewObject<UActorComponent>(OwnerClass, ComponentClass, TemplateName, RF_Public | RF_ArchetypeObject, CopyFrom);
}

// Scene components the class's actors have before this blueprint's own are added: the default
// object's subobjects and the components its blueprint parents add.
bool HasInheritedSceneComponent(UClass* ParentClass, UObject* DefaultObject, FName Name)
{
	// The cast rejects plain actor components, which have no transform to attach to.
	if (Cast<USceneComponent>(DefaultObject->GetDefaultSubobjectByName(Name)))
	{
		return true;
	}
	return Cast<USceneComponent>(FBlueprintConstruction::FindComponentTemplate(ParentClass, Name)) != nullptr;
}
}

UClass* FBlueprintContentHandler::BuildClass(FContentLoadContext& Context, const FContentValue& Document, UClass* RequiredParent, UClass*& OutParentClass)
{
	// Stays null on each early failure and is set only once the class has been made.
	OutParentClass = nullptr;
	const FContentValue* ParentValue = Document.Find(TEXT("Parent"));
	if (!ParentValue || !ParentValue->IsString())
	{
		Context.AddError(TEXT("Parent"), ParentValue ? FString::Printf(TEXT("expected a class path, got %s"), ParentValue->DescribeType()) : FString(TEXT("missing")));
		return nullptr;
	}
	FString Problem;
	UClass* ParentClass = FContentLoadContext::ResolveClass(ParentValue->AsString(), RequiredParent, Problem);
	if (!ParentClass)
	{
		Context.AddError(TEXT("Parent"), Problem);
		return nullptr;
	}
	if (ParentClass->HasAnyClassFlags(CLASS_Interface))
	{
		Context.AddError(TEXT("Parent"), FString::Printf(TEXT("%s is an interface"), *ParentClass->GetName()));
		return nullptr;
	}
	// An asset named Door yields the class Door_C.
	const FName ClassName(*(Context.GetAssetName() + TEXT("_C")));
	UClass* Class = UClass::CreateDerivedClass(ParentClass, Context.GetPackage(), ClassName);
	if (!Class)
	{
		Context.AddError(FString(), FString::Printf(TEXT("class %s could not be made on %s"), *ClassName.ToString(), *ParentClass->GetName()));
		return nullptr;
	}
	OutParentClass = ParentClass;
	UObject* DefaultObject = Class->GetDefaultObject();
	if (!DefaultObject)
	{
		Context.AddError(FString(), FString::Printf(TEXT("class %s has no default object"), *ClassName.ToString()));
		// The class is still returned here, so callers must check the default object separately
		// from the class.
		return Class;
	}
	if (const FContentValue* Defaults = Document.Find(TEXT("Defaults")))
	{
		FContentPropertyWriter(Context).ApplyToObject(DefaultObject, *Defaults, TEXT("Defaults"));
	}
	return Class;
}

UObject* FBlueprintContentHandler::BuildAsset(FContentLoadContext& Context, const FContentValue& Document)
{
	using namespace BlueprintContentHandlerPrivate;
	UClass* ParentClass = nullptr;
	// With UObject as the required parent, blueprints of non-actor classes are accepted too; only
	// added components are limited to actors, further down.
	UClass* Class = BuildClass(Context, Document, UObject::StaticClass(), ParentClass);
	UObject* DefaultObject = Class ? Class->GetDefaultObject() : nullptr;
	if (!DefaultObject)
	{
		// Either null or a class without a default object; neither gets registered.
		return Class;
	}
	FContentPropertyWriter Writer(Context);
	FBlueprintClassData Data;
	Data.Class = Class;
	Data.AssetPath = Context.GetPackageName();

	if (const FContentValue* Overrides = Document.Find(TEXT("ComponentOverrides")))
	{
		if (!Overrides->IsObject())
		{
			Context.AddError(TEXT("ComponentOverrides"), FString::Printf(TEXT("expected an object of component name: values, got %s"), Overrides->DescribeType()));
		}
		// The type is tested again in the loop condition, so a value that is not an object is
		// reported once and then skipped.
		for (int32 Index = 0; Overrides->IsObject() && Index < Overrides->Num(); ++Index)
		{
			const FName ComponentName(*Overrides->GetKey(Index));
			const FString Path = FString::Printf(TEXT("ComponentOverrides.%s"), *Overrides->GetKey(Index));
			if (UObject* Subobject = DefaultObject->GetDefaultSubobjectByName(ComponentName))
			{
				// Instances copy the default object's subobject of the same name.
				Writer.ApplyToObject(Subobject, (*Overrides)[Index], Path);
			}
			else if (UActorComponent* ParentTemplate = FBlueprintConstruction::FindComponentTemplate(ParentClass, ComponentName))
			{
				// The parent's template belongs to the parent class, and writing into it would
				// change that class as well. A copy made inside this class starts with the
				// parent's values and takes the changes.
				UActorComponent* Override = NewTemplate(Class, ParentTemplate->GetClass(), ComponentName, ParentTemplate);
				Writer.ApplyToObject(Override, (*Overrides)[Index], Path);
				Data.InheritedComponentOverrides.Add(ComponentName, Override);
			}
			else
			{
				Context.AddError(Path, FString::Printf(TEXT("%s has no component named %s"), *ParentClass->GetName(), *ComponentName.ToString()));
			}
		}
	}

	if (const FContentValue* Components = Document.Find(TEXT("Components")))
	{
		const bool bIsActorClass = Class->IsChildOf(AActor::StaticClass());
		if (!Components->IsArray())
		{
			Context.AddError(TEXT("Components"), FString::Printf(TEXT("expected an array of components, got %s"), Components->DescribeType()));
		}
		else if (!bIsActorClass && Components->Num() > 0)
		{
			Context.AddError(TEXT("Components"), FString::Printf(TEXT("components can only be added to actor classes, not to %s"), *ParentClass->GetName()));
		}
		// Entries are taken in document order, which is what lets a later one name an earlier one
		// as its parent.
		for (int32 Index = 0; bIsActorClass && Components->IsArray() && Index < Components->Num(); ++Index)
		{
			const FContentValue& Entry = (*Components)[Index];
			const FString NameText = Entry.GetString(TEXT("Name"));
			const FString Path = NameText.IsEmpty() ? FString::Printf(TEXT("Components[%d]"), Index) : FString::Printf(TEXT("Components[%d] (%s)"), Index, *NameText);
			if (!Entry.IsObject() || NameText.IsEmpty())
			{
				Context.AddError(Path, TEXT("a component is an object with a \"Name\"; skipped"));
				continue;
			}
			const FName ComponentName(*NameText);
			// A name must be free among the default object's subobjects, the templates of
			// blueprint parents and the entries already accepted. FName ignores case, so Arm and
			// arm collide.
			bool bTaken = DefaultObject->GetDefaultSubobjectByName(ComponentName) != nullptr || FBlueprintConstruction::FindComponentTemplate(ParentClass, ComponentName);
			for (const FBlueprintComponentTemplate& Earlier : Data.AddedComponents)
			{
				bTaken |= Earlier.Name == ComponentName;
			}
			if (bTaken)
			{
				Context.AddError(Path, FString::Printf(TEXT("the name %s is already used by another component; skipped"), *NameText));
				continue;
			}
			FString Problem;
			UClass* ComponentClass = FContentLoadContext::ResolveClass(Entry.GetString(TEXT("Class")), UActorComponent::StaticClass(), Problem);
			if (!ComponentClass)
			{
				Context.AddError(Path + TEXT(".Class"), Problem + TEXT("; component skipped"));
				continue;
			}
			// An abstract class cannot be instantiated, so no template could be made from it.
			if (ComponentClass->HasAnyClassFlags(CLASS_Abstract))
			{
				Context.AddError(Path + TEXT(".Class"), FString::Printf(TEXT("%s is abstract; component skipped"), *ComponentClass->GetName()));
				continue;
			}
			// Appended only after the checks that skip an entry, so a rejected component leaves no
			// half-filled record. The reference holds because nothing else is appended during this
			// pass.
			FBlueprintComponentTemplate& Added = Data.AddedComponents.AddDefaulted_GetRef();
			Added.Name = ComponentName;
			Added.SocketName = FName(*Entry.GetString(TEXT("Socket")));
			const FString ParentName = Entry.GetString(TEXT("Parent"));
			if (!IsRootName(ParentName))
			{
				bool bKnownParent = HasInheritedSceneComponent(ParentClass, DefaultObject, FName(*ParentName));
				for (const FBlueprintComponentTemplate& Earlier : Data.AddedComponents)
				{
					// The entry being built is already in the array, but its Template is still
					// null, so the cast fails and a component cannot be its own parent. This
					// relies on the template being made after the loop.
					bKnownParent |= Earlier.Name == FName(*ParentName) && Cast<USceneComponent>(Earlier.Template) != nullptr;
				}
				if (!bKnownParent)
				{
					// ParentName is left unset in this case, and the component itself is kept.
					Context.AddError(Path + TEXT(".Parent"), FString::Printf(TEXT("no scene component named %s before this one; attached to the root instead"), *ParentName));
				}
				else
				{
					// Set only for a parent that was found and is a scene component.
					Added.ParentName = FName(*ParentName);
				}
			}
			Added.Template = NewTemplate(Class, ComponentClass, ComponentName, nullptr);
			if (const FContentValue* Properties = Entry.Find(TEXT("Properties")))
			{
				Writer.ApplyToObject(Added.Template, *Properties, Path + TEXT(".Properties"));
			}
		}
	}
	// Comes last, once the templates hold their property values. It also runs when the document
	// lists no components.
	FBlueprintConstruction::RegisterClass(Data);
	return Class;
}

FString FBlueprintContentHandler::GetAssetClassPath(const FContentValue&) const
{
	return TEXT("/Script/Engine.Blueprint");
}

void FBlueprintContentHandler::GetAssetTags(const FContentValue& Document, TMap<FName, FString>& OutTags) const
{
	// Reads the document alone, without resolving the class, so the tag carries the parent's path
	// as written, even if that class could not be loaded.
	const FString Parent = Document.GetString(TEXT("Parent"));
	if (!Parent.IsEmpty())
	{
		OutTags.Add(FName(TEXT("ParentClass")), Parent);
	}
}
