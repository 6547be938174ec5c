// SetUsingController: a new flag value always refreshes the menu widgets and notifies listeners;
// the same value does so only when the gamepad family changed with it.

#include "Blueprint/UserWidget.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameInstance.h"
#include "GenericPlatform/InputDeviceScope.h"
#include "HUD/HUDWidget.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "LibraryTestSupport.h"
#include "LibraryTestTypes.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace UsingControllerTestsPrivate
{
// Widgets whose HandleUsingController ran, with one entry for each call. These raw pointers don't
// keep the widgets alive, so the list is emptied between steps and tests rather than carried from
// one world to the next.
TArray<UObject*>& HandledWidgets()
{
	static TArray<UObject*> Widgets;
	return Widgets;
}

// A menu widget class whose HandleUsingController is implemented, as the game's blueprints do.
UClass* ScriptedMenuClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Class = UClass::CreateDerivedClass(UMenuUserWidget::StaticClass(), GetTransientPackage(), TEXT("WBP_UsingControllerMenu_C"));
		// Garbage collection can't see a static raw pointer; without the root flag the cached
		// class could be collected and later calls would return a dangling pointer.
		Class->AddToRoot();
		// Logs the instance it was called on, which lets a test tell which menus were refreshed
		// and not just how many.
		Class->SetFunctionHandler(TEXT("HandleUsingController"), [](UObject* Context, void*)
		{
			HandledWidgets().Add(Context);
		});
	}
	return Class;
}

// Brings the module-wide flag back to false before a test starts listening.
void ResetFlag()
{
	// Going from true to false notifies listeners, so tests call this before they create an
	// FListener. The null world means no widgets are refreshed.
	UGlobalFunctionLibrary::SetUsingController(nullptr, false);
	HandledWidgets().Reset();
}

// Subscribes to the flag's change event for the length of a scope and collects the values it
// hears.
struct FListener
{
	FListener()
	{
		Object = NewObject<UUsingControllerListener>(GetTransientPackage());
		Object->AddToRoot();
		UGlobalFunctionLibrary::GetOnUsingControllerChange().AddDynamic(Object, &UUsingControllerListener::OnUsingControllerChange);
	}
	~FListener()
	{
		// The delegate outlives the test, so the object is unsubscribed while it is still rooted
		// and only then released to garbage collection.
		UGlobalFunctionLibrary::GetOnUsingControllerChange().RemoveAll(Object);
		Object->RemoveFromRoot();
	}
	// Returns the values heard since the last call and clears them, so each expectation covers
	// just the step before it.
	TArray<bool> Take()
	{
		TArray<bool> Received = Object->Received;
		Object->Received.Reset();
		return Received;
	}
	UUsingControllerListener* Object = nullptr;
};

TArray<UObject*> TakeHandled()
{
	TArray<UObject*> Widgets = HandledWidgets();
	HandledWidgets().Reset();
	return Widgets;
}
}

using namespace UsingControllerTestsPrivate;

TEST(UsingController, ChangedFlagRefreshesEveryMenuWidgetAndNotifies)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	FScopedGameInstance Game(World.GetWorld(), UMyGameInstance::StaticClass());
	ResetFlag();
	FListener Listener;

	UMenuUserWidget* OnViewport = CreateWidget<UMenuUserWidget>(World.GetPlayerController(), ScriptedMenuClass());
	UMenuUserWidget* Hidden = CreateWidget<UMenuUserWidget>(World.GetPlayerController(), ScriptedMenuClass());
	ASSERT_NE(OnViewport, nullptr);
	ASSERT_NE(Hidden, nullptr);
	OnViewport->AddToViewport();
	// A HUD widget is on the viewport as well; the counts below still come to the two menus.
	CreateWidget<UHUDWidget>(World.GetPlayerController(), UHUDWidget::StaticClass())->AddToViewport();
	// A menu put on screen asks for the input kind once by itself.
	EXPECT_EQ(TakeHandled(), TArray<UObject*>{OnViewport});

	UGlobalFunctionLibrary::SetUsingController(World.GetWorld(), true);
	EXPECT_TRUE(UGlobalFunctionLibrary::IsUsingController(nullptr));
	EXPECT_TRUE(UMenuUserWidget::IsUsingController());
	TArray<UObject*> Handled = TakeHandled();
	EXPECT_EQ(Handled.Num(), 2) << "every live menu widget, not only those on the viewport";
	EXPECT_TRUE(Handled.Contains(OnViewport));
	EXPECT_TRUE(Handled.Contains(Hidden));
	// A single entry also shows that the broadcast happens once per change, not once per refreshed
	// widget.
	EXPECT_EQ(Listener.Take(), TArray<bool>{true});

	UGlobalFunctionLibrary::SetUsingController(World.GetWorld(), false);
	EXPECT_FALSE(UGlobalFunctionLibrary::IsUsingController(World.GetWorld()));
	EXPECT_EQ(TakeHandled().Num(), 2);
	EXPECT_EQ(Listener.Take(), TArray<bool>{false});
}

