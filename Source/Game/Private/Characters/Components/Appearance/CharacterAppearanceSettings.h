/*
 * Holds configuration only, with no logic: small structs group related values, and one developer
 * settings class contains them by value. The material steps take the skin and cap tables, the head
 * variant map and the skin slot name from it, and treat a missing settings object or table as
 * nothing to apply. Names carry defaults in their structs, which stand until the configuration
 * gives another value.
 */
#pragma once

// UCharacterAppearanceSettings: project-wide appearance settings from the game configuration
// file (section "/Script/Game.CharacterAppearanceSettings"): the mesh slot tags, the reset
// assets, the body-type scales and the tables and maps the material steps use. The appearance
// component reads the class default object.

#include "CoreMinimal.h"
#include "Characters/Components/Appearance/AppearanceEnums.h"
#include "Engine/DeveloperSettings.h"

#include "CharacterAppearanceSettings.generated.h"

// Forward declarations are enough because the types appear only behind object pointers; code that
// uses the assets includes their headers itself.
class UCharacterDataAsset;
class UDataTable;
class UMaterialInstance;

// The row type is not part of the property. The reader names it when fetching rows, so a table
// must be built on the row struct noted at its use below.
USTRUCT(BlueprintType)
struct FDataTableStruct
{
	GENERATED_BODY()

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	TObjectPtr<UDataTable> DataTable;
};

// The assets ResetCharacterData puts back.
USTRUCT(BlueprintType)
struct FResetDataAssets
{
	GENERATED_BODY()

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> ResetBodyDataAsset;

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> ResetHeadDataAsset;

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> ResetHairDataAsset;
};

// Component tags of the mesh slots. The panini and grabbing tags are read by the player's skin.
USTRUCT(BlueprintType)
struct FMeshTags
{
	GENERATED_BODY()

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName MainMeshTagName = FName(TEXT("MainMesh"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName BottomMeshTagName = FName(TEXT("Bottom"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName HeadMeshTagName = FName(TEXT("Head"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName HatMeshTagName = FName(TEXT("Hat"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName HairMeshTagName = FName(TEXT("Hair"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName FaceWearMeshTagName = FName(TEXT("FaceWear"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName BeardMeshTagName = FName(TEXT("Beard"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName AddonMeshTagName = FName(TEXT("Addon"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName PaniniMeshTagName = FName(TEXT("Panini"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName GrabbingMeshTagName = FName(TEXT("GrabbingMesh"));
};

// Head material variants by feature key.
USTRUCT(BlueprintType)
struct FHeadMapStruct
{
	GENERATED_BODY()

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	TMap<FString, TObjectPtr<UMaterialInstance>> Map;
};

// Scale of the main mesh by body type.
USTRUCT(BlueprintType)
struct FBodyTypeMapStruct
{
	GENERATED_BODY()

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	TMap<EBodyType, float> Map;
};

// Material slot names of a head mesh.
USTRUCT(BlueprintType)
struct FHeadMaterialSlotNames
{
	GENERATED_BODY()

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName TeethSlotName = FName(TEXT("Teeth"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName EyesSlotName = FName(TEXT("Eyes"));

	// Names the slot that receives a head asset's OverrideHeadMaterial. Skin slots themselves are
	// recognised by the prefix "Skin", so changing this name moves the override but not that test.
	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName SkinSlotName = FName(TEXT("Skin"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName EyelashSlotName = FName(TEXT("Eyelash"));

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FName AmbientOcclusionSlotName = FName(TEXT("AO"));
};

// Config = Game with DefaultConfig makes edits in the project settings go to the project's default
// game configuration file, shared by everyone on the project, and not to a user's local one.
UCLASS(Config = Game, DefaultConfig, meta = (DisplayName = "Character Appearance Settings"))
class UCharacterAppearanceSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	// Rows FSkinTextureRow.
	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FDataTableStruct SkinTextureDataTable;

	// Rows FHairBeardCaps.
	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FDataTableStruct HairBeardsCapsDataTable;

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FResetDataAssets ResetDataAssets;

	// Renaming a tag here must go together with the tags on the mesh components, as the two are
	// matched by name.
	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FMeshTags MeshTags;

	// Keys are feature letters in the order B, F, H, S, W, P, such as "BHW" for beard and hair at
	// LOD 0. A combination without an entry leaves the head's skin slot unchanged, so each one
	// that characters use needs its own entry.
	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FHeadMapStruct HeadMaterials;

	// Keyed by the type that a body asset carries in BodyDataType.
	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FBodyTypeMapStruct ScaleForBodyType;

	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FHeadMaterialSlotNames HeadMaterialSlotNames;
};
