#pragma once

// What a detective-mode target tells the mode about itself: its kind and the meshes to outline.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DetectiveModeTypes.generated.h"

class UMaterialInterface;
class UMeshComponent;

UENUM(BlueprintType)
enum class EDetectiveModeType : uint8
{
	DefaultType = 0,
	QuestObjectives = 1,
	Enemy = 2,
	InteractionComponent = 3,
};

// One material slot that takes a material of its own while outlined.
USTRUCT(BlueprintType)
struct FDetectiveModeSpecificMaterial
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	int32 SlotIndex = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	TWeakObjectPtr<UMaterialInterface> Material;
};

// One mesh of a target and how it is outlined.
USTRUCT(BlueprintType)
struct FDetectiveModeMeshData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	TWeakObjectPtr<UMeshComponent> Mesh;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	bool bUseCustomDepth = false;

	// Every slot takes the mode's outline material.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	bool bUseDefaultDetectiveModeMaterial = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	TArray<FDetectiveModeSpecificMaterial> SpecificMaterials;
};
