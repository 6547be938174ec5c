#pragma once

// IObjectHighlightInterface: an actor whose meshes can glow for the player says which of them
// should glow now, and on which material slots.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ObjectHighlightInterface.generated.h"

class UMeshComponent;

USTRUCT(BlueprintType)
struct FMeshHighlightData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Highlight")
	TWeakObjectPtr<UMeshComponent> Mesh;

	// The mesh should glow now.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Highlight")
	bool bActive = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Highlight")
	bool bHighlightOnlySpecifiedMaterials = false;

	// Material slot indices that glow when only specified materials do.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Highlight")
	TArray<int32> SpecificMetrialSlots;
};

UINTERFACE(BlueprintType)
class UObjectHighlightInterface : public UInterface
{
	GENERATED_BODY()
};

class IObjectHighlightInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Highlight")
	void GetHighlightMeshes(TArray<FMeshHighlightData>& Meshes);
};
