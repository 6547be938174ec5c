#pragma once

// Static mesh assets: {"Type": "StaticMesh", "Properties": {...}, "Collision": {...}} (see
// docs/CONTENT.md). The collision becomes the mesh's body setup: simple shapes through reflection,
// triangles for complex traces read here.

#include "Content/ContentAssetHandler.h"

class UBodySetup;

class FStaticMeshContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override;
	FString GetAssetClassPath(const FContentValue& Document) const override;

private:
	// Vertices and index triples; a bad entry drops the triangles as a whole (reported).
	static void ReadTriangles(FContentLoadContext& Context, UBodySetup& Setup, const FContentValue& Triangles, const FString& Path);
};
