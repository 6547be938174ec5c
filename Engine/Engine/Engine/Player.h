#pragma once

// UPlayer: a player of the game (a local player at this machine, or a connection). The player
// controller it has is the one its input and console commands go to.

#include "CoreMinimal.h"
#include "Misc/Exec.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include "Player.generated.h"

class APlayerController;
class UWorld;

UCLASS(Transient, config = Engine)
class UPlayer : public UObject
{
	GENERATED_BODY()

public:
	UPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The controller of this player in the current world.
	UPROPERTY(Transient)
	TObjectPtr<APlayerController> PlayerController;

	UPROPERTY()
	int32 CurrentNetSpeed = 0;

	// The controller when it belongs to InWorld (null otherwise).
	APlayerController* GetPlayerController(const UWorld* InWorld) const;
	// Hands the player over to another controller.
	virtual void SwitchController(APlayerController* PC);

	// Runs a console line as this player typed it; returns what it printed.
	virtual FString ConsoleCommand(const FString& Cmd, bool bWriteToLog = true);
};
