#pragma once

// UMyRichTextBlockImageDecorator: the image decorator of the game's rich texts; key and gamepad
// images come from its table (the game's RichtTextImages) by key or icon name.

#include "CoreMinimal.h"
#include "Components/RichTextBlockImageDecorator.h"

#include "MyRichTextBlockImageDecorator.generated.h"

UCLASS()
class UMyRichTextBlockImageDecorator : public URichTextBlockImageDecorator
{
	GENERATED_BODY()
};
