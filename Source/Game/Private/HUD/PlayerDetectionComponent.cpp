/*
 * Turns the raw detection level into a displayed one that rises at once but falls gradually.
 * SetAILinks supplies the AI that can hold the level up; the links are weak, so a destroyed AI
 * simply stops counting.
 */
#include "HUD/PlayerDetectionComponent.h"

#include "AI/Perception/AITargetsComponent.h"
#include "AI/BaseAIController.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Player/FPPCharacter.h"

UPlayerDetectionComponent::UPlayerDetectionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPlayerDetectionComponent::SetAILinks(ABaseAIController* Controller, UAIStatesComponent* States)
{
	AIController = Controller;
	AIStates = States;
}

float UPlayerDetectionComponent::UpdateDisplayedLevel(float DeltaSeconds)
{
	float Level = RawDetectionLevel;
	const ABaseAIController* Controller = AIController.Get();
	const UAIStatesComponent* States = AIStates.Get();
	// The comparison relies on the order of EAIState: states after AWARE count as intrigued or
	// more.
	if (IsValid(Controller) && Controller->bAIComponentsRunning && States != nullptr && States->AIState > EAIState::AWARE)
	{
		// An intrigued AI that looks for nobody else keeps the indicator up even when it lost sight.
		const APawn* Target = Controller->AITargetsComponent != nullptr ? Controller->AITargetsComponent->GetTargetCharacter() : nullptr;
		if (Target == nullptr || Target->IsA<AFPPCharacter>())
		{
			Level = FMath::Max(Level, DisplayedAttentionLevelForIntrigued);
		}
	}
	// Displayed 60, raw 10, a 0.1 s step and a rate of 20 give a floor of 58, so 58 is shown, not
	// 10.
	const float Floor = DisplayedDetectionLevel - DeltaSeconds * DetectionFallRate;
	if (Level < Floor)
	{
		Level = Floor;
	}
	DisplayedDetectionLevel = Level;
	return Level;
}

void UPlayerDetectionComponent::SetIndicatorVisible(bool bVisible)
{
	if (bVisible == bIndicatorShown)
	{
		return;
	}
	// Read only when the flag would change; missing settings count as the option being on.
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	bIndicatorShown = bVisible && (Settings == nullptr || Settings->GetDetectionSliderVisible());
}
