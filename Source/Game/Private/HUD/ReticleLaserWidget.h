/*
 * Declares a reticle with two sets of laser images and the flag that says which set is showing.
 * The native construct step fills both arrays from the bound images, and the tick compares the
 * player's aim with the flag before it swaps them. The centre images belong to the standard look
 * only.
 */
#pragma once

// UReticleLaserWidget: a crosshair of laser images. While the player aims at a friendly target a
// second, pacifist set of lasers replaces the standard one; a kill seen through the scope plays
// its kill-confirmed animation.

#include "CoreMinimal.h"
#include "HUD/Reticle.h"

#include "ReticleLaserWidget.generated.h"

class UImage;

UCLASS(Blueprintable)
class UReticleLaserWidget : public UReticle
{
	GENERATED_BODY()

public:
	UReticleLaserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Filled in the order down, left, right, up; the same pointers are copied into the base's
	// Lines.
	UPROPERTY(BlueprintReadOnly, Category = "Reticle")
	TArray<TObjectPtr<UImage>> StandardCrosshairLasers;

	UPROPERTY(BlueprintReadOnly, Category = "Reticle")
	TArray<TObjectPtr<UImage>> PacifistCrosshairLasers;

	// A blueprint may leave out any of these images; the pointer then stays null and the
	// visibility loops skip it.
	UPROPERTY(BlueprintReadOnly, Category = "Reticle", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image_UpLaser;
	UPROPERTY(BlueprintReadOnly, Category = "Reticle", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image_RightLaser;
	UPROPERTY(BlueprintReadOnly, Category = "Reticle", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image_DownLaser;
	UPROPERTY(BlueprintReadOnly, Category = "Reticle", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image_LeftLaser;
	UPROPERTY(BlueprintReadOnly, Category = "Reticle", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image_UpLeftLaser;
	UPROPERTY(BlueprintReadOnly, Category = "Reticle", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image_UpRightLaser;
	UPROPERTY(BlueprintReadOnly, Category = "Reticle", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image_DownLeftLaser;
	UPROPERTY(BlueprintReadOnly, Category = "Reticle", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image_DownRightLaser;
	UPROPERTY(BlueprintReadOnly, Category = "Reticle", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image_CenterSquareLaser;
	UPROPERTY(BlueprintReadOnly, Category = "Reticle", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image_CenterDotLaser;

	// Has no native body, so nothing plays unless the widget blueprint implements the event.
	UFUNCTION(BlueprintImplementableEvent, Category = "Reticle")
	void PlayKillConfirmedAnimation();

	bool IsPacifistShown() const { return bPacifistShown; }

protected:
	void NativeConstruct() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
	void ShowStandardLook();

	// The look last applied by the tick; it starts false to match the standard look that
	// construction sets.
	bool bPacifistShown = false;
};