TEST(UsingController, SameFlagNotifiesOnlyWhenThePadFamilyChanges)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	FScopedGameInstance Game(World.GetWorld(), UMyGameInstance::StaticClass());
	ResetFlag();
	// Turned on before the listener exists, so every step in the table repeats the same flag value
	// and can be heard only for a change of family.
	UGlobalFunctionLibrary::SetUsingController(World.GetWorld(), true);
	CreateWidget<UMenuUserWidget>(World.GetPlayerController(), ScriptedMenuClass())->AddToViewport();
	// Discards the entry made by AddToViewport, which would otherwise be counted in the first
	// step.
	TakeHandled();
	FListener Listener;

	struct FStep
	{
		const TCHAR* Device;
		bool bNotified;
		EGamepadType TypeAfter;
		const char* Why;
	};
	// Order matters, as each step starts from the family the last one left. "DualShock4" is silent
	// because "dualsense" has just moved XBox to PlayStation; the closing "XInputController" is
	// heard because "SomeJoystick" left the family at PlayStation.
	const FStep Steps[] = {
		{nullptr, false, EGamepadType::XBox, "no device input being processed"},
		{TEXT("XInputController"), false, EGamepadType::XBox, "already the XBox family"},
		{TEXT("dualsense"), true, EGamepadType::PlayStation, "a DualSense (any case) switches the family"},
		{TEXT("DualShock4"), false, EGamepadType::PlayStation, "same family"},
		{TEXT("SomeJoystick"), false, EGamepadType::PlayStation, "an unknown device changes nothing"},
		{TEXT("XInputController"), true, EGamepadType::XBox, "back to XBox"},
	};
	for (const FStep& Step : Steps)
	{
		if (Step.Device)
		{
			// The device is current only while Scope lives, so the call has to sit inside this
			// block. The null step takes the other branch to run without a scope.
			FInputDeviceScope Scope(nullptr, FName(TEXT("TestPad")), 0, Step.Device);
			UGlobalFunctionLibrary::SetUsingController(World.GetWorld(), true);
		}
		else
		{
			UGlobalFunctionLibrary::SetUsingController(World.GetWorld(), true);
		}
		EXPECT_EQ(UGlobalFunctionLibrary::GetCurrentGamepadType(World.GetWorld()), Step.TypeAfter) << Step.Why;
		EXPECT_EQ(TakeHandled().Num(), Step.bNotified ? 1 : 0) << Step.Why;
		EXPECT_EQ(Listener.Take().Num(), Step.bNotified ? 1 : 0) << Step.Why;
	}

	// A changed flag also takes the family of the device that changed it.
	{
		// The table ended with the flag true and the family XBox, so this one call changes both,
		// yet the listener hears a single false.
		FInputDeviceScope Scope(nullptr, FName(TEXT("TestPad")), 0, TEXT("DualShock4"));
		UGlobalFunctionLibrary::SetUsingController(World.GetWorld(), false);
	}
	EXPECT_EQ(UGlobalFunctionLibrary::GetCurrentGamepadType(World.GetWorld()), EGamepadType::PlayStation);
	EXPECT_EQ(Listener.Take(), TArray<bool>{false});
}

TEST(UsingController, WithoutTheGamesInstanceOnlyAChangedFlagNotifies)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// With a plain UGameInstance in place of UMyGameInstance, the family reads XBox below even
	// though a DualSense is in scope.
	FScopedGameInstance Base(World.GetWorld(), UGameInstance::StaticClass());
	ResetFlag();
	FListener Listener;
	FInputDeviceScope Scope(nullptr, FName(TEXT("TestPad")), 0, TEXT("DualSense"));

	// The flag is already false after ResetFlag, and the DualSense alone doesn't cause a
	// notification here.
	UGlobalFunctionLibrary::SetUsingController(World.GetWorld(), false);
	EXPECT_TRUE(Listener.Take().IsEmpty());
	UGlobalFunctionLibrary::SetUsingController(World.GetWorld(), true);
	EXPECT_EQ(Listener.Take(), TArray<bool>{true});
	EXPECT_EQ(UGlobalFunctionLibrary::GetCurrentGamepadType(World.GetWorld()), EGamepadType::XBox);
	// This also leaves the module-wide flag at false when the test ends.
	UGlobalFunctionLibrary::SetUsingController(nullptr, false);
	EXPECT_EQ(Listener.Take(), TArray<bool>{false}) << "no world: no widgets, but listeners still hear it";
}
