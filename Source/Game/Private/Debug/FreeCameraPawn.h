#pragma once

// AFreeCameraPawn: the pawn the free camera flies. A gamepad button leaves it for the player's
// own view.

#include "CoreMinimal.h"
#include "GameFramework/SpectatorPawn.h"
#include "InputCoreTypes.h"

#include "FreeCameraPawn.generated.h"

class UInputComponent;

UCLASS(Blueprintable)
class AFreeCameraPawn : public ASpectatorPawn
{
	GENERATED_BODY()

public:
	AFreeCameraPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// Back to the player: the held exit keys released, the debug camera toggled off through the
	// cheat manager, the HUD shown and the free camera's time dilation dropped.
	UFUNCTION(BlueprintCallable, Category = "Debug Camera")
	void ExitFreeCameraMode();

private:
	// Each exit action leaves only when its controller saw the other pad button just pressed.
	void OnLeftThumbstickPressed();
	void OnLeftFaceButtonPressed();
	void ExitWhenJustPressed(const FKey& Key);
};
