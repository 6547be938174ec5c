/*
 * Builds the world that scripting tests run in, and widget classes that log their blueprint events
 * to one shared list. The FScriptingWorld constructor goes from the test world to the player
 * controller, then to its pawn and context manager, gives them recording HUDs, sets the manager up
 * on those and spawns an NPC. It stops early when a player part is missing, so IsReady has to hold
 * before the pointers are used. The event list outlives each world, which is why setup ends by
 * emptying it.
 */
#include "ScriptingTestSupport.h"
#include "EventCallText.h"
#include "ObjectivesTestTable.h"

#include "AIController.h"
#include "Blueprint/UserWidget.h"
#include "UObject/UnrealType.h"

namespace ScriptingTestSupport
{
TArray<FString>& Calls()
{
	static TArray<FString> Value;
	return Value;
}

UClass* RecordingClass(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> Events)
{
	return MakeRecordingClass(Parent, Name, Events, Calls(), EEventObjectText::Name);
}

UClass* RecordingHudClass()
{
	// Built on the first call and reused after that, so later worlds in the process share the
	// class instead of creating another under the same name.
	static UClass* Class = RecordingClass(UHUDWidget::StaticClass(), TEXT("ScriptingTestHUD_C"), {TEXT("ShowCutsceneFrame")});
	return Class;
}

UClass* RecordingPlayerHudClass()
{
	static UClass* Class = RecordingClass(UFPPHudWidget::StaticClass(), TEXT("ScriptingTestPlayerHUD_C"),
		{TEXT("ShowWeaponCircle"), TEXT("SetDetectionVisibility"), TEXT("ShowCombatHUD")});
	return Class;
}

UClass* RecordingCutscenePlayerClass()
{
	static UClass* Class = RecordingClass(UCutscenePlayer::StaticClass(), TEXT("ScriptingTestCutscenePlayer_C"), {TEXT("PlayCutscene")});
	return Class;
}
} // namespace ScriptingTestSupport

namespace
{
FTestWorldOptions ScriptingWorldOptions()
{
	FTestWorldOptions Options;
	Options.GameModeClass = AScriptingTestGameMode::StaticClass();
	return Options;
}
} // namespace

FScriptingWorld::FScriptingWorld()
	: World(ScriptingWorldOptions())
{
	using namespace ScriptingTestSupport;
	Controller = Cast<AScriptingTestPlayerController>(World.GetPlayerController());
	Player = Controller ? Cast<AFPPCharacter>(Controller->GetPawn()) : nullptr;
	GameState = World.IsValid() ? World.GetWorld()->GetGameState<AMyGameState>() : nullptr;
	Backpack = GameState ? GameState->Backpack.Get() : nullptr;
	Objectives = GameState ? GameState->ObjectivesManager.Get() : nullptr;
	if (Objectives)
	{
		Objectives->ObjectivesDataTable = MakeObjectivesTestTable({{AScriptingTestObjective::StaticClass()}, {AScriptingTestOtherObjective::StaticClass()}});
	}
	Manager = Controller ? Controller->PlayerContextManager.Get() : nullptr;
	if (!Controller || !Player || !Manager)
	{
		// HUD, PlayerHUD, Npc and NpcController stay null on this path, so IsReady is false.
		return;
	}
	// Read before InitializeManager below, which could hide whether possession alone had activated
	// the manager.
	bManagerActiveAfterPossession = Manager->IsActive();
	HUD = CreateWidget<UHUDWidget>(Controller, RecordingHudClass());
	Controller->HUDObject = HUD;
	PlayerHUD = CreateWidget<UFPPHudWidget>(Controller, RecordingPlayerHudClass());
	Player->FPPHUDWidget = PlayerHUD;
	// The HUDs came after the possession; the manager takes them as a new possession would.
	Manager->InitializeManager(Player);
	Npc = SpawnNpc(ABaseAIController::StaticClass(), FVector(500.0, 0.0, 0.0));
	NpcController = Npc ? Cast<ABaseAIController>(Npc->GetController()) : nullptr;
	// Drops events caused by the setup itself or left by an earlier world, so a test sees just its
	// own.
	Calls().Reset();
}

AScriptingTestNPC* FScriptingWorld::SpawnNpc(UClass* ControllerClass, const FVector& Location)
{
	AScriptingTestNPC* Spawned = World.Spawn<AScriptingTestNPC>(AScriptingTestNPC::StaticClass(), FTransform(Location));
	if (Spawned && ControllerClass)
	{
		// With a null class, or if the controller fails to spawn, the NPC is still returned but
		// not possessed here.
		if (AController* AIController = World.Spawn<AController>(ControllerClass))
		{
			AIController->Possess(Spawned);
		}
	}
	return Spawned;
}

FString FScriptingWorld::Describe() const
{
	// Each comparison prints as 1 or 0, so a missing backpack reads "backpack 0".
	return FString::Printf(TEXT("controller %d player %d HUD %d player HUD %d game state %d backpack %d objectives %d manager %d NPC %d NPC controller %d"),
		Controller != nullptr, Player != nullptr, HUD != nullptr, PlayerHUD != nullptr, GameState != nullptr, Backpack != nullptr,
		Objectives != nullptr, Manager != nullptr, Npc != nullptr, NpcController != nullptr);
}
