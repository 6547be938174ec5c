// Idle montages in a real world: a character of the test skeletal mesh plays short montages from
// its list through its anim instance, timed by the world's timers, with seeded random pauses.

#include "IdleAnimsTestTypes.h"
#include "TestMontages.h"
#include "TestWorld.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Animation/IdleAnimsComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentLoader.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "ScopedMountPoint.h"
#include "TimerManager.h"

#include "TestAnimationAssets.h"

#include <gtest/gtest.h>

namespace
{
// One montage per name for the whole program (each name always has the same length).
UAnimMontage* MakeMontage(const TCHAR* Name, float Length)
{
	return CachedTestMontage(Name, Length, FName(TEXT("DefaultSlot")));
}

class IdleAnims : public ::testing::Test
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Recorder = NewObject<UMontageStartRecorder>(GetTransientPackage());
		Recorder->AddToRoot();
		Recorder->World = World->GetWorld();
		A = MakeMontage(TEXT("AM_IdleA"), 1.f);
		B = MakeMontage(TEXT("AM_IdleB"), 1.f);
		C = MakeMontage(TEXT("AM_IdleC"), 1.f);
		HitReaction = MakeMontage(TEXT("AM_HitReaction"), 0.5f);
	}

	void TearDown() override
	{
		Recorder->RemoveFromRoot();
		World.Reset();
	}

	// The character after begin play, its idle list and pause bounds set before it.
	AIdleAnimsTestCharacter* SpawnCharacter(const TArray<UAnimMontage*>& List, float MinInterval, float MaxInterval, bool bWithAnimInstance = true)
	{
		AIdleAnimsTestCharacter* Character = World->GetWorld()->SpawnActorDeferred<AIdleAnimsTestCharacter>(
			AIdleAnimsTestCharacter::StaticClass(), FTransform::Identity, nullptr, nullptr, ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
		EXPECT_NE(Character, nullptr);
		if (Character == nullptr)
		{
			return nullptr;
		}
		Character->IdleAnims->IdleAnims = List;
		Character->IdleAnims->MinInterval = MinInterval;
		Character->IdleAnims->MaxInterval = MaxInterval;
		USkeletalMeshComponent* Mesh = Character->GetMesh();
		Mesh->SetSkeletalMesh(FContentLoader::Get().LoadAsset<USkeletalMesh>(TEXT("/Test/SkeletalMesh/SK_Test")));
		Mesh->SetAnimInstanceClass(bWithAnimInstance ? UAnimInstance::StaticClass() : nullptr);
		Character->FinishSpawning(FTransform::Identity);
		if (UAnimInstance* AnimInstance = Mesh->GetAnimInstance())
		{
			AnimInstance->OnMontageStarted.AddDynamic(Recorder, &UMontageStartRecorder::HandleMontageStarted);
			AnimInstance->OnMontageEnded.AddDynamic(Recorder, &UMontageStartRecorder::HandleMontageEnded);
		}
		SpawnTime = World->GetWorld()->GetTimeSeconds();
		return Character;
	}

	bool TimerActive(const AIdleAnimsTestCharacter* Character) const
	{
		return World->GetWorld()->GetTimerManager().IsTimerActive(Character->IdleAnims->GetIdleAnimsTimer());
	}

	int32 CountStarts(const UAnimMontage* Montage) const
	{
		int32 Count = 0;
		for (const FMontageStart& Start : Recorder->Starts)
		{
			Count += Start.Montage == Montage ? 1 : 0;
		}
		return Count;
	}

	TUniquePtr<FTestWorld> World;
	UMontageStartRecorder* Recorder = nullptr;
	UAnimMontage* A = nullptr;
	UAnimMontage* B = nullptr;
	UAnimMontage* C = nullptr;
	UAnimMontage* HitReaction = nullptr;
	double SpawnTime = 0.0;
};

// Each pass plays every montage of the list once, in a random order; the next pass starts over.
TEST_F(IdleAnims, EachPassPlaysEveryMontageOnce)
{
	TSet<FString> FirstOrders;
	for (const int32 Seed : {1, 7, 42, 1234, 9001})
	{
		FMath::RandInit(Seed);
		Recorder->Starts.Reset();
		AIdleAnimsTestCharacter* Character = SpawnCharacter({A, B, C}, 0.5f, 1.f);
		ASSERT_NE(Character, nullptr);
		World->AdvanceSeconds(6 * 2.0 + 1.0);
		ASSERT_GE(Recorder->Starts.Num(), 6) << "seed " << Seed;
		for (const int32 Pass : {0, 1})
		{
			TSet<UAnimMontage*> Played;
			for (int32 Index = Pass * 3; Index < Pass * 3 + 3; ++Index)
			{
				Played.Add(Recorder->Starts[Index].Montage);
			}
			EXPECT_EQ(Played.Num(), 3) << "seed " << Seed << ", pass " << Pass << ": no montage twice";
			EXPECT_TRUE(Played.Contains(A) && Played.Contains(B) && Played.Contains(C)) << "seed " << Seed;
		}
		FirstOrders.Add(Recorder->Starts[0].Montage->GetName() + Recorder->Starts[1].Montage->GetName());
		Character->Destroy();
		World->Step();
	}
	EXPECT_GT(FirstOrders.Num(), 1) << "the order is random";
}

