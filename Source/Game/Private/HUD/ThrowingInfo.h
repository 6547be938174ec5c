#pragma once

// UThrowingInfo: the first-person HUD's throw and release prompts, shown while the player holds
// something. The release prompt hides when the held thing cannot be let go of.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Interaction/Throwing/ThrowingMechanic.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ThrowingInfo.generated.h"

class UFPPThrowerComponent;
class ULetteredText;
class UMyRichtTextUserWidget;
class URetainerBox;

UCLASS(Blueprintable)
class UThrowingInfo : public UUserWidget
{
	GENERATED_BODY()

public:
	UThrowingInfo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadWrite, Category = "Throwing", meta = (BindWidgetOptional))
	TObjectPtr<URetainerBox> ThrowingRetainerBox;

	UPROPERTY(BlueprintReadWrite, Category = "Throwing", meta = (BindWidgetOptional))
	TObjectPtr<URetainerBox> ReleasingRetainerBox;

	UPROPERTY(BlueprintReadWrite, Category = "Throwing", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_RichText_Throw;

	UPROPERTY(BlueprintReadWrite, Category = "Throwing", meta = (BindWidgetOptional))
	TObjectPtr<UMyRichtTextUserWidget> WB_RichText_Release;

	UPROPERTY(BlueprintReadWrite, Category = "Throwing", meta = (BindWidgetOptional))
	TObjectPtr<ULetteredText> ThrowInfo;

	UPROPERTY(BlueprintReadWrite, Category = "Throwing", meta = (BindWidgetOptional))
	TObjectPtr<ULetteredText> ReleaseInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	FText ThrowInputInformation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	FText ReleaseInputInformation;

	// Holding shows the panel (the release prompt only when the held thing may be let go of);
	// throwing and releasing hide it; other states leave it as it is.
	UFUNCTION()
	void OnThrowingStateChanged(EThrowingState CurrentState);

	// The prompts' key images follow the input device.
	UFUNCTION()
	void OnControllerChange(bool bUsingController);

	UFPPThrowerComponent* GetThrower() const { return Thrower.Get(); }

protected:
	void NativeConstruct() override;
	void NativeDestruct() override;

private:
	TWeakObjectPtr<UFPPThrowerComponent> Thrower;
};
