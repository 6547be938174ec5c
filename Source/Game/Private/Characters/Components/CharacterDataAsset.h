#pragma once

// UCharacterDataAsset: the data of one part family of a character's appearance. One class serves
// the body, the head and the hair; each use reads its own group of fields.

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"

#include "CharacterDataAsset.generated.h"

class USkeletalMesh;

UCLASS(BlueprintType)
class UCharacterDataAsset : public UPrimaryDataAsset
{
	GENERATED_BODY()

public:
	// Main body mesh (body data).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Body")
	TObjectPtr<USkeletalMesh> BaseSkeletal;
};