// The pause is counted from the start of the montage just played: pause plus its length.
TEST_F(IdleAnims, PausesAreCountedFromTheMontagesStart)
{
	UAnimMontage* Long = MakeMontage(TEXT("AM_IdleLong"), 3.f);
	const double Frame = World->GetFrameSeconds();
	for (const int32 Seed : {3, 17, 512})
	{
		FMath::RandInit(Seed);
		Recorder->Starts.Reset();
		AIdleAnimsTestCharacter* Character = SpawnCharacter({Long}, 2.f, 5.f);
		ASSERT_NE(Character, nullptr);
		World->AdvanceSeconds(5.0 + 8.0 + 0.5);
		ASSERT_GE(Recorder->Starts.Num(), 2) << "seed " << Seed;
		const double First = Recorder->Starts[0].Time - SpawnTime;
		const double Second = Recorder->Starts[1].Time - Recorder->Starts[0].Time;
		EXPECT_GE(First, 2.0 - Frame) << "seed " << Seed;
		EXPECT_LE(First, 5.0 + Frame) << "seed " << Seed;
		EXPECT_GE(Second, 5.0 - Frame) << "seed " << Seed;
		EXPECT_LE(Second, 8.0 + Frame) << "seed " << Seed;
		Character->Destroy();
		World->Step();
	}
}

// Another montage, owner deactivation and an AI state change each end the idle montage and the
// cycle; only activating the owner starts it again.
TEST_F(IdleAnims, InterruptionsStopTheCycleUntilActivation)
{
	struct FCase
	{
		const TCHAR* Name;
		TFunction<void(AIdleAnimsTestCharacter*, UAnimMontage*)> Interrupt;
		// A frozen owner's mesh loses its anim instance at once, and the montage with it.
		double BlendOut = 0.1;
	};
	const FCase Cases[] = {
		{TEXT("a hit reaction"), [](AIdleAnimsTestCharacter* Character, UAnimMontage* Foreign)
			{ Character->GetMesh()->GetAnimInstance()->Montage_Play(Foreign, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false); }},
		{TEXT("deactivation"), [](AIdleAnimsTestCharacter* Character, UAnimMontage*)
			{ Character->GameplayActivationComponent->DeactivateOwner(true); }, 0.0},
		{TEXT("an AI state change"), [](AIdleAnimsTestCharacter* Character, UAnimMontage*)
			{ CastChecked<AIdleAnimsTestController>(Character->GetController())->States->BP_SetAIState(EAIState::ALERT); }},
	};
	for (const FCase& Case : Cases)
	{
		FMath::RandInit(5);
		Recorder->Starts.Reset();
		Recorder->Ends.Reset();
		AIdleAnimsTestCharacter* Character = SpawnCharacter({A, B, C}, 0.5f, 0.5f);
		ASSERT_NE(Character, nullptr);
		ASSERT_NE(Character->GetController(), nullptr);
		UAnimInstance* AnimInstance = Character->GetMesh()->GetAnimInstance();
		World->AdvanceSeconds(0.75);
		UAnimMontage* Playing = Character->IdleAnims->GetCurrentIdleAnim();
		ASSERT_NE(Playing, nullptr) << Case.Name;
		ASSERT_TRUE(AnimInstance->Montage_IsPlaying(Playing)) << Case.Name;

		const double InterruptTime = World->GetWorld()->GetTimeSeconds();
		Case.Interrupt(Character, HitReaction);
		EXPECT_FALSE(TimerActive(Character)) << Case.Name;
		if (Case.BlendOut > 0.0)
		{
			EXPECT_FALSE(AnimInstance->Montage_IsActive(Playing)) << Case.Name << ": the idle montage blends out";
		}
		World->AdvanceSeconds(0.3);
		ASSERT_EQ(Recorder->Ends.Num(), 1) << Case.Name;
		EXPECT_EQ(Recorder->Ends[0].Montage, Playing) << Case.Name;
		EXPECT_NEAR(Recorder->Ends[0].Time - InterruptTime, Case.BlendOut, 1.5 * World->GetFrameSeconds()) << Case.Name << ": the blend-out";

		const int32 Before = Recorder->Starts.Num();
		World->AdvanceSeconds(10.0);
		EXPECT_EQ(Recorder->Starts.Num(), Before) << Case.Name << ": no idle montage follows";

		// Owner activation starts a new pass (a deactivated owner first, the others from off).
		Character->GameplayActivationComponent->DeactivateOwner(true);
		Character->GameplayActivationComponent->ActivateOwner(true);
		EXPECT_TRUE(TimerActive(Character)) << Case.Name;
		// The restored anim class brings a new anim instance.
		AnimInstance = Character->GetMesh()->GetAnimInstance();
		ASSERT_NE(AnimInstance, nullptr) << Case.Name;
		AnimInstance->OnMontageStarted.AddUniqueDynamic(Recorder, &UMontageStartRecorder::HandleMontageStarted);
		AnimInstance->OnMontageEnded.AddUniqueDynamic(Recorder, &UMontageStartRecorder::HandleMontageEnded);
		World->AdvanceSeconds(0.6);
		EXPECT_EQ(Recorder->Starts.Num(), Before + 1) << Case.Name << ": idle again after activation";
		EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Character->IdleAnims->GetCurrentIdleAnim())) << Case.Name;
		Character->Destroy();
		World->Step();
	}
}

