#pragma once

// ADebugCameraController: a free camera a local player switches to from the cheat manager. While
// active it has the player; the original controller keeps its pawn and waits.

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "UObject/ObjectPtr.h"

#include "DebugCameraController.generated.h"

class UPlayer;

UCLASS(Config = Game)
class ADebugCameraController : public APlayerController
{
	GENERATED_BODY()

public:
	ADebugCameraController();

	// The controller the player came from.
	UPROPERTY(Transient)
	TObjectPtr<APlayerController> OriginalControllerRef;

	UPROPERTY(Transient)
	TObjectPtr<UPlayer> OriginalPlayer;

	// Takes over from OriginalPC: starts at its camera's view, with its cheat manager's class.
	virtual void OnActivate(APlayerController* OriginalPC);

	// Hands back to RestoredPC.
	virtual void OnDeactivate(APlayerController* RestoredPC);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnActivate"))
	void ReceiveOnActivate(APlayerController* OriginalPC);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnDeactivate"))
	void ReceiveOnDeactivate(APlayerController* RestoredPC);

	bool IsActive() const { return bIsActive; }

private:
	bool bIsActive = false;
};
