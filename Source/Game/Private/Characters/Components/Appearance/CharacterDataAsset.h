#pragma once

// UCharacterDataAsset: the data of one part family of a character's appearance. One class serves
// the body, the head and the hair; each use reads its own group of fields. Material lists and mesh
// slots are walked with an 8-bit counter, so at most 255 entries count.

#include "CoreMinimal.h"
#include "Characters/Components/Appearance/AppearanceEnums.h"
#include "Engine/DataAsset.h"
#include "Engine/DataTable.h"

#include "CharacterDataAsset.generated.h"

class UMaterialInstance;
class USkeletalMesh;
class UStaticMesh;
class UTexture2D;

UCLASS(BlueprintType)
class UCharacterDataAsset : public UPrimaryDataAsset
{
	GENERATED_BODY()

public:
	// ---- Body ----

	// Main body mesh.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Body")
	TObjectPtr<USkeletalMesh> BaseSkeletal;

	// Materials of the main body mesh, by slot.
	UPROPERTY(EditAnywhere, Category = "Body")
	TArray<TObjectPtr<UMaterialInstance>> BaseMaterials;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Body")
	TObjectPtr<USkeletalMesh> LowerBody;

	UPROPERTY(EditAnywhere, Category = "Body")
	TArray<TObjectPtr<UMaterialInstance>> LowerBodyMaterials;

	// Selects the main mesh's scale.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Body")
	EBodyType BodyDataType = EBodyType::NotDefined;

	// ---- Hair, hat, add-on, beard and face wear ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hair")
	TObjectPtr<USkeletalMesh> Hat;

	UPROPERTY(EditAnywhere, Category = "Hair")
	TArray<TObjectPtr<UMaterialInstance>> HatMaterials;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hair")
	TObjectPtr<UStaticMesh> Addon;

	UPROPERTY(EditAnywhere, Category = "Hair")
	TArray<TObjectPtr<UMaterialInstance>> AddonMaterials;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hair")
	TObjectPtr<USkeletalMesh> Hair;

	UPROPERTY(EditAnywhere, Category = "Hair")
	FLinearColor HairColorBase;

	UPROPERTY(EditAnywhere, Category = "Hair")
	FLinearColor HairColorTip;

	// The hair cap painted on the head skin.
	UPROPERTY(EditAnywhere, Category = "Hair")
	FLinearColor HairColorCap;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float HairBrightness = 0.1f;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float HairRoughness = 0.4f;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float HairScatter = 0.5f;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float HairVertColStr = 5.0f;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float HairRandomValue = 0.1f;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float HairRandomHue = 0.05f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hair")
	TObjectPtr<USkeletalMesh> Beard;

	// Mask of the beard cap painted on the head skin; written at run time.
	UPROPERTY(EditAnywhere, Category = "Hair")
	TObjectPtr<UTexture2D> BeardCap;

	UPROPERTY(EditAnywhere, Category = "Hair")
	bool bBeardCapR = false;

	UPROPERTY(EditAnywhere, Category = "Hair")
	bool bBeardCapG = false;

	UPROPERTY(EditAnywhere, Category = "Hair")
	bool bBeardCapB = false;

	UPROPERTY(EditAnywhere, Category = "Hair")
	FLinearColor BeardColor;

	UPROPERTY(EditAnywhere, Category = "Hair")
	FLinearColor BeardColorBase;

	UPROPERTY(EditAnywhere, Category = "Hair")
	FLinearColor BeardColorTip;

	UPROPERTY(EditAnywhere, Category = "Hair")
	FLinearColor BeardColorCap;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float BeardBrightness = 0.1f;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float BeardRoughness = 0.5f;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float BeardScatter = 0.2f;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float BeardVertColStr = 0.4f;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float BeardRandomValue = 0.1f;

	UPROPERTY(EditAnywhere, Category = "Hair")
	float BeardRandomHue = 0.05f;

	UPROPERTY(EditAnywhere, Category = "Hair")
	FLinearColor EyebrowColor;

	// Masks, glasses.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hair")
	TObjectPtr<USkeletalMesh> FaceWear;

