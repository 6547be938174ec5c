// The robot's stomp ability on a possessed robot-like player with the real ability system,
// weapon holders, anim instance, timers and traces, in frames of 1/64 s. The stomp event is sent
// the way the montage's notify sends it, except in the content test, where the montage does.

#include "StompTestTypes.h"
#include "TestAnimationAssets.h"
#include "TestWorld.h"

#include "AbilitySystemBlueprintLibrary.h"
#include "AI/BaseAIController.h"
#include "Abilities/Tasks/AbilityTask_PlayMontageAndWait.h"
#include "Animation/AnimInstance.h"
#include "AudioDevice.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentLoader.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"
#include "GameplayTagsManager.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Player/Abilities/GameplayAbilityStomp.h"
#include "Player/Abilities/GameplayTask_ControlRotationBlend.h"
#include "Player/FPPHealthComponent.h"
#include "Player/GameNativeTags.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Sound/SoundCue.h"
#include "Templates/Function.h"
#include "UObject/Package.h"
#include "UObject/UObjectIterator.h"
#include "Weapons/FPPWeaponsSyncComponent.h"
#include "Weapons/Damage/MyDamageType.h"

#include <gtest/gtest.h>

namespace StompAbilityTest
{
// A power of two fraction is exact in binary, so adding up frames brings no rounding drift: 16
// frames are exactly 0.25 s.
constexpr double Frame = 1.0 / 64.0;
// Where the full-body foot bone sits below and ahead of the robot's root.
const FVector FootOffset(120.0, 40.0, -80.0);

// A function rather than a constant, so the tag is looked up when a test asks for it and not
// during static initialisation, before the tags are registered.
FGameplayTag StompEventTag()
{
	return FGameplayTag::RequestGameplayTag(FName(TEXT("Event.Stomp.Impact")));
}

// A mesh whose skeleton has the root and the stomping foot.
USkeletalMesh* FootMesh()
{
	// Built on first use and rooted, as the pointer is reused by later tests after their worlds
	// are gone. Without the root, garbage collection would free the mesh under it.
	static USkeletalMesh* Asset = nullptr;
	if (!Asset)
	{
		USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage());
		Skeleton->GetMutableReferenceSkeleton().AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		// The parent is given by index, so the root has to be added first to be bone 0.
		Skeleton->GetMutableReferenceSkeleton().AddRawBone(TEXT("R_Foot"), 0, FTransform(FootOffset));
		Skeleton->AddToRoot();
		Asset = NewObject<USkeletalMesh>(GetTransientPackage());
		Asset->SetSkeleton(Skeleton);
		Asset->AddToRoot();
	}
	return Asset;
}

// An empty sequence: its length is what counts, as it sets how long the full-body stomp plays. It
// is rooted because the ability refers to it through a soft pointer, which keeps nothing alive.
UAnimSequence* Sequence(float Seconds)
{
	UAnimSequence* Anim = NewObject<UAnimSequence>(GetTransientPackage());
	Anim->SequenceLength = Seconds;
	Anim->AddToRoot();
	return Anim;
}

// Each call makes a new object, so the start and the impact sound differ and PlaysOf can tell them
// apart by pointer.
USoundCue* Cue()
{
	USoundCue* Sound = NewObject<USoundCue>(GetTransientPackage());
	Sound->Duration = 5.f;
	Sound->AddToRoot();
	return Sound;
}

// A stomp class whose default object Configure shapes, on top of a montage of 2 s (0.25 s blend
// out), a full-body stomp of 2 s, the stomp event tag, a damage of 100 within 300 and sounds.
UClass* StompClass(const TFunction<void(UGameplayAbilityStomp&)>& Configure = nullptr)
{
	// The counter keeps the names apart (GA_StompTest1_C, GA_StompTest2_C and so on), since two
	// classes in the same package must not share one.
	static int32 Made = 0;
	UClass* Class = UClass::CreateDerivedClass(UStompTestAbility::StaticClass(), GetTransientPackage(),
		FName(*FString::Printf(TEXT("GA_StompTest%d_C"), ++Made)));
	Class->AddToRoot();
	// The values go on the class default object, from which new instances copy their properties.
	// They must therefore be set before Give creates the instance.
	UGameplayAbilityStomp& Stomp = *Class->GetDefaultObject<UGameplayAbilityStomp>();
	Stomp.StompNotifyTag = StompEventTag();
	Stomp.StompPawnMontage = MakeTestMontage(2.f, 0.25f);
	Stomp.FullbodyStompAnim = Sequence(2.f);
	Stomp.RadialDamageParams = FRadialDamageParams(100.f, 300.f);
	Stomp.DamageType = UMyDamageType::StaticClass();
	Stomp.StartSound = Cue();
	Stomp.ImpactSound = Cue();
	// Runs after the defaults are in place, so a test can override any of them, even with null as
	// the missing montage test does.
	if (Configure)
	{
		Configure(Stomp);
	}
	return Class;
}

