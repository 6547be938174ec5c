/*
 * Broadcasts an alternating battle flag to the player character's listeners from a looping timer,
 * starting with true and stopping after ToggleCount changes.
 */
#include "Dev/DevBattleToggle.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY(LogDevBattleToggle);

ADevBattleToggle::ADevBattleToggle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}

void ADevBattleToggle::BeginPlay()
{
	Super::BeginPlay();
	if (ToggleCount > 0)
	{
		GetWorldTimerManager().SetTimer(ToggleTimer, this, &ADevBattleToggle::Toggle, TogglePeriod, true, FirstToggleDelay);
	}
}

void ADevBattleToggle::Toggle()
{
	AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	// Without a player the flag and the count stay as they are, and the timer tries again one
	// period later.
	if (!Player)
	{
		return;
	}
	bInBattle = !bInBattle;
	UE_LOG(LogDevBattleToggle, Display, TEXT("%s is %s battle at %.2f s"), *Player->GetName(), bInBattle ? TEXT("in") : TEXT("out of"), GetWorld()->GetTimeSeconds());
	Player->OnBattleStateChanged.Broadcast(bInBattle);
	// A count of 2 sends true, then false; an odd count leaves the player in battle.
	if (++TogglesDone >= ToggleCount)
	{
		GetWorldTimerManager().ClearTimer(ToggleTimer);
	}
}
