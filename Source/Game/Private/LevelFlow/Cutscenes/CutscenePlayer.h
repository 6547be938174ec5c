#pragma once

// UCutscenePlayer: the widget a cutscene plays under (letterbox, skip prompt). Its blueprint starts
// the sequence player it is given, keeps it in CutsceneSource and offers skipping.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "CutscenePlayer.generated.h"

class UMovieSceneSequencePlayer;

UCLASS(Blueprintable)
class UCutscenePlayer : public UUserWidget
{
	GENERATED_BODY()

public:
	// Raised once the widget is on screen; nothing native happens here.
	UFUNCTION(BlueprintImplementableEvent, Category = "Cutscene")
	void PlayCutscene(UMovieSceneSequencePlayer* Source, bool bIsSkippable);

	// Plays the source through to its last valid time, so the events on the way still fire, then
	// stops it: the stop ends the cutscene. Nothing happens without a source.
	UFUNCTION(BlueprintCallable, Category = "Cutscene")
	void SkipCurrentCutscene();

	// The sequence player of the running cutscene; the blueprint sets it when it starts playback.
	UPROPERTY(BlueprintReadWrite, Category = "Cutscene")
	TObjectPtr<UMovieSceneSequencePlayer> CutsceneSource;
};
