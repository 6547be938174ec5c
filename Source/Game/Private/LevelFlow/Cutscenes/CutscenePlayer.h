#pragma once

// UCutscenePlayer: the widget a cutscene plays under (letterbox, skip prompt); its blueprint
// starts the sequence player it is given.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "CutscenePlayer.generated.h"

class UMovieSceneSequencePlayer;

UCLASS(Blueprintable)
class UCutscenePlayer : public UUserWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent, Category = "Cutscene")
	void PlayCutscene(UMovieSceneSequencePlayer* Source, bool bIsSkippable);
};
