// Content of an animation-sharing setup:
// {"Type": "AnimationSharingSetup", "SkeletonSettings": [{"Skeleton": "/Game/...", "SkeletalMesh": "/Game/...",
//   "StateProcessorClass": "/Script/Game.CrowdAnimShareStateProcessor",
//   "AnimationStates": [{"State": "Walk", "AnimationSetups": [{"AnimSequence": "/Game/...", "NumRandomizedInstances": 2}],
//     "BlendTime": 0.2, "bRequiresCurves": true, "bOnDemand": false, "bSetNextState": false, "NextState": "Idle"}]}]}
// A state (and a next state) is a number or a name of the state processor's enumeration; an entry
// whose state name that enumeration lacks is left out with a warning.

#include "AnimationSharingSetup.h"
#include "AnimationSharingStateProcessor.h"
#include "Content/ContentAssetHandler.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "UObject/Class.h"

namespace
{
// Copies an object value, with its members changed by Change (false: leave the member out).
template <typename FChange>
FContentValue CopyObject(const FContentValue& Value, FChange&& Change)
{
	FContentValue Copy = FContentValue::MakeObject();
	for (int32 Index = 0; Index < Value.Num(); ++Index)
	{
		FContentValue Member = Value[Index];
		if (Change(Value.GetKey(Index), Member))
		{
			Copy.Add(Value.GetKey(Index), Member);
		}
	}
	return Copy;
}

// A state named in content as its number; false when the name is not a state.
bool ResolveState(FContentValue& InOutState, UEnum* StateEnum, FString& OutProblem)
{
	if (!InOutState.IsString())
	{
		return true;
	}
	const FString Name = InOutState.AsString();
	const int64 Value = StateEnum ? StateEnum->GetValueByNameString(Name) : INDEX_NONE;
	if (Value < 0 || Value > 255)
	{
		OutProblem = StateEnum ? FString::Printf(TEXT("unknown state name \"%s\" (not in %s); the entry is left out"), *Name, *StateEnum->GetName())
			: FString::Printf(TEXT("state name \"%s\" but the state processor gives no state enumeration; the entry is left out"), *Name);
		return false;
	}
	InOutState = FContentValue::MakeNumber(double(Value), true);
	return true;
}

class FAnimationSharingSetupContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		UAnimationSharingSetup* Asset = NewObject<UAnimationSharingSetup>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		const FContentValue Resolved = CopyObject(Document, [&Context](const FString& Key, FContentValue& Member)
		{
			if (Key == TEXT("SkeletonSettings") && Member.IsArray())
			{
				FContentValue Settings = FContentValue::MakeArray();
				for (int32 Index = 0; Index < Member.Num(); ++Index)
				{
					Settings.Add(ResolveSkeleton(Context, Member[Index], FString::Printf(TEXT("SkeletonSettings[%d]"), Index)));
				}
				Member = Settings;
			}
			return true;
		});
		FContentPropertyWriter(Context).ApplyToObject(Asset, Resolved, FString(), {TEXT("Type")});
		return Asset;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		return TEXT("/Script/AnimationSharing.AnimationSharingSetup");
	}

private:
	static FContentValue ResolveSkeleton(FContentLoadContext& Context, const FContentValue& Skeleton, const FString& Path)
	{
		if (!Skeleton.IsObject())
		{
			return Skeleton;
		}
		UEnum* StateEnum = nullptr;
		const FString ProcessorText = Skeleton.GetString(TEXT("StateProcessorClass"));
		if (!ProcessorText.IsEmpty())
		{
			FString Problem;
			if (UClass* ProcessorClass = FContentLoadContext::ResolveClass(ProcessorText, UAnimationSharingStateProcessor::StaticClass(), Problem))
			{
				StateEnum = ProcessorClass->GetDefaultObject<UAnimationSharingStateProcessor>()->GetAnimationStateEnum();
			}
		}
		return CopyObject(Skeleton, [&](const FString& Key, FContentValue& Member)
		{
			if (Key != TEXT("AnimationStates") || !Member.IsArray())
			{
				return true;
			}
			FContentValue States = FContentValue::MakeArray();
			for (int32 Index = 0; Index < Member.Num(); ++Index)
			{
				const FString EntryPath = FString::Printf(TEXT("%s.AnimationStates[%d]"), *Path, Index);
				bool bKeep = true;
				const FContentValue Entry = Member[Index].IsObject() ? CopyObject(Member[Index], [&](const FString& EntryKey, FContentValue& Value)
				{
					FString Problem;
					if ((EntryKey == TEXT("State") || EntryKey == TEXT("NextState")) && !ResolveState(Value, StateEnum, Problem))
					{
						Context.AddWarning(EntryPath + TEXT(".") + EntryKey, Problem);
						bKeep = false;
					}
					return true;
				}) : Member[Index];
				if (bKeep)
				{
					States.Add(Entry);
				}
			}
			Member = States;
			return true;
		});
	}
};

const bool bHandlerRegistered = []()
{
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("AnimationSharingSetup")), MakeShared<FAnimationSharingSetupContentHandler>());
	return true;
}();
}
