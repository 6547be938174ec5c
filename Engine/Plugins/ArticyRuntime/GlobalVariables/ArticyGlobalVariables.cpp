/*
 * Finds story variables by name through reflection and keeps the bookkeeping of nested shadow
 * states. A lookup goes in two steps, from the namespace property to a set and from the set's
 * property to a variable; the typed getters and setters then add a class check. The variables hold
 * their own saved values, while this object only lists which variables saved one at each level, so
 * PopState asks those variables to restore themselves. Separately, PostInitProperties repairs
 * delegate bindings so that a new instance's change notifications stay within that instance.
 */
#include "GlobalVariables/ArticyGlobalVariables.h"

#include "ArticyDatabaseSubsystem.h"
#include "ArticyRuntimeLog.h"
#include "GlobalVariables/ArticyAlternativeGlobalVariables.h"
#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyInt.h"
#include "GlobalVariables/ArticyString.h"
#include "UObject/UnrealType.h"

UArticyGlobalVariables* UArticyGlobalVariables::GetDefault(const UObject* WorldContext)
{
	UArticyDatabaseSubsystem* Subsystem = UArticyDatabaseSubsystem::FindForContext(WorldContext);
	return Subsystem ? Subsystem->GetOrCreateGlobalVariables() : nullptr;
}

void UArticyGlobalVariables::UnloadGlobalVariables(const UObject* WorldContext)
{
	if (UArticyDatabaseSubsystem* Subsystem = UArticyDatabaseSubsystem::FindForContext(WorldContext))
	{
		Subsystem->UnloadGlobalVariables();
	}
}

UArticyGlobalVariables* UArticyGlobalVariables::GetRuntimeClone(const UObject* WorldContext, UArticyAlternativeGlobalVariables* Asset)
{
	UArticyDatabaseSubsystem* Subsystem = UArticyDatabaseSubsystem::FindForContext(WorldContext);
	return Subsystem ? Subsystem->GetOrCreateRuntimeGlobalVariables(Asset) : nullptr;
}

UArticyBaseVariableSet* UArticyGlobalVariables::GetNamespace(FName Namespace) const
{
	if (Namespace.IsNone())
	{
		return nullptr;
	}
	// Only properties that hold object references match here, and the cast below turns a property
	// holding some other kind of object into null.
	const FObjectPropertyBase* Property = FindFProperty<FObjectPropertyBase>(GetClass(), Namespace);
	return Property ? Cast<UArticyBaseVariableSet>(Property->GetObjectPropertyValue_InContainer(this)) : nullptr;
}

// Uses the two name parts and never FullName, so a name whose parts are empty finds nothing even
// if FullName is filled.
UArticyVariable* UArticyGlobalVariables::FindVariableObject(const FArticyGvName& GvName) const
{
	if (!GvName.IsValid())
	{
		return nullptr;
	}
	const UArticyBaseVariableSet* Set = GetNamespace(GvName.Namespace);
	if (!Set)
	{
		return nullptr;
	}
	// The property belongs to the set's own class, so the value must be read with the set as
	// container, not this object.
	const FObjectPropertyBase* Property = FindFProperty<FObjectPropertyBase>(Set->GetClass(), GvName.Variable);
	return Property ? Cast<UArticyVariable>(Property->GetObjectPropertyValue_InContainer(Set)) : nullptr;
}

bool UArticyGlobalVariables::GetBoolVariable(FArticyGvName GvName, bool& bSucceeded) const
{
	const UArticyBool* Variable = FindVariable<UArticyBool>(GvName);
	bSucceeded = Variable != nullptr;
	return Variable ? Variable->Get() : false;
}

int32 UArticyGlobalVariables::GetIntVariable(FArticyGvName GvName, bool& bSucceeded) const
{
	// There is no conversion between kinds: naming a bool or string variable here fails just like
	// an unknown name.
	const UArticyInt* Variable = FindVariable<UArticyInt>(GvName);
	bSucceeded = Variable != nullptr;
	return Variable ? Variable->Get() : 0;
}

FString UArticyGlobalVariables::GetStringVariable(FArticyGvName GvName, bool& bSucceeded) const
{
	const UArticyString* Variable = FindVariable<UArticyString>(GvName);
	bSucceeded = Variable != nullptr;
	return Variable ? Variable->Get() : FString();
}

void UArticyGlobalVariables::SetBoolVariable(FArticyGvName GvName, bool Value)
{
	if (UArticyBool* Variable = FindVariable<UArticyBool>(GvName))
	{
		Variable->Set(Value);
	}
}

void UArticyGlobalVariables::SetIntVariable(FArticyGvName GvName, int32 Value)
{
	if (UArticyInt* Variable = FindVariable<UArticyInt>(GvName))
	{
		Variable->Set(Value);
	}
}

void UArticyGlobalVariables::SetStringVariable(FArticyGvName GvName, const FString& Value)
{
	if (UArticyString* Variable = FindVariable<UArticyString>(GvName))
	{
		Variable->Set(Value);
	}
}

