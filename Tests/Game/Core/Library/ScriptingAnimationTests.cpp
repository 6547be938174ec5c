// The scripting library's montage calls on characters with real montages: the locomotion anim
// instance plays, jumps to a section and stops; any other anim instance is left alone. Also the
// backup icon that keeps its running flicker.

#include "AI/AIBackupComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Characters/Components/Locomotion/ALSAnimationPreset.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Engine/SkeletalMesh.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "HUD/Markers/IconWidgetComponent.h"
#include "ScriptingTestTypes.h"
#include "Sound/SoundWave.h"
#include "TestWorld.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

using L = UGameplayScriptingFunctionLibrary;

// One character, one sequence and one montage made from it. The tests switch the anim class of the
// character and see which calls reach the instance.
class ScriptingMontageTest : public ::testing::Test
{
protected:
	// The slot the montage is built with, and the one named again when the sequence is played as a
	// dynamic montage.
	static inline const FName Slot{TEXT("DefaultSlot")};

	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage());
		FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
		Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		// Hangs directly under the root, which has index 0, so the root must be added before it.
		Bones.AddRawBone(TEXT("spine"), 0, FTransform(FVector(0.0, 0.0, 90.0)));
		USkeletalMesh* MeshAsset = NewObject<USkeletalMesh>(GetTransientPackage());
		MeshAsset->SetSkeleton(Skeleton);
		Sequence = NewObject<UAnimSequence>(GetTransientPackage());
		Sequence->SetSkeleton(Skeleton);
		Sequence->SequenceLength = 1.f;
		FAnimBoneTrack& Track = Sequence->BoneTracks.AddDefaulted_GetRef();
		Track.BoneName = TEXT("spine");
		Track.Keys = {{0.f, FRotator::ZeroRotator}, {1.f, FRotator(-30.0, 0.0, 0.0)}};
		// Both blend times are zero, so the montage is at full weight from the start and its end
		// depends only on its length of one second and the play rate.
		Montage = UAnimMontage::CreateSlotAnimationAsDynamicMontage(GetTransientPackage(), Sequence, Slot, 0.f, 0.f);
		ASSERT_NE(Montage, nullptr);
		Npc = World->Spawn<ACharacter>();
		ASSERT_NE(Npc, nullptr);
		Npc->GetMesh()->SetSkeletalMesh(MeshAsset);
	}

	UAnimInstance* UseAnimClass(UClass* Class) const
	{
		Npc->GetMesh()->SetAnimInstanceClass(Class);
		return Npc->GetMesh()->GetAnimInstance();
	}

	TUniquePtr<FTestWorld> World;
	UAnimSequence* Sequence = nullptr;
	UAnimMontage* Montage = nullptr;
	ACharacter* Npc = nullptr;
};

TEST_F(ScriptingMontageTest, LocomotionInstancePlaysAndStopsMontagesAndOthersAreLeftAlone)
{
	// A plain anim instance: none of the locomotion calls reach it.
	UAnimInstance* Plain = UseAnimClass(UAnimInstance::StaticClass());
	// Zero is the answer for "nothing was played". The same value comes back further down for a
	// missing montage and a missing character.
	EXPECT_FLOAT_EQ(L::PlayMontageOnALSCharacter(Npc, Montage, 1.f, NAME_None, false, ELayeredAnimationPriority::Low), 0.f);
	L::PlayAnimationAsDynamicMontageOnALSCharacter(Npc, Sequence, UALSAnimationPreset::StaticClass(), true, Slot, 0.f, 0.f, -1.f,
		ELayeredAnimationPriority::Low);
	// The dynamic montage call returns nothing, so the instance has to be asked whether it had an
	// effect.
	EXPECT_FALSE(Plain->IsAnyMontagePlaying());

	UseAnimClass(nullptr);
	auto* Locomotion = Cast<UFriendlyAiAnimInstance>(UseAnimClass(UFriendlyAiAnimInstance::StaticClass()));
	ASSERT_NE(Locomotion, nullptr);
	EXPECT_FLOAT_EQ(L::PlayMontageOnALSCharacter(Npc, nullptr, 1.f, NAME_None, false, ELayeredAnimationPriority::Low), 0.f);
	EXPECT_FLOAT_EQ(L::PlayMontageOnALSCharacter(nullptr, Montage, 1.f, NAME_None, false, ELayeredAnimationPriority::Low), 0.f);

	const float Length = L::PlayMontageOnALSCharacter(Npc, Montage, 2.f, NAME_None, true, ELayeredAnimationPriority::High);
	// The length comes back as the montage's own second, not divided by the play rate of 2. A
	// caller that waits for the end has to do that itself.
	EXPECT_FLOAT_EQ(Length, 1.f);
	EXPECT_TRUE(Locomotion->Montage_IsPlaying(Montage));
	EXPECT_TRUE(Locomotion->IsScriptedMontageUsingCurves());
	EXPECT_EQ(Locomotion->GetActivePriority(), ELayeredAnimationPriority::High);
	// At twice the rate the one second is over after half of it.
	World->AdvanceSeconds(0.6);
	// 1.0 second at rate 2 takes 0.5 seconds, so after 0.6 the montage is over; at the normal rate
	// it would still be playing.
	EXPECT_FALSE(Locomotion->Montage_IsPlaying(Montage));

	// The dynamic montage in a slot, with the preset only when asked for.
	L::PlayAnimationAsDynamicMontageOnALSCharacter(Npc, Sequence, UALSAnimationPreset::StaticClass(), false, Slot, 0.f, 0.1f, -1.f,
		ELayeredAnimationPriority::Low);
	EXPECT_TRUE(Locomotion->IsPlayingDynamicMontage());
	EXPECT_TRUE(Locomotion->IsPlayingSlotAnimation(Sequence, Slot));
	// The preset class was passed, but the flag after it was false, so no preset became active.
	EXPECT_EQ(Locomotion->GetActivePreset(), nullptr);
	L::PlayAnimationAsDynamicMontageOnALSCharacter(Npc, Sequence, UALSAnimationPreset::StaticClass(), true, Slot, 0.f, 0.1f, -1.f,
		ELayeredAnimationPriority::High);
	EXPECT_EQ(Locomotion->GetActivePreset(), UALSAnimationPreset::StaticClass()->GetDefaultObject());
	// A class that is no preset counts as none.
	L::PlayAnimationAsDynamicMontageOnALSCharacter(Npc, Sequence, TSubclassOf<UALSAnimationPreset>(UAnimInstance::StaticClass()), true, Slot, 0.f,
		0.1f, -1.f, ELayeredAnimationPriority::High);
	// TSubclassOf takes any class and checks it when it is read, so the unrelated class arrives as
	// null. The preset of the call before is cleared rather than kept.
	EXPECT_EQ(Locomotion->GetActivePreset(), nullptr);

	L::StopAnimationOnALSCharacter(Npc, true, 0.5f);
	// The scripted state is gone as soon as the stop returns, while the montage itself is only
	// checked after the next step has ticked it.
	EXPECT_FALSE(Locomotion->IsPlayingDynamicMontage());
	World->Step();
	EXPECT_FALSE(Locomotion->IsAnyMontagePlaying());
}

