// Deaths by where the pawn was hit: the checks of the four body-part strategies, the montage that
// ends in the ragdoll, the hit of the falling body after its window, class sounds, directional
// montages by sector, the stump of a lost limb and the headshot's montage roll.

#include "AIHealthTestTypes.h"

#include "AI/DeathStrategies/BodyPartShootDeathStrategy.h"
#include "AI/DeathStrategies/DirectionalAnimDeathStrategy.h"
#include "AI/DeathStrategies/HeadshotGoreDeathStrategy.h"
#include "AI/DeathStrategies/LimbDetachmentDeathStrategy.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/HitResult.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Math/UnrealMathUtility.h"
#include "Sound/SoundWave.h"

#include <gtest/gtest.h>

namespace AiBodyPartDeathTestsPrivate
{
const FName Spine(TEXT("spine"));
const FName Head(TEXT("head"));

// A scene with one AI victim, ready to be given a death. If the spawn fails, Victim and Health
// stay null, so each test asserts Victim before it uses anything else.
struct FVictim
{
	FVictim()
	{
		// A fixed seed makes random choices drawn from FMath repeat from run to run.
		FMath::RandInit(7301);
		Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
		if (Victim != nullptr)
		{
			Health = Victim->HealthComponent;
			Scene.Step();
		}
	}

	// The settings match what Shot returns by default, bone and category alike, so a fresh
	// strategy accepts that shot and a test can break one condition at a time. T needs the
	// body-part strategy's fields.
	template<class T>
	T* MakeStrategy(UAnimMontage* Montage = nullptr)
	{
		T* Strategy = NewObject<T>(Health);
		Strategy->MontageToPlay = Montage;
		Strategy->BonesToTriggerDeathStrategy = {Spine};
		Strategy->WeaponDamageCategories = {EWeaponDamageCategory::Projectile};
		return Strategy;
	}

	// Names no damage causer; a test that depends on one sets it on the returned copy.
	static FDamageInfo Shot(FName Bone = Spine)
	{
		FDamageInfo Hit;
		Hit.BoneName = Bone;
		Hit.DamageCategory = EWeaponDamageCategory::Projectile;
		Hit.ShotFromDirection = FVector(1.0, 0.0, 0.0);
		return Hit;
	}

	// Ragdoll is read from the mesh itself, not from a flag of the health component.
	bool IsRagdoll() const { return Victim->GetMesh()->IsSimulatingPhysics(); }
	UAnimInstance* Anim() const { return Victim->GetMesh()->GetAnimInstance(); }

	FAIHealthScene Scene;
	AAIHealthTestCharacter* Victim = nullptr;
	UAiHealthComponent* Health = nullptr;
};
}

