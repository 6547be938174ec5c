/*
 * Builds a world in which the effects of the context manager can be observed. The recording widget
 * classes are written to the game mode's defaults before the world exists, so possession creates
 * HUD widgets whose events go to the log in Calls(). The FContextWorld constructor then gathers
 * the pointers, adds the loot widgets, prepares the components and empties the log as its last
 * step. The log is one static array shared by all worlds, and that final reset keeps an earlier
 * world's entries out of the next test.
 */
#include "PlayerContextTestSupport.h"

#include "Blueprint/UserWidget.h"
#include "CallLog.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/Menus/LootInfo.h"
#include "HUD/Menus/LootWindow.h"
#include "Interaction/FlashlightComponent.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Player/Vision/PlayerNightVisionModeComponent.h"
#include "UObject/UnrealType.h"
#include "Weapons/FPPWeaponComponent.h"

namespace PlayerContextTestSupport
{
TArray<FString>& Calls()
{
	static TArray<FString> Value;
	return Value;
}

int32 CountCalls(const FString& Call)
{
	// The leading :: selects the global helper instead of this function of the same name.
	return ::CountCalls(Calls(), Call);
}

namespace
{
// Walks the function's reflected properties and reads the bool ones from the parameter block. Two
// false flags give "ShowWeaponCircle(false,false)", and a function without bool parameters gives
// "Hide()". Parameters of other types are left out of the text.
FString DescribeCall(const UFunction* Function, const void* Parms)
{
	TArray<FString> Arguments;
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(*It))
		{
			Arguments.Add(Bool->GetPropertyValue_InContainer(Parms) ? TEXT("true") : TEXT("false"));
		}
	}
	return FString::Printf(TEXT("%s(%s)"), *Function->GetName(), *FString::Join(Arguments, TEXT(",")));
}

// A widget class whose named blueprint events note themselves in Calls().
UClass* RecordingClass(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> Events)
{
	UClass* Made = UClass::CreateDerivedClass(Parent, nullptr, Name);
	for (const TCHAR* Event : Events)
	{
		const UFunction* Function = Parent->FindFunctionByName(Event);
		Made->SetFunctionHandler(Event, [Function](UObject*, void* Parms) { Calls().Add(DescribeCall(Function, Parms)); });
	}
	// The class is held by a static pointer that the garbage collector does not see, so it has to
	// be rooted to outlive the world that first used it.
	Made->AddToRoot();
	return Made;
}

UClass* RecordingHudClass()
{
	static UClass* Class = RecordingClass(UContextTestHUD::StaticClass(), TEXT("ContextTestHUD_C"),
		{TEXT("ShowCutsceneFrame"), TEXT("RestoreObjectiveMarkersVisibilityMode"), TEXT("ShowObjectiveMarkers")});
	return Class;
}

UClass* RecordingPlayerHudClass()
{
	static UClass* Class = RecordingClass(UFPPHudWidget::StaticClass(), TEXT("ContextTestPlayerHUD_C"), {TEXT("ShowWeaponCircle"), TEXT("ShowCombatHUD")});
	return Class;
}

UClass* RecordingLootWindowClass()
{
	static UClass* Class = RecordingClass(ULootWindow::StaticClass(), TEXT("ContextTestLootWindow_C"), {TEXT("Hide")});
	return Class;
}

FTestWorldOptions ContextWorldOptions()
{
	// The game mode's widget classes are what the controller and the player make at possession.
	AContextTestGameMode* Defaults = GetMutableDefault<AContextTestGameMode>();
	// These go to the class default object, so they must be set before World is constructed.
	Defaults->HudWidgetClass = RecordingHudClass();
	Defaults->FPPHUDClass = RecordingPlayerHudClass();
	FTestWorldOptions Options;
	Options.GameModeClass = AContextTestGameMode::StaticClass();
	return Options;
}
} // namespace
} // namespace PlayerContextTestSupport

// World is initialized first and possession has happened by the time the body runs. If something
// is missing, the constructor leaves early with null pointers, and callers find out through
// IsReady.
FContextWorld::FContextWorld()
	: World(PlayerContextTestSupport::ContextWorldOptions())
{
	using namespace PlayerContextTestSupport;
	Controller = Cast<AMyPlayerController>(World.GetPlayerController());
	Player = Controller ? Cast<AContextTestPlayer>(Controller->GetPawn()) : nullptr;
	Manager = Controller ? Controller->PlayerContextManager.Get() : nullptr;
	HUD = Controller ? Controller->HUDObject.Get() : nullptr;
	PlayerHUD = Player ? Player->FPPHUDWidget.Get() : nullptr;
	FlashlightActor = Player && Player->FlashlightComponent ? Cast<AContextTestFlashlight>(Player->FlashlightComponent->FlashlightActor) : nullptr;
	if (!IsReady())
	{
		return;
	}
	// Read before any element is touched, so it reflects possession alone.
	bManagerActiveAfterPossession = Manager->IsActive();
	HUD->LootInfo = CreateWidget<ULootInfo>(Controller, ULootInfo::StaticClass());
	PlayerHUD->LootWindow = CreateWidget<ULootWindow>(Controller, RecordingLootWindowClass());
	PrepareElements();
	// Has to come last, because preparing the elements may itself raise recorded events.
	Calls().Reset();
}

bool FContextWorld::IsReady() const
{
	return Controller && Player && Manager && HUD && PlayerHUD && FlashlightActor && Player->Thrower && Player->PlayerNightVisionMode &&
		Player->DetectiveModeComponent && Player->PawnInteractionComponent;
}

// Three elements start on or held because their action is to end that. Night vision starts off
// because its action is to switch it on.
void FContextWorld::PrepareElements() const
{
	Player->FlashlightComponent->SetFlashlightState(true);
	Player->DetectiveModeComponent->SetDetectiveModeActiveState(true);
	Player->Thrower->SetState(EThrowingState::HOLDING);
	Player->PlayerNightVisionMode->SetNightVisionModeEnabled(false);
}
