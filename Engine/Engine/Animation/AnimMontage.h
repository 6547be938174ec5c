#pragma once

// UAnimMontage: slot tracks of animations cut into named sections that link to a next section,
// with blend in and out, notifies and branching points. FAnimMontageInstance is one play of it
// on an anim instance.

#include "CoreMinimal.h"
#include "AlphaBlend.h"
#include "Animation/AnimCompositeBase.h"
#include "Animation/AnimInstance.h"
#include "Animation/RootMotionMovementParams.h"

#include "AnimMontage.generated.h"

USTRUCT(BlueprintType)
struct FCompositeSection
{
	GENERATED_BODY()

	float GetTime() const { return StartTime; }

	UPROPERTY(EditAnywhere, Category = "Section")
	FName SectionName;

	UPROPERTY(EditAnywhere, Category = "Section")
	float StartTime = 0.f;

	// Played after this section; None ends the montage at this section's end.
	UPROPERTY(EditAnywhere, Category = "Section")
	FName NextSectionName;
};

USTRUCT(BlueprintType)
struct FSlotAnimationTrack
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Slot")
	FName SlotName = FName(TEXT("DefaultSlot"));

	UPROPERTY(EditAnywhere, Category = "Slot")
	FAnimTrack AnimTrack;
};

UCLASS(BlueprintType)
class UAnimMontage : public UAnimCompositeBase
{
	GENERATED_BODY()

public:
	// ---- Sections ----

	UFUNCTION(BlueprintCallable, Category = "Montage")
	int32 GetNumSections() const { return CompositeSections.Num(); }
	int32 GetSectionIndex(FName InSectionName) const;
	FName GetSectionName(int32 SectionIndex) const;
	bool IsValidSectionName(FName InSectionName) const { return GetSectionIndex(InSectionName) != INDEX_NONE; }
	bool IsValidSectionIndex(int32 SectionIndex) const { return CompositeSections.IsValidIndex(SectionIndex); }
	// The section holding the position (the last one starting at or before it).
	int32 GetSectionIndexFromPosition(float Position) const;
	// Start of the section and the start of the one after it in time (or the montage's end).
	void GetSectionStartAndEndTime(int32 SectionIndex, float& OutStartTime, float& OutEndTime) const;
	float GetSectionLength(int32 SectionIndex) const;
	const FCompositeSection& GetAnimCompositeSection(int32 SectionIndex) const { return CompositeSections[SectionIndex]; }
	// Adds a section at the time (false when the name is taken); sections stay in time order.
	bool AddAnimCompositeSection(FName InSectionName, float StartTime);

	// ---- Blending ----

	float GetDefaultBlendInTime() const { return BlendIn.GetBlendTime(); }
	float GetDefaultBlendOutTime() const { return BlendOut.GetBlendTime(); }

	// ---- Slots ----

	bool IsValidSlot(FName InSlotName) const;
	// The slot group of the first slot track in the montage's skeleton (else its first
	// animation's); "DefaultGroup" without a skeleton or for a slot no group lists.
	FName GetGroupName() const;
	// The first sequence of the first slot track, or null.
	UAnimSequenceBase* GetFirstAnimReference() const;
	// Recomputes SequenceLength from the slot tracks when it was not given, adds the "Default"
	// section when there is none, and sorts sections, notifies and branching points.
	void PostLoadSetup();
	// A one-slot montage of the animation, ready to play (owned by Outer); null for a montage, a
	// missing asset or one without length.
	static UAnimMontage* CreateSlotAnimationAsDynamicMontage(UObject* Outer, UAnimSequenceBase* Asset, FName SlotNodeName, float BlendInTime = 0.25f,
		float BlendOutTime = 0.25f, int32 LoopCount = 1, float BlendOutTriggerTime = -1.f);

	float GetPlayLength() const override;
	void EvaluateCurveData(TMap<FName, float>& OutCurves, float CurrentTime, float Weight = 1.f) const override;
	bool GetBoneRotation(FName BoneName, float Time, FQuat& OutRotation) const override;

	// ---- Root motion ----

	// Whether an animation of the first slot track moves its root.
	bool HasRootMotion() const override;
	// The root's movement between two montage positions (backwards when the end comes first),
	// through the first slot track's segments, their play rates and loops, in the root's frame at
	// the start. Identity for a montage without root motion.
	FTransform ExtractRootMotionFromTrackRange(float StartTrackPosition, float EndTrackPosition) const;
	FTransform ExtractRootMotionFromRange(float StartTime, float EndTime) const override;

	UPROPERTY(EditAnywhere, Category = "BlendOption")
	FAlphaBlend BlendIn;

	UPROPERTY(EditAnywhere, Category = "BlendOption")
	FAlphaBlend BlendOut;

	// Seconds before the end at which the blend out starts; negative: the blend-out time.
	UPROPERTY(EditAnywhere, Category = "BlendOption")
	float BlendOutTriggerTime = -1.f;

	// Off: the montage holds its last pose at the end until stopped.
	UPROPERTY(EditAnywhere, Category = "BlendOption")
	bool bEnableAutoBlendOut = true;

