/*
 * Copies the input settings' mappings for the six menu actions into a map when the widget
 * initialises, then decides key releases from that copy. A matching release first runs the virtual
 * C++ hook, then the blueprint event, and is reported as handled. The map is keyed by the action
 * name strings, so a name changed after initialisation finds no entry.
 */
#include "HUD/Menus/MenuNavigationUserWidget.h"

#include "GameFramework/InputSettings.h"
#include "Input/Events.h"

UMenuNavigationUserWidget::UMenuNavigationUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, UpActionName(TEXT("MenuUp"))
	, DownActionName(TEXT("MenuDown"))
	, RightActionName(TEXT("MenuRight"))
	, LeftActionName(TEXT("MenuLeft"))
	, SelectActionName(TEXT("MenuSelect"))
	, BackActionName(TEXT("MenuBack"))
{
}

bool UMenuNavigationUserWidget::Initialize()
{
	if (const UInputSettings* Settings = UInputSettings::GetInputSettings())
	{
		for (const FString* Name : {&UpActionName, &DownActionName, &RightActionName, &LeftActionName, &SelectActionName, &BackActionName})
		{
			FMappingArray& Entry = ActionToMappingContainer.FindOrAdd(*Name);
			// GetActionMappingByName appends to the array it is given, so without this reset a
			// repeated Initialize would store the mappings twice.
			Entry.Mapping.Reset();
			Settings->GetActionMappingByName(FName(**Name), Entry.Mapping);
		}
	}
	return Super::Initialize();
}

bool UMenuNavigationUserWidget::IsBound(const FString& ActionName, const FKey& Key) const
{
	const FMappingArray* Entry = ActionToMappingContainer.Find(ActionName);
	// An action without an entry counts as unbound. The comparison covers the key alone, not the
	// modifier keys of the mapping.
	return Entry && Entry->Mapping.ContainsByPredicate([&Key](const FInputActionKeyMapping& Mapping) { return Mapping.Key == Key; });
}

FReply UMenuNavigationUserWidget::NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
	const FKey& Key = InKeyEvent.GetKey();
	// Tested in this order: a key bound to several actions acts as the first.
	const TPair<const FString*, EMenuMovementDirection> Moves[] = {{&UpActionName, EMenuMovementDirection::Up},
		{&DownActionName, EMenuMovementDirection::Down}, {&RightActionName, EMenuMovementDirection::Right},
		{&LeftActionName, EMenuMovementDirection::Left}};
	for (const TPair<const FString*, EMenuMovementDirection>& Move : Moves)
	{
		if (IsBound(*Move.Key, Key))
		{
			NavigationMove(Move.Value);
			OnNavigationMove(Move.Value);
			return FReply::Handled();
		}
	}
	if (IsBound(SelectActionName, Key))
	{
		NavigationSelect();
		OnNavigationSelected();
		return FReply::Handled();
	}
	if (IsBound(BackActionName, Key))
	{
		NavigationBack();
		OnNavigationBack();
		return FReply::Handled();
	}
	// Keys outside the six actions keep the default handling.
	return Super::NativeOnKeyUp(InGeometry, InKeyEvent);
}
