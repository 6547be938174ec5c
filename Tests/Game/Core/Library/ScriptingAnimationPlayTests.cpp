// The scripting library's animation play on characters: the engine's dynamic montage in a slot
// for a plain anim instance, the layered play of the locomotion anim instance under a preset,
// and the zeroed record when a piece is missing; the plays run and end on the real montage tick.

#include "TestWorld.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Characters/Components/Locomotion/ALSAnimationPreset.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Engine/SkeletalMesh.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "GameFramework/Character.h"

#include <gtest/gtest.h>

// Skeleton, mesh and sequence are built in code, so the plays need no asset from disk, and the
// character gets its anim class from each test.
class ScriptingAnimationTest : public ::testing::Test
{
protected:
	// The slot the callers ask for. Only the plain anim instance plays in it; the layered play
	// uses the slots of the locomotion instance.
	static inline const FName UpperBody{TEXT("UpperBody")};

	// Zeroed means that all four montages are null, which is how the library reports that nothing
	// was played.
	static bool IsZeroed(const FPlayAnimOnCharacterReturnValues& Result)
	{
		return !Result.OverlayMontage && !Result.PostOverlayMontage && !Result.BaseMontage && !Result.ExtraMontage;
	}

	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Skeleton = NewObject<USkeleton>(GetTransientPackage());
		FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
		// A bone names its parent by index, so parents have to be added first: root is 0, pelvis 1
		// and spine 2, which stands at 90 + 20 = 110 units.
		Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		Bones.AddRawBone(TEXT("pelvis"), 0, FTransform(FVector(0.0, 0.0, 90.0)));
		Bones.AddRawBone(TEXT("spine"), 1, FTransform(FVector(0.0, 0.0, 20.0)));
		MeshAsset = NewObject<USkeletalMesh>(GetTransientPackage());
		MeshAsset->SetSkeleton(Skeleton);
		Hit = MakeSequence(0.5f);
		Npc = World->Spawn<ACharacter>();
		ASSERT_NE(Npc, nullptr);
		// The mesh has to be set before an anim class: the component makes an anim instance only
		// when it has a skeletal mesh to animate.
		Npc->GetMesh()->SetSkeletalMesh(MeshAsset);
	}

	// Half a second of the spine bending forward.
	UAnimSequence* MakeSequence(float Length) const
	{
		UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
		Sequence->SetSkeleton(Skeleton);
		Sequence->SequenceLength = Length;
		FAnimBoneTrack& Track = Sequence->BoneTracks.AddDefaulted_GetRef();
		Track.BoneName = TEXT("spine");
		// The second key sits at the full length, so the bend spans the whole sequence for other
		// lengths too, such as the one-second idle.
		Track.Keys = {{0.f, FRotator::ZeroRotator}, {Length, FRotator(-40.0, 0.0, 0.0)}};
		return Sequence;
	}

	// Returns the instance the component has afterwards, which is null for a null class. A pointer
	// from an earlier call is no longer the one in use once the class has changed.
	UAnimInstance* UseAnimClass(UClass* Class) const
	{
		Npc->GetMesh()->SetAnimInstanceClass(Class);
		return Npc->GetMesh()->GetAnimInstance();
	}

	TUniquePtr<FTestWorld> World;
	USkeleton* Skeleton = nullptr;
	USkeletalMesh* MeshAsset = nullptr;
	UAnimSequence* Hit = nullptr;
	ACharacter* Npc = nullptr;
};