TEST(AiBodyPartDeath, ChecksByBoneCategoryPostureAndSpeedDifferByClass)
{
	using namespace AiBodyPartDeathTestsPrivate;
	FVictim Scene;
	ASSERT_NE(Scene.Victim, nullptr) << *Scene.Scene.World.GetError();
	UCharacterMovementComponent* Movement = Scene.Victim->GetCharacterMovement();
	enum class EState
	{
		Fine,
		NoBones,
		NoCategories,
		OtherBone,
		Crouching,
		Fast
	};
	struct FCase
	{
		EState State;
		bool bBodyPart, bDirectional, bLimb, bHeadshot;
	};
	// Each row after the first breaks one condition. The directional class does not care about the
	// bone, but refuses an empty category list and a fast pawn. The limb class tolerates crouching
	// and speed, but needs its bone. The body-part and headshot classes accept the first row
	// alone.
	const FCase Cases[] = {
		{EState::Fine, true, true, true, true},
		{EState::NoBones, false, true, false, false},
		{EState::NoCategories, false, false, false, false},
		{EState::OtherBone, false, true, false, false},
		{EState::Crouching, false, true, true, false},
		{EState::Fast, false, false, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int32>(Case.State));
		// The order must match Expected below and the four flags of FCase; the index is what a
		// failure prints as the class.
		UAIDeathStrategy* Strategies[] = {Scene.MakeStrategy<UBodyPartShootDeathStrategy>(), Scene.MakeStrategy<UDirectionalAnimDeathStrategy>(),
			Scene.MakeStrategy<ULimbDetachmentDeathStrategy>(), Scene.MakeStrategy<UHeadshotGoreDeathStrategy>()};
		const bool Expected[] = {Case.bBodyPart, Case.bDirectional, Case.bLimb, Case.bHeadshot};
		FDamageInfo Hit = FVictim::Shot(Case.State == EState::OtherBone ? Head : Spine);
		// Posture and velocity are both written for every row, so nothing carries over from the
		// row before.
		Scene.Victim->bIsCrouched = Case.State == EState::Crouching;
		// The two speeds sit on either side of the limit: 50 is still accepted, 51 is too fast for
		// all but the limb class.
		Movement->Velocity = Case.State == EState::Fast ? FVector(51.0, 0.0, 0.0) : FVector(50.0, 0.0, 0.0);
		for (int32 Index = 0; Index < 4; ++Index)
		{
			// All four classes derive from the body-part strategy, which holds the two lists
			// emptied below.
			UBodyPartShootDeathStrategy* Strategy = Cast<UBodyPartShootDeathStrategy>(Strategies[Index]);
			if (Case.State == EState::NoBones)
			{
				Strategy->BonesToTriggerDeathStrategy.Reset();
			}
			if (Case.State == EState::NoCategories)
			{
				Strategy->WeaponDamageCategories.Reset();
			}
			EXPECT_EQ(Strategy->CheckIfCanExecuteDeathStrategy(Scene.Victim, Hit), Expected[Index]) << "class " << Index;
		}
	}
	// The last row left the pawn at speed 51, which would be refused by itself. Standing still
	// again, it can be refused only for the flying checked next.
	Scene.Victim->bIsCrouched = false;
	Movement->Velocity = FVector::ZeroVector;
	UBodyPartShootDeathStrategy* Grounded = Scene.MakeStrategy<UBodyPartShootDeathStrategy>();
	Grounded->bShouldntProcessIfInTheAir = true;
	// The pawn is not lifted off the floor: the movement's ability to fly is enough for the
	// refusal.
	Movement->NavAgentProps.bCanFly = true;
	EXPECT_FALSE(Grounded->CheckIfCanExecuteDeathStrategy(Scene.Victim, FVictim::Shot())) << "a flyer is refused";
}

TEST(AiBodyPartDeath, TheClassMontageEndsInTheRagdoll)
{
	using namespace AiBodyPartDeathTestsPrivate;
	FVictim Scene;
	ASSERT_NE(Scene.Victim, nullptr) << *Scene.Scene.World.GetError();
	// Both montages last equally long, so the pointer, not the duration, shows which one was
	// chosen.
	UAnimMontage* Default = Scene.Scene.MakeMontage(0.5f);
	UAnimMontage* ForThisClass = Scene.Scene.MakeMontage(0.5f);
	USoundWave* Scream = NewObject<USoundWave>(GetTransientPackage());
	Scream->Duration = 3.f;

	UBodyPartShootDeathStrategy* Strategy = Scene.MakeStrategy<UBodyPartShootDeathStrategy>(Default);
	Strategy->CustomMontagesForAIType.Add(TSoftClassPtr<APawn>(AAIHealthTestCharacter::StaticClass()), FCustomMontages{{ForThisClass}});
	// A decoy: the robot derives from the victim's class, and picking its entry would play Default
	// and fail the check below.
	Strategy->CustomMontagesForAIType.Add(TSoftClassPtr<APawn>(AAIHealthTestRobot::StaticClass()), FCustomMontages{{Default}});
	Strategy->DeathStrategyPawnSound = Scream;
	Strategy->OnStartDeathProcedure(Scene.Victim, Scene.Health, FVictim::Shot());
	EXPECT_TRUE(Strategy->IsRunning());
	EXPECT_EQ(Strategy->GetPlayedMontage(), ForThisClass) << "the exact class's list";
	EXPECT_TRUE(Scene.Anim()->Montage_IsPlaying(ForThisClass));
	EXPECT_NEAR(Strategy->GetMontageDuration(), 0.5f, 1e-4);
	ASSERT_NE(Strategy->GetDeathSoundComponent(), nullptr);
	// The sound sits on the head bone although the shot hit the spine.
	EXPECT_EQ(Strategy->GetDeathSoundComponent()->GetAttachSocketName(), Head);

	// The time adds up to 0.2, 0.4 and 0.6 s. The third tick already passes the montage's 0.5 s,
	// but the ragdoll comes with the tick after it.
	for (int32 Tick = 0; Tick < 3; ++Tick)
	{
		Strategy->TickStrategy(0.2f);
		EXPECT_FALSE(Scene.IsRagdoll()) << "tick " << Tick;
	}
	Strategy->TickStrategy(0.2f);
	EXPECT_TRUE(Scene.IsRagdoll()) << "the tick after the montage's time";
	// The world is not stepped after the start, so the montage cannot have run out by itself; the
	// end of the death stopped it.
	EXPECT_FALSE(Scene.Anim()->Montage_IsPlaying(ForThisClass));
	EXPECT_FALSE(Strategy->IsRunning());

}

