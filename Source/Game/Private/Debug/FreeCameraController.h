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

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug Camera")
	TSubclassOf<AFreeCameraPawn> FreeCameraPawnClass;
};
