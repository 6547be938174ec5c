#pragma once

// UMyRichtTextUserWidget: base of text widgets that interpret action markers; its blueprint
// passes these settings to the UI manager's interpretation when it refreshes its text.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "MyRichtTextUserWidget.generated.h"

UCLASS(Blueprintable)
class UMyRichtTextUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent, Category = "Text")
	void OnRefreshText();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text")
	bool bShowOnlyFirstInput = true;

	// -1: the image's own size.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text")
	int32 CustomImageWidth = -1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text")
	int32 CustomImageHeight = -1;
};
