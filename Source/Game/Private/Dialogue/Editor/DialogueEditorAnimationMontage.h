#pragma once

// FDialogueEditorAnimationMontage: a row of content's table of animation choices for the
// dialogue-scene editor.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "UObject/SoftObjectPtr.h"

#include "DialogueEditorAnimationMontage.generated.h"

class UAnimSequence;

USTRUCT(BlueprintType)
struct FDialogueEditorAnimationMontage : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor")
	TSoftObjectPtr<UAnimSequence> TargetSequence;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor")
	TArray<TSoftObjectPtr<UAnimSequence>> AnimationPtrArray;
};
