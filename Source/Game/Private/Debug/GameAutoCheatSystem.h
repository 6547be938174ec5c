#pragma once

// UGameAutoCheatSystem: the automatic cheat mode of recorded and replayed runs. While on, the
// player cannot be hurt and nothing waits for the player (movies, pop-ups, lock picking, hacking,
// tutorials, the loot window, input prompts).

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "GameAutoCheatSystem.generated.h"

UCLASS(BlueprintType)
class UGameAutoCheatSystem : public UObject
{
	GENERATED_BODY()

public:
	// Switches the mode: the skipping switches (saving keeps its own) and the player's
	// invulnerability follow bEnabled, so enabling twice leaves the player invulnerable.
	UFUNCTION(Exec, BlueprintCallable, Category = "Debug|Replay")
	void AutoCheats(bool bEnabled);

	UFUNCTION(BlueprintPure, Category = "Debug|Replay")
	bool GetAutoCheatsOn() const { return bAutoCheatsOn; }

private:
	bool bAutoCheatsOn = false;
};
