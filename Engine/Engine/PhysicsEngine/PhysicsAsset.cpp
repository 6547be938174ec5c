/*
 * Looks up and adds the bodies and joints of a ragdoll, and builds the whole asset from a content
 * document. The handler at the end is registered under the type name PhysicsAsset; its BuildAsset
 * creates the asset, then reads bodies, constraints and loose properties in that order.
 * Constraints are checked against the bodies already added, so the order matters. A faulty entry
 * is reported and left out while the rest still loads. Both readers go through AddBodySetup and
 * AddConstraint, the same calls other code can use to build an asset by hand.
 */
#include "PhysicsEngine/PhysicsAsset.h"

#include "Content/ContentAssetHandler.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "PhysicsEngine/PhysicsConstraintTemplate.h"
#include "PhysicsEngine/SkeletalBodySetup.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

USkeletalBodySetup::USkeletalBodySetup(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Linear search that steps over null slots. The result is a position in SkeletalBodySetups, so it
// goes stale when that array is reordered or shortened.
int32 UPhysicsAsset::FindBodyIndex(FName BodyName) const
{
	for (int32 Index = 0; Index < SkeletalBodySetups.Num(); ++Index)
	{
		if (SkeletalBodySetups[Index] && SkeletalBodySetups[Index]->BoneName == BodyName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

USkeletalBodySetup* UPhysicsAsset::FindBodySetup(FName BodyName) const
{
	const int32 Index = FindBodyIndex(BodyName);
	return Index == INDEX_NONE ? nullptr : SkeletalBodySetups[Index];
}

int32 UPhysicsAsset::FindConstraintIndex(FName ConstraintName) const
{
	for (int32 Index = 0; Index < ConstraintSetup.Num(); ++Index)
	{
		if (ConstraintSetup[Index] && ConstraintSetup[Index]->DefaultInstance.JointName == ConstraintName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// The order of the two names does not matter: a joint stored as hand and forearm is also found by
// forearm and hand. When several joints link the same pair, the first one wins.
int32 UPhysicsAsset::FindConstraintIndex(FName Bone1Name, FName Bone2Name) const
{
	for (int32 Index = 0; Index < ConstraintSetup.Num(); ++Index)
	{
		if (!ConstraintSetup[Index])
		{
			continue;
		}
		const FConstraintInstance& Instance = ConstraintSetup[Index]->DefaultInstance;
		if ((Instance.ConstraintBone1 == Bone1Name && Instance.ConstraintBone2 == Bone2Name)
			|| (Instance.ConstraintBone1 == Bone2Name && Instance.ConstraintBone2 == Bone1Name))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FName UPhysicsAsset::FindConstraintBoneName(int32 ConstraintIndex) const
{
	// An index out of range or a null slot gives None rather than failing, so an INDEX_NONE from a
	// failed search can be passed straight in.
	return ConstraintSetup.IsValidIndex(ConstraintIndex) && ConstraintSetup[ConstraintIndex] ? ConstraintSetup[ConstraintIndex]->DefaultInstance.JointName : FName();
}

USkeletalBodySetup* UPhysicsAsset::AddBodySetup(FName BoneName)
{
	// This check keeps one body per bone. The caller cannot tell from the result whether the body
	// is new, so code that must not touch an existing one has to search first.
	if (USkeletalBodySetup* Existing = FindBodySetup(BoneName))
	{
		return Existing;
	}
	USkeletalBodySetup* Setup = NewObject<USkeletalBodySetup>(this);
	Setup->BoneName = BoneName;
	SkeletalBodySetups.Add(Setup);
	return Setup;
}

UPhysicsConstraintTemplate* UPhysicsAsset::AddConstraint(FName ChildBone, FName ParentBone)
{
	// No search for an existing joint happens here, unlike in AddBodySetup: a second call with the
	// same bones adds a second template, and the searches keep returning the first.
	UPhysicsConstraintTemplate* Template = NewObject<UPhysicsConstraintTemplate>(this);
	Template->DefaultInstance.JointName = ChildBone;
	Template->DefaultInstance.ConstraintBone1 = ChildBone;
	Template->DefaultInstance.ConstraintBone2 = ParentBone;
	ConstraintSetup.Add(Template);
	return Template;
}

namespace PhysicsAssetPrivate
{
// {"Type": "PhysicsAsset", "Bodies": [{"BoneName": ..., <body setup properties>}],
//  "Constraints": [{"ConstraintBone1": ..., "ConstraintBone2": ..., <constraint instance fields>}]}
class FPhysicsAssetContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		// RF_Public lets other packages refer to the asset, and RF_Standalone keeps it alive even
		// while nothing refers to it.
		UPhysicsAsset* Asset = NewObject<UPhysicsAsset>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		FContentPropertyWriter Writer(Context);
		if (const FContentValue* Bodies = Document.Find(TEXT("Bodies")))
		{
			ReadBodies(Context, Writer, *Asset, *Bodies);
		}
		// Must stay after the bodies: ReadConstraints rejects a joint whose bones have no body
		// yet, so reading it first would drop every joint.
		if (const FContentValue* Constraints = Document.Find(TEXT("Constraints")))
		{
			ReadConstraints(Context, Writer, *Asset, *Constraints);
		}
		if (const FContentValue* Properties = Document.Find(TEXT("Properties")))
		{
			Writer.ApplyToObject(Asset, *Properties, TEXT("Properties"));
		}
		return Asset;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		return TEXT("/Script/Engine.PhysicsAsset");
	}

private:
	static void ReadBodies(FContentLoadContext& Context, FContentPropertyWriter& Writer, UPhysicsAsset& Asset, const FContentValue& Bodies)
	{
		if (!Bodies.IsArray())
		{
			Context.AddError(TEXT("Bodies"), FString::Printf(TEXT("expected an array of bodies, got %s"), Bodies.DescribeType()));
			return;
		}
		for (int32 Index = 0; Index < Bodies.Num(); ++Index)
		{
			const FContentValue& Body = Bodies[Index];
			// Path carries the position in the document, which can differ from the index in the
			// asset: if Bodies[0] is rejected, Bodies[1] becomes body 0.
			const FString Path = FString::Printf(TEXT("Bodies[%d]"), Index);
			const FName BoneName(*Body.GetString(TEXT("BoneName")));
			if (!Body.IsObject() || BoneName.IsNone())
			{
				Context.AddError(Path, TEXT("a body needs a BoneName"));
				continue;
			}
			// AddBodySetup would hand back the existing body here, and the properties of this
			// entry would then be written over those of the first.
			if (Asset.FindBodyIndex(BoneName) != INDEX_NONE)
			{
				Context.AddError(Path, FString::Printf(TEXT("bone '%s' already has a body; left out"), *BoneName.ToString()));
				continue;
			}
			USkeletalBodySetup* Setup = Asset.AddBodySetup(BoneName);
			Writer.ApplyToObject(Setup, Body, Path, {TEXT("BoneName")});
			// Checked after the properties are applied, since they bring the shapes. The body
			// stays in the asset, so constraints may still name its bone.
			if (!Setup->HasSimpleCollision())
			{
				Context.AddWarning(Path, FString::Printf(TEXT("the body of '%s' has no shapes and gets no scene body"), *BoneName.ToString()));
			}
		}
	}

	static void ReadConstraints(FContentLoadContext& Context, FContentPropertyWriter& Writer, UPhysicsAsset& Asset, const FContentValue& Constraints)
	{
		if (!Constraints.IsArray())
		{
			Context.AddError(TEXT("Constraints"), FString::Printf(TEXT("expected an array of constraints, got %s"), Constraints.DescribeType()));
			return;
		}
		for (int32 Index = 0; Index < Constraints.Num(); ++Index)
		{
			const FContentValue& Entry = Constraints[Index];
			const FString Path = FString::Printf(TEXT("Constraints[%d]"), Index);
			const FName Bone1(*Entry.GetString(TEXT("ConstraintBone1")));
			const FName Bone2(*Entry.GetString(TEXT("ConstraintBone2")));
			if (!Entry.IsObject() || Bone1.IsNone() || Bone2.IsNone())
			{
				Context.AddError(Path, TEXT("a constraint needs ConstraintBone1 and ConstraintBone2"));
				continue;
			}
			// Both ends must be bodies of this asset, so a joint to the world cannot come from
			// content.
			if (Asset.FindBodyIndex(Bone1) == INDEX_NONE || Asset.FindBodyIndex(Bone2) == INDEX_NONE)
			{
				Context.AddError(Path, FString::Printf(TEXT("joins '%s' and '%s', but both bones need a body; left out"), *Bone1.ToString(), *Bone2.ToString()));
				continue;
			}
			UPhysicsConstraintTemplate* Template = Asset.AddConstraint(Bone1, Bone2);
			// Applied over the defaults set by AddConstraint, so a JointName in the entry replaces
			// the child bone's name.
			Writer.ApplyToStruct(FConstraintInstance::StaticStruct(), &Template->DefaultInstance, Entry, Path, Template);
			// Bone1 is never None here, so the name can be empty only if the entry itself cleared
			// it. Falling back to Bone1 keeps the joint findable by name.
			if (Template->DefaultInstance.JointName.IsNone())
			{
				Template->DefaultInstance.JointName = Bone1;
			}
		}
	}
};

// Registered when the engine module is linked in; the registry is built on first use.
const bool bHandlerRegistered = []()
{
	// The lambda runs while the globals of this source are initialised; the bool exists to give it
	// a place to run.
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("PhysicsAsset")), MakeShared<FPhysicsAssetContentHandler>());
	return true;
}();
}
