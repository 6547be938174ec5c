/*
 * Looks up the one tagged widget component at begin play and keeps both it and the user widget
 * inside it. Showing the evidence switches visibility at once and leaves the content to a call on
 * the next tick, which works on the widget found earlier.
 */
#include "LevelFlow/Investigation/CSIComponent.h"

#include "Components/WidgetComponent.h"
#include "Core/Framework/MyHUD.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "HUD/UIFunctionLibrary.h"
#include "LevelFlow/Investigation/BaseEvidenceData.h"
#include "TimerManager.h"

const FName UCSIComponent::EvidenceDataTag(TEXT("EvidenceData"));

UCSIComponent::UCSIComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UCSIComponent::BeginPlay()
{
	Super::BeginPlay();
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	TArray<UWidgetComponent*> Widgets;
	Owner->GetComponents(Widgets);
	Widgets.RemoveAll([](const UWidgetComponent* Widget) { return !Widget || !Widget->ComponentHasTag(EvidenceDataTag); });
	// Two tagged widgets leave it unclear where the evidence goes: none is used.
	if (Widgets.Num() != 1)
	{
		return;
	}
	EvidenceDataWidget = Widgets[0];
	// The user widget must exist before it is asked for below, or EvidenceData would stay null and
	// never get its text.
	EvidenceDataWidget->InitWidget();
	EvidenceDataWidget->SetVisibility(bIsVisible, true);
	EvidenceData = Cast<UBaseEvidenceData>(EvidenceDataWidget->GetUserWidgetObject());
	if (const AMyHUD* Hud = AMyHUD::GetMyHud(this); Hud && EvidenceData)
	{
		EvidenceData->SetColorAndOpacity(Hud->CurrentWidgetColor);
	}
}

void UCSIComponent::ShowEvidenceData(bool bShow)
{
	if (!EvidenceDataWidget)
	{
		return;
	}
	// Set after the check above, so without a tagged widget the flag keeps its old value.
	bIsVisible = bShow;
	UUIFunctionLibrary::ChangeIconVisibility(EvidenceData, bShow ? ESlateVisibility::Visible : ESlateVisibility::Hidden, nullptr);
	EvidenceDataWidget->SetVisibility(bShow, true);
	if (bShow)
	{
		if (UWorld* World = GetWorld())
		{
			// The widget has just been shown; it takes its content once it is laid out.
			World->GetTimerManager().SetTimerForNextTick(this, &UCSIComponent::ShowTextAndImage);
		}
	}
}

void UCSIComponent::ShowTextAndImage()
{
	if (!EvidenceData)
	{
		return;
	}
	EvidenceData->SetEvidenceDetailsText(EvidenceDataText);
	// Without an image the widget is not told, so it keeps the image it had before.
	if (EvidenceDataTextureImage)
	{
		EvidenceData->SetEvidenceImage(EvidenceDataTextureImage);
	}
}