// Each test gets its own world with a robot possessed by the local player and standing on a flat
// floor. Loops inside a test share that robot, so they clear the abilities and let the time run
// out between passes.
class FStompAbilityTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AStompTestGameMode::StaticClass();
		Options.FrameSeconds = Frame;
		World = MakeUnique<FTestWorld>(Options);
		// A fatal failure in SetUp makes gtest skip the test's body, so the tests can use these
		// pointers without checking them again.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = World->GetPlayerController();
		Robot = Controller ? Cast<AStompTestRobot>(Controller->GetPawn()) : nullptr;
		ASSERT_NE(Robot, nullptr);
		Abilities = Robot->AbilitySystemComponent;
		ASSERT_NE(Abilities, nullptr);
		Robot->GetMesh()->SetSkeletalMeshAsset(MakeTestOneBoneMesh());
		Robot->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
		Robot->Fullbody->SetSkeletalMeshAsset(FootMesh());
		Robot->Fullbody->SetAnimInstanceClass(UAnimInstance::StaticClass());
		// The robot is both owner and avatar. This fills the actor info, including the player
		// controller, so it has to come after the possession and before an ability is given.
		Abilities->InitAbilityActorInfo(Robot, Robot);

		Floor = World->Spawn<AStompTestBlock>(AStompTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		// A half height of 50 around a centre at -50 puts the floor's top at Z 0, which the
		// heights in the tests rely on.
		Floor->Box->SetBoxExtent(FVector(5000.0, 5000.0, 50.0));
		Robot->SetActorLocationAndRotation(FVector(0.0, 0.0, 200.0), FRotator::ZeroRotator);
		Controller->SetControlRotation(FRotator::ZeroRotator);
		// 60 frames are about 0.94 s, time for the robot to drop from 200 and come to rest before
		// a test measures its foot.
		World->Step(60);
	}

	// Also fits a test that has already reset the world, as resetting an empty pointer does
	// nothing.
	void TearDown() override { World.Reset(); }

	// Grants the ability to Avatar, or to the fixture's robot if there is none, and returns the
	// instance that will run rather than the default object. The result is null if the grant
	// failed or the spec has no primary instance.
	UGameplayAbilityStomp* Give(UClass* Class, AFPPCharacter* Avatar = nullptr)
	{
		UMyAbilitySystemComponent* Owner = Avatar ? Avatar->AbilitySystemComponent.Get() : Abilities;
		const FGameplayAbilitySpecHandle Handle = Owner->GiveAbility(FGameplayAbilitySpec(Class, 1, INDEX_NONE));
		const FGameplayAbilitySpec* Spec = Owner->FindAbilitySpecFromHandle(Handle);
		return Spec ? Cast<UGameplayAbilityStomp>(Spec->GetPrimaryInstance()) : nullptr;
	}

	// Goes by tag, so each granted ability with the stomp tag is tried. This is why loops call
	// ClearAllAbilities before they give the next class: an earlier stomp would start as well.
	bool Activate(UMyAbilitySystemComponent* On = nullptr)
	{
		return (On ? On : Abilities)->TryActivateAbilitiesByTag(FGameplayTagContainer(TAG_Ability_Stomp_Ability));
	}

	// The tag passed to the call decides who hears the event and the payload only carries it
	// along, so both are set to the same one.
	void SendStompEvent(FGameplayTag Tag = StompEventTag())
	{
		FGameplayEventData Payload;
		Payload.EventTag = Tag;
		Payload.Instigator = Robot;
		UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(Robot, Tag, Payload);
	}

	FVector Foot() const { return Robot->Fullbody->GetBoneLocation(FName(TEXT("R_Foot"))); }

	AStompTestEnemy* SpawnEnemy(const FVector& Location, uint8 Team = StompTestTeams::Enemy, float Health = 1000.f)
	{
		FActorSpawnParameters Params;
		// Enemies are placed close to the robot, where the default handling could move them or
		// refuse to spawn them.
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		AStompTestEnemy* Enemy = World->Spawn<AStompTestEnemy>(AStompTestEnemy::StaticClass(), FTransform(Location), Params);
		// The ASSERT macros return without a value and cannot be used in a function that returns
		// one, hence a plain expectation and an early return.
		EXPECT_NE(Enemy, nullptr);
		if (!Enemy)
		{
			return nullptr;
		}
		// The team belongs to the AI controller, not the character. An enemy without such a
		// controller keeps the team it has.
		if (ABaseAIController* AI = Cast<ABaseAIController>(Enemy->GetController()))
		{
			AI->SetGenericTeamId(FGenericTeamId(Team));
		}
		// Both are set to the same value, so Health equal to MaxHealth means untouched.
		Enemy->HealthComponent->MaxHealth = Health;
		Enemy->HealthComponent->Health = Health;
		return Enemy;
	}

	// Counts plays by comparing sound pointers on the audio device of the given world, or of the
	// fixture's world by default. Without a device the count is 0.
	int32 PlaysOf(const TSoftObjectPtr<USoundBase>& Sound, const FTestWorld* In = nullptr) const
	{
		const FAudioDevice* Audio = FAudioDevice::FindForWorld((In ? In : World.Get())->GetWorld());
		int32 Plays = 0;
		for (const FAudioPlayedSound& Played : Audio ? Audio->GetPlayedSounds() : TArray<FAudioPlayedSound>())
		{
			Plays += Played.Sound == Sound.Get() ? 1 : 0;
		}
		return Plays;
	}

	// True if no holder differs from bPending, which also holds when there are no weapon sets or
	// the holders are null. The weapon set test checks separately that sets exist.
	bool AllWeaponsMeleePending(bool bPending) const
	{
		for (const FWeaponContainer& Set : Robot->WeaponsSync->GetWeaponSets())
		{
			for (const UWeaponComponent* Holder : Set.WeaponComponents)
			{
				if (Holder && Holder->bMeleePending != bPending)
				{
					return false;
				}
			}
		}
		return true;
	}

	// Control rotation may hold a pitch from 0 to 360. Normalising turns 350 into -10, so looking
	// down is negative.
	double ControlPitch() const { return FRotator::NormalizeAxis(Controller->GetControlRotation().Pitch); }

	// Owns the world, and with it the actors behind the raw pointers below, which are valid only
	// until it is reset.
	TUniquePtr<FTestWorld> World;
	APlayerController* Controller = nullptr;
	AStompTestRobot* Robot = nullptr;
	UMyAbilitySystemComponent* Abilities = nullptr;
	AStompTestBlock* Floor = nullptr;
};
}

