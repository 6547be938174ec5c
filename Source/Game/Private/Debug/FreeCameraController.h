#pragma once

// AFreeCameraController: the game's debug camera. It flies a free-camera pawn, made at its first
// use and kept, from the view of the player it took over from.

#include "CoreMinimal.h"
#include "Engine/DebugCameraController.h"
#include "Templates/SubclassOf.h"

#include "FreeCameraController.generated.h"

class AFreeCameraPawn;

UCLASS()
class AFreeCameraController : public ADebugCameraController
{
	GENERATED_BODY()

public:
	AFreeCameraController();

	void OnActivate(APlayerController* OriginalPC) override;

	// The debug camera's own step, then the HUD actor stops drawing.
	void PostInitializeComponents() override;
	// Only the input component: the pawn binds the free camera's keys.
	void SetupInputComponent() override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug Camera")
	TSubclassOf<AFreeCameraPawn> FreeCameraPawnClass;
};
