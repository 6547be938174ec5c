#pragma once

// What a player skin is made of: the meshes of one look, and the data-table row that holds a
// skin with its story variants.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "UObject/SoftObjectPtr.h"

#include "PlayerSkinTypes.generated.h"

class USkeletalMesh;

// The body with its head (third person) or the arms (first person).
UENUM(BlueprintType)
enum class ESkeletalMeshType : uint8
{
	ThirdPerson = 0,
	FirstPerson = 1
};

USTRUCT(BlueprintType)
struct FSingleCharacterSkin
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skin")
	FText SkinName;

	// The head with the helmet on.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skin")
	TSoftObjectPtr<USkeletalMesh> PlayerHeadMesh;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skin")
	TSoftObjectPtr<USkeletalMesh> PlayerHeadNoHelmetMesh;

	// The third-person body.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skin")
	TSoftObjectPtr<USkeletalMesh> PlayerMainMesh;

	// The first-person arms.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skin")
	TSoftObjectPtr<USkeletalMesh> PlayerHandsMesh;

	// The first-person arms of the mesh drawn with the panini projection.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skin")
	TSoftObjectPtr<USkeletalMesh> PlayerHandsMeshPanini;
};

USTRUCT(BlueprintType)
struct FPlayerCharacterSkin : public FTableRowBase
{
	GENERATED_BODY()

	// Offered only once the game was finished (the new-game-plus initial save exists).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skin")
	bool bFinishGameReward = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skin")
	FSingleCharacterSkin BasePlayerSkin;

	// Looks the story moves the skin to, by the progression manager's skin story progression.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skin")
	TMap<int32, FSingleCharacterSkin> StoryProgressionSkins;
};
