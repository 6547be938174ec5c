// Ability tasks on a real mesh and anim instance: the montage task tells blend-out and completion
// at the montage's times, an interruption by another montage or by the ability's cancellation,
// a cancellation from outside or a montage that cannot play; the montage stops when the ability
// ends (unless told not to) and the task ends with it. The wait task hears events of its tag (or
// its children), once or every time, on its own or another actor's ability system, and nothing
// after its ability ended.

#include "AbilityTaskTestTypes.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"

#include "Abilities/Tasks/AbilityTask_PlayMontageAndWait.h"
#include "Abilities/Tasks/AbilityTask_WaitGameplayEvent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameplayTagsManager.h"

#include <gtest/gtest.h>

namespace
{
// Gives every test a fresh world without a player, one actor ready to play montages, and two
// montages. The raw pointers own nothing: the actor, its component and its anim instance live in
// World.
class AbilityTaskTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Has to come before anything under /Test is loaded, including the mesh in SpawnActor.
		MountTestFixtureContent();
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Actor = SpawnActor();
		ASSERT_NE(Actor, nullptr);
		Abilities = Actor->AbilitySystem;
		Anim = Actor->Mesh->GetAnimInstance();
		// A fatal failure in SetUp makes gtest skip the test body, so the tests can use these
		// pointers unchecked.
		ASSERT_NE(Anim, nullptr);
		Swing = LoadObject<UAnimMontage>(nullptr, TEXT("/Test/Abilities/AM_AbilitySwing"));
		Other = LoadObject<UAnimMontage>(nullptr, TEXT("/Test/Abilities/AM_AbilityOther"));
		ASSERT_NE(Swing, nullptr);
		ASSERT_NE(Other, nullptr);
	}

	AAbilityTaskTestActor* SpawnActor()
	{
		AAbilityTaskTestActor* Spawned = World->Spawn<AAbilityTaskTestActor>();
		if (Spawned)
		{
			// An anim instance needs both a mesh and a class, and SetUp asks for it right after
			// the spawn.
			Spawned->Mesh->SetSkeletalMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("/Test/Montages/SK_Montages")));
			Spawned->Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
		}
		return Spawned;
	}

	// Grants the ability and returns its per-actor instance, which exists before the first
	// activation, so a test can set its fields first. Gives null when the spec is not found or has
	// no instance of type T. Without a Component the fixture's own actor gets the ability.
	template<class T>
	T* Give(FGameplayAbilitySpecHandle& OutHandle, UAbilitySystemComponent* Component = nullptr)
	{
		Component = Component ? Component : Abilities;
		OutHandle = Component->GiveAbility(FGameplayAbilitySpec(T::StaticClass()));
		const FGameplayAbilitySpec* Spec = Component->FindAbilitySpecFromHandle(OutHandle);
		return Spec ? Cast<T>(Spec->GetPrimaryInstance()) : nullptr;
	}

	// Registers the name when it is new and gives the same tag for it on later calls, so the tests
	// need no tag list in config.
	static FGameplayTag Tag(const TCHAR* Name) { return UGameplayTagsManager::Get().AddNativeGameplayTag(FName(Name)); }

	double Now() const { return World->GetWorld()->GetTimeSeconds(); }

	TUniquePtr<FTestWorld> World;
	AAbilityTaskTestActor* Actor = nullptr;
	UAbilitySystemComponent* Abilities = nullptr;
	UAnimInstance* Anim = nullptr;
	UAnimMontage* Swing = nullptr;
	UAnimMontage* Other = nullptr;
};

