#pragma once

// UQuickInfo: the blueprint base of short on-screen messages. The blueprint places the message,
// shows it and hides it again (by itself when asked to).

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "QuickInfo.generated.h"

class UTexture2D;
class UWidget;

UCLASS(Blueprintable)
class UQuickInfo : public UUserWidget
{
	GENERATED_BODY()

public:
	UQuickInfo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintNativeEvent, Category = "QuickInfo")
	void ShowMessage(FName Message, const FText& LocalizedMessage, UWidget* Parent, bool bAutomaticallyHide);

	// Hides a message shown without automatic hiding.
	UFUNCTION(BlueprintNativeEvent, Category = "QuickInfo")
	void ManuallyHideWidget();

	// The same with an image beside the text.
	UFUNCTION(BlueprintNativeEvent, Category = "QuickInfo")
	void ShowMessageAndTexture(FName Message, const FText& LocalizedMessage, UTexture2D* Texture, UWidget* Parent, bool bAutomaticallyHide);
};
