/*
 * Spreads one on/off value over the game instance's skipping component, the damage flag of the
 * first player's pawn and an on-screen message, and keeps it in bAutoCheatsOn for later queries.
 * Each target is optional: one that is absent is passed over and the rest still follow.
 */
#include "Debug/GameAutoCheatSystem.h"

#include "Core/Framework/MyGameInstance.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/Cutscenes/SkippingComponent.h"

void UGameAutoCheatSystem::AutoCheats(bool bEnabled)
{
	bAutoCheatsOn = bEnabled;
	UWorld* World = GetWorld();
	// Without a world the game instance is looked for among the outer objects instead.
	UMyGameInstance* GameInstance = World ? Cast<UMyGameInstance>(World->GetGameInstance()) : GetTypedOuter<UMyGameInstance>();
	if (GameInstance && GameInstance->SkippingComponent)
	{
		USkippingComponent* Skipping = GameInstance->SkippingComponent;
		Skipping->bIgnoreCutsceneMovies = bEnabled;
		Skipping->bIgnoreEndLevelPopup = bEnabled;
		Skipping->bIgnoreLockpicking = bEnabled;
		Skipping->bIgnoreTutorials = bEnabled;
		Skipping->bIgnoreHacking = bEnabled;
		Skipping->bIgnoreLootWindow = bEnabled;
		Skipping->bDoNotWaitForPlayerInput = bEnabled;
	}
	// Set, not toggled as the console's "god" would: a second enable must not make the player mortal.
	const APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	if (APawn* Pawn = Controller ? Controller->GetPawn() : nullptr)
	{
		Pawn->SetCanBeDamaged(!bEnabled);
	}
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Yellow, bEnabled ? TEXT("Auto-cheas ON") : TEXT("Auto-cheat OFF"));
	}
}
