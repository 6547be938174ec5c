/*
 * Drives the targeting frame and decides which screen points lie within the marking limits.
 * NativeConstruct caches the border slots and the loop sound that the later steps use. SetTarget
 * then starts a run, repeated UpdateTargeting calls shrink the frame and move the line, and
 * ClearTarget ends it. TargetLimitMode links the limit code: it selects which limits are computed
 * and which test IsInsideTargetLimit applies.
 */
#include "HUD/PlayerTargetingWidget.h"

#include "Animation/WidgetAnimation.h"
#include "Blueprint/WidgetLayoutLibrary.h"
#include "Components/AudioComponent.h"
#include "Components/Border.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/TextBlock.h"
#include "Core/Framework/MyHUD.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"
#include "AI/TargetingAimComponent.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"

namespace PlayerTargetingWidgetPrivate
{
// Null when the widget is missing or its parent is not a canvas panel; callers then skip the
// sizing.
UCanvasPanelSlot* CanvasSlotOf(const UWidget* Widget)
{
	return Widget ? Cast<UCanvasPanelSlot>(Widget->Slot) : nullptr;
}

// Changes only the slot's Y size, so the line keeps its length.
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

	// Cached so that UpdateTargeting can resize the borders at each step without casting again.
	BorderBotSlot = CanvasSlotOf(BorderBot);
	BorderTopSlot = CanvasSlotOf(BorderTop);
	BorderLeftSlot = CanvasSlotOf(BorderLeft);
	BorderRightSlot = CanvasSlotOf(BorderRight);

	// The last argument turns auto-destroy off: the component must outlive Stop so that SetTarget
	// can play it again for the next target.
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
		// Half the width, squared: a width of 400 gives 40000, which is 200 squared. Without a
		// circle the radius is 0 and the strict test accepts no point.
		LimitRadiusSquared = Width * Width * 0.25f;
	}
	else if (TargetLimitMode == 0)
	{
		if (const UCanvasPanelSlot* SquareSlot = CanvasSlotOf(TargetLimitSquare))
		{
			const FVector2D Size = SquareSlot->GetSize();
			// Anchor point plus offset, less the pivot's share of the size. For a 1920x1080
			// viewport, anchor and alignment 0.5, position 0 and size 400x200, the minimum is
			// (760, 440) and the maximum (1160, 640).
			LimitMin = SquareSlot->GetAnchors().Minimum * Viewport + SquareSlot->GetPosition() - SquareSlot->GetAlignment() * Size;
			LimitMax = LimitMin + Size;
		}
	}
}

void UPlayerTargetingWidget::SetScopeMode(bool bInScopeMode)
{
	using namespace PlayerTargetingWidgetPrivate;
	bScopeMode = bInScopeMode;
	// Must be set before UpdateScreenLimits runs, since that method branches on it.
	TargetLimitMode = bInScopeMode ? 1 : 0;
	if (bInScopeMode)
	{
		UpdateScreenLimits();
		return;
	}
	const UCanvasPanelSlot* SquareSlot = CanvasSlotOf(TargetLimitSquare);
	if (!SquareSlot)
	{
		// With no rectangle to read, the previous limits stay in force.
		return;
	}
	const FVector2D Viewport = UWidgetLayoutLibrary::GetViewportSize(this);
	const FVector2D Position = SquareSlot->GetPosition();
	const FVector2D Size = SquareSlot->GetSize();
	const FAnchors Anchors = SquareSlot->GetAnchors();
	// An axis is stretched when its two anchors differ: anchors 0 and 1 in X on a 1920 wide
	// viewport give limits 0 to 1920.
	const bool bStretchedX = Anchors.Minimum.X != Anchors.Maximum.X;
	const bool bStretchedY = Anchors.Minimum.Y != Anchors.Maximum.Y;
	LimitMin = FVector2D(bStretchedX ? 0.0 : Position.X, bStretchedY ? 0.0 : Position.Y);
	LimitMax = FVector2D(bStretchedX ? Viewport.X : Position.X + Size.X, bStretchedY ? Viewport.Y : Position.Y + Size.Y);
}

// Without an owning player OutScreen is left unwritten, so callers must check the result or
// initialise it.
bool UPlayerTargetingWidget::ProjectToScreen(const FVector& WorldLocation, FVector2D& OutScreen) const
{
	const APlayerController* Player = GetOwningPlayer();
	return Player && Player->ProjectWorldLocationToScreen(WorldLocation, OutScreen);
}

bool UPlayerTargetingWidget::IsInsideTargetLimit(const UTargetingAimComponent* Target) const
{
	const AActor* Owner = Target ? Target->GetOwner() : nullptr;
	FVector2D Screen;
	if (!Owner || !ProjectToScreen(Owner->GetActorLocation(), Screen))
	{
		return false;
	}
	if (TargetLimitMode == 1)
	{
		// Compares squares to avoid a root. With radius 200, a point offset by (120, 160) gives
		// exactly 40000 and is outside.
		return (Screen - LimitCenter).SizeSquared() < LimitRadiusSquared;
	}
	if (TargetLimitMode == 0)
	{
		return Screen.X > LimitMin.X && Screen.X <= LimitMax.X && Screen.Y > LimitMin.Y && Screen.Y <= LimitMax.Y;
	}
	return false;
}

