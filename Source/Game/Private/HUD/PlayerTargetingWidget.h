#pragma once

// UPlayerTargetingWidget: the frame and cross lines shown while the player marks targets, with its
// looping sound; it takes the HUD's widget colour and keeps the screen area targets may be marked in.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "PlayerTargetingWidget.generated.h"

class UAudioComponent;
class UBorder;
class UCanvasPanelSlot;
class USoundBase;
class UTargetingAimComponent;
class UTextBlock;
class UWidgetAnimation;

UCLASS(Blueprintable)
class UPlayerTargetingWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UPlayerTargetingWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Height the two cross lines are drawn with.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	float LineThickness = 4.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting|Sound")
	TObjectPtr<USoundBase> TargetingLoopSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting|Sound")
	float TargetingLoopVolumeMultiplier = 1.f;

	UPROPERTY(BlueprintReadWrite, Category = "Targeting", meta = (BindWidgetOptional))
	TObjectPtr<UTextBlock> TargetingText;

	UPROPERTY(BlueprintReadWrite, Transient, Category = "Targeting", meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> TargetingAnimation;

	UPROPERTY(BlueprintReadWrite, Category = "Targeting", meta = (BindWidgetOptional))
	TObjectPtr<UBorder> HorizontalLine;

	UPROPERTY(BlueprintReadWrite, Category = "Targeting", meta = (BindWidgetOptional))
	TObjectPtr<UBorder> VerticalLine;

	UPROPERTY(BlueprintReadWrite, Category = "Targeting", meta = (BindWidgetOptional))
	TObjectPtr<UBorder> BorderTop;

	UPROPERTY(BlueprintReadWrite, Category = "Targeting", meta = (BindWidgetOptional))
	TObjectPtr<UBorder> BorderBot;

	UPROPERTY(BlueprintReadWrite, Category = "Targeting", meta = (BindWidgetOptional))
	TObjectPtr<UBorder> BorderLeft;

	UPROPERTY(BlueprintReadWrite, Category = "Targeting", meta = (BindWidgetOptional))
	TObjectPtr<UBorder> BorderRight;

	UPROPERTY(BlueprintReadOnly, Transient, Category = "Targeting|Sound")
	TObjectPtr<UAudioComponent> LoopingTargetingSoundComponent;

	UPROPERTY(BlueprintReadOnly, Transient, Category = "Targeting")
	TObjectPtr<UCanvasPanelSlot> BorderTopSlot;

	UPROPERTY(BlueprintReadOnly, Transient, Category = "Targeting")
	TObjectPtr<UCanvasPanelSlot> BorderBotSlot;

	UPROPERTY(BlueprintReadOnly, Transient, Category = "Targeting")
	TObjectPtr<UCanvasPanelSlot> BorderLeftSlot;

	UPROPERTY(BlueprintReadOnly, Transient, Category = "Targeting")
	TObjectPtr<UCanvasPanelSlot> BorderRightSlot;

	// ---- Where targets may be marked ----

	// 1: a circle (TargetLimitCircle's width is its diameter) around the screen centre; 0: the
	// rectangle TargetLimitSquare covers.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting|Limits")
	uint8 TargetLimitMode = 1;

	UPROPERTY(BlueprintReadWrite, Category = "Targeting|Limits", meta = (BindWidgetOptional))
	TObjectPtr<UWidget> TargetLimitCircle;

	UPROPERTY(BlueprintReadWrite, Category = "Targeting|Limits", meta = (BindWidgetOptional))
	TObjectPtr<UWidget> TargetLimitSquare;

	FVector2D GetLimitCenter() const { return LimitCenter; }
	float GetLimitRadiusSquared() const { return LimitRadiusSquared; }
	FVector2D GetLimitMin() const { return LimitMin; }
	FVector2D GetLimitMax() const { return LimitMax; }

protected:
	void NativeConstruct() override;

	// Recomputes the marking limits from player 0's viewport size.
	void UpdateScreenLimits();

private:
	FVector2D LimitCenter = FVector2D::ZeroVector;
	float LimitRadiusSquared = 0.f;
	FVector2D LimitMin = FVector2D::ZeroVector;
	FVector2D LimitMax = FVector2D::ZeroVector;

public:
	// Screen thickness of the frame's borders whatever the frame's scale.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	float RectangleThickness = 4.f;

	// Seconds before the end of a targeting animation at which the target is highlighted.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	float HighlightBlinkingTime = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting|Sound")
	TObjectPtr<USoundBase> TargetingBeepSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting|Sound")
	float TargetingBeepVolumeMultiplier = 1.f;

	// Runs from where it stood to the target while the frame closes in.
	UPROPERTY(BlueprintReadWrite, Category = "Targeting", meta = (BindWidgetOptional))
	TObjectPtr<UWidget> TargetLine;

	// The frame that shrinks onto the target.
	UPROPERTY(BlueprintReadWrite, Category = "Targeting", meta = (BindWidgetOptional))
	TObjectPtr<UWidget> TargetRectangle;

	// The target owner's root projects strictly inside the circle, or into the square (left and top
	// edges excluded); false in any other mode.
	bool IsInsideTargetLimit(const UTargetingAimComponent* Target) const;
	// Starts the frame on Target: shown at scale 1, loop sound on, the target's own outline handed over.
	void SetTarget(UTargetingAimComponent* Target);
	// One step of the animation (Alpha 0..1; Remaining seconds of it).
	void UpdateTargeting(UTargetingAimComponent* Target, float Alpha, float Remaining);
	// Ends the frame; a target whose highlight was reached is marked as already targeted.
	void ClearTarget();

	// The viewport changed its size.
	void RefreshScreenLimits() { UpdateScreenLimits(); }

	// A scoped weapon in hand marks within the circle; otherwise within the rectangle, whose
	// stretched axes span the whole viewport.
	void SetScopeMode(bool bInScopeMode);
	bool IsScopeMode() const { return bScopeMode; }

private:
	bool bScopeMode = false;
public:

	UTargetingAimComponent* GetTarget() const { return CurrentTarget.Get(); }
	bool HasReachedHighlight() const { return bHighlightReached; }
	float GetFrameScale() const { return CurrentFrameScale; }

private:
	bool ProjectToScreen(const FVector& WorldLocation, FVector2D& OutScreen) const;

	TWeakObjectPtr<UTargetingAimComponent> CurrentTarget;
	bool bHighlightReached = false;
	float InitialFrameScale = 1.f;
	float CurrentFrameScale = 1.f;
	FVector2D LineStart = FVector2D::ZeroVector;
};
