#pragma once

// UNamedSlot: a place in a user widget's tree that holds one widget given from outside, by the
// slot's name (UUserWidget::SetContentForSlot), so a frame or dialog layout can take its body
// from whoever uses it. Its content fills it.

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"

#include "NamedSlot.generated.h"

UCLASS()
class UNamedSlot : public UContentWidget
{
	GENERATED_BODY()

public:
	UNamedSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	FName GetScreenWidgetType() const override;
};