// Does not reset bHighlightReached; ClearTarget does, so call that between two targets or the
// second gets no highlight or beep.
void UPlayerTargetingWidget::SetTarget(UTargetingAimComponent* Target)
{
	CurrentTarget = Target;
	SetVisibility(ESlateVisibility::HitTestInvisible);
	CurrentFrameScale = 1.f;
	InitialFrameScale = 1.f;
	// Taken once per target, so the line sets off from where the previous run left it.
	LineStart = TargetLine ? TargetLine->GetRenderTransform().Translation : FVector2D::ZeroVector;
	if (LoopingTargetingSoundComponent)
	{
		LoopingTargetingSoundComponent->Play();
	}
	if (Target)
	{
		Target->OverrideOutline(false);
	}
}

// Works on the Target passed in, not on CurrentTarget, and does nothing when it has no owner.
void UPlayerTargetingWidget::UpdateTargeting(UTargetingAimComponent* Target, float Alpha, float Remaining)
{
	const AActor* Owner = Target ? Target->GetOwner() : nullptr;
	if (!Owner)
	{
		return;
	}
	FVector WorldPoint = Owner->GetActorLocation();
	const UPrimitiveComponent* Targeting = Target->GetTargetingComponent();
	// The socket needs both a name and a component; otherwise the frame aims at the actor's
	// location.
	if (!Target->TargetingLinesCenterSocket.IsNone() && Targeting)
	{
		WorldPoint = Targeting->GetSocketLocation(Target->TargetingLinesCenterSocket);
	}
	FVector2D Screen = FVector2D::ZeroVector;
	ProjectToScreen(WorldPoint, Screen);

	// Keeps the scale from going negative and the line from running past the target.
	Alpha = FMath::Clamp(Alpha, 0.f, 1.f);
	CurrentFrameScale = InitialFrameScale * (1.f - Alpha);
	if (TargetRectangle)
	{
		TargetRectangle->SetRenderScale(FVector2D(CurrentFrameScale, CurrentFrameScale));
		TargetRectangle->SetRenderTranslation(Screen);
	}
	// A frame shrunk to nothing has no border to keep thin.
	if (CurrentFrameScale > 0.f)
	{
		// Render scale also shrinks the borders, so the slot size grows to offset it: at Alpha
		// 0.75 the scale is 0.25, and 4 / 0.25 = 16 is drawn as 4.
		const float Thickness = RectangleThickness / CurrentFrameScale;
		for (UCanvasPanelSlot* Horizontal : {BorderTopSlot.Get(), BorderBotSlot.Get()})
		{
			if (Horizontal)
			{
				Horizontal->SetSize(FVector2D(Horizontal->GetSize().X, Thickness));
			}
		}
		for (UCanvasPanelSlot* Vertical : {BorderLeftSlot.Get(), BorderRightSlot.Get()})
		{
			if (Vertical)
			{
				Vertical->SetSize(FVector2D(Thickness, Vertical->GetSize().Y));
			}
		}
	}
	if (TargetLine)
	{
		// Interpolates from the fixed start, not the current position, so steps do not compound:
		// from (0, 0) to (800, 400), Alpha 0.25 gives (200, 100).
		TargetLine->SetRenderTranslation(FMath::Lerp(LineStart, Screen, double(Alpha)));
	}

	// Fires once per run, on the first step with HighlightBlinkingTime or less left; a run shorter
	// than that fires on its first step.
	if (!bHighlightReached && Remaining <= HighlightBlinkingTime)
	{
		bHighlightReached = true;
		Target->ShowPostProcessOutline(true);
		if (LoopingTargetingSoundComponent)
		{
			LoopingTargetingSoundComponent->Stop();
		}
		UGameplayStatics::PlaySound2D(this, TargetingBeepSound, TargetingBeepVolumeMultiplier);
	}
}

void UPlayerTargetingWidget::ClearTarget()
{
	// The target may have been destroyed meanwhile; the widget's own reset below still runs.
	if (UTargetingAimComponent* Target = CurrentTarget.Get())
	{
		Target->ShowPostProcessOutline(false);
		if (bHighlightReached)
		{
			Target->SetAlreadyTargeted(true);
		}
	}
	// Reset only after the check above, which needs it to tell a completed highlight from a run
	// broken off early.
	bHighlightReached = false;
	CurrentTarget = nullptr;
	SetVisibility(ESlateVisibility::Hidden);
	if (LoopingTargetingSoundComponent)
	{
		LoopingTargetingSoundComponent->Stop();
	}
}
