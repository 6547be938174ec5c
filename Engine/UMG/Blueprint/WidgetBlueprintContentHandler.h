#pragma once

// Widget blueprint classes from content (docs/CONTENT.md "WidgetBlueprint"):
//   {"Type": "WidgetBlueprint", "Parent": "/Script/UMG.UserWidget" or "/Game/UI/WBP_Base",
//    "Defaults": {"bIsFocusable": true},
//    "Tree": {"Name": "Root", "Class": "CanvasPanel", "Properties": {...}, "Slot": {...}, "Children": [...]},
//    "Animations": [{"Name": "Anim_Show", "StartTime": 0, "Length": 0.5}]}
// The class is "<Asset>_C" in the asset's package; its tree and animations are recorded with
// FWidgetBlueprintGeneratedClass.

#include "CoreTypes.h"
#include "Content/ContentAssetHandler.h"

class FWidgetBlueprintContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override;
	FString GetAssetClassPath(const FContentValue& Document) const override;
	void GetAssetTags(const FContentValue& Document, TMap<FName, FString>& OutTags) const override;
};