	UPROPERTY(EditAnywhere, Category = "Montage")
	TArray<FCompositeSection> CompositeSections;

	UPROPERTY(EditAnywhere, Category = "Montage")
	TArray<FSlotAnimationTrack> SlotAnimTracks;

	UPROPERTY(EditAnywhere, Category = "Montage")
	TArray<FBranchingPoint> BranchingPoints;
};

// One play of a montage on an anim instance. Position is montage time; the play rate is
// multiplied by the montage's RateScale.
struct FAnimMontageInstance
{
	explicit FAnimMontageInstance(UAnimInstance* InAnimInstance);

	void Initialize(UAnimMontage* InMontage);
	// Starts playing, blending in over the montage's blend-in time.
	void Play(float InPlayRate);
	// Blends out (at once for a zero blend); the blending-out event is queued the first time.
	void Stop(const FAlphaBlend& InBlendOut, bool bInterrupt = true);
	void Pause() { bPlaying = false; }
	// Ends the play now: its notify states end and the ended event is queued.
	void Terminate();

	bool IsValid() const { return Montage != nullptr; }
	// Not blending out.
	bool IsActive() const { return Montage && Blend.GetDesiredValue() > 0.f; }
	bool IsPlaying() const { return IsActive() && bPlaying; }
	bool IsStopped() const { return Blend.GetDesiredValue() == 0.f; }
	bool IsTerminated() const { return bTerminated; }

	float GetPosition() const { return Position; }
	void SetPosition(float InPosition);
	float GetPlayRate() const { return PlayRate; }
	void SetPlayRate(float InPlayRate) { PlayRate = InPlayRate; }
	float GetWeight() const { return Blend.GetBlendedValue(); }
	float GetDesiredWeight() const { return Blend.GetDesiredValue(); }
	float GetBlendTime() const { return Blend.GetBlendTime(); }
	int32 GetInstanceID() const { return InstanceID; }
	FName GetCurrentSection() const;
	FName GetNextSection() const;
	int32 GetNextSectionID(int32 CurrentSectionID) const;

	bool JumpToSectionName(FName SectionName, bool bEndOfSection = false);
	bool SetNextSectionName(FName SectionName, FName NewNextSectionName);

	// A notify or notify state met while the play moved, with the animation it belongs to.
	struct FReachedNotify
	{
		const FAnimNotifyEvent* Event = nullptr;
		UAnimSequenceBase* Source = nullptr;
	};
	// Moves the play by DeltaSeconds of real time through sections (branching points fire on the
	// way), adds the notifies and notify-state windows met in the order reached, starts the auto
	// blend out, then moves the weight (ending the play once blended out).
	// With OutRootMotion, the root motion of every stretch moved is added to it.
	void Advance(float DeltaSeconds, TArray<FReachedNotify>& OutNotifies, FRootMotionMovementParams* OutRootMotion = nullptr);

	// Seconds of real time left to the end of the section chain; negative when it loops forever.
	float GetTimeToEnd() const;

	UAnimMontage* Montage = nullptr;
	UAnimInstance* AnimInstance = nullptr;
	FOnMontageEnded OnMontageEnded;
	FOnMontageBlendingOutStarted OnMontageBlendingOutStarted;
	TArray<int32> NextSections;
	TArray<int32> PrevSections;
	FAlphaBlend Blend;
	bool bPlaying = false;
	bool bInterrupted = false;
	float DefaultBlendTimeMultiplier = 1.f;
	// This play's own automatic blend-out, in place of the montage's (the asset is shared).
	TOptional<float> BlendOutTimeOverride;
	TOptional<float> BlendOutTriggerTimeOverride;

private:
	// Notifies (with their state windows) on montage time: the montage's own and those of the
	// first slot track's animations, mapped through their segments.
	struct FTimelineNotify
	{
		const FAnimNotifyEvent* Event = nullptr;
		UAnimSequenceBase* Source = nullptr;
		float Start = 0.f;
		float End = 0.f;
	};
	void BuildTimeline();
	// Plain notifies and state windows met moving from From to To (bInclusiveStart: From counts).
	void CollectRange(float From, float To, bool bInclusiveStart, TArray<FReachedNotify>& OutNotifies) const;
	// Notify states whose window holds the position (for a play that did not move).
	void GatherStatesAtPosition(TArray<FReachedNotify>& OutNotifies) const;
	// The nearest branching point strictly ahead of From, up to and including To.
	bool FindBranchingPoint(float From, float To, bool bInclusiveStart, float& OutTime, const FTimelineNotify*& OutNotify, const FBranchingPoint*& OutPoint) const;

	TArray<FTimelineNotify> Timeline;
	float Position = 0.f;
	float PlayRate = 1.f;
	int32 CurrentSection = INDEX_NONE;
	int32 InstanceID = INDEX_NONE;
	// The position was set (play, jump): a notify exactly there fires on the next move.
	bool bPositionJustSet = true;
	bool bBlendingOutQueued = false;
	bool bTerminated = false;
	// Set by a jump made while Advance runs, so it continues from the new position.
	bool bJumpedDuringAdvance = false;
	bool bInAdvance = false;
};