TEST(AiBodyPartDeath, AClassListedWithoutSoundDiesSilently)
{
	using namespace AiBodyPartDeathTestsPrivate;
	FVictim Silent;
	ASSERT_NE(Silent.Victim, nullptr) << *Silent.Scene.World.GetError();
	UAnimMontage* Default = Silent.Scene.MakeMontage(0.5f);
	USoundWave* Scream = NewObject<USoundWave>(GetTransientPackage());
	Scream->Duration = 3.f;
	UBodyPartShootDeathStrategy* Quiet = Silent.MakeStrategy<UBodyPartShootDeathStrategy>(Default);
	Quiet->DeathStrategyPawnSound = Scream;
	// A null value is still an entry for the class and overrides the sound set above, unlike a
	// class that is not in the map.
	Quiet->CustomDeathSoundForAIType.Add(TSoftClassPtr<APawn>(AAIHealthTestCharacter::StaticClass()), nullptr);
	Quiet->OnStartDeathProcedure(Silent.Victim, Silent.Health, FVictim::Shot());
	EXPECT_EQ(Quiet->GetDeathSoundComponent(), nullptr) << "a class listed without sound is silent";
	EXPECT_EQ(Quiet->GetPlayedMontage(), Default) << "no entry for the class: the default montage";
}