// Each case grants a new ability on the same actor, lets the swing play for 0.3 s, does one thing
// to it and checks what was told, whether the swing goes on, and whether task and ability ended.
TEST_F(AbilityTaskTest, TheMontageTaskTellsHowThePlayWent)
{
	enum class EThen
	{
		Nothing,
		OtherMontage,
		CancelAbility,
		EndAbility,
		EndAbilityKeepMontage,
		ExternalCancel,
		NoMontage,
	};
	const struct
	{
		const TCHAR* Name;
		EThen Then;
		TArray<FString> Heard;
		// Only HandleCompleted ends the ability, so it stays active after an interruption by a
		// montage or a cancellation from outside.
		bool bAbilityActiveAfter;
		// Whether the swing still plays (not blending out) right after what the case does.
		bool bSwingActiveAfterwards;
	} Cases[] = {
		{TEXT("plays to its end"), EThen::Nothing, {TEXT("BlendOut"), TEXT("Completed")}, false, true},
		{TEXT("another montage interrupts it"), EThen::OtherMontage, {TEXT("Interrupted")}, true, false},
		{TEXT("the ability is cancelled"), EThen::CancelAbility, {TEXT("Interrupted")}, false, false},
		{TEXT("the ability ends"), EThen::EndAbility, {}, false, false},
		{TEXT("the ability ends, the montage is kept"), EThen::EndAbilityKeepMontage, {}, false, true},
		{TEXT("cancelled from outside"), EThen::ExternalCancel, {TEXT("Cancelled")}, true, true},
		{TEXT("nothing to play"), EThen::NoMontage, {TEXT("Cancelled")}, true, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FGameplayAbilitySpecHandle Handle;
		UMontageTaskTestAbility* Ability = Give<UMontageTaskTestAbility>(Handle);
		ASSERT_NE(Ability, nullptr);
		// Set on the instance before activation, because ActivateAbility hands these values to the
		// task when it creates it.
		Ability->Montage = Case.Then == EThen::NoMontage ? nullptr : Swing;
		Ability->Rate = 2.f;
		Ability->bStopWhenAbilityEnds = Case.Then != EThen::EndAbilityKeepMontage;
		const double Start = Now();
		ASSERT_TRUE(Abilities->TryActivateAbility(Handle));
		// Kept for the checks made after the ability has ended; the ability's Task property still
		// holds the object then.
		UAbilityTask_PlayMontageAndWait* Task = Ability->Task;
		ASSERT_NE(Task, nullptr);
		// Without a montage the task has already reported Cancelled and finished during
		// activation, so there is nothing playing to check.
		if (Case.Then != EThen::NoMontage)
		{
			EXPECT_TRUE(Anim->Montage_IsPlaying(Swing));
			EXPECT_EQ(Abilities->GetCurrentMontage(), Swing);
			EXPECT_EQ(Ability->GetCurrentMontage(), Swing);
			EXPECT_TRUE(Task->IsActive());
		}

		// At rate 2 this is 0.6 s into the 2 s montage, well before the blend-out at 0.75 s of
		// game time. The second advance below then reaches 1.3 s, past the end at 1 s.
		World->AdvanceSeconds(0.3);
		switch (Case.Then)
		{
		case EThen::OtherMontage:
			// Montage_Play by default stops a montage playing in the same slot group, which the
			// task hears as an interruption.
			Anim->Montage_Play(Other);
			break;
		case EThen::CancelAbility:
			// Cancelling is told as Interrupted, while a plain end in the next cases is told as
			// nothing at all.
			Ability->K2_CancelAbility();
			break;
		case EThen::EndAbility:
		case EThen::EndAbilityKeepMontage:
			Ability->K2_EndAbility();
			break;
		case EThen::ExternalCancel:
			// Ends the task and tells Cancelled but leaves the montage alone, which is why that
			// row expects the swing to be active still.
			Task->ExternalCancel();
			break;
		default:
			break;
		}
		EXPECT_EQ(Anim->Montage_IsActive(Swing), Case.bSwingActiveAfterwards);
		// A second past the montage's own end: nothing more is told.
		World->AdvanceSeconds(1.0);
		EXPECT_EQ(Ability->Heard, Case.Heard);
		EXPECT_TRUE(Task->IsFinished());
		EXPECT_EQ(Ability->IsActive(), Case.bAbilityActiveAfter);
		// A finished task must also leave the ability's list, even where the ability itself is
		// still active.
		EXPECT_FALSE(Ability->GetActiveTasks().Contains(Task));
		if (Case.Then == EThen::Nothing)
		{
			// At rate 2 the 2 s montage starts blending out 0.25 s before its end at 1 s.
			ASSERT_EQ(Ability->HeardAt.Num(), 2);
			// Callbacks come on a frame, so they can be up to a frame late; 1.5 frames leaves room
			// for rounding.
			EXPECT_NEAR(Ability->HeardAt[0] - Start, 0.75, 1.5 * World->GetFrameSeconds());
			EXPECT_NEAR(Ability->HeardAt[1] - Start, 1.0, 1.5 * World->GetFrameSeconds());
		}
		// The next case uses the same actor, so nothing may carry over: end an ability that is
		// still active, stop montages without a blend, let one frame process that, then remove the
		// ability.
		Abilities->CancelAllAbilities();
		Anim->StopAllMontages(0.f);
		World->Step();
		Abilities->ClearAllAbilities();
	}
}

TEST_F(AbilityTaskTest, TheWaitTaskHearsItsTagOnceOrEveryTimeExactlyOrWithChildren)
{
	const struct
	{
		const TCHAR* Name;
		bool bOnce;
		bool bExact;
		TArray<FString> Received;
	} Cases[] = {
		{TEXT("exact, every time"), false, true, {TEXT("AbilityTest.Event.Hit:1"), TEXT("AbilityTest.Event.Hit:4")}},
		{TEXT("exact, once"), true, true, {TEXT("AbilityTest.Event.Hit:1")}},
		{TEXT("with children, every time"), false, false,
			{TEXT("AbilityTest.Event.Hit:1"), TEXT("AbilityTest.Event.Hit.Critical:2"), TEXT("AbilityTest.Event.Hit:4")}},
		{TEXT("with children, once"), true, false, {TEXT("AbilityTest.Event.Hit:1")}},
	};
	// Sent in this order with magnitudes 1 to 4. An exact wait hears 1 and 4, a wait with children
	// also hears the Critical event at 2, and neither hears Heal at 3. A single-shot wait stops
	// after 1.
	const TCHAR* Sent[] = {TEXT("AbilityTest.Event.Hit"), TEXT("AbilityTest.Event.Hit.Critical"), TEXT("AbilityTest.Event.Heal"), TEXT("AbilityTest.Event.Hit")};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FGameplayAbilitySpecHandle Handle;
		UWaitEventTestAbility* Ability = Give<UWaitEventTestAbility>(Handle);
		Ability->EventTag = Tag(TEXT("AbilityTest.Event.Hit"));
		Ability->bOnlyTriggerOnce = Case.bOnce;
		Ability->bOnlyMatchExact = Case.bExact;
		ASSERT_TRUE(Abilities->TryActivateAbility(Handle));
		for (int32 Index = 0; Index < 4; ++Index)
		{
			FGameplayEventData Payload;
			// EventTag is left unset here; the expected strings need the tag given to
			// HandleGameplayEvent to reach the listener in the payload.
			Payload.EventMagnitude = float(Index + 1);
			Abilities->HandleGameplayEvent(Tag(Sent[Index]), &Payload);
		}
		EXPECT_EQ(Ability->Received, Case.Received);
		// A single-shot task finishes itself on the first event, while the other kind waits on
		// until its ability ends.
		EXPECT_EQ(Ability->Task->IsFinished(), Case.bOnce);

		// Ended with its ability: deaf from then on.
		UAbilityTask_WaitGameplayEvent* Task = Ability->Task;
		// HandleEvent never ends the ability, so it is still active here, even where the task is
		// already done.
		Ability->K2_EndAbility();
		EXPECT_TRUE(Task->IsFinished());
		FGameplayEventData Late;
		Abilities->HandleGameplayEvent(Tag(TEXT("AbilityTest.Event.Hit")), &Late);
		EXPECT_EQ(Ability->Received, Case.Received);
		Abilities->ClearAllAbilities();
	}
}