using namespace StompAbilityTest;

// Runs both endings on the same robot, so the second pass also shows that the first left nothing
// locked. The state is read right after activation, halfway through and after the end.
TEST_F(FStompAbilityTest, LocksInputAndWeaponsAndShowsTheFullBodyUntilTheMontageBlendsOutOrTheStompIsCancelled)
{
	const bool bCancels[] = {false, true};
	for (const bool bCancel : bCancels)
	{
		SCOPED_TRACE(bCancel ? TEXT("cancelled") : TEXT("montage blends out"));
		UClass* Class = StompClass();
		UGameplayAbilityStomp* Stomp = Give(Class);
		ASSERT_NE(Stomp, nullptr);
		// These already answer before the first activation, once the ability has been granted.
		EXPECT_EQ(Stomp->GetPlayerController(), Controller);
		EXPECT_EQ(Stomp->GetWeaponsSyncComponent(), Robot->WeaponsSync.Get());
		EXPECT_EQ(Stomp->GetFullBodyComponent(), Robot->Fullbody.Get()) << "found by its name, not the first mesh";

		TArray<bool> EndsCancelled;
		const FDelegateHandle Ended =
			Abilities->OnAbilityEnded.AddLambda([&EndsCancelled](const FAbilityEndedData& Data) { EndsCancelled.Add(Data.bWasCancelled); });
		ASSERT_TRUE(Activate());
		EXPECT_TRUE(Stomp->IsActive());
		EXPECT_FALSE(Robot->InputEnabled());
		EXPECT_TRUE(AllWeaponsMeleePending(true));
		UAnimInstance* Anim = Robot->GetMesh()->GetAnimInstance();
		ASSERT_NE(Anim, nullptr);
		EXPECT_TRUE(Anim->Montage_IsPlaying(Stomp->StompPawnMontage.Get()));
		EXPECT_FALSE(Robot->Fullbody->bHiddenInGame);
		EXPECT_TRUE(Robot->Fullbody->IsPlaying());
		EXPECT_EQ(PlaysOf(Stomp->StartSound), 1);
		EXPECT_TRUE(Stomp->GetMontageTask() && Stomp->GetNotifyTask() && Stomp->GetCameraBlendTask());

		World->AdvanceSeconds(1.0);
		EXPECT_TRUE(Stomp->IsActive()) << "a second into a 2 s montage";
		if (bCancel)
		{
			Abilities->CancelAbility(Stomp);
		}
		else
		{
			// Brings the time to 1.8 s, between the start of the blend out at 1.75 s and the
			// montage's end at 2 s. The stomp must therefore end with the blend out and not wait
			// for the last frame.
			World->AdvanceSeconds(0.8);
		}
		EXPECT_FALSE(Stomp->IsActive()) << "cancelled, or the montage began its 0.25 s blend out at 1.75 s";
		EXPECT_TRUE(Robot->InputEnabled());
		EXPECT_TRUE(AllWeaponsMeleePending(false));
		EXPECT_TRUE(Robot->Fullbody->bHiddenInGame);
		EXPECT_FALSE(Robot->Fullbody->IsPlaying());
		// The camera task is left out here because it may outlast the stomp, as the camera test
		// shows.
		EXPECT_EQ(Stomp->GetMontageTask(), nullptr);
		EXPECT_EQ(Stomp->GetNotifyTask(), nullptr);
		// Comparing the whole array checks the flag and also that the ability ended exactly once.
		EXPECT_EQ(EndsCancelled, TArray<bool>({bCancel}));
		// The lambda refers to this pass's array, so it has to go before the array does.
		Abilities->OnAbilityEnded.Remove(Ended);
		Abilities->ClearAllAbilities();
		World->AdvanceSeconds(1.0);
	}
}

