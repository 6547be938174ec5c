#pragma once

// A property animated by a sequence. The keys are kept as authored (text values) for code and
// tools that read them; playback does not apply them.

#include "CoreMinimal.h"
#include "LevelSequence/FrameNumber.h"
#include "LevelSequence/MovieSceneTrack.h"
#include "UObject/ObjectMacros.h"

#include "MovieScenePropertyTrack.generated.h"

USTRUCT(BlueprintType)
struct FMovieScenePropertyKey
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Key")
	FFrameNumber Frame;

	// The value in the property's text form.
	UPROPERTY(EditAnywhere, Category = "Key")
	FString Value;
};

UCLASS(BlueprintType)
class UMovieScenePropertyTrack : public UMovieSceneTrack
{
	GENERATED_BODY()

public:
	FName GetPropertyName() const { return PropertyName; }
	const FString& GetPropertyPath() const { return PropertyPath; }

	UPROPERTY(EditAnywhere, Category = "Property")
	FName PropertyName;

	// "Component.Property" style path from the bound object.
	UPROPERTY(EditAnywhere, Category = "Property")
	FString PropertyPath;

	UPROPERTY(EditAnywhere, Category = "Property")
	TArray<FMovieScenePropertyKey> Keys;
};