// The class of the anim instance chooses the way of playing. The preset is needed by the
// locomotion instance and makes no difference to a plain one.
TEST_F(ScriptingAnimationTest, PlaysInTheSlotOrAsALayerAndElseReturnsAZeroedRecord)
{
	enum class EExpect
	{
		Zeroed,
		SlotMontage,
		OverlayLayer
	};
	struct FCase
	{
		const char* Name;
		UClass* AnimClass;
		bool bWithPreset;
		bool bWithAnimation;
		EExpect Expect;
	};
	// The rows change one condition at a time, so a failing name points at the piece that was
	// handled wrongly: the class, the preset or the animation.
	const FCase Cases[] = {
		{"plain instance: engine montage in the slot", UAnimInstance::StaticClass(), false, true, EExpect::SlotMontage},
		{"plain instance ignores the preset", UAnimInstance::StaticClass(), true, true, EExpect::SlotMontage},
		{"locomotion instance: overlay layer", UFriendlyAiAnimInstance::StaticClass(), true, true, EExpect::OverlayLayer},
		{"locomotion instance needs a preset", UFriendlyAiAnimInstance::StaticClass(), false, true, EExpect::Zeroed},
		{"no anim instance", nullptr, true, true, EExpect::Zeroed},
		{"no animation", UAnimInstance::StaticClass(), true, false, EExpect::Zeroed},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A fresh instance for each case.
		UseAnimClass(nullptr);
		// Neighbouring rows use the same class. Without the null class in between, the component
		// could keep its instance, and the montage of the row before would still be playing in it.
		UAnimInstance* Instance = UseAnimClass(Case.AnimClass);
		const TSubclassOf<UALSAnimationPreset> Preset = Case.bWithPreset ? UALSAnimationPreset::StaticClass() : nullptr;
		const FPlayAnimOnCharacterReturnValues Result = UGameplayScriptingFunctionLibrary::PlayAnimationOnCharacter(
			Npc, Case.bWithAnimation ? Hit : nullptr, UpperBody, Preset, 0.1f, 0.2f, ELayeredAnimationPriority::High);
		switch (Case.Expect)
		{
		case EExpect::Zeroed:
			EXPECT_TRUE(IsZeroed(Result));
			// Instance is null in the row without an anim class, so it is tested first. Otherwise
			// an empty record must also mean that nothing was started behind the caller's back.
			EXPECT_FALSE(Instance && Instance->IsAnyMontagePlaying());
			break;
		case EExpect::SlotMontage:
			ASSERT_NE(Result.OverlayMontage, nullptr);
			EXPECT_FALSE(Result.PostOverlayMontage || Result.BaseMontage || Result.ExtraMontage);
			EXPECT_TRUE(Instance->IsPlayingSlotAnimation(Hit, UpperBody));
			EXPECT_FLOAT_EQ(Result.OverlayMontage->BlendIn.GetBlendTime(), 0.1f);
			EXPECT_FLOAT_EQ(Result.OverlayMontage->BlendOut.GetBlendTime(), 0.2f);
			// A negative trigger time lets the blend-out begin early enough to finish with the
			// montage, here 0.2 seconds before the end.
			EXPECT_FLOAT_EQ(Result.OverlayMontage->BlendOutTriggerTime, -1.f);
			break;
		case EExpect::OverlayLayer:
		{
			UFriendlyAiAnimInstance* Locomotion = Cast<UFriendlyAiAnimInstance>(Instance);
			ASSERT_NE(Result.OverlayMontage, nullptr);
			EXPECT_FALSE(Result.PostOverlayMontage || Result.BaseMontage || Result.ExtraMontage);
			EXPECT_TRUE(Instance->IsPlayingSlotAnimation(Hit, UFriendlyAiAnimInstance::OverlaySlotName));
			// The requested slot has no effect on the layered play: the same sequence runs in the
			// overlay slot and not in UpperBody.
			EXPECT_FALSE(Instance->IsPlayingSlotAnimation(Hit, UpperBody));
			// The preset is handed over as a class, and the instance works with that class's
			// default object, so the pointers can be compared directly.
			EXPECT_EQ(Locomotion->GetActivePreset(), UALSAnimationPreset::StaticClass()->GetDefaultObject());
			EXPECT_EQ(Locomotion->GetActivePriority(), ELayeredAnimationPriority::High);
			EXPECT_TRUE(Locomotion->IsPlayingLayeredAnimation());
			break;
		}
		}
	}
}