// Cuts the montage half a second in, long before its own blend out, so the end can only come from
// the interruption.
TEST_F(FStompAbilityTest, AnInterruptedStompMontageEndsTheStompAndUnlocksThePlayer)
{
	enum class ECut
	{
		OtherMontage,
		Stopped,
	};
	const struct
	{
		const TCHAR* Name;
		ECut Cut;
	} Cases[] = {
		{TEXT("another montage plays over it"), ECut::OtherMontage},
		{TEXT("its montage is stopped"), ECut::Stopped},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UGameplayAbilityStomp* Stomp = Give(StompClass());
		ASSERT_TRUE(Stomp && Activate());
		UAnimInstance* Anim = Robot->GetMesh()->GetAnimInstance();
		ASSERT_NE(Anim, nullptr);
		World->AdvanceSeconds(0.5);
		ASSERT_TRUE(Stomp->IsActive());
		TArray<bool> EndsCancelled;
		const FDelegateHandle Ended =
			Abilities->OnAbilityEnded.AddLambda([&EndsCancelled](const FAbilityEndedData& Data) { EndsCancelled.Add(Data.bWasCancelled); });

		UAnimMontage* Other = MakeTestMontage(1.f, 0.1f);
		if (Case.Cut == ECut::OtherMontage)
		{
			// Montage_Play by default stops the montages playing in the same slot group, which
			// interrupts the stomp's.
			Anim->Montage_Play(Other);
		}
		else
		{
			Anim->Montage_Stop(0.2f, Stomp->StompPawnMontage.Get());
		}
		// No frame has passed since the cut, so the unlocking must happen inside the montage call
		// itself.
		EXPECT_FALSE(Stomp->IsActive());
		EXPECT_TRUE(Robot->InputEnabled());
		EXPECT_TRUE(AllWeaponsMeleePending(false));
		EXPECT_TRUE(Robot->Fullbody->bHiddenInGame);
		EXPECT_FALSE(Robot->Fullbody->IsPlaying());
		EXPECT_EQ(Stomp->GetMontageTask(), nullptr);
		EXPECT_EQ(Stomp->GetNotifyTask(), nullptr);
		EXPECT_EQ(Anim->Montage_IsPlaying(Other), Case.Cut == ECut::OtherMontage) << "the montage that cut in is left to play";
		EXPECT_EQ(EndsCancelled, TArray<bool>({true})) << "ended once, unfinished";

		Abilities->OnAbilityEnded.Remove(Ended);
		Abilities->ClearAllAbilities();
		// The other montage lasts 1 s and is stopped without a blend, so it cannot reach into the
		// next case.
		Anim->StopAllMontages(0.f);
		World->AdvanceSeconds(1.0);
	}
}

