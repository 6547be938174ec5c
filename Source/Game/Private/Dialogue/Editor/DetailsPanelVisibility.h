#pragma once

// FDetailsPanelVisibility: which detail pages of the dialogue-scene editor show. Selecting a
// block shows the page of its track kind and collapses the others; the other-settings page has
// no track kind and keeps what content set.

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Dialogue/Editor/TimelineType.h"

#include "DetailsPanelVisibility.generated.h"

USTRUCT(BlueprintType)
struct FDetailsPanelVisibility
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor")
	ESlateVisibility CameraSettingsVisibility = ESlateVisibility::Collapsed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor")
	ESlateVisibility LookAtSettingsVisibility = ESlateVisibility::Collapsed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor")
	ESlateVisibility OtherSettingsVisibility = ESlateVisibility::Visible;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor")
	ESlateVisibility VoiceGeneratorSettingsVisibility = ESlateVisibility::Collapsed;

	// Shows the page of Type's track kind and collapses the other mapped pages.
	void Apply(ETimelineType Type)
	{
		const TPair<ETimelineType, ESlateVisibility FDetailsPanelVisibility::*> Pages[] = {
			{ETimelineType::Camera, &FDetailsPanelVisibility::CameraSettingsVisibility},
			{ETimelineType::LookAt, &FDetailsPanelVisibility::LookAtSettingsVisibility},
			{ETimelineType::Sound, &FDetailsPanelVisibility::VoiceGeneratorSettingsVisibility},
		};
		for (const auto& Page : Pages)
		{
			this->*Page.Value = Page.Key == Type ? ESlateVisibility::Visible : ESlateVisibility::Collapsed;
		}
	}
};