TEST_F(ScriptingAnimationTest, PlaysRunOnceAndEndOnTheMontageTick)
{
	// The engine's slot montage: plays its half second once, then blends out and ends.
	UAnimInstance* Plain = UseAnimClass(UAnimInstance::StaticClass());
	const FPlayAnimOnCharacterReturnValues SlotPlay = UGameplayScriptingFunctionLibrary::PlayAnimationOnCharacter(
		Npc, Hit, UpperBody, nullptr, 0.f, 0.1f, ELayeredAnimationPriority::Low);
	ASSERT_NE(SlotPlay.OverlayMontage, nullptr);
	World->AdvanceSeconds(0.3);
	// After 0.3 seconds the play is still before its blend-out, which starts at 0.5 - 0.1 = 0.4. A
	// montage that blends out no longer counts as playing, so a later check would fail.
	EXPECT_TRUE(Plain->Montage_IsPlaying(SlotPlay.OverlayMontage));
	World->AdvanceSeconds(0.4);
	// Now 0.7 seconds have passed, beyond the half second of the sequence. A looping play would
	// still be running.
	EXPECT_FALSE(Plain->IsAnyMontagePlaying());

	// The layered play ends the same way and leaves no scripted state behind.
	UFriendlyAiAnimInstance* Locomotion = Cast<UFriendlyAiAnimInstance>(UseAnimClass(UFriendlyAiAnimInstance::StaticClass()));
	ASSERT_NE(Locomotion, nullptr);
	const FPlayAnimOnCharacterReturnValues Layered = UGameplayScriptingFunctionLibrary::PlayAnimationOnCharacter(
		Npc, Hit, UpperBody, UALSAnimationPreset::StaticClass(), 0.f, 0.1f, ELayeredAnimationPriority::High);
	ASSERT_NE(Layered.OverlayMontage, nullptr);
	World->AdvanceSeconds(0.3);
	EXPECT_TRUE(Locomotion->Montage_IsPlaying(Layered.OverlayMontage));
	World->AdvanceSeconds(0.4);
	EXPECT_FALSE(Locomotion->IsAnyMontagePlaying());
	// Nobody called a stop here: the end of the montage itself clears the layered flag, the preset
	// and the priority.
	EXPECT_FALSE(Locomotion->IsPlayingLayeredAnimation());
	EXPECT_EQ(Locomotion->GetActivePreset(), nullptr);
	EXPECT_EQ(Locomotion->GetActivePriority(), ELayeredAnimationPriority::None);
}

TEST_F(ScriptingAnimationTest, LayeredPlayNeedsAnOverlayOrPostOverlayAndRunsItsLayersTogether)
{
	UFriendlyAiAnimInstance* Locomotion = Cast<UFriendlyAiAnimInstance>(UseAnimClass(UFriendlyAiAnimInstance::StaticClass()));
	ASSERT_NE(Locomotion, nullptr);
	// A second sequence, twice as long as Hit, so that each slot can be checked for its own
	// animation.
	UAnimSequence* Idle = MakeSequence(1.f);
	const TSubclassOf<UALSAnimationPreset> Preset = UALSAnimationPreset::StaticClass();

	// A base animation alone is not a layered play.
	EXPECT_TRUE(IsZeroed(UGameplayScriptingFunctionLibrary::PlayAnimationOnALSCharacter(
		Npc, Preset, nullptr, nullptr, Idle, 0.f, 0.f, false, -1.f, ELayeredAnimationPriority::Low, 0.f)));
	// The record alone would not show a base montage that was started but not returned.
	EXPECT_FALSE(Locomotion->IsAnyMontagePlaying());

	// Post-overlay and base together: both layers play side by side, in record order.
	const FPlayAnimOnCharacterReturnValues Both = UGameplayScriptingFunctionLibrary::PlayAnimationOnALSCharacter(
		Npc, Preset, nullptr, Hit, Idle, 0.f, 0.f, true, -1.f, ELayeredAnimationPriority::Low, 0.f);
	// The three animations are passed as overlay, post-overlay and base. The missing overlay stays
	// null in the record and does not move the others up.
	EXPECT_EQ(Both.OverlayMontage, nullptr);
	ASSERT_NE(Both.PostOverlayMontage, nullptr);
	ASSERT_NE(Both.BaseMontage, nullptr);
	EXPECT_TRUE(Locomotion->IsPlayingSlotAnimation(Hit, UFriendlyAiAnimInstance::PostOverlaySlotName));
	EXPECT_TRUE(Locomotion->IsPlayingSlotAnimation(Idle, UFriendlyAiAnimInstance::BaseSlotName));

	// A looping play goes on past its length until it is stopped; stopping at once ends it.
	World->AdvanceSeconds(1.5);
	// After 1.5 seconds both the half second of Hit and the one second of Idle are over, so only
	// looping keeps the base montage playing.
	EXPECT_TRUE(Locomotion->Montage_IsPlaying(Both.BaseMontage));
	EXPECT_TRUE(Locomotion->IsPlayingLayeredAnimation());
	// The first argument stops at once: the half second of blend-out given with it does not keep
	// the montages alive past the next step.
	Locomotion->StopAnimation(true, 0.5f);
	World->Step(1);
	EXPECT_FALSE(Locomotion->IsAnyMontagePlaying());
	EXPECT_FALSE(Locomotion->IsPlayingLayeredAnimation());
}
