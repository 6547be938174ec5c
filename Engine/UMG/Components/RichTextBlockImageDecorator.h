#pragma once

// The image decorator of rich text: <img id="Name"/> shows the brush of row "Name" of its image
// table inline, as tall as the line's font (never taller than the brush) and as wide as tall,
// unless the tag gives width / height ("desired" takes the brush's size).

#include "CoreMinimal.h"
#include "Components/RichTextBlockDecorator.h"
#include "Engine/DataTable.h"
#include "Engine/TableRowBase.h"
#include "Styling/SlateBrush.h"

#include "RichTextBlockImageDecorator.generated.h"

class UDataTable;

// A row of the image table: the brush shown for the row's name.
USTRUCT(BlueprintType)
struct FRichImageRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush Brush;
};

UCLASS(Abstract, Blueprintable)
class URichTextBlockImageDecorator : public URichTextBlockDecorator
{
	GENERATED_BODY()

public:
	URichTextBlockImageDecorator(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	TSharedPtr<ITextDecorator> CreateDecorator(URichTextBlock* InOwner) override;

	// The brush of the row named TagOrId; null when the table or row is missing.
	virtual const FSlateBrush* FindImageBrush(FName TagOrId, bool bWarnIfMissing);

	// Rows of FRichImageRow.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UDataTable> ImageSet = nullptr;

protected:
	FRichImageRow* FindImageRow(FName TagOrId, bool bWarnIfMissing);
};