TEST_F(AbilityTaskTest, AnEventTriggersAnAbilityWhoseWaitHearsTheNextEventOnce)
{
	FGameplayAbilitySpecHandle Handle;
	UWaitEventTestAbility* Ability = nullptr;
	{
		// The trigger is part of the definition: a run-time class, as content makes it.
		UClass* Triggered = UClass::CreateDerivedClass(UWaitEventTestAbility::StaticClass(), GetTransientPackage(), TEXT("GA_WaitTriggered_C"));
		// Nothing else is sure to reference the run-time class, so rooting keeps garbage
		// collection from taking it.
		Triggered->AddToRoot();
		// The default object has to be complete before GiveAbility: triggers are registered at the
		// grant, and the instance takes its values from here.
		UWaitEventTestAbility* Definition = Triggered->GetDefaultObject<UWaitEventTestAbility>();
		FAbilityTriggerData Trigger;
		Trigger.TriggerTag = Tag(TEXT("AbilityTest.Event.Start"));
		Definition->AbilityTriggers.Add(Trigger);
		Definition->EventTag = Tag(TEXT("AbilityTest.Event.Hit"));
		Definition->bOnlyTriggerOnce = true;
		Handle = Abilities->GiveAbility(FGameplayAbilitySpec(Triggered));
		Ability = Cast<UWaitEventTestAbility>(Abilities->FindAbilitySpecFromHandle(Handle)->GetPrimaryInstance());
	}
	ASSERT_NE(Ability, nullptr);
	FGameplayEventData Payload;
	Payload.EventMagnitude = 5.f;
	// The return value is the number of abilities the event triggered.
	EXPECT_EQ(Abilities->HandleGameplayEvent(Tag(TEXT("AbilityTest.Event.Start")), &Payload), 1);
	EXPECT_TRUE(Ability->IsActive());
	// The wait began while Start was being handled, but it listens for Hit, so the triggering
	// event is not logged.
	EXPECT_TRUE(Ability->Received.IsEmpty());
	Abilities->HandleGameplayEvent(Tag(TEXT("AbilityTest.Event.Hit")), &Payload);
	// The second Hit finds the task finished, so only one entry with magnitude 5 is expected.
	Abilities->HandleGameplayEvent(Tag(TEXT("AbilityTest.Event.Hit")), &Payload);
	EXPECT_EQ(Ability->Received, TArray<FString>({TEXT("AbilityTest.Event.Hit:5")}));
}

