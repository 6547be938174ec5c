#pragma once

// FPrimitiveSceneProxy: what the renderer keeps of a primitive component, made by the component's
// CreateSceneProxy when it registers and dropped when it unregisters. Headless nothing is drawn:
// a view asks the proxy whether it is relevant and lets it draw into a recording draw interface.
// The proxy copies the component's state when it is made; a component whose look changes remakes
// it (UPrimitiveComponent::MarkRenderStateDirty).

#include "CoreMinimal.h"

class FPrimitiveDrawInterface;
class UPrimitiveComponent;
struct FSceneView;

struct FPrimitiveViewRelevance
{
	bool bDrawRelevance = false;
	bool bDynamicRelevance = false;
	bool bShadowRelevance = false;
	bool bEditorPrimitiveRelevance = false;
};

class FPrimitiveSceneProxy
{
public:
	explicit FPrimitiveSceneProxy(const UPrimitiveComponent* InComponent);
	virtual ~FPrimitiveSceneProxy() = default;

	FPrimitiveSceneProxy(const FPrimitiveSceneProxy&) = delete;
	FPrimitiveSceneProxy& operator=(const FPrimitiveSceneProxy&) = delete;

	// Whether View draws this primitive, and how. The base proxy draws nothing.
	virtual FPrimitiveViewRelevance GetViewRelevance(const FSceneView* View) const;
	// The primitive's dynamic drawing for View.
	virtual void GetDynamicMeshElements(const FSceneView* /*View*/, FPrimitiveDrawInterface* /*PDI*/) const {}

	// Visible and not hidden in game when the proxy was made.
	bool IsShown(const FSceneView* /*View*/) const { return bShown; }
	// The editor's selection; nothing is selected in a game.
	bool IsSelected() const { return bSelected; }
	void SetSelected(bool bInSelected) { bSelected = bInSelected; }

	// The view lies within the component's draw distances (0 as the far one: no limit).
	bool IsWithinDrawDistance(const FSceneView* View) const;

	const FTransform& GetLocalToWorld() const { return LocalToWorld; }
	float GetMinDrawDistance() const { return MinDrawDistance; }
	float GetMaxDrawDistance() const { return MaxDrawDistance; }

protected:
	FTransform LocalToWorld;
	float MinDrawDistance = 0.0f;
	float MaxDrawDistance = 0.0f;
	bool bShown = true;
	bool bSelected = false;
};
