#pragma once

// USkippingComponent: the game instance's switches that let automated runs skip side interactions
// (movies, pop-ups, lock picking, tutorials, hacking), the loot window and saving.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "SkippingComponent.generated.h"

UCLASS(BlueprintType)
class USkippingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skipping")
	bool bIgnoreCutsceneMovies = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skipping")
	bool bIgnoreEndLevelPopup = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skipping")
	bool bIgnoreLockpicking = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skipping")
	bool bIgnoreTutorials = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skipping")
	bool bIgnoreHacking = false;
	UPROPERTY(BlueprintReadOnly, Category = "Skipping")
	bool bIgnoreLootWindow = false;
	// While set, checkpoints are not made.
	UPROPERTY(BlueprintReadOnly, Category = "Skipping")
	bool bIgnoreSaving = false;
	UPROPERTY(EditDefaultsOnly, Category = "Skipping")
	bool bDoNotWaitForPlayerInput = false;
};
