/*
 * Declares reflected enums, records and a Blueprint-callable actor that share no data: no function
 * here reads or fills a record. The functions take no arguments and return at once, so a graph
 * that calls them simply carries on.
 */
#pragma once

// AArticyInterpreter: the story import tool's actor. The import runs in the editor, so in the
// game every operation is inert; its records and enumerations are kept for the assets that name them.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "GameFramework/Actor.h"

#include "ArticyInterpreter.generated.h"

// The values are written out, so adding an entry must not renumber the others. Max equals the
// number of layouts before it, and a new layout has to raise it.
UENUM(BlueprintType)
enum class EExportLayout : uint8
{
	Iterative = 0,
	ShowSingleOptionTextThenRest = 1,
	ShowAllOptionTextsThenRest = 2,
	Max = 3
};

UENUM(BlueprintType)
enum class EDialoguePostImportMode : uint8
{
	IterateArray = 0,
	IterateDirectory = 1
};

// Deriving from FTableRowBase is what lets a data table use this as its row type.
USTRUCT(BlueprintType)
struct FDialogueStructureRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Import")
	FString Structure;

	// A plain string, so nothing here checks that the element it names exists.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Import")
	FString NextStructureElement;
};

// Has no FTableRowBase, so unlike FDialogueStructureRow it cannot be a data table's row type. An
// option starts out unmarked.
USTRUCT(BlueprintType)
struct FDialogueWidgetExportOption
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Import")
	FString DialogueName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Import")
	bool bIsDialogueMarkedForExport = false;
};

// Like the empty records below, this carries only a reflected name. Without BlueprintType it
// cannot be the type of a Blueprint variable.
USTRUCT()
struct FDialogueMapIdToDialogueObject
{
	GENERATED_BODY()
};

USTRUCT()
struct FDialogueExportRow
{
	GENERATED_BODY()
};

USTRUCT()
struct FFlowPseudoConnection
{
	GENERATED_BODY()
};

USTRUCT()
struct FDialogueFlowElementBase
{
	GENERATED_BODY()
};

// Does not derive from FDialogueFlowElementBase, and neither do the choice, condition, instruction
// and jump records, so none can be passed where the base is expected.
USTRUCT()
struct FDialogueFlowElementWithSequence
{
	GENERATED_BODY()
};

USTRUCT()
struct FDialogueFlowChoiceElement
{
	GENERATED_BODY()
};

USTRUCT()
struct FDialogueFlowConditionElement
{
	GENERATED_BODY()
};

USTRUCT()
struct FDialogueFlowInstructionElement
{
	GENERATED_BODY()
};

USTRUCT()
struct FDialogueFlowJumpElement
{
	GENERATED_BODY()
};

USTRUCT()
struct FDialogueWithPath
{
	GENERATED_BODY()
};

UCLASS(Blueprintable)
class AArticyInterpreter : public AActor
{
	GENERATED_BODY()

public:
	AArticyInterpreter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Blueprint graphs find these functions by name, so renaming or removing one breaks the nodes
	// that call it, although the body is empty.
	UFUNCTION(BlueprintCallable, Category = "Import")
	void BeginImport() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void EndImport() {}
	// The one operation with a result: a graph that branches on it always takes the false path.
	UFUNCTION(BlueprintCallable, Category = "Import")
	bool Clean() { return false; }
	UFUNCTION(BlueprintCallable, Category = "Import")
	void CleanDialogueFilesWithoutReferences() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void CustomScript() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void DeleteNotExistingDialogueFromDataTable() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void ExportTextsForFaceAnimations() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void FindFilesWhichAreIgnoredInArticy() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void ImportFaceAnimationsToDialogues() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void ImportFromDataTableToPOFile() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void ImportVOFilesFromDisk() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void ImportVOsToDialogues() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void MarkForDeleteNotExistingFiles() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void OpenExportTab() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void PerformAssetsCleanup() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void RemoveAltsAndPlaceholderVO() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void ResolveDoubledIdConflicts() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void RevertCachedWritableFiles() {}
	UFUNCTION(BlueprintCallable, Category = "Import")
	void RunPostInterpretingOnly() {}
};