// Names the two holders directly, so unlike AllWeaponsMeleePending it cannot pass on empty sets.
TEST_F(FStompAbilityTest, WeaponSetsGetTheirMeleeFlagWhileStomping)
{
	ASSERT_GT(Robot->WeaponsSync->GetWeaponSets().Num(), 0) << "the weapons-sync component built no sets from the holders";
	UGameplayAbilityStomp* Stomp = Give(StompClass());
	ASSERT_TRUE(Stomp && Activate());
	EXPECT_TRUE(Robot->LeftWeapon->bMeleePending && Robot->RightWeapon->bMeleePending);
	World->AdvanceSeconds(2.0);
	EXPECT_FALSE(Robot->LeftWeapon->bMeleePending || Robot->RightWeapon->bMeleePending);
}

// In both cases the ability commits first and then cancels during activation, before it plays a
// montage or a sound. The counters on the avatar's own ability system show both steps.
TEST_F(FStompAbilityTest, CancelsItselfAfterCommittingOnAnAvatarWithoutWeaponsSyncOrWithoutAPlayer)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bWithPlayer;
	};
	// The case without a player has to stay last, because it destroys the fixture's world.
	const FCase Cases[] = {{TEXT("the first-person character"), true}, {TEXT("no player controller at grant time"), false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TUniquePtr<FTestWorld> Other;
		AFPPCharacter* Avatar = nullptr;
		if (Case.bWithPlayer)
		{
			FActorSpawnParameters Params;
			Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
			Avatar = World->Spawn<AStompTestPlayer>(AStompTestPlayer::StaticClass(), FTransform(FVector(2000.0, 0.0, 200.0)), Params);
		}
		else
		{
			// From here on Robot, Controller, Abilities and Floor point to destroyed objects. The
			// rest of the pass uses only Avatar, Owner and Other.
			World.Reset();
			FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer();
			Options.GameModeClass = AStompTestGameMode::StaticClass();
			Other = MakeUnique<FTestWorld>(Options);
			Avatar = Other->Spawn<AStompTestRobot>(AStompTestRobot::StaticClass(), FTransform(FVector(0.0, 0.0, 200.0)));
		}
		ASSERT_NE(Avatar, nullptr);
		UMyAbilitySystemComponent* Owner = Avatar->AbilitySystemComponent;
		ASSERT_NE(Owner, nullptr);
		Owner->InitAbilityActorInfo(Avatar, Avatar);
		int32 Commits = 0;
		int32 Cancels = 0;
		Owner->AbilityCommittedCallbacks.AddLambda([&Commits](UGameplayAbility*) { ++Commits; });
		Owner->OnAbilityEnded.AddLambda([&Cancels](const FAbilityEndedData& Data) { Cancels += Data.bWasCancelled ? 1 : 0; });
		UGameplayAbilityStomp* Stomp = Give(StompClass(), Avatar);
		ASSERT_NE(Stomp, nullptr);
		// The result is ignored, since the ability is over again by the time the call returns; the
		// counters say what happened.
		Activate(Owner);
		EXPECT_EQ(Commits, 1);
		EXPECT_EQ(Cancels, 1);
		EXPECT_FALSE(Stomp->IsActive());
		EXPECT_EQ(Stomp->GetMontageTask(), nullptr) << "nothing was played";
		EXPECT_EQ(PlaysOf(Stomp->StartSound, Other ? Other.Get() : World.Get()), 0);
	}
}

