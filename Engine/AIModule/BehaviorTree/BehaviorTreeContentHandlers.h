#pragma once

// Content kinds of behaviour trees and their blackboards:
//   {"Type": "BlackboardData", "Parent": "/Game/AI/BB_Base",
//    "Keys": [{"Name": "Target", "Type": "Object", "BaseClass": "/Script/Engine.Actor"}, ...]}
//   {"Type": "BehaviorTree", "BlackboardAsset": "/Game/AI/BB_Enemy",
//    "Root": {"Class": "BTComposite_Selector", "Services": [...], "Children": [
//      {"Class": "BTTask_MoveTo", "Properties": {"BlackboardKey": "Target"}, "Decorators": [...]}]}}
// A key or node naming a missing class, property or key is reported (file, node, field) and
// dropped; the rest loads. See docs/CONTENT.md for every field.

#include "CoreMinimal.h"
#include "Content/ContentAssetHandler.h"

class FBlackboardDataContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override;
	FString GetAssetClassPath(const FContentValue& Document) const override;
};

class FBehaviorTreeContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override;
	FString GetAssetClassPath(const FContentValue& Document) const override;
};
