#pragma once

// ALevelSequenceActor: places a level sequence in the world with its player and playback settings,
// and holds the run-time binding overrides (actors bound by tag or binding id).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "LevelSequence/MovieSceneObjectBindingID.h"
#include "LevelSequence/MovieSceneSequencePlaybackSettings.h"
#include "UObject/WeakObjectPtr.h"

#include "LevelSequenceActor.generated.h"

class ULevelSequence;
class ULevelSequencePlayer;

UCLASS(Blueprintable)
class ALevelSequenceActor : public AActor
{
	GENERATED_BODY()

public:
	ALevelSequenceActor();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	FMovieSceneSequencePlaybackSettings PlaybackSettings;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "General")
	ULevelSequence* LevelSequenceAsset = nullptr;

	// Receivers of the sequence's master-track events besides this actor.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "General")
	TArray<AActor*> AdditionalEventReceivers;

	UPROPERTY(BlueprintReadOnly, Category = "General")
	ULevelSequencePlayer* SequencePlayer = nullptr;

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	ULevelSequencePlayer* GetSequencePlayer() const { return SequencePlayer; }

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	ULevelSequence* GetSequence() const { return LevelSequenceAsset; }

	// Changes the sequence (only while the player is stopped).
	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void SetSequence(ULevelSequence* InSequence);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void SetBinding(FMovieSceneObjectBindingID Binding, const TArray<AActor*>& Actors, bool bAllowBindingsFromAsset = false);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void AddBinding(FMovieSceneObjectBindingID Binding, AActor* Actor, bool bAllowBindingsFromAsset = false);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void RemoveBinding(FMovieSceneObjectBindingID Binding, AActor* Actor);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void ResetBinding(FMovieSceneObjectBindingID Binding);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void ResetBindings();

	// The same, for every binding carrying BindingTag.
	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void SetBindingByTag(FName BindingTag, const TArray<AActor*>& Actors, bool bAllowBindingsFromAsset = false);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void AddBindingByTag(FName BindingTag, AActor* Actor, bool bAllowBindingsFromAsset = false);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void RemoveBindingByTag(FName BindingTag, AActor* Actor);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	FMovieSceneObjectBindingID FindNamedBinding(FName Tag) const;

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	TArray<FMovieSceneObjectBindingID> FindNamedBindings(FName Tag) const;

	// The override of a binding: false when it has none. bOutAllowDefault: the level's objects count too.
	bool GetBindingOverride(const FMovieSceneObjectBindingID& Binding, TArray<UObject*>& OutObjects, bool& bOutAllowDefault) const;

	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;

private:
	void InitializePlayer();

	struct FBindingOverride
	{
		FMovieSceneObjectBindingID Binding;
		TArray<TWeakObjectPtr<AActor>> Actors;
		bool bAllowBindingsFromAsset = false;
	};
	FBindingOverride* FindOverride(const FMovieSceneObjectBindingID& Binding);
	const FBindingOverride* FindOverride(const FMovieSceneObjectBindingID& Binding) const;

	TArray<FBindingOverride> BindingOverrides;
};
