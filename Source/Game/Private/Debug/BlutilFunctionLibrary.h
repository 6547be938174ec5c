#pragma once

// UBlutilFunctionLibrary: entry points for the developers' utility scripts. Gathering lists the
// project's materials and material instances in "MaterialData.txt" and "MaterialInstanceData.txt"
// in the Saved folder; removing later keeps only the entries whose asset has gone since.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "BlutilFunctionLibrary.generated.h"

UCLASS()
class UBlutilFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

	// Appends the materials and instances not yet listed to the two inventories.
	UFUNCTION(BlueprintCallable, Category = "Blutil")
	static void GatherMaterials();

	// Rewrites both inventories without the entries whose object is still loaded.
	UFUNCTION(BlueprintCallable, Category = "Blutil")
	static void RemoveMaterials();

	// Editor tools only: Out is left as it is.
	UFUNCTION(BlueprintCallable, Category = "Blutil")
	static void GetMaterials(TSet<FString>& Out);

	// Editor tools only: does nothing in the game.
	UFUNCTION(BlueprintCallable, Category = "Blutil")
	static void CheckMaterialInstanceForBugs(UObject* MaterialEditorInstanceObject, int32 CheckType);

public:
	// Where the inventories live.
	static FString GetMaterialDataPath();
	static FString GetMaterialInstanceDataPath();
};
