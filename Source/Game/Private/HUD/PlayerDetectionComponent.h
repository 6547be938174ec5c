#pragma once

// UPlayerDetectionComponent: an enemy's indicator of how far it has detected the player. The AI
// side feeds it the raw levels; the player character reads the smoothed level every frame to
// aggregate the detection and to show or hide the indicator.

#include "CoreMinimal.h"
#include "Components/WidgetComponent.h"

#include "PlayerDetectionComponent.generated.h"

class ABaseAIController;
class UAIStatesComponent;

UCLASS(Blueprintable, ClassGroup = "HUD", meta = (BlueprintSpawnableComponent))
class UPlayerDetectionComponent : public UWidgetComponent
{
	GENERATED_BODY()

public:
	UPlayerDetectionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The socket of the character mesh the owner attaches this widget to.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Detection")
	FName AttachSocket;

	// Lowest level shown while the linked AI is intrigued or more.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Detection")
	float DisplayedAttentionLevelForIntrigued = 45.0f;

	// The level to show this frame: the raw level, raised while the AI is intrigued about the
	// player, falling by at most DetectionFallRate per second. Stored as the displayed level.
	float UpdateDisplayedLevel(float DeltaSeconds);

	float GetRawDetectionLevel() const { return RawDetectionLevel; }
	float GetSoundDetectionLevel() const { return SoundDetectionLevel; }
	float GetDisplayedDetectionLevel() const { return DisplayedDetectionLevel; }
	float GetAlertLevel() const { return AlertLevel; }

	// Written by the AI side every AI tick (0 to 100).
	void SetRawDetectionLevel(float Level) { RawDetectionLevel = Level; }
	void SetSoundDetectionLevel(float Level) { SoundDetectionLevel = Level; }
	void SetAlertLevel(float Level) { AlertLevel = Level; }

	// The AI whose state keeps the shown level up while it is intrigued.
	void SetAILinks(ABaseAIController* Controller, UAIStatesComponent* States);

	// Shows or hides the indicator; the user's detection option off keeps it hidden.
	void SetIndicatorVisible(bool bVisible);
	bool IsIndicatorShown() const { return bIndicatorShown; }

	// Most the displayed level may fall per second.
	float DetectionFallRate = 20.0f;

private:
	float RawDetectionLevel = 0.0f;
	float DisplayedDetectionLevel = 0.0f;
	float SoundDetectionLevel = 0.0f;
	float AlertLevel = 0.0f;
	bool bIndicatorShown = false;
	TWeakObjectPtr<ABaseAIController> AIController;
	TWeakObjectPtr<UAIStatesComponent> AIStates;
};
