#pragma once

// UThumbnailData: the picture stored with a save, as a texture or as raw pixels.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "ThumbnailData.generated.h"

class UTexture;

UCLASS(BlueprintType)
class UThumbnailData : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Thumbnail")
	TObjectPtr<UTexture> BaseImage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Thumbnail")
	TArray<FColor> Data;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Thumbnail")
	FString ImagePath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Thumbnail")
	uint32 Width = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Thumbnail")
	uint32 Height = 0;
};
