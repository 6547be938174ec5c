#pragma once

// FHairBeardCaps: a data-table row naming the cap mask a hair or beard mesh paints on the head
// skin, and which of the mask's channels it uses.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "UObject/SoftObjectPtr.h"

#include "HairBeardCaps.generated.h"

class USkeletalMesh;
class UTexture2D;

USTRUCT(BlueprintType)
struct FHairBeardCaps : public FTableRowBase
{
	GENERATED_BODY()

	// The hair or beard mesh; a row matches every mesh whose name this one's name contains.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TSoftObjectPtr<USkeletalMesh> Mesh;

	// Only used when it is in memory already.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TSoftObjectPtr<UTexture2D> Mask;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bHasRChannel = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bHasGChannel = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bHasBChannel = false;
};
