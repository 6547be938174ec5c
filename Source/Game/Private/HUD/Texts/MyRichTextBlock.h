#pragma once

// UMyRichTextBlock: the game's rich text. Shadow blocks draw their text in one of the HUD's shadow
// colours and without font outline, so a copy behind the real text reads as its shadow.

#include "CoreMinimal.h"
#include "Components/RichTextBlock.h"

#include "MyRichTextBlock.generated.h"

UENUM(BlueprintType)
enum class ERichTextBlockType : uint8
{
	OriginalText = 0,
	PrimaryShadow = 1,
	SecondaryShadow = 2
};

UCLASS()
class UMyRichTextBlock : public URichTextBlock
{
	GENERATED_BODY()

public:
	UMyRichTextBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	ERichTextBlockType RichTextBlockType = ERichTextBlockType::OriginalText;

protected:
	// The rows' styles, recoloured for a shadow block. Built once: later HUD colour changes do not
	// reach a block that has its style set.
	void RebuildStyleInstance() override;
};
