#pragma once

// Blueprint classes from content:
//   {"Type": "Blueprint", "Parent": "/Script/Engine.Actor" or "/Game/Dir/BP_Base",
//    "Defaults": {"Property": value, ...},
//    "ComponentOverrides": {"CollisionCylinder": {"CapsuleRadius": 40}},
//    "Components": [{"Name": "Mesh", "Class": "StaticMeshComponent", "Parent": "Root", "Socket": "", "Properties": {...}}]}
// The class is "<Asset>_C" in the asset's package ("/Game/Dir/BP_Door.BP_Door_C").

#include "CoreTypes.h"
#include "Content/ContentAssetHandler.h"

class FBlueprintContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override;
	FString GetAssetClassPath(const FContentValue& Document) const override;
	void GetAssetTags(const FContentValue& Document, TMap<FName, FString>& OutTags) const override;
};
