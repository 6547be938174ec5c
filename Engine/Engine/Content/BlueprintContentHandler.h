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

	// The class any blueprint document makes (widget blueprints too): its "Parent" resolved (a
	// subclass of RequiredParent, not an interface), "<Asset>_C" made on it, its "Defaults"
	// written into the default object. Null, with the errors reported, for a bad parent.
	static UClass* BuildClass(FContentLoadContext& Context, const FContentValue& Document, UClass* RequiredParent, UClass*& OutParentClass);
};
