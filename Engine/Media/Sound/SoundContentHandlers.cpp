/*
 * Builds sound assets from parsed content documents and registers one handler per asset type
 * during static initialization. Each handler starts by creating the object and letting the
 * property writer fill it in. Plain types stop there, while sound classes then repair their parent
 * and child links and cues read a recursive node graph. Problems are reported to the load context
 * under the path of the offending value, and the asset is still returned with whatever could be
 * used.
 */
#include "Content/ContentAssetHandler.h"
#include "Content/ContentLoader.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "Sound/SoundAttenuation.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundConcurrency.h"
#include "Sound/SoundCue.h"
#include "Sound/SoundMix.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace SoundContentHandlersPrivate
{
// {"Type": "<Kind>", "Properties": {...}}: the main object of class T with its properties set.
template<class T>
T* BuildWithProperties(FContentLoadContext& Context, const FContentValue& Document)
{
	// Public lets other packages refer to the asset, and standalone keeps it alive while nothing
	// references it.
	T* Asset = NewObject<T>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
	// A document without Properties is accepted and leaves the class defaults in place.
	if (const FContentValue* Properties = Document.Find(TEXT("Properties")))
	{
		FContentPropertyWriter Writer(Context);
		Writer.ApplyToObject(Asset, *Properties, TEXT("Properties"));
	}
	return Asset;
}

template<class T>
class TSoundAssetHandler : public IContentAssetHandler
{
public:
	explicit TSoundAssetHandler(const TCHAR* InClassPath)
		: ClassPath(InClassPath)
	{
	}

	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		return BuildWithProperties<T>(Context, Document);
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		return ClassPath;
	}

private:
	FString ClassPath;
};

// A sound class joins the tree on both sides: its parent lists it, and the children it lists name it.
class FSoundClassHandler : public TSoundAssetHandler<USoundClass>
{
public:
	FSoundClassHandler()
		: TSoundAssetHandler<USoundClass>(TEXT("/Script/Media.SoundClass"))
	{
	}

	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		USoundClass* SoundClass = BuildWithProperties<USoundClass>(Context, Document);
		// The property writer has filled in ParentClass on this side only; the parent does not
		// list this class yet.
		if (USoundClass* Parent = SoundClass->ParentClass)
		{
			// Cleared first so that the check below can tell whether SetParent accepted the
			// parent: on a refusal it returns early and the field stays null.
			SoundClass->ParentClass = nullptr;
			SoundClass->SetParent(Parent);
			if (SoundClass->ParentClass != Parent)
			{
				Context.AddError(TEXT("Properties.ParentClass"), FString::Printf(TEXT("'%s' is a descendant of this class; left without a parent"), *Parent->GetPathName()));
			}
		}
		// Works on a copy because SetParent edits ChildClasses arrays while it moves classes
		// around.
		const TArray<TObjectPtr<USoundClass>> Children = SoundClass->ChildClasses;
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			USoundClass* Child = Children[Index];
			if (!Child)
			{
				continue;
			}
			// A class has one parent, so a child claimed by a second class is moved by SetParent,
			// which also takes it off the old parent's list.
			if (Child->ParentClass && Child->ParentClass != SoundClass)
			{
				Context.AddWarning(FString::Printf(TEXT("Properties.ChildClasses[%d]"), Index),
					FString::Printf(TEXT("'%s' moves here from its parent '%s'"), *Child->GetName(), *Child->ParentClass->GetName()));
			}
			Child->SetParent(SoundClass);
		}
		return SoundClass;
	}
};

// {"Type": "SoundCue", "Properties": {...}, "Root": <node>} where a node is
// {"Node": "WavePlayer", "SoundWave": "/Game/..."}, {"Node": "Random" | "Mixer" | "Concatenator" |
// "Looping", "Children": [<node>...]} or {"Node": "Delay", "DelayMax": 0.5, "Children": [<node>]}.
class FSoundCueHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		USoundCue* Cue = BuildWithProperties<USoundCue>(Context, Document);
		if (const FContentValue* Root = Document.Find(TEXT("Root")))
		{
			FSoundCueNode FirstNode;
			// The graph is installed only when the root node is usable. Otherwise the cue has no
			// graph and its duration is the one from its properties.
			if (ReadNode(Context, *Root, TEXT("Root"), 0, FirstNode))
			{
				Cue->SetFirstNode(FirstNode);
			}
		}
		return Cue;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		return TEXT("/Script/Media.SoundCue");
	}

