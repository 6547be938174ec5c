// Loading and saving UPROPERTY(Config) values through GConfig.

#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLogCategories.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <vector>

namespace ObjectConfigPrivate
{
// Config keys of one property: "Key" (or "Key[2]" for fixed-size arrays).
FString KeyName(const FProperty* Property, int32 Index)
{
	return Property->ArrayDim > 1 ? FString::Printf(TEXT("%s[%d]"), *Property->GetName(), Index) : Property->GetName();
}

// A dynamic array is replaced as a whole, while other properties are read key by key and keep
// their value where a key is absent.
void LoadProperty(UObject* Object, FProperty* Property, const FString& Section, const FString& Filename)
{
	if (FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
	{
		TArray<FString> Values;
		// No values can mean two things: the key is absent, which leaves the array alone, or the
		// config cleared it, which must go on and empty it.
		if (GConfig->GetArray(*Section, *Property->GetName(), Values, Filename) <= 0
			&& !GConfig->IsArrayCleared(*Section, *Property->GetName(), Filename))
		{
			return;
		}
		void* ArrayValue = ArrayProperty->ContainerPtrToValuePtr(Object);
		FScriptArrayHelper Helper(ArrayProperty, ArrayValue);
		// Entries from a parent section loaded earlier are dropped here, so a child section's list
		// replaces the inherited one instead of adding to it.
		Helper.EmptyValues();
		for (int32 ValueIndex = 0; ValueIndex < Values.Num(); ++ValueIndex)
		{
			const int32 Index = Helper.AddValue();
			FString Error;
			if (!ArrayProperty->Inner->ImportTextValue(Values[ValueIndex], Helper.GetRawPtr(Index), &Error, 0, Object))
			{
				UE_LOG(LogObj, Warning, TEXT("%s: [%s] %s: %s (entry skipped)"), *GConfig->GetValueOrigin(*Section, *Property->GetName(), Filename, ValueIndex),
					*Section, *Property->GetName(), *Error);
				// Takes out the element just added, so bad entries leave no gap. If the second of
				// three values fails, slot 1 is removed and the third value lands in slot 1, while
				// ValueIndex is 2; that is why the log uses ValueIndex.
				Helper.RemoveValues(Index);
			}
		}
		return;
	}
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		FString Text;
		if (!GConfig->GetString(*Section, *KeyName(Property, Index), Text, Filename))
		{
			// Goes on to the next index, so a fixed-size array can be set in part.
			continue;
		}
		FString Error;
		if (!Property->ImportTextValue(Text, Property->ContainerPtrToValuePtr(Object, Index), &Error, 0, Object))
		{
			UE_LOG(LogObj, Warning, TEXT("%s: [%s] %s: %s (keeping the previous value)"), *GConfig->GetValueOrigin(*Section, *KeyName(Property, Index), Filename),
				*Section, *KeyName(Property, Index), *Error);
		}
	}
}
}

namespace CsConfigPrivate
{
FString IniFilenameForConfigName(FName ConfigName)
{
	const FString Name = ConfigName.ToString();
	if (Name.Equals(TEXT("Game"), ESearchCase::IgnoreCase))
	{
		return GGameIni;
	}
	if (Name.Equals(TEXT("Engine"), ESearchCase::IgnoreCase))
	{
		return GEngineIni;
	}
	if (Name.Equals(TEXT("Input"), ESearchCase::IgnoreCase))
	{
		return GInputIni;
	}
	if (Name.Equals(TEXT("GameUserSettings"), ESearchCase::IgnoreCase))
	{
		return GGameUserSettingsIni;
	}
	// A name outside the four known ones is returned unchanged and serves as the file name itself.
	return Name;
}
}

FString UObject::GetConfigSection(const UClass* ForClass) const
{
	// LoadConfig passes each class of the chain here; without an argument, the section is that of
	// the object's own class.
	const UClass* Class = ForClass ? ForClass : GetClass();
	return FString(TEXT("/Script/")) + Class->GetModuleName() + TEXT(".") + Class->GetName();
}

