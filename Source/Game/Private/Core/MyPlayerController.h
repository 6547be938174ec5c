#pragma once

// AMyPlayerController: the game's player controller. Installs the game's camera manager, holds the
// main HUD widget and tells listeners about every possession.

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "Math/Vector4.h"
#include "Templates/SubclassOf.h"

#include "MyPlayerController.generated.h"

class APawn;
class UHUDWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPawnPossessed, APawn*, NewPawn);

UCLASS(Config = Game)
class AMyPlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	AMyPlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The main HUD widget created by this controller.
	UPROPERTY(BlueprintReadWrite, Category = "HUD")
	TObjectPtr<UHUDWidget> HUDObject;

	// Fired at the end of every possession (also for a null or non-player pawn).
	UPROPERTY(BlueprintAssignable, Category = "Pawn")
	FOnPawnPossessed OnPawnPossessed;

	// Platform statistics progress; implemented by the game's blueprint subclass.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Statistics")
	void AddStatisticProgress(FName StatName, int32 StatValue);

	// The player's damage factor on an AI by its pawn class, one component per difficulty (X easy,
	// Y medium, Z hard, W very hard); the first entry whose class the AI is an instance of counts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TMap<TSubclassOf<APawn>, FVector4> DifficultyDamageMultipliers;

protected:
	void OnPossess(APawn* InPawn) override;
};