TEST_F(ScriptingMontageTest, LayeredPlayNeedsAnOverlayOrPostOverlayAnimation)
{
	auto* Locomotion = Cast<UFriendlyAiAnimInstance>(UseAnimClass(UFriendlyAiAnimInstance::StaticClass()));
	ASSERT_NE(Locomotion, nullptr);
	const FPlayAnimOnCharacterReturnValues None = L::PlayAnimationOnALSCharacter(Npc, UALSAnimationPreset::StaticClass(), nullptr, nullptr, Sequence,
		0.f, 0.f, false, -1.f, ELayeredAnimationPriority::Low, 0.f);
	// The base slot got a real sequence, so the empty record comes from the missing overlay and
	// post-overlay, not from a missing animation.
	EXPECT_FALSE(None.OverlayMontage || None.PostOverlayMontage || None.BaseMontage || None.ExtraMontage);
	EXPECT_FALSE(Locomotion->IsAnyMontagePlaying());

	const FPlayAnimOnCharacterReturnValues PostOnly = L::PlayAnimationOnALSCharacter(Npc, UALSAnimationPreset::StaticClass(), nullptr, Sequence, nullptr,
		0.f, 0.f, false, -1.f, ELayeredAnimationPriority::Low, 0.f);
	// One of the two upper layers is enough, and a base animation is not required.
	EXPECT_NE(PostOnly.PostOverlayMontage, nullptr);
	EXPECT_TRUE(Locomotion->IsPlayingSlotAnimation(Sequence, UFriendlyAiAnimInstance::PostOverlaySlotName));
}

// The start time tells a flicker that goes on from one that was started again, since the flag is
// true in both cases.
TEST(ScriptingBackup, FlickeringIconIsNotRestarted)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AScriptingTestNPC* Caller = World.Spawn<AScriptingTestNPC>();
	UScriptingBackupListener* Listener = NewObject<UScriptingBackupListener>(GetTransientPackage());
	// The listener counts the requests, to show that they are still sent when the icon is left as
	// it is.
	Caller->Backup->OnTryingToCallBackup.AddDynamic(Listener, &UScriptingBackupListener::OnBackupRequested);

	L::RequestBackup(Caller, false);
	EXPECT_FALSE(Caller->Icon->bFlickering);
	World.AdvanceSeconds(0.5);
	L::RequestBackup(Caller, true);
	ASSERT_TRUE(Caller->Icon->bFlickering);
	// The request came half a second into the world's time, so a start time that was never
	// written, still zero, would be noticed.
	const double Started = Caller->Icon->FlickeringStartTime;
	EXPECT_GT(Started, 0.0);
	World.AdvanceSeconds(0.5);
	L::RequestBackup(Caller, true);
	// Half a second later a restart would have written a later time; an equal value means that the
	// running flicker was not touched.
	EXPECT_DOUBLE_EQ(Caller->Icon->FlickeringStartTime, Started);
	// All three requests are heard: the one without an icon, the one that starts the flicker and
	// the one that finds it running.
	EXPECT_EQ(Listener->Calls, 3);
}
