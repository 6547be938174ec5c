#include "HUD/PlayerTargetingWidget.h"

#include "Animation/WidgetAnimation.h"
#include "Blueprint/WidgetLayoutLibrary.h"
#include "Components/AudioComponent.h"
#include "Components/Border.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/TextBlock.h"
#include "Core/MyHUD.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"

namespace PlayerTargetingWidgetPrivate
{
UCanvasPanelSlot* CanvasSlotOf(const UWidget* Widget)
{
	return Widget ? Cast<UCanvasPanelSlot>(Widget->Slot) : nullptr;
}

void SetLineThickness(UWidget* Line, float Thickness)
{
	if (UCanvasPanelSlot* LineSlot = CanvasSlotOf(Line))
	{
		LineSlot->SetSize(FVector2D(LineSlot->GetSize().X, Thickness));
	}
}
} // namespace PlayerTargetingWidgetPrivate

UPlayerTargetingWidget::UPlayerTargetingWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPlayerTargetingWidget::NativeConstruct()
{
	using namespace PlayerTargetingWidgetPrivate;
	Super::NativeConstruct();

	// Loops for as long as the widget is up.
	PlayAnimation(TargetingAnimation, 0.f, 0, EUMGSequencePlayMode::Forward, 1.f, false);

	if (const AMyHUD* HUD = AMyHUD::GetMyHud(this))
	{
		const FLinearColor Color = HUD->BaseWidgetColor;
		if (TargetingText)
		{
			TargetingText->SetColorAndOpacity(FSlateColor(Color));
		}
		for (UBorder* Border : {BorderTop.Get(), BorderBot.Get(), BorderLeft.Get(), BorderRight.Get()})
		{
			if (Border)
			{
				Border->SetBrushColor(Color);
			}
		}
	}

	SetLineThickness(HorizontalLine, LineThickness);
	SetLineThickness(VerticalLine, LineThickness);

	BorderBotSlot = CanvasSlotOf(BorderBot);
	BorderTopSlot = CanvasSlotOf(BorderTop);
	BorderLeftSlot = CanvasSlotOf(BorderLeft);
	BorderRightSlot = CanvasSlotOf(BorderRight);

	LoopingTargetingSoundComponent = UGameplayStatics::SpawnSound2D(this, TargetingLoopSound, TargetingLoopVolumeMultiplier, 1.f, 0.f, nullptr, false, false);

	UpdateScreenLimits();
}

void UPlayerTargetingWidget::UpdateScreenLimits()
{
	using namespace PlayerTargetingWidgetPrivate;
	const FVector2D Viewport = UWidgetLayoutLibrary::GetViewportSize(this);
	if (TargetLimitMode == 1)
	{
		LimitCenter = Viewport * 0.5;
		const UCanvasPanelSlot* CircleSlot = CanvasSlotOf(TargetLimitCircle);
		const float Width = CircleSlot ? float(CircleSlot->GetSize().X) : 0.f;
		LimitRadiusSquared = Width * Width * 0.25f;
	}
	else if (TargetLimitMode == 0)
	{
		if (const UCanvasPanelSlot* SquareSlot = CanvasSlotOf(TargetLimitSquare))
		{
			const FVector2D Size = SquareSlot->GetSize();
			LimitMin = SquareSlot->GetAnchors().Minimum * Viewport + SquareSlot->GetPosition() - SquareSlot->GetAlignment() * Size;
			LimitMax = LimitMin + Size;
		}
	}
}
