#pragma once

// The world the scripting tests call into: the game's classes with player 0 on an FPP character,
// recording HUD widgets (as their blueprints would implement the events), the player's context
// manager set up on them, and an NPC under the game's AI controller.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "Core/Framework/MyGameState.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "LevelFlow/Cutscenes/CutscenePlayer.h"
#include "LevelFlow/ObjectivesManager.h"
#include "Player/FPPCharacter.h"
#include "Player/Context/PlayerContextManager.h"
#include "ScriptingTestTypes.h"
#include "TestWorld.h"
#include "Weapons/Inventory/Backpack.h"

#include <initializer_list>

namespace ScriptingTestSupport
{
// Blueprint events the recording widgets heard, as "Name(arg,arg)".
TArray<FString>& Calls();

// Derives a widget class whose named events note themselves in Calls().
UClass* RecordingClass(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> Events);

UClass* RecordingHudClass();
UClass* RecordingPlayerHudClass();
UClass* RecordingCutscenePlayerClass();
} // namespace ScriptingTestSupport

struct FScriptingWorld
{
	FScriptingWorld();

	bool IsReady() const { return Controller && Player && HUD && PlayerHUD && GameState && Backpack && Objectives && Manager && Npc && NpcController; }

	// Which parts are missing, for a failed IsReady.
	FString Describe() const;

	// An NPC of the test class, possessed by a controller of ControllerClass (none for null).
	AScriptingTestNPC* SpawnNpc(UClass* ControllerClass, const FVector& Location = FVector::ZeroVector);

	FTestWorld World;
	AScriptingTestPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	UHUDWidget* HUD = nullptr;
	UFPPHudWidget* PlayerHUD = nullptr;
	AMyGameState* GameState = nullptr;
	UBackpack* Backpack = nullptr;
	UObjectivesManager* Objectives = nullptr;
	UPlayerContextManager* Manager = nullptr;
	AScriptingTestNPC* Npc = nullptr;
	ABaseAIController* NpcController = nullptr;
	// Whether the player's possession alone switched the context manager on.
	bool bManagerActiveAfterPossession = false;
};
