#pragma once

// UBinkMediaTexture: the texture a video of the video plugin is shown through. Nothing is drawn on
// this machine; the texture keeps the player it shows.

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "UObject/ObjectPtr.h"

#include "BinkMediaTexture.generated.h"

class UBinkMediaPlayer;

UCLASS(BlueprintType)
class UBinkMediaTexture : public UTexture
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Bink|MediaTexture")
	void SetMediaPlayer(UBinkMediaPlayer* InMediaPlayer) { MediaPlayer = InMediaPlayer; }

	UFUNCTION(BlueprintCallable, Category = "Bink|MediaTexture")
	UBinkMediaPlayer* GetMediaPlayer() const { return MediaPlayer; }

	// The player shown.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Bink")
	TObjectPtr<UBinkMediaPlayer> MediaPlayer;
};