TEST_F(AbilityTaskTest, TheWaitTaskCanListenOnAnotherActor)
{
	AAbilityTaskTestActor* Target = SpawnActor();
	ASSERT_NE(Target, nullptr);
	FGameplayAbilitySpecHandle Handle;
	UWaitEventTestAbility* Ability = Give<UWaitEventTestAbility>(Handle);
	Ability->EventTag = Tag(TEXT("AbilityTest.Event.Hit"));
	Ability->ExternalTarget = Target;
	ASSERT_TRUE(Abilities->TryActivateAbility(Handle));
	// The component is resolved from the target actor, not from the ability's owner.
	EXPECT_EQ(Ability->Task->GetTargetASC(), Target->AbilitySystem);

	FGameplayEventData Payload;
	Payload.EventMagnitude = 1.f;
	// The same tag goes to both components with different magnitudes, so the log tells which one
	// was heard: 1 on the owner must be missed, 2 on the target must arrive.
	Abilities->HandleGameplayEvent(Tag(TEXT("AbilityTest.Event.Hit")), &Payload);
	Payload.EventMagnitude = 2.f;
	Target->AbilitySystem->HandleGameplayEvent(Tag(TEXT("AbilityTest.Event.Hit")), &Payload);
	EXPECT_EQ(Ability->Received, TArray<FString>({TEXT("AbilityTest.Event.Hit:2")}));

	// The target going away leaves the task deaf, not broken.
	Target->Destroy();
	// Lets the destruction take effect before the ability ends, so the task has to finish with its
	// target gone.
	World->Step();
	Ability->K2_EndAbility();
	EXPECT_TRUE(Ability->Task->IsFinished());
}
}