void UArticyGlobalVariables::PushState()
{
	// Opening a level saves nothing; each variable saves its old value on its first assignment in
	// the level. With a value of 5, PushState, Set(7), Set(9), PushState, Set(1) saves 5 at level
	// 1 and 9 at level 2; two PopState calls then give 9 and 5.
	ShadowLevels.AddDefaulted();
}

void UArticyGlobalVariables::PopState()
{
	if (ShadowLevels.IsEmpty())
	{
		UE_LOG(LogArticyRuntime, Warning, TEXT("%s: PopState without a PushState; nothing restored"), *GetName());
		return;
	}
	// Latest first, though each variable is listed at most once per level.
	TArray<TWeakObjectPtr<UArticyVariable>> Level = ShadowLevels.Pop();
	for (int32 Index = Level.Num() - 1; Index >= 0; --Index)
	{
		// The list holds weak pointers, so a variable destroyed since it was recorded is skipped.
		if (UArticyVariable* Variable = Level[Index].Get())
		{
			Variable->RestoreShadowedValue();
		}
	}
}

void UArticyGlobalVariables::RecordShadowedVariable(UArticyVariable* Variable, int32 Level)
{
	if (Variable && Level >= 1 && Level <= ShadowLevels.Num())
	{
		// Levels count from 1 and the array from 0: level 1, the outermost, is entry 0.
		ShadowLevels[Level - 1].Add(Variable);
	}
}

void UArticyGlobalVariables::PostInitProperties()
{
	Super::PostInitProperties();
	// An object starts as a copy of its class default object, so the bindings its constructor made
	// (each variable to its set) were overwritten with the default object's, which name the default
	// object's sets. Move them to this object's own sets.
	if (IsTemplate())
	{
		return;
	}
	for (UArticyBaseVariableSet* Set : VariableSets)
	{
		if (!Set)
		{
			continue;
		}
		RebindFromDefaultObject(Set->OnVariableChanged);
		for (UArticyVariable* Variable : Set->Variables)
		{
			if (Variable)
			{
				RebindFromDefaultObject(Variable->OnVariableChanged);
			}
		}
	}
}

void UArticyGlobalVariables::RebindFromDefaultObject(FMulticastScriptDelegate& Delegate) const
{
	// A copy, because the delegate is cleared before the bindings are added back from this list.
	const TArray<FScriptDelegate> Bindings = Delegate.GetInvocationList();
	bool bAnyFromTemplate = false;
	for (const FScriptDelegate& Binding : Bindings)
	{
		const UObject* Bound = Binding.GetUObjectEvenIfUnreachable();
		bAnyFromTemplate |= Bound && Bound != this && Bound->IsTemplate();
	}
	// Without a binding to another template object the delegate is left untouched.
	if (!bAnyFromTemplate)
	{
		return;
	}
	Delegate.Clear();
	for (const FScriptDelegate& Binding : Bindings)
	{
		UObject* Bound = Binding.GetUObjectEvenIfUnreachable();
		// The bound object is either the global variables object itself or something nested in it,
		// such as a set; the typed outer search covers the second case.
		const UArticyGlobalVariables* Template = Bound ? (Bound->IsA<UArticyGlobalVariables>() ? Cast<UArticyGlobalVariables>(Bound) : Bound->GetTypedOuter<UArticyGlobalVariables>()) : nullptr;
		if (Bound && Bound->IsTemplate() && Template)
		{
			Bound = FindCounterpart(Bound, Template);
		}
		// A binding whose counterpart was not found is dropped here, while bindings to objects
		// outside the template are added back unchanged.
		if (Bound)
		{
			FScriptDelegate Moved;
			Moved.BindUFunction(Bound, Binding.GetFunctionName());
			Delegate.AddRepeated(Moved);
		}
	}
}

// Climbs the outers until it reaches Template, then descends again from this object by matching
// subobject names. For a set directly inside Template, one step up yields this object, which is
// then asked for its subobject of the same name. A missing link at any step gives null.
UObject* UArticyGlobalVariables::FindCounterpart(UObject* TemplateObject, const UArticyGlobalVariables* Template) const
{
	if (TemplateObject == Template)
	{
		return const_cast<UArticyGlobalVariables*>(this);
	}
	const UObject* OuterCounterpart = TemplateObject->GetOuter() ? FindCounterpart(TemplateObject->GetOuter(), Template) : nullptr;
	return OuterCounterpart ? OuterCounterpart->GetDefaultSubobjectByName(TemplateObject->GetFName()) : nullptr;
}

// Goes through the ordinary setters, so outside a shadow state each value written is reported, and
// inside one PopState takes it back.
void UArticyGlobalVariables::ApplyAlternativeValues(const UArticyAlternativeGlobalVariables& Asset)
{
	for (const auto& Pair : Asset.BoolVariables)
	{
		SetBoolVariable(FArticyGvName(Pair.Key), Pair.Value);
	}
	for (const auto& Pair : Asset.IntVariables)
	{
		SetIntVariable(FArticyGvName(Pair.Key), Pair.Value);
	}
	for (const auto& Pair : Asset.StringVariables)
	{
		SetStringVariable(FArticyGvName(Pair.Key), Pair.Value);
	}
}
