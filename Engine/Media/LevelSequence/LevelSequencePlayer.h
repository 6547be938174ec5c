#pragma once

// ULevelSequencePlayer: the player of a level sequence actor. Bindings resolve through the actor's
// overrides, then the level; master-track events go to the actor and its additional receivers.

#include "CoreMinimal.h"
#include "LevelSequence/MovieSceneSequencePlayer.h"

#include "LevelSequencePlayer.generated.h"

class ALevelSequenceActor;
class ULevelSequence;
class UCameraComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLevelSequencePlayerCameraCutEvent, UCameraComponent*, CameraComponent);

UCLASS(BlueprintType)
class ULevelSequencePlayer : public UMovieSceneSequencePlayer
{
	GENERATED_BODY()

public:
	// Spawns a level sequence actor for the sequence in the world of WorldContextObject and gives its
	// player; null (and no actor) without a world or sequence.
	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player", meta = (WorldContext = "WorldContextObject"))
	static ULevelSequencePlayer* CreateLevelSequencePlayer(UObject* WorldContextObject, ULevelSequence* LevelSequence,
		FMovieSceneSequencePlaybackSettings Settings, ALevelSequenceActor*& OutActor);

	void Initialize(ULevelSequence* InLevelSequence, UWorld* InWorld, const FMovieSceneSequencePlaybackSettings& InSettings);

	// The camera component the current cut looks through; null outside cuts.
	UCameraComponent* GetActiveCameraComponent() const { return ActiveCameraComponent.Get(); }

	// Raised at every cut with its camera, and with null when the cuts end.
	UPROPERTY(BlueprintAssignable, Category = "Sequencer|Player")
	FOnLevelSequencePlayerCameraCutEvent OnCameraCut;

protected:
	void ResolveBindingOverrides(const FMovieSceneObjectBindingID& Binding, TArray<UObject*>& OutObjects, bool& bOutAllowDefault) const override;
	void GetEventContexts(TArray<UObject*>& OutContexts) const override;
	void OnCameraCutChanged(UCameraComponent* Camera) override;

private:
	ALevelSequenceActor* GetSequenceActor() const;

	TWeakObjectPtr<UCameraComponent> ActiveCameraComponent;
};
