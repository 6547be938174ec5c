#pragma once

// A movie file: "./Movies/Intro.mp4" is relative to the content folder; other relative paths to
// the project folder.

#include "CoreMinimal.h"
#include "MoviePlayer/MediaSource.h"

#include "FileMediaSource.generated.h"

UCLASS(BlueprintType)
class UFileMediaSource : public UMediaSource
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "File")
	FString FilePath;

	UFUNCTION(BlueprintCallable, Category = "Media|FileMediaSource")
	void SetFilePath(const FString& Path) { FilePath = Path; }

	// The file on disk FilePath names.
	FString GetFullPath() const;

	FString GetUrl() const override;
};