TEST(AiBodyPartDeath, AHitOfTheFallingBodyCountsOnlyAfterItsWindow)
{
	using namespace AiBodyPartDeathTestsPrivate;
	FVictim Scene;
	ASSERT_NE(Scene.Victim, nullptr) << *Scene.Scene.World.GetError();
	// Stands behind the victim on -X, so a push away from it points to +X.
	AAIHealthTestCharacter* Wall = Scene.Scene.SpawnAI(FVector(-300.0, 0.0, 100.0), AIHealthTestTeams::Player);
	ASSERT_NE(Wall, nullptr);
	// Five seconds is far beyond the 0.4 s ticked below, so a ragdoll here cannot come from the
	// montage's end.
	UBodyPartShootDeathStrategy* Strategy = Scene.MakeStrategy<UBodyPartShootDeathStrategy>(Scene.Scene.MakeMontage(5.f));
	Strategy->OnStartDeathProcedure(Scene.Victim, Scene.Health, FVictim::Shot());
	FHitResult Hit;
	Hit.Location = FVector(0.0, 0.0, 100.0);

	Strategy->TickStrategy(0.2f);
	// The hit is broadcast by hand 0.2 s into the death. The tick after it, at 0.25 s, would start
	// the ragdoll had the hit counted.
	Scene.Victim->OnActorHit.Broadcast(Scene.Victim, Wall, FVector::ZeroVector, Hit);
	Strategy->TickStrategy(0.05f);
	EXPECT_FALSE(Scene.IsRagdoll()) << "a hit inside the first 0.3 s is ignored";
	EXPECT_TRUE(Scene.Health->DefaultRagdollImpulse.IsZero());

	// Brings the time to 0.35 s, past the window, so the same hit now counts.
	Strategy->TickStrategy(0.1f);
	Scene.Victim->OnActorHit.Broadcast(Scene.Victim, Wall, FVector::ZeroVector, Hit);
	// The impulse is stored during the broadcast itself, while the ragdoll waits for the next
	// tick.
	EXPECT_GT(Scene.Health->DefaultRagdollImpulse.X, 3999.0) << "pushed away from what it hit";
	EXPECT_FALSE(Scene.IsRagdoll());
	Strategy->TickStrategy(0.05f);
	EXPECT_TRUE(Scene.IsRagdoll());
	EXPECT_FALSE(Strategy->IsRunning());
	// Nothing else listens to this event, so an unbound delegate shows that the strategy took its
	// own handler off.
	EXPECT_FALSE(Scene.Victim->OnActorHit.IsBound()) << "the handler is removed";
}

