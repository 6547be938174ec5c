#pragma once

// The small types shared by animation assets and anim instances: notify events placed on an
// animation's timeline, branching points, and how a montage play reports its length.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "AnimTypes.generated.h"

class UAnimNotify;
class UAnimNotifyState;
class UAnimSequenceBase;
class USkeletalMeshComponent;

// What Montage_Play returns.
UENUM(BlueprintType)
enum class EMontagePlayReturnType : uint8
{
	// The montage's length at rate 1.
	MontageLength,
	// The time it takes at the rate it was played with.
	Duration,
};

// Where an anim instance takes root motion from. Sequences play here through montages, so
// "everything" and "montages only" extract the same motion; they differ in what the owner asks.
UENUM(BlueprintType)
namespace ERootMotionMode
{
	enum Type
	{
		// Nothing is extracted and nothing plays as root motion.
		NoRootMotionExtraction,
		// Extracted and thrown away: the owner stays put.
		IgnoreRootMotion,
		RootMotionFromEverything,
		RootMotionFromMontagesOnly,
	};
}

// When a notify of a montage is dispatched: with the others after the update, or at its exact
// time while the montage advances (so it can jump to a section from there).
UENUM()
namespace EMontageNotifyTickType
{
	enum Type
	{
		Queued,
		BranchingPoint,
	};
}

// One notify (or notify state, when it has a duration and a state object) on a timeline. A
// notify with neither object calls the anim instance's "AnimNotify_<NotifyName>" function.
USTRUCT(BlueprintType)
struct FAnimNotifyEvent
{
	GENERATED_BODY()

	float GetTriggerTime() const { return TriggerTime + TriggerTimeOffset; }
	float GetEndTriggerTime() const { return GetTriggerTime() + GetDuration(); }
	// Zero for a plain notify.
	float GetDuration() const { return NotifyStateClass ? Duration : 0.f; }
	bool IsStateNotify() const { return NotifyStateClass != nullptr; }
	bool IsBranchingPoint() const { return MontageTickType == EMontageNotifyTickType::BranchingPoint; }
	// The notify object's name, else NotifyName.
	FName GetNotifyEventName() const;

	UPROPERTY(EditAnywhere, Category = "AnimNotifyEvent")
	FName NotifyName;

	// Seconds on the animation's timeline.
	UPROPERTY(EditAnywhere, Category = "AnimNotifyEvent")
	float TriggerTime = 0.f;

	// Small shift applied when the notify sits exactly on a section boundary.
	UPROPERTY(EditAnywhere, Category = "AnimNotifyEvent")
	float TriggerTimeOffset = 0.f;

	// Length of a notify state's window, in seconds.
	UPROPERTY(EditAnywhere, Category = "AnimNotifyEvent")
	float Duration = 0.f;

	UPROPERTY(EditAnywhere, Instanced, Category = "AnimNotifyEvent")
	UAnimNotify* Notify = nullptr;

	UPROPERTY(EditAnywhere, Instanced, Category = "AnimNotifyEvent")
	UAnimNotifyState* NotifyStateClass = nullptr;

	UPROPERTY(EditAnywhere, Category = "AnimNotifyEvent")
	TEnumAsByte<EMontageNotifyTickType::Type> MontageTickType = EMontageNotifyTickType::Queued;

	// Chance in [0, 1] that the notify fires each time it is reached.
	UPROPERTY(EditAnywhere, Category = "AnimNotifyEvent")
	float NotifyTriggerChance = 1.f;
};

// A named point on a montage's timeline reached while it plays; it calls the anim instance's
// "MontageBranchingPoint_<EventName>" function at that exact time.
USTRUCT(BlueprintType)
struct FBranchingPoint
{
	GENERATED_BODY()

	float GetTriggerTime() const { return DisplayTime; }

	UPROPERTY(EditAnywhere, Category = "BranchingPoint")
	FName EventName;

	UPROPERTY(EditAnywhere, Category = "BranchingPoint")
	float DisplayTime = 0.f;
};

// What a notify receives about the event that triggered it.
USTRUCT(BlueprintType)
struct FAnimNotifyEventReference
{
	GENERATED_BODY()

	FAnimNotifyEventReference() = default;
	FAnimNotifyEventReference(const FAnimNotifyEvent* InNotify, const UObject* InNotifySource, int32 InMontageInstanceID = INDEX_NONE)
		: Notify(InNotify)
		, NotifySource(InNotifySource)
		, MontageInstanceID(InMontageInstanceID)
	{
	}

	const FAnimNotifyEvent* GetNotify() const { return Notify; }
	// The animation the event belongs to (the montage, or a sequence inside it).
	const UObject* GetSourceObject() const { return NotifySource; }
	// The montage play that reached it; INDEX_NONE outside montages.
	int32 GetMontageInstanceID() const { return MontageInstanceID; }

private:
	const FAnimNotifyEvent* Notify = nullptr;
	const UObject* NotifySource = nullptr;
	int32 MontageInstanceID = INDEX_NONE;
};

// What the montage-notify events of the anim instance pass along.
USTRUCT(BlueprintType)
struct FBranchingPointNotifyPayload
{
	GENERATED_BODY()

	FBranchingPointNotifyPayload() = default;
	FBranchingPointNotifyPayload(USkeletalMeshComponent* InMeshComp, UAnimSequenceBase* InSequenceAsset, const FAnimNotifyEvent* InNotifyEvent, int32 InMontageInstanceID)
		: SkelMeshComponent(InMeshComp)
		, SequenceAsset(InSequenceAsset)
		, NotifyEvent(InNotifyEvent)
		, MontageInstanceID(InMontageInstanceID)
	{
	}

	USkeletalMeshComponent* SkelMeshComponent = nullptr;
	UAnimSequenceBase* SequenceAsset = nullptr;
	const FAnimNotifyEvent* NotifyEvent = nullptr;
	int32 MontageInstanceID = INDEX_NONE;
	bool bReachedEnd = false;
};
