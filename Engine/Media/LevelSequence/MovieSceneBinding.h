#pragma once

// One object binding of a movie scene: its guid, its name, the tracks on it and how the sequence
// finds its objects in the level when the player has no override for it.

#include "CoreMinimal.h"
#include "Misc/Guid.h"
#include "UObject/ObjectMacros.h"

#include "MovieSceneBinding.generated.h"

class UMovieSceneTrack;

USTRUCT(BlueprintType)
struct FMovieSceneBinding
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Binding")
	FGuid ObjectGuid;

	UPROPERTY(EditAnywhere, Category = "Binding")
	FString BindingName;

	// Possessed level actors: by object name (or label), else every actor carrying ActorTag.
	UPROPERTY(EditAnywhere, Category = "Binding")
	FName ActorName;

	UPROPERTY(EditAnywhere, Category = "Binding")
	FName ActorTag;

	UPROPERTY()
	TArray<UMovieSceneTrack*> Tracks;

	const FGuid& GetObjectGuid() const { return ObjectGuid; }
	const FString& GetName() const { return BindingName; }
	const TArray<UMovieSceneTrack*>& GetTracks() const { return Tracks; }
};
