// The project's input settings and their editing at run time.

#include "GameFramework/InputSettings.h"

#include "Components/InputComponent.h"
#include "UObject/UObjectIterator.h"

#include <algorithm>

UInputSettings::UInputSettings()
	: bAltEnterTogglesFullscreen(true)
	, bF11TogglesFullscreen(true)
	, bUseMouseForTouch(false)
	, bEnableMouseSmoothing(true)
	, bEnableFOVScaling(true)
	, bCaptureMouseOnLaunch(true)
	, bAlwaysShowTouchInterface(false)
	, bShowConsoleOnFourFingerTap(true)
	, bEnableGestureRecognizer(false)
{
}

void UInputSettings::PostInitProperties()
{
	Super::PostInitProperties();
	// Only the class default object is filtered, since it is the one GetInputSettings hands out.
	// Super goes first so that the base class setup is done before the mappings are touched.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		RemoveInvalidKeys();
	}
}

// The result is shared and mutable: an edit through it is seen at once by every other caller, but
// reaches the ini only through a save.
UInputSettings* UInputSettings::GetInputSettings()
{
	return GetMutableDefault<UInputSettings>();
}

void UInputSettings::RemoveInvalidKeys()
{
	// The predicate returns true to drop an entry, and logs it first because the name and key are
	// lost afterwards. RemoveAll keeps the order of the remaining mappings.
	const int32 RemovedActions = ActionMappings.RemoveAll([](const FInputActionKeyMapping& Mapping)
		{
			if (Mapping.Key.IsValid())
			{
				return false;
			}
			UE_LOG(LogInput, Warning, TEXT("Action mapping '%s' names the unknown key '%s'; dropped"), *Mapping.ActionName.ToString(), *Mapping.Key.ToString());
			return true;
		});
	const int32 RemovedAxes = AxisMappings.RemoveAll([](const FInputAxisKeyMapping& Mapping)
		{
			if (Mapping.Key.IsValid())
			{
				return false;
			}
			UE_LOG(LogInput, Warning, TEXT("Axis mapping '%s' names the unknown key '%s'; dropped"), *Mapping.AxisName.ToString(), *Mapping.Key.ToString());
			return true;
		});
	(void)RemovedActions;
	(void)RemovedAxes;
}

// ---- Mappings ----

void UInputSettings::AddActionMapping(const FInputActionKeyMapping& KeyMapping, bool bForceRebuildKeymaps)
{
	// AddUnique compares whole mappings with ==, not just names, so one action can be bound to
	// several keys.
	ActionMappings.AddUnique(KeyMapping);
	// The rebuild runs even when the mapping was already there. For a batch of edits, pass false
	// and call ForceRebuildKeymaps once after the last one.
	if (bForceRebuildKeymaps)
	{
		ForceRebuildKeymaps();
	}
}

void UInputSettings::RemoveActionMapping(const FInputActionKeyMapping& KeyMapping, bool bForceRebuildKeymaps)
{
	// Needs an equal mapping, not just the same action name; without a match the list stays as it
	// is.
	ActionMappings.Remove(KeyMapping);
	if (bForceRebuildKeymaps)
	{
		ForceRebuildKeymaps();
	}
}

void UInputSettings::AddAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool bForceRebuildKeymaps)
{
	AxisMappings.AddUnique(KeyMapping);
	if (bForceRebuildKeymaps)
	{
		ForceRebuildKeymaps();
	}
}

void UInputSettings::RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool bForceRebuildKeymaps)
{
	AxisMappings.Remove(KeyMapping);
	if (bForceRebuildKeymaps)
	{
		ForceRebuildKeymaps();
	}
}

void UInputSettings::GetActionMappingByName(const FName InActionName, TArray<FInputActionKeyMapping>& OutMappings) const
{
	// Emptied before the name check, so a None or unknown name gives an empty array and not the
	// caller's old contents.
	OutMappings.Reset();
	if (InActionName.IsNone())
	{
		return;
	}
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		if (Mapping.ActionName == InActionName)
		{
			OutMappings.Add(Mapping);
		}
	}
}

void UInputSettings::GetAxisMappingByName(const FName InAxisName, TArray<FInputAxisKeyMapping>& OutMappings) const
{
	OutMappings.Reset();
	if (InAxisName.IsNone())
	{
		return;
	}
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		if (Mapping.AxisName == InAxisName)
		{
			OutMappings.Add(Mapping);
		}
	}
}