void UObject::LoadConfig(UClass* ConfigClass, const TCHAR* Filename, uint32 PropagationFlags, FProperty* PropertyToLoad)
{
	(void)PropagationFlags;
	// Values are written into this object through the properties of ConfigClass, so it must be the
	// object's class or one of its parents.
	UClass* Class = ConfigClass ? ConfigClass : GetClass();
	if (!GConfig || !Class->HasAnyClassFlags(CLASS_Config))
	{
		return;
	}
	const FString File = Filename ? FString(Filename) : Class->GetConfigName();
	if (File.IsEmpty())
	{
		return;
	}
	// Parent sections first, so a child's own section overrides what it inherits.
	std::vector<UClass*> Chain;
	// Climbing stops at the first class without CLASS_Config, so a config class above such a gap
	// is not read. Inserting at the front puts the topmost class first.
	for (UClass* Current = Class; Current && Current->HasAnyClassFlags(CLASS_Config); Current = Current->GetSuperClass())
	{
		Chain.insert(Chain.begin(), Current);
	}
	for (UClass* SectionClass : Chain)
	{
		const FString Section = GetConfigSection(SectionClass);
		// Inherited properties are included, so one property can be read once per section. If A
		// declares Speed, its section says 5 and child B's says 8, a B object is set to 5, then 8.
		// With CPF_GlobalConfig, B's section is skipped and 5 stays.
		for (FProperty* Property : SectionClass->GetAllProperties())
		{
			if (!Property->HasAnyPropertyFlags(CPF_Config) || (PropertyToLoad && Property != PropertyToLoad))
			{
				continue;
			}
			// Global config values always live in the declaring class's section.
			if (Property->HasAnyPropertyFlags(CPF_GlobalConfig) && Property->GetOwnerClass() != SectionClass)
			{
				continue;
			}
			ObjectConfigPrivate::LoadProperty(this, Property, Section, File);
		}
	}
}

void UObject::SaveConfig(uint64 RequiredPropertyFlags, const TCHAR* Filename)
{
	UClass* Class = GetClass();
	if (!GConfig || !Class->HasAnyClassFlags(CLASS_Config))
	{
		return;
	}
	const FString File = Filename ? FString(Filename) : Class->GetConfigName();
	if (File.IsEmpty())
	{
		return;
	}
	for (FProperty* Property : Class->GetAllProperties())
	{
		// CPF_Config is required whatever the caller passes; RequiredPropertyFlags can only narrow
		// the set, and all of its flags must be present.
		if (!Property->HasAnyPropertyFlags(CPF_Config) || !Property->HasAllPropertyFlags(RequiredPropertyFlags))
		{
			continue;
		}
		// Inherited values go under the object's own class, the section LoadConfig reads last, so
		// they win over the parents' when loaded again. Global ones go to the declaring class, the
		// only section they are loaded from.
		const FString Section = Property->HasAnyPropertyFlags(CPF_GlobalConfig) && Property->GetOwnerClass() ? GetConfigSection(Property->GetOwnerClass()) : GetConfigSection();
		if (FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(ArrayProperty, ArrayProperty->ContainerPtrToValuePtr(this));
			TArray<FString> Values;
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				Values.Add(ArrayProperty->Inner->ExportTextValue(Helper.GetRawPtr(Index)));
			}
			// An empty array is written too, not skipped.
			GConfig->SetArray(*Section, *Property->GetName(), Values, File);
			continue;
		}
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			const FString Text = Property->ExportTextValue(Property->ContainerPtrToValuePtr(this, Index));
			// Uses the same KeyName as loading, so each element of a fixed-size array returns to
			// its own index. Values are written without comparing them to the defaults.
			GConfig->SetString(*Section, *ObjectConfigPrivate::KeyName(Property, Index), *Text, File);
		}
	}
	// Flushed once, after every property has been set.
	GConfig->Flush(false, File);
}
