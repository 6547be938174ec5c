#pragma once

// UEnemyHealth: the health bar and name of the character the player aims at. The front bar eases
// towards the target's health, the back bar jumps to it; the bar fades a little after the target
// is lost. The user settings decide whether bars and names show at all.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "EnemyHealth.generated.h"

class AActor;
class UImage;
class UProgressBar;
class UTextBlock;
class UWidgetAnimation;

UCLASS(Blueprintable)
class UEnemyHealth : public UUserWidget
{
	GENERATED_BODY()

public:
	UEnemyHealth(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Speed the front bar closes the gap to the health with (fraction per second).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnemyHealth")
	float BarInterpSpeed = 5.f;

	// Seconds the bar stays after the target is lost.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnemyHealth")
	float HideDelay = 1.f;

	UPROPERTY(BlueprintReadWrite, Category = "EnemyHealth", meta = (BindWidgetOptional))
	TObjectPtr<UProgressBar> HealthBarFront;

	UPROPERTY(BlueprintReadWrite, Category = "EnemyHealth", meta = (BindWidgetOptional))
	TObjectPtr<UProgressBar> HealthBarBack;

	UPROPERTY(BlueprintReadWrite, Category = "EnemyHealth", meta = (BindWidgetOptional))
	TObjectPtr<UTextBlock> NameText;

	UPROPERTY(BlueprintReadWrite, Category = "EnemyHealth", meta = (BindWidgetOptional))
	TObjectPtr<UImage> StatusWidget;

	UPROPERTY(BlueprintReadWrite, Transient, Category = "EnemyHealth", meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> ShowAnimation;

	UPROPERTY(BlueprintReadWrite, Transient, Category = "EnemyHealth", meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> HideAnimation;

	AActor* GetCandidateTarget() const { return CandidateTarget.Get(); }
	AActor* GetDisplayedTarget() const { return DisplayedTarget.Get(); }
	float GetTargetPercent() const { return TargetPercent; }
	const FTimerHandle& GetHideTimer() const { return HideTimer; }

	// A bar is shown for an actor whose health shows one and that the player may hurt.
	bool IsEligibleTarget(const AActor* Actor) const;

protected:
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

	// The target stays the one on display: its name, the status colour, the show animation.
	void RefreshShownTarget(AActor* Target);
	void OnHideTimer();

private:
	TWeakObjectPtr<AActor> CandidateTarget;
	TWeakObjectPtr<AActor> PreviousCandidate;
	TWeakObjectPtr<AActor> DisplayedTarget;
	float TargetPercent = 0.f;
	FTimerHandle HideTimer;
};