// Sends a foreign tag, then the real one, and follows the two effects apart: damage comes with the
// event, the push 0.2 s later.
TEST_F(FStompAbilityTest, TheStompEventDamagesAroundTheFootSparesTheRobotAndPushesHostileMeshesAfterTheDelay)
{
	UGameplayAbilityStomp* Stomp = Give(StompClass());
	ASSERT_TRUE(Stomp && Activate());
	struct FVictim
	{
		const TCHAR* Name;
		FVector FromFoot;
		uint8 Team;
		float Health;
		bool bDamaged;
		bool bPushed;
	};
	// Enemies stand on the floor; the foot is 80 above the robot's root.
	const FVictim Victims[] = {
		{TEXT("hostile beside the foot"), FVector(150.0, 0.0, 0.0), StompTestTeams::Enemy, 1000.f, true, true},
		{TEXT("hostile killed by the stomp"), FVector(0.0, -150.0, 0.0), StompTestTeams::Enemy, 10.f, true, true},
		// The AI health refuses the player's damage to the player's team; the stomp still reaches it.
		{TEXT("friendly beside the foot"), FVector(-150.0, 100.0, 0.0), StompTestTeams::Player, 1000.f, false, false},
		{TEXT("hostile out of reach"), FVector(900.0, 0.0, 0.0), StompTestTeams::Enemy, 1000.f, false, false},
	};
	// Taken before the event, as both the victims' places and the expected push directions are
	// measured from it.
	const FVector FootAt = Foot();
	TArray<AStompTestEnemy*> Enemies;
	for (const FVictim& Victim : Victims)
	{
		// Z is absolute: centres at 90 are 80 above a foot at 10. The first victim is then
		// sqrt(150² + 80²) = 170 from the foot and the friendly one about 197, both within 300,
		// while 900 is far outside.
		Enemies.Add(SpawnEnemy(FVector(FootAt.X, FootAt.Y, 90.0) + Victim.FromFoot, Victim.Team, Victim.Health));
	}
	World->Step();
	const float RobotHealth = Robot->HealthComponent->Health;

	// The ability's own tag is a valid tag but not the notify's. It must not use up the wait
	// either, as the real event still has to be heard.
	SendStompEvent(TAG_Ability_Stomp_Ability);
	for (const AStompTestEnemy* Enemy : Enemies)
	{
		EXPECT_EQ(Enemy->HealthComponent->Health, Enemy->HealthComponent->MaxHealth) << "another event's tag does nothing";
	}

	SendStompEvent();
	EXPECT_EQ(PlaysOf(Stomp->ImpactSound), 1);
	EXPECT_TRUE(Stomp->GetStompImpulseOrigin().Equals(FootAt, 0.01));
	EXPECT_EQ(Robot->HealthComponent->Health, RobotHealth) << "the robot is a forced target with no damage for players";
	EXPECT_EQ(Stomp->GetStompedActors().Num(), 5) << "the three in reach, the floor, and the robot as the forced target";
	TArray<int32> Before;
	for (int32 Index = 0; Index < Enemies.Num(); ++Index)
	{
		SCOPED_TRACE(Victims[Index].Name);
		EXPECT_EQ(Enemies[Index]->HealthComponent->Health < Victims[Index].Health, Victims[Index].bDamaged);
		// The one that died has its own death impulse already.
		Before.Add(Enemies[Index]->GetMesh()->GetPendingPhysicsRequests().Num());
	}
	EXPECT_TRUE(Enemies[1]->HealthComponent->IsDead());

	World->AdvanceSeconds(0.15);
	for (int32 Index = 0; Index < Enemies.Num(); ++Index)
	{
		EXPECT_EQ(Enemies[Index]->GetMesh()->GetPendingPhysicsRequests().Num(), Before[Index]) << Victims[Index].Name << ": not before 0.2 s";
	}
	// 0.25 s have now passed since the event, about three frames more than the delay.
	World->AdvanceSeconds(0.1);
	for (int32 Index = 0; Index < Enemies.Num(); ++Index)
	{
		SCOPED_TRACE(Victims[Index].Name);
		const TArray<FPrimitivePhysicsRequest>& Requests = Enemies[Index]->GetMesh()->GetPendingPhysicsRequests();
		// Fatal on a mismatch, so that Last below is never called on an empty array.
		ASSERT_EQ(Requests.Num(), Before[Index] + (Victims[Index].bPushed ? 1 : 0));
		if (Victims[Index].bPushed)
		{
			const FPrimitivePhysicsRequest& Push = Requests.Last();
			// The push has a fixed strength of 250 and points from the foot to the actor's centre,
			// so also upwards. For the first victim that is about (221, 0, 118).
			const FVector Expected = 250.0 * (Enemies[Index]->GetActorLocation() - FootAt).GetSafeNormal();
			EXPECT_TRUE(Push.Vector.Equals(Expected, 0.01)) << *Push.Vector.ToString();
			EXPECT_EQ(Push.BoneName, FName(TEXT("pelvis")));
			// Without a velocity change the impulse is divided by the body's mass, so heavier
			// bodies move less.
			EXPECT_FALSE(Push.bVelChange);
		}
	}
}