void UInputSettings::GetActionNames(TArray<FName>& ActionNames) const
{
	ActionNames.Reset();
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		// Mappings for Jump, Fire, Jump give the names Jump, Fire.
		ActionNames.AddUnique(Mapping.ActionName);
	}
}

void UInputSettings::GetAxisNames(TArray<FName>& AxisNames) const
{
	AxisNames.Reset();
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		AxisNames.AddUnique(Mapping.AxisName);
	}
}

bool UInputSettings::DoesActionExist(const FName InActionName)
{
	// Stops at the first match and copies nothing, which makes it cheaper than
	// GetActionMappingByName for a plain yes or no.
	return ActionMappings.ContainsByPredicate([InActionName](const FInputActionKeyMapping& Mapping) { return Mapping.ActionName == InActionName; });
}

bool UInputSettings::DoesAxisExist(const FName InAxisName)
{
	return AxisMappings.ContainsByPredicate([InAxisName](const FInputAxisKeyMapping& Mapping) { return Mapping.AxisName == InAxisName; });
}

void UInputSettings::SaveKeyMappings()
{
	// Sorts the live arrays in place, so the getters return the sorted order from here on. The
	// stable sort keeps mappings that compare equal in their previous order. Players' key maps are
	// not rebuilt here.
	std::stable_sort(ActionMappings.begin(), ActionMappings.end());
	std::stable_sort(AxisMappings.begin(), AxisMappings.end());
	SaveConfig();
}

void UInputSettings::ForceRebuildKeymaps()
{
	// Walks all live player input objects, not just those of one world or player, so the cost
	// grows with their number.
	for (TObjectIterator<UPlayerInput> It; It; ++It)
	{
		It->ForceRebuildingKeyMaps(true);
	}
}

// ---- Classes ----

TSubclassOf<UPlayerInput> UInputSettings::GetDefaultPlayerInputClass()
{
	const UInputSettings* Settings = GetDefault<UInputSettings>();
	// An unset class is a normal case and falls through to UPlayerInput silently; only a class
	// that is set but fails to load gets the warning. Either way the caller receives a usable
	// class, never null.
	if (!Settings->DefaultPlayerInputClass.IsNull())
	{
		// May load the class on the spot and block until it is there, so the first call can be
		// slow.
		if (UClass* Class = Settings->DefaultPlayerInputClass.LoadSynchronous())
		{
			return Class;
		}
		UE_LOG(LogInput, Warning, TEXT("Default player input class '%s' is not a player input class; using UPlayerInput"), *Settings->DefaultPlayerInputClass.ToString());
	}
	return UPlayerInput::StaticClass();
}

TSubclassOf<UInputComponent> UInputSettings::GetDefaultInputComponentClass()
{
	const UInputSettings* Settings = GetDefault<UInputSettings>();
	// Same three outcomes as for the player input class: the configured class, a warning with the
	// fallback, or the silent fallback.
	if (!Settings->DefaultInputComponentClass.IsNull())
	{
		if (UClass* Class = Settings->DefaultInputComponentClass.LoadSynchronous())
		{
			return Class;
		}
		UE_LOG(LogInput, Warning, TEXT("Default input component class '%s' is not an input component class; using UInputComponent"), *Settings->DefaultInputComponentClass.ToString());
	}
	return UInputComponent::StaticClass();
}

void UInputSettings::SetDefaultPlayerInputClass(TSubclassOf<UPlayerInput> NewDefaultPlayerInputClass)
{
	// Null is ignored and the earlier choice stays, so this cannot be used to go back to the
	// built-in class.
	if (NewDefaultPlayerInputClass)
	{
		// Changes the default object in memory, so the next GetDefaultPlayerInputClass call
		// returns the new class. Nothing is saved here, and player inputs that already exist keep
		// their class.
		GetMutableDefault<UInputSettings>()->DefaultPlayerInputClass = NewDefaultPlayerInputClass.Get();
	}
}

void UInputSettings::SetDefaultInputComponentClass(TSubclassOf<UInputComponent> NewDefaultInputComponentClass)
{
	// Null leaves the current class in place, as in SetDefaultPlayerInputClass.
	if (NewDefaultInputComponentClass)
	{
		GetMutableDefault<UInputSettings>()->DefaultInputComponentClass = NewDefaultInputComponentClass.Get();
	}
}
