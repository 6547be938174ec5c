/*
 * Shows the key for an input action, as an icon on gamepad or as text on keyboard. With a
 * DisplayedInputAction the keys are looked up from the bindings; without one, the widget's own
 * keys are registered with the enclosing menus. Looking up and drawing are separate steps: the
 * native RefreshBoundKeys only changes the stored keys, and Refresh puts them on screen.
 */
#include "HUD/Menus/KeyInputUserWidget.h"

#include "Blueprint/WidgetTree.h"
#include "Components/Image.h"
#include "Components/WidgetSwitcher.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "GameFramework/InputSettings.h"
#include "HUD/StaticText.h"
#include "HUD/UIFunctionLibrary.h"
#include "HUD/UIManager.h"

UKeyInputUserWidget::UKeyInputUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UKeyInputUserWidget::NativeConstruct()
{
	if (!DisplayedInputAction.IsNone())
	{
		RefreshBoundKeys();
	}
	else
	{
		RegisterWithMenus();
	}
	// Runs last, so the blueprint's Construct event already sees the resolved keys.
	Super::NativeConstruct();
}

void UKeyInputUserWidget::RegisterWithMenus()
{
	// Each widget tree's outer is the user widget that holds it; plain user widgets are passed over.
	const UObject* Inner = this;
	// Climbs to the outermost user widget, so every enclosing menu gets the keys, not just the
	// nearest one.
	for (;;)
	{
		const UWidgetTree* Tree = Inner ? Cast<UWidgetTree>(Inner->GetOuter()) : nullptr;
		UUserWidget* Enclosing = Tree ? Cast<UUserWidget>(Tree->GetOuter()) : nullptr;
		if (!Enclosing)
		{
			return;
		}
		if (UMenuUserWidget* Menu = Cast<UMenuUserWidget>(Enclosing))
		{
			Menu->KeyActionMap.Add(InputKeyboard, Action);
			Menu->KeyActionMap.Add(InputGamepad, Action);
		}
		Inner = Enclosing;
	}
}

// The player's own bindings win, and the project's input settings fill in whichever device is
// still missing. A device found in neither keeps its previous key.
void UKeyInputUserWidget::RefreshBoundKeys_Implementation()
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (DisplayedInputAction.IsNone() || !Settings)
	{
		return;
	}
	bool bKeyboardFound = false;
	bool bGamepadFound = false;
	for (const FMyActionMapping& Mapping : Settings->ActionMappings)
	{
		if (Mapping.Action == DisplayedInputAction)
		{
			if (Mapping.Key1.IsValid() || Mapping.Key2.IsValid())
			{
				InputKeyboard = Mapping.Key1.IsValid() ? Mapping.Key1 : Mapping.Key2;
				bKeyboardFound = true;
			}
			// Only the first row for the action counts, even if both its keys are invalid; the
			// project mappings then serve as fallback.
			break;
		}
	}
	for (const FMyActionMapping& Mapping : Settings->GamepadActionMappings)
	{
		if (Mapping.Action == DisplayedInputAction)
		{
			if (Mapping.GamepadKey.IsValid())
			{
				InputGamepad = Mapping.GamepadKey;
				bGamepadFound = true;
			}
			break;
		}
	}
	if (bKeyboardFound && bGamepadFound)
	{
		return;
	}
	TArray<FInputActionKeyMapping> Project;
	if (const UInputSettings* Input = UInputSettings::GetInputSettings())
	{
		Input->GetActionMappingByName(DisplayedInputAction, Project);
	}
	for (const FInputActionKeyMapping& Mapping : Project)
	{
		const bool bPad = Mapping.Key.IsGamepadKey();
		// The first project key of each kind wins. If the player bound only a keyboard key,
		// project keyboard keys are skipped and the first gamepad key is taken.
		if (!bPad && !bKeyboardFound)
		{
			InputKeyboard = Mapping.Key;
			bKeyboardFound = true;
		}
		else if (bPad && !bGamepadFound)
		{
			InputGamepad = Mapping.Key;
			bGamepadFound = true;
		}
	}
}

void UKeyInputUserWidget::SetNewInputAction(FName NewInputAction)
{
	if (bAllowInputActionChange)
	{
		DisplayedInputAction = NewInputAction;
		RefreshBoundKeys();
	}
}

void UKeyInputUserWidget::Refresh()
{
	UWidgetSwitcher* Switcher = GetWidgetSwitcher();
	if (IsUsingController())
	{
		UImage* Image = GetImageButton();
		if (Switcher)
		{
			Switcher->SetActiveWidget(Image);
		}
		const UMyGameInstance* Instance = Cast<UMyGameInstance>(GetGameInstance());
		if (!Instance)
		{
			SetVisibility(ESlateVisibility::Collapsed);
			return;
		}
		if (UTexture2D* Icon = Instance->GetGamepadIcon(InputGamepad))
		{
			if (Image)
			{
				Image->SetBrushFromTexture(Icon, false);
			}
			SetVisibility(ESlateVisibility::Visible);
		}
		return;
	}
	const AUIManager* Manager = UUIFunctionLibrary::GetUIManager(this);
	FString Name = Manager ? Manager->GetKeyLocalizableName(InputKeyboard).ToString() : FString();
	// Without a UI manager the name is empty too, so the widget collapses rather than showing a
	// blank key.
	if (Name.IsEmpty() || Name.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		SetVisibility(ESlateVisibility::Collapsed);
		return;
	}
	SetVisibility(ESlateVisibility::Visible);
	if (bUseBrackets)
	{
		// Added after the empty check, since "[]" would pass as a name; "E" becomes "[E]".
		Name = TEXT("[") + Name + TEXT("]");
	}
	UStaticText* Label = GetStaticTextButton();
	if (Switcher)
	{
		Switcher->SetActiveWidget(Label);
	}
	if (Label)
	{
		Label->SetText(FText::FromString(Name));
	}
}