// With a reach of 5 the trace from the foot ends 5 above the floor, so no impact may appear.
TEST_F(FStompAbilityTest, TheGroundCheckPutsThePooledImpactOnTheFloorBelowTheFoot)
{
	struct FCase
	{
		const TCHAR* Name;
		float Distance;
		bool bSpawned;
	};
	// The foot is 10 above the floor's top.
	const FCase Cases[] = {{TEXT("the floor within reach"), 150.f, true}, {TEXT("the floor out of reach"), 5.f, false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Case is captured by reference, which is fine because StompClass calls the lambda before
		// it returns.
		UGameplayAbilityStomp* Stomp = Give(StompClass([&Case](UGameplayAbilityStomp& Definition) {
			Definition.StompGroundCheckDistance = Case.Distance;
			Definition.ImpactTemplate = AStompTestImpact::StaticClass();
		}));
		ASSERT_TRUE(Stomp && Activate());
		const FVector FootAt = Foot();
		SendStompEvent();
		World->Step(2);
		TArray<AStompTestImpact*> Shown;
		for (TActorIterator<AStompTestImpact> It(World->GetWorld()); It; ++It)
		{
			// The pool may hold impacts that are hidden, so only visible ones count as spawned.
			if (!It->IsHidden())
			{
				Shown.Add(*It);
			}
		}
		ASSERT_EQ(Shown.Num(), Case.bSpawned ? 1 : 0);
		if (Case.bSpawned)
		{
			EXPECT_TRUE(Shown[0]->GetActorLocation().Equals(FVector(FootAt.X, FootAt.Y, 0.0), 0.5)) << *Shown[0]->GetActorLocation().ToString();
			// A pitch of 90 points the forward axis straight up, along the normal of a level
			// floor.
			EXPECT_NEAR(Shown[0]->GetActorRotation().Pitch, 90.0, 0.01) << "facing the floor's normal";
			EXPECT_EQ(Shown[0]->SurfaceHit.GetActor(), Floor);
			// Handed back to the pool, or it would still be visible when the next case expects
			// none.
			FEffectsPool::ReleaseHitEffect(Shown[0]);
		}
		World->AdvanceSeconds(2.0);
		Abilities->ClearAllAbilities();
	}
}

// Both cases tilt alike and differ only after the full-body stomp: without a blend out the pitch
// stays at -10, with 0.5 s it returns to 0. A starting yaw of 30 shows that only the pitch is
// touched.
TEST_F(FStompAbilityTest, TheCameraTiltsTenDegreesDownAndLevelsOutOnlyWithABlendOutDuration)
{
	struct FCase
	{
		float BlendOut;
		double PitchAfterwards;
	};
	const FCase Cases[] = {{0.f, -10.0}, {0.5f, 0.0}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.BlendOut);
		Controller->SetControlRotation(FRotator(0.0, 30.0, 0.0));
		UGameplayAbilityStomp* Stomp = Give(StompClass([&Case](UGameplayAbilityStomp& Definition) {
			// The stomp ends at 2.25 s; the full-body stomp goes on to 3 s and the camera with it.
			Definition.StompPawnMontage = MakeTestMontage(2.5f, 0.25f);
			Definition.FullbodyStompAnim = Sequence(3.f);
			Definition.CameraBlendOutDuration = Case.BlendOut;
		}));
		ASSERT_TRUE(Stomp && Activate());
		World->Step();
		EXPECT_NEAR(ControlPitch(), 0.0, 1e-6) << "the first tick blends with an alpha of 0";
		double Lowest = 0.0;
		// 135 frames follow the first one, which makes 2.125 s: late enough for the tilt to be
		// complete and still before the stomp ends at 2.25 s.
		for (double Time = 0.0; Time < 2.1; Time += Frame)
		{
			World->Step();
			Lowest = FMath::Min(Lowest, ControlPitch());
			EXPECT_LE(ControlPitch(), 1e-6) << "down, never up";
		}
		EXPECT_NEAR(ControlPitch(), -10.0, 0.05) << "350 is ten degrees below the horizon";
		// The lowest pitch of all these frames, so a brief overshoot would show even if the last
		// frame were right.
		EXPECT_GE(Lowest, -10.0 - 1e-3);
		EXPECT_NEAR(Controller->GetControlRotation().Yaw, 30.0, 1e-3) << "the yaw is kept";
		// Brings the time to 3.625 s, past the full-body stomp's 3 s plus a blend out of 0.5 s.
		World->AdvanceSeconds(1.5);
		EXPECT_FALSE(Stomp->IsActive());
		EXPECT_NEAR(ControlPitch(), Case.PitchAfterwards, 0.05) << "after the full-body stomp ended";
		Abilities->ClearAllAbilities();
		Controller->SetControlRotation(FRotator::ZeroRotator);
	}
}

