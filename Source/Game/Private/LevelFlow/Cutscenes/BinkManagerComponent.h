#pragma once

// UBinkManagerComponent: the game state's video manager. Blueprints ask it to play a video,
// optionally shown through a video texture, and it holds every video it started while the game is
// paused: only those that were playing, and only until the game goes on.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "BinkManagerComponent.generated.h"

class UBinkMediaPlayer;
class UBinkMediaTexture;

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UBinkManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBinkManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Plays the video from its start; a video already playing is left alone, texture and all.
	UFUNCTION(BlueprintCallable, Category = "Video")
	void PlayBink(UBinkMediaPlayer* BinkVideo, UBinkMediaTexture* BinkTexture);

	// Every video it started, and whether it is holding it paused for the game's pause.
	const TMap<UBinkMediaPlayer*, bool>& GetBinkVideos() const { return BinkVideos; }

private:
	void HandlePauseChanged(bool bPause);

	UPROPERTY(Transient)
	TMap<UBinkMediaPlayer*, bool> BinkVideos;
};