	UPROPERTY(EditAnywhere, Category = "Hair")
	TArray<TObjectPtr<UMaterialInstance>> FaceWearMaterials;

	// ---- Head ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Head")
	TObjectPtr<USkeletalMesh> Head;

	// Source of the head skin textures and eyebrow values instead of the mesh's own skin material.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Head")
	TObjectPtr<UMaterialInstance> OverrideSkinTexture;

	// Put on the head's skin slot.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Head")
	TObjectPtr<UMaterialInstance> OverrideHeadMaterial;

	// Weight of the "FatMorph" morph target.
	UPROPERTY(EditAnywhere, Category = "Head")
	float Fat = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float Blush = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float Melanin = 0.0f;

	// Dark-skin base-colour textures.
	UPROPERTY(EditAnywhere, Category = "Head")
	bool bIsBlack = false;

	UPROPERTY(EditAnywhere, Category = "Head")
	float HeadSkinTone = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float HeadRoughness = 0.7f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float Wrinkles = 12.0f;

	UPROPERTY(EditAnywhere, Category = "Head")
	TObjectPtr<UMaterialInstance> EyeOverride;

	UPROPERTY(EditAnywhere, Category = "Head")
	bool bOnDrugs = false;

	UPROPERTY(EditAnywhere, Category = "Head")
	float PupilScaleOnDrugs = 0.846f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float PupilScaleNotOnDrugs = 0.75f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float EyeCenterScale = 1.4f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float EyeIrisScale = 0.15f;

	UPROPERTY(EditAnywhere, Category = "Head")
	FLinearColor ScleraTintColorOnDrugs = FLinearColor(1.0f, 0.5f, 0.5f, 1.0f);

	UPROPERTY(EditAnywhere, Category = "Head")
	FLinearColor ScleraTintColorNotOnDrugs = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	// Above 0 also selects a freckled head material.
	UPROPERTY(EditAnywhere, Category = "Head")
	float FrecklesAmount = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float FrecklesDensity = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float FrecklesSaturation = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float FrecklesStrength = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float FrecklesToneShift = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Head")
	EScarType ScarType = EScarType::Normal;

	// Numbers (1 to 8) of the scars shown.
	UPROPERTY(EditAnywhere, Category = "Head")
	TArray<int32> Scar;

	UPROPERTY(EditAnywhere, Category = "Head")
	float ScarIntensity = 0.0f;

	// When set it also selects a painted head material.
	UPROPERTY(EditAnywhere, Category = "Head")
	TObjectPtr<UTexture2D> PaintMask;

	UPROPERTY(EditAnywhere, Category = "Head")
	EMaskChannel PaintChannel = EMaskChannel::R;

	UPROPERTY(EditAnywhere, Category = "Head")
	float PaintOpacity = 1.0f;

	UPROPERTY(EditAnywhere, Category = "Head")
	FLinearColor PaintR = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);

	UPROPERTY(EditAnywhere, Category = "Head")
	FLinearColor PaintG = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);

	UPROPERTY(EditAnywhere, Category = "Head")
	FLinearColor PaintB = FLinearColor(0.0f, 0.0f, 1.0f, 1.0f);

	UPROPERTY(EditAnywhere, Category = "Head")
	float PaintRRough = 0.4f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float PaintGRough = 0.4f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float PaintBRough = 0.4f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float PaintNormal = 0.5f;

	UPROPERTY(EditAnywhere, Category = "Head")
	float PaintNormalTile = 4.0f;

	// Eyebrow texture row.
	UPROPERTY(EditAnywhere, Category = "Head")
	FDataTableRowHandle EyebrowsOverrideDataTable;

	// Added to the row's eyebrow swap value.
	UPROPERTY(EditAnywhere, Category = "Head")
	float AdditionalEyebrowsOffset = 0.0f;

	// Added to the eyebrow normal power.
	UPROPERTY(EditAnywhere, Category = "Head")
	float AdditionalEyebrowsPowerChange = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Authoring")
	ECharacterDataType Category = ECharacterDataType::BaseBody;
};
