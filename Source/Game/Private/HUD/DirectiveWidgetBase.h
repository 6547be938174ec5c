#pragma once

// UDirectiveWidgetBase: the first-person HUD's directive panel. A directive's title is typed out
// at once, its content a moment later, both from the panel's table.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Engine/TimerHandle.h"
#include "UObject/ObjectPtr.h"

#include "DirectiveWidgetBase.generated.h"

class UDataTable;
class ULetteredText;
class UWidgetAnimation;

UCLASS(Blueprintable)
class UDirectiveWidgetBase : public UUserWidget
{
	GENERATED_BODY()

public:
	UDirectiveWidgetBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Seconds between the title and the content; about 0 shows both together.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Directive")
	float TimeToShowContent = 1.f;

	// Rows of FDirectiveDataRow, directive 1 first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Directive")
	TObjectPtr<UDataTable> DirectivesDataTable;

	UPROPERTY(BlueprintReadWrite, Category = "Directive", meta = (BindWidgetOptional))
	TObjectPtr<ULetteredText> LetteredText_Title;

	UPROPERTY(BlueprintReadWrite, Category = "Directive", meta = (BindWidgetOptional))
	TObjectPtr<ULetteredText> LetteredText_Content;

	UPROPERTY(BlueprintReadWrite, Transient, Category = "Directive", meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> DirectiveAnim;

	// Shows directive Index (1-based) of the table. An index outside the table only cancels the
	// content still waiting to be shown.
	void ShowDirective(int32 Index);

	const FTimerHandle& GetDirectiveTimerHandle() const { return DirectiveTimerHandle; }

private:
	// Types out the waiting content and plays the panel's animation.
	void ShowContent();

	FTimerHandle DirectiveTimerHandle;
	FText PendingContent;
};
