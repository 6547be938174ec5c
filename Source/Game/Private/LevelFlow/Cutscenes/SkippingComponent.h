#pragma once

// USkippingComponent: the game instance's switches that let automated runs skip side interactions
// (movies, pop-ups, lock picking, tutorials, hacking), the loot window and saving. The commands are
// console commands too: the game instance hands them lines it does not know itself.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "SkippingComponent.generated.h"

UCLASS(BlueprintType)
class USkippingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFUNCTION(Exec, BlueprintCallable, Category = "Skipping")
	void IgnoreCutsceneMovies();

	UFUNCTION(Exec, BlueprintCallable, Category = "Skipping")
	void IgnoreEndLevelPopup();

	UFUNCTION(Exec, BlueprintCallable, Category = "Skipping")
	void IgnoreHacking();

	UFUNCTION(Exec, BlueprintCallable, Category = "Skipping")
	void IgnoreLockpicking();

	UFUNCTION(Exec, BlueprintCallable, Category = "Skipping")
	void IgnoreSaving();

	UFUNCTION(Exec, BlueprintCallable, Category = "Skipping")
	void IgnoreTutorials();

	// The five side-interaction switches at once; the loot window, saving and the input wait keep theirs.
	UFUNCTION(Exec, BlueprintCallable, Category = "Skipping")
	void IgnoreSideInteractions(bool bIgnore);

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
