/*
 * Renders a live user widget once into a new render target and hands that texture back to the
 * caller. The component keeps no state and never ticks.
 */
#include "Player/VR/VRLoadingScreenInfo.h"

#include "Blueprint/UserWidget.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Framework/Application/SlateApplication.h"
#include "RenderingThread.h"
#include "Slate/WidgetRenderer.h"
#include "Widgets/SWidget.h"

UVRLoadingScreenInfo::UVRLoadingScreenInfo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

UTexture* UVRLoadingScreenInfo::GetTextureFromWidget(UUserWidget* widget, FVector2D drawSize)
{
	if (!widget || !FSlateApplication::IsInitialized())
	{
		return nullptr;
	}
	TSharedRef<SWidget> SlateWidget = widget->TakeWidget();
	FWidgetRenderer* Renderer = new FWidgetRenderer(true, true);
	UTextureRenderTarget2D* Target = FWidgetRenderer::CreateTargetFor(drawSize, true);
	if (Target)
	{
		Renderer->DrawWidget(Target, SlateWidget, drawSize, 0.0f);
	}
	// The queued draw still uses the renderer, so rendering is flushed first and BeginCleanup then
	// defers the delete instead of freeing it here.
	FlushRenderingCommands();
	BeginCleanup(Renderer);
	return Target;
}
