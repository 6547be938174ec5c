#include "Engine/World.h"

#include "Components/PrimitiveComponent.h"
#include "ConvexVolume.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "SceneView.h"

// ---- Render times ----

void UWorld::AddRenderedPrimitive(UPrimitiveComponent* Component)
{
	if (Component && Component->RenderListIndex == INDEX_NONE)
	{
		Component->RenderListIndex = RenderedPrimitives.Add(Component);
	}
}

void UWorld::RemoveRenderedPrimitive(UPrimitiveComponent* Component)
{
	if (!Component)
	{
		return;
	}
	const int32 Index = Component->RenderListIndex;
	if (!RenderedPrimitives.IsValidIndex(Index) || RenderedPrimitives[Index] != Component)
	{
		return;
	}
	// Swap the last one into the hole, so leaving costs the same however many there are.
	UPrimitiveComponent* Moved = RenderedPrimitives.Last();
	RenderedPrimitives[Index] = Moved;
	Moved->RenderListIndex = Index;
	RenderedPrimitives.Pop();
	Component->RenderListIndex = INDEX_NONE;
}

void UWorld::UpdatePrimitiveRenderTimes()
{
	// There is no renderer: a primitive counts as drawn when it is visible and a local player's
	// view frustum meets its bounds. A world nobody looks through culls nothing.
	// The frustums are kept from frame to frame so that stamping allocates nothing.
	int32 NumViews = 0;
	for (const TWeakObjectPtr<APlayerController>& WeakController : PlayerControllerList)
	{
		const APlayerController* Controller = WeakController.Get();
		const ULocalPlayer* LocalPlayer = Controller ? Controller->GetLocalPlayer() : nullptr;
		FSceneViewProjectionData ProjectionData;
		if (LocalPlayer && LocalPlayer->GetProjectionData(nullptr, ProjectionData))
		{
			if (RenderViewFrustums.Num() <= NumViews)
			{
				RenderViewFrustums.AddDefaulted();
			}
			GetViewFrustumBounds(RenderViewFrustums[NumViews++], ProjectionData.ComputeViewProjectionMatrix(), true);
		}
	}
	const bool bCullToViews = NumViews > 0;
	const float Now = float(TimeSeconds);
	for (UPrimitiveComponent* Primitive : RenderedPrimitives)
	{
		if (!Primitive->ShouldRender())
		{
			continue;
		}
		bool bSeen = !bCullToViews;
		for (int32 ViewIndex = 0; !bSeen && ViewIndex < NumViews; ++ViewIndex)
		{
			const FBoxSphereBounds& Bounds = Primitive->Bounds;
			bSeen = RenderViewFrustums[ViewIndex].IntersectBox(Bounds.Origin, Bounds.BoxExtent);
		}
		if (bSeen)
		{
			Primitive->LastRenderTime = Now;
		}
	}
}