// The locks are expected to be undone even though no montage will ever report its end. Activate's
// result does not matter here, only the state it leaves.
TEST_F(FStompAbilityTest, AStompMontageThatCannotPlayEndsTheStompAndUnlocksThePlayer)
{
	UGameplayAbilityStomp* Stomp = Give(StompClass([](UGameplayAbilityStomp& Definition) { Definition.StompPawnMontage = nullptr; }));
	ASSERT_NE(Stomp, nullptr);
	Activate();
	EXPECT_FALSE(Stomp->IsActive());
	EXPECT_TRUE(Robot->InputEnabled());
	EXPECT_TRUE(AllWeaponsMeleePending(false));
	EXPECT_TRUE(Robot->Fullbody->bHiddenInGame);
}

// Uses the ability from the content and never calls SendStompEvent, so damage proves that the
// montage's own notify reached the ability.
TEST_F(FStompAbilityTest, TheContentStompHearsItsMontageAndShakesTheCamera)
{
	UClass* Class = FContentLoader::Get().LoadAsset<UClass>(TEXT("/Game/Characters/Gorran/Abilities/GA_Stomp.GA_Stomp_C"));
	ASSERT_NE(Class, nullptr);
	const UGameplayAbilityStomp* Definition = Class->GetDefaultObject<UGameplayAbilityStomp>();
	ASSERT_NE(Definition, nullptr);
	EXPECT_TRUE(Definition->GetAssetTags().HasTagExact(TAG_Ability_Stomp_Ability));
	EXPECT_EQ(Definition->StompNotifyTag, StompEventTag());
	// The robot's blueprint keeps these loaded; here the test does.
	ASSERT_NE(Definition->StompPawnMontage.LoadSynchronous(), nullptr);
	ASSERT_NE(Definition->FullbodyStompAnim.LoadSynchronous(), nullptr);
	ASSERT_NE(Definition->StompCameraShake.LoadSynchronous(), nullptr);
	ASSERT_NE(Definition->ImpactTemplate.LoadSynchronous(), nullptr);
	// An asset can load and still have reported errors, so each package's list is read as well.
	for (const TCHAR* Package : {TEXT("GA_Stomp"), TEXT("AM_Stomp"), TEXT("A_Stomp"), TEXT("A_StompFullbody"), TEXT("CS_Stomp"), TEXT("BP_StompImpact")})
	{
		for (const FContentLoadError& Error : FContentLoader::Get().GetLoadErrors(FString(TEXT("/Game/Characters/Gorran/Abilities/")) + Package))
		{
			ADD_FAILURE() << *Error.ToString();
		}
	}

	UGameplayAbilityStomp* Stomp = Give(Class);
	ASSERT_TRUE(Stomp && Activate());
	AStompTestEnemy* Enemy = SpawnEnemy(FVector(Foot().X + 100.0, Foot().Y, 90.0));
	ASSERT_NE(Enemy, nullptr);
	const float Before = Enemy->HealthComponent->Health;
	// The iterator walks the live shakes of the whole process, not just this world's, so they are
	// narrowed down to the stomp's exact class and to those still running.
	const auto ActiveShakes = [Definition] {
		int32 Count = 0;
		for (TObjectIterator<UCameraShakeBase> It; It; ++It)
		{
			Count += It->GetClass() == Definition->StompCameraShake.Get() && It->IsActive() ? 1 : 0;
		}
		return Count;
	};
	World->AdvanceSeconds(0.6);
	EXPECT_EQ(Enemy->HealthComponent->Health, Before) << "before the foot lands at 0.7 s";
	// At 0.8 s the foot has landed, and the shake that came with it is still active.
	World->AdvanceSeconds(0.2);
	EXPECT_LT(Enemy->HealthComponent->Health, Before);
	EXPECT_EQ(ActiveShakes(), 1);
	World->AdvanceSeconds(1.5);
	EXPECT_FALSE(Stomp->IsActive());
}
