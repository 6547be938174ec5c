// Slot groups: a montage belongs to its first slot's group in its skeleton; stopping a group
// blends out its plays newest first, each over its own blend-out, while other groups play on.

#include "MontageTestTypes.h"
#include "TestAnimationAssets.h"
#include "TestWorld.h"

#include "Animation/AnimMontage.h"
#include "Animation/Skeleton.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"

#include <gtest/gtest.h>

namespace
{
// A skeleton whose "UpperBody" group holds two slots; every other slot is in the default group.
USkeleton* GroupedSkeleton()
{
	// Built on the first call and shared by the whole program, so a change to its groups in one
	// test would reach each later one.
	static USkeleton* Skeleton = nullptr;
	if (!Skeleton)
	{
		Skeleton = NewObject<USkeleton>(GetTransientPackage(), TEXT("SKEL_MontageGroups"));
		Skeleton->GetMutableReferenceSkeleton().AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		FAnimSlotGroup& Upper = Skeleton->SlotGroups.AddDefaulted_GetRef();
		Upper.GroupName = TEXT("UpperBody");
		Upper.SlotNames = {TEXT("Arms"), TEXT("Spine")};
		// The static pointer is not a reference the garbage collector can see; the root set keeps
		// the skeleton alive between tests.
		Skeleton->AddToRoot();
	}
	return Skeleton;
}

// Made once per program: montages keep their names across tests.
UAnimMontage* GroupedMontage(const TCHAR* Name, FName Slot, float BlendOut)
{
	// The name alone is the key: a second call with the same name but another slot or blend-out
	// returns the first montage unchanged.
	static TMap<FString, UAnimMontage*> Made;
	if (UAnimMontage** Found = Made.Find(Name))
	{
		return *Found;
	}
	UAnimMontage* Montage = MakeTestMontage(2.f, BlendOut, FName(Name), Slot);
	Montage->SetSkeleton(GroupedSkeleton());
	Made.Add(Name, Montage);
	return Montage;
}

class MontageGroupTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AActor* Actor = World->Spawn<AActor>();
		ASSERT_NE(Actor, nullptr);
		USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Actor, TEXT("Mesh"));
		Actor->SetRootComponent(Mesh);
		Mesh->RegisterComponent();
		Mesh->SetSkeletalMesh(MakeTestOneBoneMesh());
		Mesh->SetAnimInstanceClass(UMontageTestAnimInstance::StaticClass());
		Anim = Cast<UMontageTestAnimInstance>(Mesh->GetAnimInstance());
		ASSERT_NE(Anim, nullptr);
		// Dropping what setup may have logged lets a test compare whole lists of entries.
		MontageTestLog::Get().Reset();
	}

	void TearDown() override
	{
		// The world goes first, so that entries written while it shuts down are cleared as well.
		World.Reset();
		MontageTestLog::Get().Reset();
	}

	TUniquePtr<FTestWorld> World;
	// Not owned: it belongs to the mesh in World and must not be used once World is reset.
	UMontageTestAnimInstance* Anim = nullptr;
};

TEST_F(MontageGroupTest, AMontageIsInItsFirstSlotsGroup)
{
	struct FCase
	{
		FName Slot;
		bool bWithSkeleton;
		FName Group;
	};
	// Legs is listed in no group and falls back to the default one. Arms without a skeleton does
	// too, because the group list lives in the skeleton and the slot name alone says nothing.
	const FCase Cases[] = {
		{TEXT("Arms"), true, TEXT("UpperBody")},
		{TEXT("Spine"), true, TEXT("UpperBody")},
		{TEXT("Legs"), true, FAnimSlotGroup::DefaultGroupName},
		{TEXT("Arms"), false, FAnimSlotGroup::DefaultGroupName},
	};
	for (const FCase& Case : Cases)
	{
		UAnimMontage* Montage = MakeTestMontage(1.f, 0.f, NAME_None, Case.Slot);
		if (Case.bWithSkeleton)
		{
			Montage->SetSkeleton(GroupedSkeleton());
		}
		EXPECT_EQ(Montage->GetGroupName(), Case.Group) << *Case.Slot.ToString() << (Case.bWithSkeleton ? " on the skeleton" : " without skeleton");
	}
}

TEST_F(MontageGroupTest, StoppingAGroupBlendsItsPlaysOutNewestFirstAndLeavesTheOthers)
{
	UAnimMontage* Wave = GroupedMontage(TEXT("AM_GroupWave"), TEXT("Arms"), 0.5f);
	UAnimMontage* Lean = GroupedMontage(TEXT("AM_GroupLean"), TEXT("Spine"), 0.f);
	UAnimMontage* Walk = GroupedMontage(TEXT("AM_GroupWalk"), TEXT("Legs"), 0.f);
	// The order makes Lean the newest play in UpperBody. The last argument, false, keeps a new
	// play from stopping the earlier ones; otherwise Lean would stop Wave, which shares its group.
	for (UAnimMontage* Montage : {Walk, Wave, Lean})
	{
		ASSERT_GT(Anim->Montage_Play(Montage, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false), 0.f);
	}

	Anim->Montage_StopGroupByName(TEXT("UpperBody"));
	// No step has run since the stop, so the blend-outs are reported inside the call itself.
	EXPECT_EQ(MontageTestLog::Filter(TEXT("BlendingOut:")),
		(TArray<FString>{TEXT("BlendingOut:AM_GroupLean:interrupted"), TEXT("BlendingOut:AM_GroupWave:interrupted")}));
	// Each over its own blend-out: at once for the lean, half a second for the wave.
	EXPECT_FALSE(Anim->Montage_IsActive(Lean));
	EXPECT_FALSE(Anim->Montage_IsActive(Wave));
	// A play that is blending out is no longer active, so the wave has to be looked up among the
	// instances. The search is repeated on each call because an instance pointer may not outlive a
	// world step.
	const auto WavePlay = [this, Wave]() -> const FAnimMontageInstance*
	{
		for (const FAnimMontageInstance* Instance : Anim->GetMontageInstances())
		{
			if (Instance->Montage == Wave && !Instance->IsTerminated())
			{
				return Instance;
			}
		}
		return nullptr;
	};
	ASSERT_NE(WavePlay(), nullptr);
	EXPECT_NEAR(WavePlay()->GetBlendTime(), 0.5f, 1e-4f);
	EXPECT_TRUE(Anim->Montage_IsPlaying(Walk));

	// Half of the 0.5 s blend, so the weight must lie strictly between 0 and 1.
	World->AdvanceSeconds(0.25);
	ASSERT_NE(WavePlay(), nullptr) << "still blending out";
	EXPECT_GT(WavePlay()->GetWeight(), 0.f);
	EXPECT_LT(WavePlay()->GetWeight(), 1.f);
	// 0.25 + 0.35 = 0.6 s, past the wave's 0.5 s blend.
	World->AdvanceSeconds(0.35);
	EXPECT_EQ(MontageTestLog::Filter(TEXT("Ended:")), (TArray<FString>{TEXT("Ended:AM_GroupLean:interrupted"), TEXT("Ended:AM_GroupWave:interrupted")}));
	EXPECT_TRUE(Anim->Montage_IsPlaying(Walk)) << "another group plays on";

	// An unknown name must not fall back to the default group, where Walk is playing.
	Anim->Montage_StopGroupByName(TEXT("NoSuchGroup"));
	EXPECT_TRUE(Anim->Montage_IsPlaying(Walk));
}
}