TEST(AiBodyPartDeath, DirectionalMontagesFollowTheCausersSector)
{
	using namespace AiBodyPartDeathTestsPrivate;
	struct FCase
	{
		const char* Name;
		FVector CauserAt;
		FName Bone;
		int32 Expected; // index into the montages below, -1 for none
	};
	// The victim is spawned unrotated and faces +X, so -Y is its left and +Y its right. A causer
	// ahead is split further by the bone hit. The location in the last row is not used, as no
	// causer is spawned for it.
	const FCase Cases[] = {
		{"ahead", FVector(500.0, 0.0, 100.0), Spine, 0},
		{"ahead, left bone", FVector(500.0, 0.0, 100.0), FName(TEXT("hand_l")), 1},
		{"ahead, right bone", FVector(500.0, 0.0, 100.0), FName(TEXT("hand_r")), 2},
		{"behind", FVector(-500.0, 0.0, 100.0), Spine, 3},
		{"left", FVector(0.0, -500.0, 100.0), Spine, 4},
		{"right", FVector(0.0, 500.0, 100.0), Spine, 5},
		{"no causer", FVector::ZeroVector, Spine, -1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Every case gets its own world, so a death already begun cannot affect the next one.
		FVictim Scene;
		ASSERT_NE(Scene.Victim, nullptr) << *Scene.Scene.World.GetError();
		TArray<UAnimMontage*> Montages;
		// The position in this array is the Expected index, so the assignments below must keep the
		// table's order.
		for (int32 Index = 0; Index < 6; ++Index)
		{
			Montages.Add(Scene.Scene.MakeMontage(0.4f));
		}
		UDirectionalAnimDeathStrategy* Strategy = Scene.MakeStrategy<UDirectionalAnimDeathStrategy>();
		// MakeStrategy does not touch this flag, so the check reads the class's own default.
		EXPECT_TRUE(Strategy->bApplyImpulseAfterStrategy);
		Strategy->FrontMontageToPlay = {Montages[0]};
		Strategy->FrontLeftSideMontages = {Montages[1]};
		Strategy->FrontRightSideMontages = {Montages[2]};
		Strategy->BackMontageToPlay = {Montages[3]};
		Strategy->LeftMontageToPlay = Montages[4];
		Strategy->RightMontageToPlay = Montages[5];
		Strategy->LeftSideBones = {FName(TEXT("hand_l"))};
		Strategy->RightSideBones = {FName(TEXT("hand_r"))};
		AAIHealthTestCharacter* Causer = Case.Expected >= 0 ? Scene.Scene.SpawnAI(Case.CauserAt, AIHealthTestTeams::Player) : nullptr;
		FDamageInfo Hit = FVictim::Shot(Case.Bone);
		Hit.DamageCauser = Causer;
		Strategy->OnStartDeathProcedure(Scene.Victim, Scene.Health, Hit);
		// The choice is written into MontageToPlay, and without a causer that stays null.
		EXPECT_EQ(Strategy->MontageToPlay, Case.Expected >= 0 ? Montages[Case.Expected] : nullptr);
		// Starting only picks the montage; nothing has been played by the time the call returns.
		EXPECT_EQ(Strategy->GetPlayedMontage(), nullptr);
		if (Case.Expected < 0)
		{
			Strategy->TickStrategy(0.1f);
			Strategy->TickStrategy(0.1f);
			EXPECT_TRUE(Scene.IsRagdoll()) << "no montage: the ragdoll on the second tick";
			EXPECT_FALSE(Strategy->IsRunning());
		}
	}
}

TEST(AiBodyPartDeath, ALostLimbLeavesAStumpAndTheHeadshotRollsItsMontage)
{
	using namespace AiBodyPartDeathTestsPrivate;
	{
		// The inner block destroys this world before the headshot cases build theirs.
		FVictim Scene;
		ASSERT_NE(Scene.Victim, nullptr) << *Scene.Scene.World.GetError();
		ULimbDetachmentDeathStrategy* Limb = Scene.MakeStrategy<ULimbDetachmentDeathStrategy>(Scene.Scene.MakeMontage(0.3f));
		// The bone to hide is set apart from the bone that was hit: the shot lands on the spine,
		// and the hand disappears.
		Limb->BoneToHide = FName(TEXT("hand_r"));
		Limb->ParentBoneToDrawDecalAt = Spine;
		Limb->OnStartDeathProcedure(Scene.Victim, Scene.Health, FVictim::Shot());
		USkeletalMeshComponent* Mesh = Scene.Victim->GetMesh();
		EXPECT_TRUE(Mesh->IsBoneHiddenByName(FName(TEXT("hand_r"))));
		USkeletalMeshComponent* Stump = nullptr;
		// The stump is created during the death and has no accessor here, so it is found by its
		// component name, which must stay the same in the strategy.
		for (UActorComponent* Component : Scene.Victim->GetComponents())
		{
			if (Component->GetFName() == FName(TEXT("DetachedLimbMesh")))
			{
				Stump = Cast<USkeletalMeshComponent>(Component);
			}
		}
		ASSERT_NE(Stump, nullptr);
		EXPECT_EQ(Stump->GetAttachParent(), Mesh);
		EXPECT_TRUE(Stump->IsRegistered());
		// Unlike the directional death, this one has its montage playing as soon as the start
		// returns.
		EXPECT_NE(Limb->GetPlayedMontage(), nullptr);
	}
	// The two ends of the range make the roll certain: 0 never plays the montage and 1 always
	// does, whatever the seed.
	for (const float Probability : {0.f, 1.f})
	{
		SCOPED_TRACE(Probability);
		FVictim Scene;
		ASSERT_NE(Scene.Victim, nullptr);
		UHeadshotGoreDeathStrategy* Headshot = Scene.MakeStrategy<UHeadshotGoreDeathStrategy>(Scene.Scene.MakeMontage(0.3f));
		Headshot->PlayHeadshotMontageProbability = Probability;
		// The start is called directly without the check, so the head need not be among the
		// trigger bones.
		Headshot->OnStartDeathProcedure(Scene.Victim, Scene.Health, FVictim::Shot(Head));
		if (Probability == 0.f)
		{
			// A duration of -1 stands for no montage played.
			EXPECT_EQ(Headshot->GetMontageDuration(), -1.f);
			EXPECT_EQ(Headshot->GetPlayedMontage(), nullptr);
		}
		else
		{
			EXPECT_NEAR(Headshot->GetMontageDuration(), 0.3f, 1e-4);
		}
		EXPECT_EQ(Headshot->GetDeathSoundComponent(), nullptr);
	}
}
