/*
 * Lays a widget out at a given size, ticks the visible user widgets under it and fills a render
 * target. The overloads taking an SWidget end up in the one taking a UWidget, which holds all the
 * checks and the draw count. The order is fixed: build, measure, arrange, tick, then paint.
 */
#include "Slate/WidgetRenderer.h"

#include "Blueprint/UserWidget.h"
#include "Components/Widget.h"
#include "Engine/SyntheticPicture.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Layout/Geometry.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/SWidget.h"

DEFINE_LOG_CATEGORY_STATIC(LogWidgetRenderer, Log, All);

FWidgetRenderer::FWidgetRenderer(bool bInUseGammaCorrection, bool bInClearTarget)
	: bUseGammaCorrection(bInUseGammaCorrection)
	, bClearTarget(bInClearTarget)
{
}

UTextureRenderTarget2D* FWidgetRenderer::CreateTargetFor(FVector2D DrawSize, bool bInUseGammaCorrection)
{
	// The cast drops fractions: 256.7 becomes 256, and 0.9 becomes 0 and is refused.
	const int32 Width = int32(DrawSize.X);
	const int32 Height = int32(DrawSize.Y);
	if (Width < 1 || Height < 1)
	{
		UE_LOG(LogWidgetRenderer, Warning, TEXT("No render target for a widget drawn at %s"), *DrawSize.ToString());
		return nullptr;
	}
	UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(GetTransientPackage());
	// Format and clear colour are set before InitAutoFormat, so they are in place when the target
	// is initialised.
	Target->RenderTargetFormat = bInUseGammaCorrection ? RTF_RGBA8_SRGB : RTF_RGBA8;
	Target->SRGB = bInUseGammaCorrection;
	Target->ClearColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	Target->InitAutoFormat(uint32(Width), uint32(Height));
	return Target;
}

bool FWidgetRenderer::DrawWidget(UTextureRenderTarget2D* RenderTarget, UWidget* Widget, FVector2D DrawSize, float DeltaTime)
{
	// IsValid rejects a null widget as well as one marked for destruction.
	if (!RenderTarget || RenderTarget->SizeX < 1 || RenderTarget->SizeY < 1 || !IsValid(Widget))
	{
		UE_LOG(LogWidgetRenderer, Warning, TEXT("Widget not drawn: %s"),
			!IsValid(Widget) ? TEXT("there is no widget") : !RenderTarget ? TEXT("there is no render target") : TEXT("the render target has no pixels"));
		return false;
	}

	Widget->TakeWidget();
	Widget->PrepassLayout();
	Widget->ArrangeWidget(FGeometry(DrawSize, FVector2D(0.0, 0.0), 1.0f));
	// Widgets are gathered first and ticked afterwards, so no tick changes the tree during the
	// walk. The weak pointers read as null if an earlier tick led to a widget being destroyed.
	TArray<TWeakObjectPtr<UUserWidget>> ToTick;
	Widget->ForEachScreenWidget([&ToTick](UWidget* Each)
	{
		UUserWidget* UserWidget = Cast<UUserWidget>(Each);
		if (UserWidget && UserWidget->IsConstructed() && UserWidget->IsVisibleThroughAncestors())
		{
			ToTick.Add(UserWidget);
		}
	});
	// A tick may change the tree: each entry is checked again before it ticks.
	for (const TWeakObjectPtr<UUserWidget>& Entry : ToTick)
	{
		if (UUserWidget* UserWidget = Entry.Get(); UserWidget && UserWidget->IsConstructed())
		{
			// The cached geometry comes from the arrange step above, which is why layout has to
			// run first.
			UserWidget->TickWidget(UserWidget->GetCachedGeometry(), DeltaTime);
		}
	}

	if (bClearTarget)
	{
		RenderTarget->ClearToColor(FLinearColor(0.0f, 0.0f, 0.0f, 0.0f));
	}
	FSyntheticPicture::Paint(*RenderTarget);
	// Counts successful draws only; refused ones return earlier.
	++DrawCount;
	return true;
}

bool FWidgetRenderer::DrawWidget(UTextureRenderTarget2D* RenderTarget, const TSharedRef<SWidget>& Widget, FVector2D DrawSize, float DeltaTime)
{
	// An owner widget that is missing or no longer valid ends in the warning of the other
	// overload.
	return DrawWidget(RenderTarget, Widget->GetOwnerWidget(), DrawSize, DeltaTime);
}

UTextureRenderTarget2D* FWidgetRenderer::DrawWidget(const TSharedRef<SWidget>& Widget, FVector2D DrawSize)
{
	UTextureRenderTarget2D* Target = CreateTargetFor(DrawSize, bUseGammaCorrection);
	// Ticks with a delta of zero, so no time passes for the widget.
	if (!Target || !DrawWidget(Target, Widget, DrawSize, 0.0f))
	{
		return nullptr;
	}
	return Target;
}