private:
	static bool ParseKind(const FString& Text, ESoundCueNodeKind& OutKind)
	{
		static const TPair<const TCHAR*, ESoundCueNodeKind> Kinds[] = {
			{TEXT("WavePlayer"), ESoundCueNodeKind::WavePlayer},
			{TEXT("Random"), ESoundCueNodeKind::Random},
			{TEXT("Mixer"), ESoundCueNodeKind::Mixer},
			{TEXT("Concatenator"), ESoundCueNodeKind::Concatenator},
			{TEXT("Looping"), ESoundCueNodeKind::Looping},
			{TEXT("Delay"), ESoundCueNodeKind::Delay},
		};
		for (const TPair<const TCHAR*, ESoundCueNodeKind>& Kind : Kinds)
		{
			// Kind names match in any letter case, so "wavePlayer" is accepted too.
			if (Text.Equals(Kind.Key, ESearchCase::IgnoreCase))
			{
				OutKind = Kind.Value;
				return true;
			}
		}
		return false;
	}

	// One node and its children; false (reported) when the node cannot be used.
	static bool ReadNode(FContentLoadContext& Context, const FContentValue& Value, const FString& Path, int32 Depth, FSoundCueNode& OutNode)
	{
		// The root is at depth 0, so depth 32 is still read and a node at 33 is refused. This
		// bounds the recursion on any input.
		if (Depth > 32)
		{
			Context.AddError(Path, TEXT("the node graph is nested too deeply"));
			return false;
		}
		if (!Value.IsObject())
		{
			Context.AddError(Path, FString::Printf(TEXT("expected a node object, got %s"), Value.DescribeType()));
			return false;
		}
		const FString KindText = Value.GetString(TEXT("Node"));
		if (!ParseKind(KindText, OutNode.Kind))
		{
			Context.AddError(Path + TEXT(".Node"), FString::Printf(TEXT("unknown node kind '%s' (WavePlayer, Random, Mixer, Concatenator, Looping, Delay)"), *KindText));
			return false;
		}
		// A wave player is a leaf: it returns from this branch, so a Children entry on it is never
		// read. Without a wave the node is refused, and its parent leaves it out.
		if (OutNode.Kind == ESoundCueNodeKind::WavePlayer)
		{
			const FString WavePath = Value.GetString(TEXT("SoundWave"));
			OutNode.SoundWave = WavePath.IsEmpty() ? nullptr : FContentLoader::Get().LoadAsset<USoundWave>(WavePath);
			if (!OutNode.SoundWave)
			{
				Context.AddError(Path + TEXT(".SoundWave"), FString::Printf(TEXT("'%s' is not a sound wave"), *WavePath));
				return false;
			}
			return true;
		}
		if (OutNode.Kind == ESoundCueNodeKind::Delay)
		{
			if (const FContentValue* Delay = Value.Find(TEXT("DelayMax")))
			{
				// A bad delay is reported but does not cost the node: it keeps its default
				// DelayMax and its children are still read.
				if (!Delay->IsNumber() || Delay->AsNumber() < 0.0)
				{
					Context.AddError(Path + TEXT(".DelayMax"), TEXT("expected a number of seconds >= 0"));
				}
				else
				{
					OutNode.DelayMax = float(Delay->AsNumber());
				}
			}
		}
		const FContentValue* Children = Value.Find(TEXT("Children"));
		// Having no children is valid, and a Children value of the wrong type is reported but
		// keeps the node, which then has none.
		if (!Children)
		{
			return true;
		}
		if (!Children->IsArray())
		{
			Context.AddError(Path + TEXT(".Children"), FString::Printf(TEXT("expected an array of nodes, got %s"), Children->DescribeType()));
			return true;
		}
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			FSoundCueNode Child;
			// An unusable child is reported by its own call and dropped, while its siblings are
			// kept. Paths grow with each level, as in Root.Children[1].Children[0], so an error
			// names the exact node.
			if (ReadNode(Context, (*Children)[Index], FString::Printf(TEXT("%s.Children[%d]"), *Path, Index), Depth + 1, Child))
			{
				OutNode.Children.Add(MoveTemp(Child));
			}
		}
		return true;
	}
};

// Registered when the media module is linked in.
const bool bHandlersRegistered = []()
{
	// The initializer runs this lambda once for its side effect; the flag only gives it something
	// to initialize. The two types with extra steps get their own handlers, the others share the
	// template.
	FContentAssetTypeRegistry& Registry = FContentAssetTypeRegistry::Get();
	Registry.RegisterHandler(FName(TEXT("SoundWave")), MakeShared<TSoundAssetHandler<USoundWave>>(TEXT("/Script/Media.SoundWave")));
	Registry.RegisterHandler(FName(TEXT("SoundCue")), MakeShared<FSoundCueHandler>());
	Registry.RegisterHandler(FName(TEXT("SoundClass")), MakeShared<FSoundClassHandler>());
	Registry.RegisterHandler(FName(TEXT("SoundMix")), MakeShared<TSoundAssetHandler<USoundMix>>(TEXT("/Script/Media.SoundMix")));
	Registry.RegisterHandler(FName(TEXT("SoundAttenuation")), MakeShared<TSoundAssetHandler<USoundAttenuation>>(TEXT("/Script/Media.SoundAttenuation")));
	Registry.RegisterHandler(FName(TEXT("SoundConcurrency")), MakeShared<TSoundAssetHandler<USoundConcurrency>>(TEXT("/Script/Media.SoundConcurrency")));
	return true;
}();
}