// The timer firing while a montage of someone else plays starts nothing and sets no new timer.
TEST_F(IdleAnims, TimerDuringAnotherMontageLeavesTheCycleStopped)
{
	UAnimMontage* Cutscene = MakeMontage(TEXT("AM_Scripted"), 2.f);
	AIdleAnimsTestCharacter* Character = SpawnCharacter({A, B}, 0.5f, 0.5f);
	ASSERT_NE(Character, nullptr);
	UAnimInstance* AnimInstance = Character->GetMesh()->GetAnimInstance();
	// A foreign montage that starts before the pass does not interrupt it.
	Character->IdleAnims->StopIdleAnims();
	AnimInstance->Montage_Play(Cutscene);
	Character->IdleAnims->InitIdleAnims();
	ASSERT_TRUE(TimerActive(Character));
	World->AdvanceSeconds(0.6);
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Cutscene)) << "the scripted montage goes on";
	EXPECT_FALSE(TimerActive(Character));
	World->AdvanceSeconds(5.0);
	EXPECT_EQ(CountStarts(A) + CountStarts(B), 0);
	EXPECT_EQ(Character->IdleAnims->GetCurrentIdleAnim(), nullptr);
}

// A script's montage plays in place of the idle ones: its own start does not cancel it, and no
// idle montage follows.
TEST_F(IdleAnims, OverridePlaysOnceAndTheCycleStaysStopped)
{
	UAnimMontage* Scripted = MakeMontage(TEXT("AM_Wave"), 1.5f);
	AIdleAnimsTestCharacter* Character = SpawnCharacter({A, B, C}, 0.5f, 0.5f);
	ASSERT_NE(Character, nullptr);
	UAnimInstance* AnimInstance = Character->GetMesh()->GetAnimInstance();
	World->AdvanceSeconds(0.75);
	UAnimMontage* Idle = Character->IdleAnims->GetCurrentIdleAnim();
	ASSERT_NE(Idle, nullptr);

	Character->IdleAnims->OverrideIdleAnim(Scripted);
	EXPECT_EQ(Character->IdleAnims->GetCurrentIdleAnim(), Scripted);
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Scripted));
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(Idle));
	EXPECT_FALSE(TimerActive(Character));
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Scripted)) << "its own start did not stop it";
	World->AdvanceSeconds(10.0);
	EXPECT_EQ(CountStarts(Scripted), 1);
	EXPECT_EQ(CountStarts(A) + CountStarts(B) + CountStarts(C), 1) << "only the idle montage before the override";
}

// Without montages or an anim instance the timer fires once and nothing plays; end of play clears it.
TEST_F(IdleAnims, NothingToPlayFiresOnceAndEndPlayClearsTheTimer)
{
	struct FCase
	{
		const TCHAR* Name;
		TArray<UAnimMontage*> List;
		bool bAnimInstance;
	};
	const FCase Cases[] = {
		{TEXT("an empty list"), {}, true},
		{TEXT("no anim instance"), {A}, false},
	};
	for (const FCase& Case : Cases)
	{
		Recorder->Starts.Reset();
		AIdleAnimsTestCharacter* Character = SpawnCharacter(Case.List, 0.5f, 0.5f, Case.bAnimInstance);
		ASSERT_NE(Character, nullptr);
		EXPECT_TRUE(TimerActive(Character)) << Case.Name;
		World->AdvanceSeconds(0.6);
		EXPECT_FALSE(TimerActive(Character)) << Case.Name;
		EXPECT_EQ(Character->IdleAnims->GetCurrentIdleAnim(), nullptr) << Case.Name;
		EXPECT_TRUE(Recorder->Starts.IsEmpty()) << Case.Name;
		Character->Destroy();
		World->Step();
	}

	AIdleAnimsTestCharacter* Character = SpawnCharacter({A}, 0.5f, 0.5f);
	ASSERT_NE(Character, nullptr);
	const FTimerHandle Timer = Character->IdleAnims->GetIdleAnimsTimer();
	ASSERT_TRUE(World->GetWorld()->GetTimerManager().IsTimerActive(Timer));
	Character->Destroy();
	EXPECT_FALSE(World->GetWorld()->GetTimerManager().IsTimerActive(Timer));
}
}
