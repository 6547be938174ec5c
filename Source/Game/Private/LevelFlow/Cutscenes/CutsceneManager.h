#pragma once

// UCutsceneManager: tells the rest of the game whether a cutscene is playing. Cutscene triggers
// report start and end; listeners (time dilation, character appearance) bind OnCutsceneStateChange.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "CutsceneManager.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCutsceneStateChange, bool, bIsPlaying);

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UCutsceneManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UCutsceneManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Broadcasts the new state first, then stores it, so listeners still see the old flag. Equal
	// announcements are broadcast again.
	UFUNCTION(BlueprintCallable, Category = "Cutscene")
	void NotifySubscribersAboutCutsceneState(bool bIsPlaying);

	// The state last announced.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cutscene")
	bool IsCutscenePlaying() const { return bIsCutscenePlaying; }

	UPROPERTY(BlueprintAssignable, Category = "Cutscene")
	FOnCutsceneStateChange OnCutsceneStateChange;

private:
	bool bIsCutscenePlaying = false;
};
