#pragma once

// UDevQuickInfo: the quick on-screen message of the headless game; it writes its text down.

#include "CoreMinimal.h"
#include "HUD/QuickInfo.h"

#include "DevQuickInfo.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevQuickInfo, Log, All);

UCLASS(Blueprintable)
class UDevQuickInfo : public UQuickInfo
{
	GENERATED_BODY()

public:
	void ShowMessage_Implementation(FName Message, const FText& LocalizedMessage, UWidget* Parent, bool bAutomaticallyHide) override;
	void ShowMessageAndTexture_Implementation(FName Message, const FText& LocalizedMessage, UTexture2D* Texture, UWidget* Parent,
		bool bAutomaticallyHide) override;
};
